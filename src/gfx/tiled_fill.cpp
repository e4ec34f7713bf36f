/*
 * Checks the source rectangle, then renews the layout held in the shared tiled_rows if it is
 * stale. The layout is copied to the back buffer in bands of rows. Only one picture is held, so
 * calls alternating between two lay out every time.
 */
#include "gfx/tiled_fill.h"

#include <algorithm>
#include <cstring>

#include "gfx/keyed_copy.h"
#include "gfx/surface.h"

TiledRows tiled_rows;

namespace {

bool same_picture(const TiledRows& t, const uint16_t* surface, int k, int sx, int sy, int w, int h) {
  // The sizes must match before memcmp reads w x h pixels of the kept copy; the initial k of -1
  // matches no valid surface.
  if (t.k != k || t.sx != sx || t.sy != sy || t.w != w || t.h != h) return false;
  for (int r = 0; r < h; ++r)
    if (std::memcmp(&t.picture[static_cast<size_t>(r) * w], surface + (sy + r) * SURFACE_WIDTH + sx,
                    sizeof(uint16_t) * w) != 0)
      return false;
  return true;
}

void lay_out(TiledRows& t, const uint16_t* surface, int k, int sx, int sy, int w, int h) {
  t.k = k, t.sx = sx, t.sy = sy, t.w = w, t.h = h;
  // The extra w pixels let a copy start at any offset from 0 to w - 1 and still span the screen.
  t.pitch = SURFACE_WIDTH + w;
  t.picture.resize(static_cast<size_t>(w) * h);
  t.rows.resize(static_cast<size_t>(t.pitch) * h);
  for (int r = 0; r < h; ++r) {
    const uint16_t* from = surface + (sy + r) * SURFACE_WIDTH + sx;
    std::memcpy(&t.picture[static_cast<size_t>(r) * w], from, sizeof(uint16_t) * w);
    uint16_t* row = &t.rows[static_cast<size_t>(r) * t.pitch];
    for (int i = 0; i < t.pitch; ++i) row[i] = from[i % w];
  }
  t.layouts += 1;
}

}  // namespace

void fill_keyed_tiled(int k, int sx, int sy, int w, int h, int shift_x, int shift_y) {
  if (k == SURFACE_BACK || k < 0 || k >= SURFACE_COUNT) return;
  if (w <= 0 || h <= 0 || sx < 0 || sy < 0 || sx > SURFACE_WIDTH - w || sy > SURFACE_HEIGHT - h) return;
  const uint16_t* surface = surface_pixels(k);
  TiledRows& t = tiled_rows;
  if (!same_picture(t, surface, k, sx, sy, w, h)) lay_out(t, surface, k, sx, sy, w, h);
  // The remainder keeps the sign of the shift: -5 with w 120 gives -5, then 115.
  const int dx = ((shift_x % w) + w) % w;
  int r = ((shift_y % h) + h) % h;
  uint16_t* dst = surface_pixels(SURFACE_BACK);
  // Screen rows run down the picture's rows to its last, then start again at its first.
  for (int y = 0; y < SURFACE_HEIGHT;) {
    // With h 64 and r 60 the first band is 4 rows, later ones at most 64.
    const int n = std::min(h - r, SURFACE_HEIGHT - y);
    copy_keyed_rect(dst + y * SURFACE_WIDTH, SURFACE_WIDTH, &t.rows[static_cast<size_t>(r) * t.pitch + dx],
                    t.pitch, SURFACE_WIDTH, n);
    y += n;
    r = 0;
  }
  count_keyed_pixels(uint64_t{SURFACE_WIDTH} * SURFACE_HEIGHT);
}
