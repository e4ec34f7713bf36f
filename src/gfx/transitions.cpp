/*
 * Turns a caller's counter, offset or phase into keyed blits from the given surface and keeps no
 * state between calls. The two strip effects share draw_strips and differ only in its starting
 * height and step. The backdrop clips its own tiles to the screen, while the strips and wavy rows
 * pass their positions on unclipped.
 */
#include "gfx/transitions.h"

#include <algorithm>
#include <cstdint>

#include "base/sine.h"
#include "gfx/surface.h"

namespace {
constexpr int STRIP = 16;
constexpr int TILE_W = 120;
constexpr int TILE_H = 64;

void draw_strips(int surface, int x, int y, int width, int strips, int shown_of_strip_0,
                 int per_strip) {
  for (int i = 0; i < strips; ++i) {
    // strip_reveal at counter 5 gives strips 0 to 4 the heights 5, 4, 3, 2 and 1; strip 5 gets 0
    // and is skipped.
    int rows = std::min(STRIP, shown_of_strip_0 + per_strip * i);
    if (rows > 0) blit_keyed(x, y + STRIP * i, surface, 0, STRIP * i, width, rows);
  }
}

// First tile index whose tile reaches onto the screen, so that far-off offsets cost nothing.
int first_visible(int origin, int size) {
  // Origin -250 with size 120 gives 2, the tile starting at -10. Widening before the negation
  // keeps the lowest int from overflowing.
  return origin > -size ? 0 : static_cast<int>(-static_cast<long long>(origin) / size);
}
}  // namespace

void strip_reveal(int surface, int x, int y, int width, int strips, int counter) {
  // Strip i shows min(16, c - i) rows.
  draw_strips(surface, x, y, width, strips, counter, -1);
}

// A falling counter empties strip 0 first: four strips are all full at 19 and gone at 0.
void strip_hide(int surface, int x, int y, int width, int strips, int counter) {
  // Strip i shows min(16, c + i - (N - 1)) rows.
  draw_strips(surface, x, y, width, strips, counter - (strips - 1), 1);
}

void tiled_backdrop(int surface, int sx, int sy, int ox, int oy) {
  for (int j = first_visible(oy, TILE_H); oy + TILE_H * j < SURFACE_HEIGHT; ++j) {
    int ty = oy + TILE_H * j, tsy = sy, th = TILE_H;
    // The part cut off at the top moves the source down by the same amount, so the pattern stays
    // in place; the left edge below works alike.
    if (ty < 0) {
      tsy -= ty;
      th += ty;
      ty = 0;
    }
    th = std::min(th, SURFACE_HEIGHT - ty);
    for (int i = first_visible(ox, TILE_W); ox + TILE_W * i < SURFACE_WIDTH; ++i) {
      int tx = ox + TILE_W * i, tsx = sx, tw = TILE_W;
      if (tx < 0) {
        tsx -= tx;
        tw += tx;
        tx = 0;
      }
      tw = std::min(tw, SURFACE_WIDTH - tx);
      if (tw > 0 && th > 0) blit_keyed(tx, ty, surface, tsx, tsy, tw, th);
    }
  }
}

void wavy_rows(int surface, int sx, int sy, int width, int height, int x, int y, int amplitude,
               int phase, int row_step) {
  for (int r = 0; r < height; ++r) {
    int d = amplitude * sine_at(phase + row_step * r) / 100;
    blit_keyed(x + d, y + r, surface, sx, sy + r, width, 1);
  }
}
