#include "gfx/locked_area.h"

#include <algorithm>

#include "gfx/surface.h"

LockedArea locked_area() {
  LockedArea a;
  if (screen.locked_pixels == nullptr || screen.locked_pitch < 2) return a;
  a.base = screen.locked_pixels;
  a.pitch = screen.locked_pitch;
  a.width = std::min(SURFACE_WIDTH, screen.locked_pitch / 2);
  a.height = SURFACE_HEIGHT;
  return a;
}

namespace {
// Offsets 0 <= i < n of a run starting at p that fall inside 0 ... limit - 1, in 64 bits so that
// no coordinate a caller passes can overflow.
void span(int64_t p, int64_t n, int64_t limit, int& lo, int& hi) {
  int64_t a = std::max<int64_t>(0, -p);
  int64_t b = std::min<int64_t>(n, limit - p);
  lo = static_cast<int>(std::clamp<int64_t>(a, 0, std::max<int64_t>(n, 0)));
  hi = static_cast<int>(std::clamp<int64_t>(b, 0, std::max<int64_t>(n, 0)));
}
}  // namespace

Clip clip_rect(const LockedArea& area, int x, int y, int w, int h) {
  Clip c;
  if (!area.usable() || w <= 0 || h <= 0) return c;
  span(x, w, area.width, c.c0, c.c1);
  span(y, h, area.height, c.r0, c.r1);
  return c;
}
