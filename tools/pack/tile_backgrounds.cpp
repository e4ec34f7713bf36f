// The scrolling background of each floor theme (fish_00θ, 120 x 64): what lies beyond the map's
// edges, one place each — the meadow's pond with its fish, the forest's dark pool under lily
// pads, the desert's drifting dunes, the cave's chasm with glowing crystals, the ice field's
// floes on cold water, the lava sea with its crust and embers, and the castle's starry void.
// Every picture repeats seamlessly in x and y and holds no colour-key pixel.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "pack/palette.h"
#include "pack/tile_art.h"

namespace pack::tiles {
namespace {

constexpr int W = 120, H = 64;

struct Back {
  Canvas c{W, H};
  void put(int x, int y, Rgb col) { c.set(wrap(x, W), wrap(y, H), col); }
  Rgb get(int x, int y) const { return c.get(wrap(x, W), wrap(y, H)); }
  void fill(Rgb col) { c.fill_rect(0, 0, W, H, col); }
  void blob(int cx, int cy, int rx, int ry, Rgb col) {
    for (int y = -ry; y <= ry; ++y)
      for (int x = -rx; x <= rx; ++x)
        if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry) put(cx + x, cy + y, col);
  }
  // Broad soft patches of a second tone: the highest part of a smooth field made of a few waves
  // whose whole numbers of periods fit the picture, so it wraps, and whose slants and phases come
  // from the seed, so the patches are round and drifting rather than blocks on a grid (`fine`
  // doubles the waves' frequencies). `above` (0 ... 255) sets how much is covered: a higher one
  // covers less.
  void mottle(Rgb col, bool fine, int above, uint32_t seed) {
    static constexpr int WAVES[][2] = {{1, 0}, {0, 1}, {1, 1}, {2, -1}, {1, -2}, {3, 1}, {2, 2}};
    const int scale = fine ? 2 : 1;
    std::vector<double> field(static_cast<size_t>(W) * H);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        double f = 0;
        int k = 0;
        for (auto [kx, ky] : WAVES) {
          const double phase = (noise(k, 0, seed) % 6283) / 1000.0, amp = 1.0 / (1 + k / 3.0);
          f += amp * std::cos(2 * M_PI * scale * (kx * double(x) / W + ky * double(y) / H) + phase);
          ++k;
        }
        field[static_cast<size_t>(y) * W + x] = f;
      }
    // cover as many pixels as a threshold at `above` on smoothed even noise over cells of 24 x 16
    // (12 x 8 when fine) would, so each picture keeps its balance of tones
    const int cw = fine ? 12 : 24, ch = fine ? 8 : 16, nx = W / cw, ny = H / ch;
    auto v = [&](int i, int j) { return noise(wrap(i, nx), wrap(j, ny), seed) / 257.0; };
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    size_t n = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const int gx = x / cw, gy = y / ch;
        const double fx = smooth(double(x % cw) / cw), fy = smooth(double(y % ch) / ch);
        const double a = v(gx, gy) + (v(gx + 1, gy) - v(gx, gy)) * fx;
        const double b = v(gx, gy + 1) + (v(gx + 1, gy + 1) - v(gx, gy + 1)) * fx;
        n += a + (b - a) * fy > above;
      }
    std::vector<double> sorted = field;
    if (n == 0) return;
    std::nth_element(sorted.begin(), sorted.end() - static_cast<long>(n), sorted.end());
    const double cut = *(sorted.end() - static_cast<long>(n));
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (field[static_cast<size_t>(y) * W + x] >= cut) put(x, y, col);
  }
  template <class F>
  void scatter(int count, uint32_t seed, F mark) {
    for (int i = 0; i < count; ++i)
      mark(static_cast<int>(noise(i, 0, seed) % W), static_cast<int>(noise(i, 1, seed) % H), noise(i, 2, seed));
  }
};

// Short lit strokes on a water surface, a shade under each.
void ripples(Back& b, int count, Rgb light, Rgb dark, uint32_t seed) {
  b.scatter(count, seed, [&](int x, int y, uint32_t r) {
    const int len = 3 + static_cast<int>(r % 4);
    for (int k = 0; k < len; ++k) {
      b.put(x + k, y, light);
      if (k > 0) b.put(x + k, y + 1, dark);
    }
  });
}

