// Strip reveals and hides, tiled backdrops and rippling rows, drawn anew every frame from a
// counter that the calling screen keeps.
#pragma once

void strip_reveal(int surface, int x, int y, int width, int strips, int counter);
void strip_hide(int surface, int x, int y, int width, int strips, int counter);
void tiled_backdrop(int surface, int sx, int sy, int ox, int oy);
void wavy_rows(int surface, int sx, int sy, int width, int height, int x, int y, int amplitude,
               int phase, int row_step);
