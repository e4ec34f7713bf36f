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