// The cells of points jittered on a cols x rows grid over the wrapping picture: for each pixel the
// nearest site, and how far the pixel lies inside its cell (the gap to the second nearest).
struct Cells {
  int cols, rows;
  std::vector<int> px, py;
  Cells(int c, int r, uint32_t seed) : cols(c), rows(r) {
    const int cw = W / c, ch = H / r;
    for (int j = 0; j < r; ++j)
      for (int i = 0; i < c; ++i) {
        px.push_back(i * cw + (j % 2) * cw / 2 + static_cast<int>(noise(i, j, seed) % (cw / 2)));
        py.push_back(j * ch + static_cast<int>(noise(i, j, seed + 1) % (ch * 3 / 4)));
      }
  }
  // the nearest site and the gap, in pixels, to the edge with the next one
  std::pair<int, double> at(int x, int y) const {
    int best = 0;
    double d1 = 1e9, d2 = 1e9;
    for (size_t k = 0; k < px.size(); ++k) {
      const double dx = wrap(x - px[k] + W / 2, W) - W / 2, dy = wrap(y - py[k] + H / 2, H) - H / 2;
      const double d = std::sqrt(dx * dx + dy * dy * 1.4);
      if (d < d1) d2 = d1, d1 = d, best = static_cast<int>(k);
      else if (d < d2) d2 = d;
    }
    return {best, d2 - d1};
  }
};

// A small fish, swimming left (or right with `right`): body, darker back half, forked tail, a
// glint of an eye.
void fish(Back& b, int fx, int fy, int len, Rgb body, Rgb belly, bool right = false) {
  const int tall = len * 5 / 9, m = right ? -1 : 1;
  for (int y = -tall; y <= tall; ++y)
    for (int x = -len; x <= len; ++x)
      if (x * x * tall * tall + y * y * len * len <= len * len * tall * tall) b.put(fx + m * x, fy + y, y > 0 ? belly : body);
  for (int k = 0; k <= len * 2 / 3; ++k)
    for (int y = -k * 2 / 3; y <= k * 2 / 3; ++y) b.put(fx + m * (len - 1 + k), fy + y, body);
  b.put(fx - m * (len - 3), fy - 1, ramp_step(belly, 2));
}

// A clear pond seen from above: darker deeps, short curved glints of light where the surface
// swells (two lengths, each bowed, none joining another, so nothing closes into cells or paving),
// stones and weed on the bed, one small fish and a few rings where something rose.
Canvas pond() {
  Back b;
  const Rgb water{42, 86, 142}, deep{28, 58, 110}, light{58, 118, 178}, bright{84, 152, 208};
  b.fill(water);
  b.mottle(deep, true, 225, 71);
  struct Glint {
    int x, y, len, bend;
  };
  static constexpr Glint GLINTS[] = {{4, 22, 12, 2},  {60, 36, 12, 2}, {84, 7, 7, 1},   {22, 55, 7, 1},
                                     {99, 18, 12, 2}, {38, 45, 7, 1},  {73, 48, 12, -2}, {112, 61, 7, -1}};
  for (auto [x0, y0, len, bend] : GLINTS)
    for (int k = 0; k < len; ++k) {
      // a shallow bow, brightest at its middle on the long strokes
      const int y = y0 - static_cast<int>(std::lround(bend * std::sin(M_PI * k / (len - 1))));
      b.put(x0 + k, y, len > 8 && k > 3 && k < len - 4 ? bright : light);
    }
  // stones on the bed, each lit on top, and tufts of weed leaning with the current
  static constexpr int STONES[][3] = {{14, 40, 4}, {19, 43, 2}, {70, 12, 3}, {98, 52, 3}};
  for (auto [x, y, r] : STONES) {
    b.blob(x + 1, y + 1, r, r * 2 / 3, Rgb{20, 36, 78});
    b.blob(x, y, r, r * 2 / 3, Rgb{80, 82, 100});
    b.blob(x - 1, y - 1, r / 2, r / 3, Rgb{108, 110, 128});
  }
  static constexpr int WEEDS[][2] = {{40, 30}, {88, 26}, {58, 58}};
  for (auto [x, y] : WEEDS)
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 5 + k; ++j) b.put(x + 2 * k + j / 3, y - j, j < 2 ? Rgb{32, 76, 54} : Rgb{48, 106, 60});
  fish(b, 52, 16, 5, deep, Rgb{20, 36, 78}, true);
  // rings where something rose
  static constexpr int RINGS[][3] = {{30, 10, 4}, {106, 34, 3}};
  for (auto [x, y, r] : RINGS)
    for (int k = 0; k < 32; ++k) {
      const double a = k * 2 * M_PI / 32;
      b.put(x + static_cast<int>(std::lround(r * 1.6 * std::cos(a))), y + static_cast<int>(std::lround(r * std::sin(a))), bright);
    }
  return b.c;
}

