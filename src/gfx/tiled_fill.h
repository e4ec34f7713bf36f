// The back buffer covered with one picture of an off-screen surface repeated side by side and row
// under row, colour-keyed: the same pixels as keyed blits of the picture laid edge to edge over the
// whole screen, copied a whole screen row at a time. The picture's rows are kept laid out side by
// side, one screen wide and more, and laid out again whenever the picture's pixels differ from the
// copy kept of them. Lives for the program; never saved.
#pragma once

#include <cstdint>
#include <vector>

struct TiledRows {
  int k = -1, sx = 0, sy = 0, w = 0, h = 0;  // the picture the rows were laid out from
  std::vector<uint16_t> picture;             // its pixels then, w x h
  std::vector<uint16_t> rows;                // h rows of `pitch` pixels: picture row r repeated
  int pitch = 0;
  int layouts = 0;  // how many times the rows were laid out: for the tests
};
extern TiledRows tiled_rows;

// Screen pixel (x, y) takes pixel ((x + shift_x) mod w, (y + shift_y) mod h) of the w x h picture
// at (sx, sy) of surface k, unless that pixel is 0. Nothing is drawn when k is the back buffer or
// not a surface, or the picture does not lie inside it.
void fill_keyed_tiled(int k, int sx, int sy, int w, int h, int shift_x, int shift_y);
