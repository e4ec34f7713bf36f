// Items leaving the bag for the floor: dropped where there is room around a cell, or lost.
#pragma once

void drop_at(int x, int y, unsigned word);
void drop_item_at(int x, int y, int item_index, int sort);

void lose_random_item();