Canvas forest_pool() {
  Back b;
  const Rgb water{24, 56, 52};
  b.fill(water);
  b.mottle(Rgb{16, 38, 40}, false, 170, 72);
  // lily pads, each a round leaf with its notch, lit on the upper left, a few with a flower
  static constexpr int PADS[][3] = {{14, 12, 6}, {62, 8, 5}, {96, 34, 7}, {36, 44, 5}, {80, 56, 4}};
  int k = 0;
  for (auto [x, y, r] : PADS) {
    b.blob(x + 1, y + 1, r, r * 3 / 4, Rgb{16, 38, 40});
    b.blob(x, y, r, r * 3 / 4, Rgb{48, 106, 60});
    b.blob(x - 1, y - 1, r - 2, r * 3 / 4 - 2, Rgb{74, 138, 64});
    for (int d = 0; d < r; ++d) b.put(x + d, y - d / 2, water);  // the notch
    if (k++ % 2 == 0) {
      b.blob(x - 2, y, 1, 1, Rgb{250, 192, 208});
      b.put(x - 2, y, Rgb{246, 206, 88});
    }
  }
  // fallen leaves drifting
  b.scatter(6, 311, [&](int x, int y, uint32_t r) {
    const Rgb leaf = r % 2 ? Rgb{188, 142, 96} : Rgb{168, 40, 52};
    b.put(x, y, leaf);
    b.put(x + 1, y, leaf);
    b.put(x + 1, y + 1, ramp_step(leaf, -1));
  });
  ripples(b, 6, Rgb{48, 98, 82}, Rgb{16, 38, 40}, 312);
  return b.c;
}

// A crescent dune seen from above, the wind from the left: a mound lit on its windward side,
// its horns trailing downwind round a steep slip face in shade, a bright brink along the top of
// that face and a short shadow on the sand beyond it.
void barchan(Back& b, int cx, int cy, int rx, int ry) {
  // a step below the map's pale cliffs, so the dunes stay behind the walls
  const Rgb lit{212, 180, 130}, body{184, 150, 104}, brink{234, 208, 162}, face{152, 118, 84}, shade{152, 118, 84};
  auto in = [](double x, double y, double ex, double ey, double erx, double ery) {
    const double u = (x - ex) / erx, v = (y - ey) / ery;
    return u * u + v * v <= 1.0;
  };
  const double bx = cx + 0.68 * rx, brx = 0.74 * rx, bry = 0.86 * ry;  // the bay the horns close round
  for (int y = -ry - 3; y <= ry + 3; ++y)
    for (int x = -rx - 3; x <= rx + 8; ++x) {
      const int px = cx + x, py = cy + y;
      const bool mound = in(px, py, cx, cy, rx, ry), bay = in(px, py, bx, cy, brx, bry);
      if (mound && !bay) {
        // nearer the brink, the higher and steeper: lit on the upper left, plain on the lower right
        const bool edge = !in(px + 1, py, bx, cy, brx, bry) && in(px + 2, py, bx, cy, brx, bry);
        const bool near = in(px + 1, py, bx, cy, brx, bry) || in(px, py + 1, bx, cy, brx, bry) || in(px, py - 1, bx, cy, brx, bry);
        if (near || edge) b.put(px, py, brink);
        else b.put(px, py, x + 2 * y < 0 ? lit : body);
      } else if (bay && in(px - 3, py, cx, cy, rx, ry) && !in(px - 3, py, bx, cy, brx, bry)) {
        b.put(px, py, face);  // the slip face, falling steeply into the bay
      } else if (bay && in(px - 5, py, cx, cy, rx, ry) && !in(px - 5, py, bx, cy, brx, bry)) {
        b.put(px, py, shade);
      } else if (!mound && !bay && in(px - 1, py - 1, cx, cy, rx, ry) && y > 0) {
        b.put(px, py, face);  // the mound's own shadow along its lower rim
      }
    }
}

