// Items leaving the bag for the floor: dropped where there is room around a cell, or lost.
#pragma once

void drop_at(int x, int y, unsigned word);
void drop_item_at(int x, int y, int item_index, int sort);

void lose_random_item();
// Scatters all eight entries of the pot in slot s around the cat (traps instead, for the trap
// pot), empties the slot and sorts the bag; play_state becomes PLAY_BAG.
void break_pot(int s);
