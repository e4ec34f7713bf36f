// Building a floor and putting the cat on it: a new adventure, the next floor, and the sheets and
// theme pictures each floor needs.
#pragma once

void begin_adventure_floor();
void next_floor();
void load_floor_sheets();
void load_floor_theme();
void start_floor_intro();
// The theme 1 ... 7 of a floor.
int floor_theme(int floor);

// Start values of a new adventure, the cat at (x, y): the bag from the start table of the current
// dungeon, then the shuffle of the unidentified names. book_index and dungeon keep their values.
void begin_adventure_player(int x, int y);