Canvas dunes() {
  Back b;
  const Rgb sand{184, 150, 104}, crest{212, 180, 130}, lee{152, 118, 84};
  b.fill(sand);
  // the flat sand between the dunes: faint ripples, short and wavering, at uneven spacings
  b.scatter(16, 323, [&](int x, int y, uint32_t r) {
    const int len = 6 + static_cast<int>(r % 9);
    const double phase = (r / 9 % 628) / 100.0;
    for (int k = 0; k < len; ++k) {
      const int yy = y + static_cast<int>(std::lround(1.2 * std::sin(k * 0.55 + phase)));
      b.put(x + k, yy, k == 0 || k == len - 1 ? crest : lee);
      if (k > 1 && k < len - 2) b.put(x + k, yy - 1, crest);
    }
  });
  // three crescent dunes of different sizes, none in line with another
  barchan(b, 24, 18, 17, 9);
  barchan(b, 84, 44, 23, 11);
  barchan(b, 104, 7, 9, 5);
  // drifting sand: short streaks blown along the wind
  b.scatter(10, 321, [&](int x, int y, uint32_t r) {
    if (b.get(x, y) != sand) return;
    const int len = 2 + static_cast<int>(r % 3);
    for (int k = 0; k < len; ++k) b.put(x + k, y, crest);
  });
  // a few pebbles half sunk in the sand
  b.scatter(4, 322, [&](int x, int y, uint32_t) {
    if (b.get(x, y) != sand) return;
    b.put(x, y, Rgb{124, 80, 54});
    b.put(x + 1, y, Rgb{124, 80, 54});
    b.put(x, y - 1, Rgb{156, 108, 70});
  });
  return b.c;
}

Canvas chasm() {
  Back b;
  const Rgb deep{26, 22, 46};
  b.fill(deep);
  b.mottle(Rgb{38, 36, 72}, false, 175, 73);  // mist drifting in the dark
  b.mottle(Rgb{14, 12, 24}, true, 200, 74);
  // crystals glowing far below: a lit point with its halo
  b.scatter(7, 331, [&](int x, int y, uint32_t r) {
    const Rgb glow = r % 3 ? Rgb{60, 146, 148} : Rgb{98, 80, 132};
    b.put(x - 1, y, glow);
    b.put(x + 1, y, glow);
    b.put(x, y - 1, glow);
    b.put(x, y + 1, glow);
    b.put(x, y, ramp_step(glow, 3));
  });
  b.scatter(10, 332, [&](int x, int y, uint32_t) {
    b.put(x, y, Rgb{52, 54, 100});
    b.put(x + 1, y, Rgb{52, 54, 100});
  });
  return b.c;
}

// Pack ice on dark water: plates of every size and angle, broken along straight-ish edges,
// each lit along its upper-left rim and shaded on the lower right, a dark waterline under it,
// with open leads of water between them and a few plates sunk awash, so the ice reads as one
// broken sheet rather than a field of dots.
Canvas ice_floes() {
  Back b;
  const Rgb water{20, 36, 78}, deep{14, 12, 24};
  b.fill(water);
  const Cells plates(5, 3, 342);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const auto [k, gap] = plates.at(x, y);
      const uint32_t kind = noise(k, 7, 343) % 5;  // 0, 1: open water, 2: awash, else a floe
      if (kind < 2) continue;
      const double lead = 1.5 + noise(k, 8, 343) % 3;  // how far this plate has drifted from the next
      if (gap < lead) continue;
      // which side of the plate: toward the light (upper left) or away
      const double dx = wrap(x - plates.px[k] + W / 2, W) - W / 2, dy = wrap(y - plates.py[k] + H / 2, H) - H / 2;
      const bool rim = gap < lead + 1.6;
      Rgb col;
      // dimmer than the ice of the map's walls, so the walls stand out against the backdrop
      if (kind == 2) col = rim ? Rgb{28, 58, 110} : Rgb{20, 36, 78};
      else if (rim && dx + dy < 0) col = Rgb{84, 152, 208};
      else if (rim) col = Rgb{28, 58, 110};
      else col = Rgb{42, 86, 142};
      b.put(x, y, col);
    }
  // the dark waterline under each floe's lower edge
  for (int y = H - 1; y >= 0; --y)
    for (int x = 0; x < W; ++x)
      if ((b.get(x, y) == water || b.get(x, y) == deep) && b.get(x, y - 1) == Rgb{28, 58, 110}) b.put(x, y, deep);
  return b.c;
}

