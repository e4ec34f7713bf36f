// The surface locked last, as the pixel routines see it, and the clipping they all share: a
// rectangle is cut to the part that lies on the surface once per call, outside the pixel loops.
#pragma once

#include <cstddef>
#include <cstdint>

struct LockedArea {
  uint8_t* base = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
  uint16_t* row(int y) const {
    return reinterpret_cast<uint16_t*>(base + static_cast<ptrdiff_t>(y) * pitch);
  }
  bool usable() const { return base != nullptr && width > 0 && height > 0; }
};

LockedArea locked_area();

// The visible part of a w x h rectangle whose top-left pixel is at (x, y): columns c0 <= c < c1 and
// rows r0 <= r < r1, counted from the rectangle's own top-left corner.
struct Clip {
  int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
  bool empty() const { return c0 >= c1 || r0 >= r1; }
  bool whole(int w, int h) const { return c0 == 0 && r0 == 0 && c1 == w && r1 == h; }
};

Clip clip_rect(const LockedArea& area, int x, int y, int w, int h);
