// The last step of every illustration: the smooth painting is cut down to the master palette,
// so the soft in-between pixels of curved edges snap to one side, as in hand-made pixel art.
#include <algorithm>
#include <utility>
#include <vector>

#include "pack/dither.h"
#include "pack/palette.h"
#include "pack/scene_kit.h"

namespace pack::scene {
namespace {

bool is_key(Rgb c) { return c.r < 8 && c.g < 8 && c.b < 8; }

// Where a two-pixel outline runs along the lit (upper or left) side of a shape, its inner pixel
// becomes a deep tone of the shape's own colour: the lit side keeps a one-pixel hard line, the
// shaded side the full dark one, as a pixel artist's selective outline does.
Canvas lit_outline(const Canvas& c) {
  Canvas out = c;
  auto line = [&](int x, int y) { return x >= 0 && y >= 0 && x < c.width() && y < c.height() && c.get(x, y) == kLine; };
  for (int y = 1; y + 1 < c.height(); ++y)
    for (int x = 1; x + 1 < c.width(); ++x) {
      if (!line(x, y)) continue;
      for (auto [dx, dy] : {std::pair{0, 1}, {1, 0}, {1, 1}}) {
        Rgb inner = c.get(x + dx, y + dy);
        if (line(x - dx, y - dy) && !line(x + dx, y + dy) && !is_key(inner)) {
          out.set(x, y, mix(kLine, inner, 110));
          break;
        }
      }
    }
  return out;
}

// A pixel that shares its colour with none of its eight neighbours reads as noise, unless it
// stands out strongly (a star, a glint): the quiet ones take the colour most of their four
// neighbours have. Dithered steps keep their diagonal partners and so are left alone.
void clear_lone_pixels(Canvas& c) {
  const Canvas before = c;
  for (int y = 1; y + 1 < c.height(); ++y)
    for (int x = 1; x + 1 < c.width(); ++x) {
      const Rgb p = before.get(x, y);
      if (is_key(p)) continue;
      bool alone = true;
      for (int dy = -1; dy <= 1 && alone; ++dy)
        for (int dx = -1; dx <= 1 && alone; ++dx)
          if ((dx || dy) && before.get(x + dx, y + dy) == p) alone = false;
      if (!alone) continue;
      const Rgb n4[4] = {before.get(x - 1, y), before.get(x + 1, y), before.get(x, y - 1), before.get(x, y + 1)};
      int best = -1, best_count = 1;
      for (int i = 0; i < 4; ++i) {
        int count = 0;
        for (int j = 0; j < 4; ++j) count += n4[j] == n4[i];
        if (count > best_count && !is_key(n4[i])) best_count = count, best = i;
      }
      if (best < 0) continue;
      const Rgb q = n4[best];
      const int dr = p.r - q.r, dg = p.g - q.g, db = p.b - q.b;
      if (3 * dr * dr + 4 * dg * dg + 2 * db * db < 9 * 36 * 36) c.set(x, y, q);
    }
}

}  // namespace

void pixel_finish(Canvas& c) {
  // Every colour goes straight to its nearest shade of the master palette, undithered: flat cel
  // areas stay flat, and only the gradients that dither themselves (skies, glows) keep a pattern.
  c = reduce_to_master(lit_outline(c));
  clear_lone_pixels(c);
}

}  // namespace pack::scene