Canvas lava_sea() {
  Back b;
  const Rgb lava{84, 20, 34}, hot{220, 118, 50}, crust{62, 46, 50};
  b.fill(lava);
  b.mottle(Rgb{124, 28, 42}, false, 140, 76);
  // the melt flowing: long wavering streaks of brighter lava along the current, not spots
  b.scatter(7, 356, [&](int x, int y, uint32_t r) {
    const int len = 12 + static_cast<int>(r % 12);
    const double phase = (r / 12 % 628) / 100.0;
    for (int k = 0; k < len; ++k) {
      const int yy = y + static_cast<int>(std::lround(1.5 * std::sin(k * 0.3 + phase)));
      b.put(x + k, yy, Rgb{168, 40, 52});
      if (k > 2 && k < len - 3) b.put(x + k, yy + 1, Rgb{168, 40, 52});
      if (k > 4 && k < len - 6 && r % 2) b.put(x + k, yy, Rgb{210, 58, 66});
    }
  });
  // floating plates of crust, dark with a glowing rim below
  // three of different sizes, their rims a dull glow
  static constexpr int PLATES[][4] = {{16, 10, 10, 5}, {72, 20, 14, 6}, {104, 48, 7, 3}};
  for (auto [x, y, rx, ry] : PLATES) {
    b.blob(x, y + 1, rx + 1, ry, Rgb{184, 84, 42});
    b.blob(x, y, rx, ry, crust);
    b.blob(x - 1, y - 1, rx - 3, ry - 2, Rgb{86, 66, 68});
  }
  // embers and smoke wisps
  b.scatter(8, 351, [&](int x, int y, uint32_t) {
    b.put(x, y, Rgb{255, 222, 146});
    b.put(x + 1, y, hot);
  });
  b.scatter(4, 352, [&](int x, int y, uint32_t) {
    for (int k = 0; k < 6; ++k) b.put(x + k, y - (k / 2) % 2, Rgb{84, 20, 34});
  });
  return b.c;
}

Canvas starry_void() {
  Back b;
  const Rgb night{14, 12, 24};
  b.fill(night);
  b.mottle(Rgb{30, 18, 44}, false, 165, 78);  // a faint nebula
  b.mottle(Rgb{48, 30, 70}, false, 215, 78);
  // far stars as single points, near ones as small crosses with a bright heart
  b.scatter(22, 361, [&](int x, int y, uint32_t r) { b.put(x, y, r % 3 ? Rgb{96, 110, 160} : Rgb{162, 150, 198}); });
  b.scatter(5, 362, [&](int x, int y, uint32_t r) {
    const Rgb arm = r % 2 ? Rgb{128, 112, 164} : Rgb{96, 110, 160};
    b.put(x - 1, y, arm);
    b.put(x + 1, y, arm);
    b.put(x, y - 1, arm);
    b.put(x, y + 1, arm);
    b.put(x, y, Rgb{255, 250, 240});
  });
  return b.c;
}

}  // namespace

Canvas make_background_pattern(int theme) {
  switch (theme) {
    case 1: return pond();
    case 2: return forest_pool();
    case 3: return dunes();
    case 4: return chasm();
    case 5: return ice_floes();
    case 6: return lava_sea();
    default: return starry_void();
  }
}

}  // namespace pack::tiles
