// The last step of every illustration: the smooth painting is cut down to a small palette of
// its own and redrawn through an ordered dither, so gradients become dithered steps and the
// soft in-between pixels of curved edges snap to one side, as in hand-made pixel art.
#include <algorithm>
#include <utility>
#include <vector>

#include "pack/dither.h"
#include "pack/scene_kit.h"

namespace pack::scene {
namespace {

bool is_key(Rgb c) { return c.r < 8 && c.g < 8 && c.b < 8; }

int channel(Rgb c, int k) { return k == 0 ? c.r : k == 1 ? c.g : c.b; }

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

std::vector<Rgb> pixel_palette(const Canvas& picture, int colours) {
  const Canvas c = lit_outline(picture);
  // The box of colours with the widest channel is split in two until there are enough boxes;
  // each box gives its mean.
  std::vector<Rgb> px;
  for (Rgb p : c.pixels())
    if (!is_key(p)) px.push_back(p);
  struct Box {
    size_t lo, hi;
  };
  std::vector<Box> boxes{{0, px.size()}};
  auto widest = [&](const Box& b, int& axis) {
    int best = -1;
    for (int k = 0; k < 3; ++k) {
      int mn = 255, mx = 0;
      for (size_t i = b.lo; i < b.hi; ++i) mn = std::min(mn, channel(px[i], k)), mx = std::max(mx, channel(px[i], k));
      if (mx - mn > best) best = mx - mn, axis = k;
    }
    return best;
  };
  while (static_cast<int>(boxes.size()) < colours) {
    int pick = -1, axis = 0, span = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      int a = 0, s = boxes[i].hi - boxes[i].lo > 1 ? widest(boxes[i], a) : 0;
      if (s > span) span = s, pick = static_cast<int>(i), axis = a;
    }
    if (pick < 0) break;
    Box b = boxes[pick];
    // split at the middle of the box's range, not its median, so that a small patch of a
    // strong colour keeps a palette entry of its own instead of merging into the crowd
    int mn = 255, mx = 0;
    for (size_t i = b.lo; i < b.hi; ++i) mn = std::min(mn, channel(px[i], axis)), mx = std::max(mx, channel(px[i], axis));
    const int cut = (mn + mx + 1) / 2;
    auto split = std::partition(px.begin() + static_cast<long>(b.lo), px.begin() + static_cast<long>(b.hi),
                                [&](Rgb p) { return channel(p, axis) < cut; });
    size_t m = static_cast<size_t>(split - px.begin());
    boxes[pick] = {b.lo, m};
    boxes.push_back({m, b.hi});
  }
  std::vector<Rgb> pal;
  for (const Box& b : boxes) {
    if (b.hi == b.lo) continue;
    long s[3] = {};
    for (size_t i = b.lo; i < b.hi; ++i)
      for (int k = 0; k < 3; ++k) s[k] += channel(px[i], k);
    long n = static_cast<long>(b.hi - b.lo);
    Rgb mean{static_cast<uint8_t>(s[0] / n), static_cast<uint8_t>(s[1] / n), static_cast<uint8_t>(s[2] / n)};
    if (is_key(mean)) mean.b = 8;
    pal.push_back(mean);
  }
  return pal;
}

void pixel_finish(Canvas& c, const std::vector<Rgb>& palette) {
  c = lit_outline(c);
  // A 2x2 ordered pattern: between two entries a gradient steps through sparse dots, a checker
  // and dense dots, as hand dithering does, never the lines and crosses a 4x4 matrix leaves.
  constexpr int kSpread = 12;  // dithers a gradient between neighbouring entries, leaves flat areas flat
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      Rgb p = c.get(x, y);
      if (is_key(p)) continue;
      int d = (bayer2(x, y) * 2 - 3) * kSpread / 6;
      int r = p.r + d, g = p.g + d, b = p.b + d;
      Rgb best = palette[0];
      long best_d = 1L << 40;
      for (Rgb q : palette) {
        long dr = r - q.r, dg = g - q.g, db = b - q.b;
        long dist = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (dist < best_d) best_d = dist, best = q;
      }
      c.set(x, y, best);
    }
  clear_lone_pixels(c);
}

void pixel_finish(Canvas& c, int colours) { pixel_finish(c, pixel_palette(c, colours)); }

}  // namespace pack::scene
