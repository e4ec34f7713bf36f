// The seven floor themes: floor, wall-top and wall-front tiles (floor00θ, 240 x 36) and the
// scrolling background pattern (fish_00θ, 120 x 64). Every tile repeats seamlessly: textures are
// periodic noise and shapes wrap around the tile's edges. Nothing here is the colour key.
#include <algorithm>
#include <cmath>

#include "pack/palette.h"
#include "pack/tile_art.h"

namespace pack::tiles {
namespace {

constexpr int TW = 48, TH = 36;
constexpr int kShadowRows = 5;

// A 48 x 36 tile being drawn at (ox, 0) of the floor file; coordinates wrap inside the tile.
struct Tile {
  Canvas& c;
  int ox;
  void set(int x, int y, Rgb col) const { c.set(ox + wrap(x, TW), wrap(y, TH), col); }
  Rgb get(int x, int y) const { return c.get(ox + wrap(x, TW), wrap(y, TH)); }
  void blob(int cx, int cy, int rx, int ry, Rgb col) const {
    for (int y = -ry; y <= ry; ++y)
      for (int x = -rx; x <= rx; ++x)
        if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry) set(cx + x, cy + y, col);
  }
};

struct Theme {
  Rgb corridor, corridor_alt, room, room_alt, top, front, accent;
  int floor_style, room_style, top_style, front_style;
};

enum FloorStyle { PEBBLES, TUFTS, LITTER, SLABS, EMBERS, FROST, SAND, SAND_PATH, ICE, EARTH, VOID };
enum TopStyle { LEAFY, ROCKY, SNOWY, BATTLEMENT };
enum FrontStyle { HEDGE, BARK, STRATA, BRICKS, ICICLES, TOTEM, LAVA_SEAMS };

// Every colour is a shade of the master palette. The values keep one order in every theme: the
// wall tops lightest, the floors in the middle (darker than the cream cat and her white partner,
// so both stand out wherever they walk), the wall faces darkest.
const Theme THEMES[7] = {
    // 1 meadow: a dirt path, a lawn, hedges
    {{152, 118, 84}, {156, 108, 70}, {74, 138, 64}, {48, 106, 60}, {148, 198, 88}, {32, 76, 54}, {240, 154, 180},
     PEBBLES, TUFTS, LEAFY, HEDGE},
    // 2 forest: packed earth, a mossy clearing, trees
    {{124, 80, 54}, {92, 56, 44}, {64, 130, 80}, {44, 100, 64}, {106, 168, 72}, {64, 36, 36}, {210, 58, 66},
     PEBBLES, LITTER, LEAFY, BARK},
    // 3 totem rock: a tan path, ochre wind-rippled sand, pale cliffs
    {{152, 118, 84}, {118, 86, 66}, {172, 114, 36}, {146, 92, 32}, {234, 208, 162}, {124, 80, 54}, {124, 136, 58},
     SAND_PATH, SAND, ROCKY, TOTEM},
    // 4 cave: grit, cracked packed earth, grey rock
    {{110, 88, 88}, {86, 66, 68}, {80, 82, 100}, {108, 110, 128}, {170, 172, 186}, {56, 56, 72}, {98, 186, 184},
     PEBBLES, EARTH, ROCKY, STRATA},
    // 5 ice: frozen paths, cracked grey-blue ice, snow-capped walls
    {{108, 110, 128}, {132, 150, 190}, {96, 110, 160}, {132, 150, 190}, {128, 190, 232}, {42, 86, 142}, {214, 246, 242},
     FROST, ICE, SNOWY, ICICLES},
    // 6 lava: ash, cooled basalt, scorched rock
    {{110, 88, 88}, {86, 66, 68}, {86, 66, 68}, {62, 46, 50}, {168, 144, 136}, {40, 28, 34}, {240, 152, 64},
     PEBBLES, EMBERS, ROCKY, LAVA_SEAMS},
    // 7 dark castle: flagstones, a hall of dark stone with faint glowing runes, pale ashlar battlements
    {{98, 80, 132}, {70, 78, 130}, {98, 80, 132}, {70, 78, 130}, {162, 150, 198}, {48, 30, 70}, {200, 194, 228},
     SLABS, VOID, BATTLEMENT, BRICKS},
};

void basalt(const Tile& t, Rgb base, Rgb glow, uint32_t seed);
struct Ripple;
void sand(const Tile& t, Rgb base, Rgb alt, bool path);
void ice(const Tile& t, Rgb base, Rgb alt, Rgb glint);
void earth(const Tile& t, Rgb base, Rgb alt, uint32_t seed);
void void_floor(const Tile& t, Rgb base, Rgb alt, Rgb glow);

// Points jittered on a grid that wraps round the tile: marks spread evenly, never in clusters.
template <class F>
void scatter(int cols, int rows, uint32_t seed, F mark) {
  const int cw = TW / cols, ch = TH / rows;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i)
      mark(i * cw + static_cast<int>(noise(i, j, seed) % cw), j * ch + static_cast<int>(noise(i, j, seed + 1) % ch),
           noise(i, j, seed + 2));
}

// Marks in loose clusters of one to three, the clusters' places drawn anywhere in the tile (which
// wraps), so some stretches of ground stay bare and no row or grid of marks shows from tile to
// tile.
template <class F>
void clusters(int count, uint32_t seed, F mark, int least = 1) {
  for (int k = 0; k < count; ++k) {
    const int cx = static_cast<int>(noise(k, 0, seed) % TW), cy = static_cast<int>(noise(k, 1, seed) % TH);
    const int n = least + static_cast<int>(noise(k, 2, seed) % 3);
    for (int m = 0; m < n; ++m) {
      const uint32_t r = noise(k, 10 + m, seed);
      const int dx = m == 0 ? 0 : static_cast<int>(r % 11) - 5, dy = m == 0 ? 0 : static_cast<int>(r / 11 % 7) - 3;
      mark(cx + dx, cy + dy, r / 77);
    }
  }
}

// A small mark drawn from text: 'd' the ground's shade, 'l' its light, 'a' its second tone.
void stamp(const Tile& t, int x, int y, std::initializer_list<const char*> rows, Rgb dark, Rgb light, Rgb alt) {
  int j = 0;
  for (const char* row : rows) {
    for (int i = 0; row[i]; ++i) {
      if (row[i] == 'd') t.set(x + i, y + j, dark);
      else if (row[i] == 'l') t.set(x + i, y + j, light);
      else if (row[i] == 'a') t.set(x + i, y + j, alt);
    }
    ++j;
  }
}

// The ground: one flat tone, then marks in clusters of two to four pixels, spread evenly and
// each its own, so the ground reads calm and the eye finds no repeat.
void floor_tile(const Tile& t, Rgb base, Rgb alt, int style, Rgb accent, uint32_t seed) {
  // No broad patch: a single soft blot a cell is the one mark the eye finds again 48 pixels on.
  for (int y = 0; y < TH; ++y)
    for (int x = 0; x < TW; ++x) t.set(x, y, base);
  const Rgb dark = ramp_step(base, -1), light = ramp_step(base, 1);
  switch (style) {
    case PEBBLES:
      // pebbles and grit, lit from the top left, each with its shade under it
      // fewer clumps of two to four, so the 48-px repeat has fewer marks to line up
      clusters(5, seed + 2, [&](int x, int y, uint32_t r) {
        switch (r % 5) {
          case 0: stamp(t, x, y, {"la", "dd"}, dark, light, alt); break;
          case 1: stamp(t, x, y, {".ll", "lad", ".dd"}, dark, light, alt); break;
          case 2: stamp(t, x, y, {"d.", ".d"}, dark, light, alt); break;
          case 3: stamp(t, x, y, {"dd"}, dark, light, alt); break;
          default: break;
        }
      }, 2);
      break;
    case TUFTS:
      // tufts of grass, two or three blades each, lit at their tips
      clusters(8, seed + 3, [&](int x, int y, uint32_t r) {
        switch (r % 5) {
          case 0: stamp(t, x, y, {"l.l", "dld"}, dark, light, alt); break;
          case 1: stamp(t, x, y, {"l..", "d.l", ".dd"}, dark, light, alt); break;
          case 2: stamp(t, x, y, {".l", "dd"}, dark, light, alt); break;
          case 3: stamp(t, x, y, {"d.d", ".d."}, dark, light, alt); break;
          default: break;
        }
      }, 2);
      if (accent.r > 200)  // a few petals fallen from the hedges
        clusters(2, seed + 4, [&](int x, int y, uint32_t r) {
          if (r % 2 == 0) stamp(t, x, y, {"ll"}, dark, accent, alt);
        });
      break;
    case LITTER: {
      // the woodland floor: fallen stuff gathered in three clumps a cell, each a twig with three
      // or four leaves caught round it (brown and pale, two or three pixels each, turned every
      // way), bare moss between them and a few tufts, so the big rooms are not bare and the
      // eye still finds nothing loud to line up from cell to cell
      const Rgb leaf{124, 80, 54}, leaf_dark{92, 56, 44}, tan{156, 108, 70}, pale{106, 168, 72};
      struct Clump {
        int x, y, dir;
      };
      // two clumps, off each other's rows and columns, and a few single leaves blown loose
      // (a second full clump beside the first printed a row of litter every 36 px at 2x: the
      // other is a lone short twig now, lower down, and loose leaves take its place)
      static constexpr Clump CLUMPS[] = {{6, 6, 1}, {31, 29, -1}};
      for (auto [cx, cy, dir] : CLUMPS) {
        const bool lone = cy > 20;
        for (int k = 0; k < (lone ? 3 : 6); ++k) t.set(cx + k, cy + dir * (k / 2), k == 1 ? leaf_dark : leaf);
        for (int m = 0; m < (lone ? 0 : 2); ++m) {
          const uint32_t r = noise(cx, m, seed + 6);
          const int lx = cx - 2 + static_cast<int>(r % 9), ly = cy - 3 + static_cast<int>(r / 9 % 6);
          const Rgb l = m % 3 == 0 ? tan : m % 3 == 1 ? leaf : pale;
          switch (r / 54 % 4) {
            case 0: stamp(t, lx, ly, {".ll", "ldd"}, leaf_dark, l, alt); break;
            case 1: stamp(t, lx, ly, {"l.", "ll", ".d"}, leaf_dark, l, alt); break;
            case 2: stamp(t, lx, ly, {"lld"}, leaf_dark, l, alt); break;
            default: stamp(t, lx, ly, {".l", "ll", "d."}, leaf_dark, l, alt); break;
          }
        }
      }
      struct Leaf {
        int x, y, dx, dy;
        Rgb col;
      };
      const Leaf LEAVES[] = {{22, 12, 1, 0, tan},  {41, 7, 1, 1, leaf},  {3, 19, 0, 1, pale}, {17, 32, 1, -1, tan},
                             {27, 19, 0, 1, leaf}, {38, 22, 1, 0, pale}, {44, 31, 1, 1, tan}};
      for (const Leaf& l : LEAVES) {
        t.set(l.x, l.y, l.col);
        t.set(l.x + l.dx, l.y + l.dy, leaf_dark);
      }
      clusters(3, seed + 3, [&](int x, int y, uint32_t r) {
        if (r % 2) stamp(t, x, y, {"l.l", "dld"}, dark, pale, alt);
        else stamp(t, x, y, {".l", "dd"}, dark, pale, alt);
      });
      break;
    }
    case FROST: {
      // frost ferns and cracks in the ice, in the ice's own blues (its pale sheen and a deep
      // blue crack), so the frozen path belongs to the ice around it, not to grey gravel
      const Rgb frost = alt, crack = ramp_step(alt, -2);
      clusters(7, seed + 6, [&](int x, int y, uint32_t r) {
        switch (r % 3) {
          case 0: stamp(t, x, y, {"l..", ".ll", "..d"}, crack, frost, alt); break;
          case 1: stamp(t, x, y, {"dd.", "..dd"}, crack, frost, alt); break;
          default: stamp(t, x, y, {"ll"}, crack, frost, alt); break;
        }
      });
      break;
    }
    case SLABS: {
      // Flagstones in three courses of uneven widths; each course's joints are set off from
      // those above and below, so no straight seam runs down the floor. Each stone one of two
      // tones, bevelled toward the light, a few with a chipped corner or a crack.
      struct Course {
        int start, widths[3];
      };
      static constexpr int CH = TH / 3;
      static constexpr Course COURSES[3] = {{5, {17, 21, 10}}, {32, {16, 15, 17}}, {27, {11, 20, 17}}};
      const Rgb joint = ramp_step(base, -1);
      for (int y = 0; y < TH; ++y)
        for (int x = 0; x < TW; ++x) {
          const int row = y / CH;
          const Course& co = COURSES[row];
          int lx = wrap(x - co.start, TW), stone = 0;
          while (stone < 2 && co.widths[stone + 1] && lx >= co.widths[stone]) lx -= co.widths[stone++];
          int w = co.widths[stone], ly = y - row * CH, h = CH;
          int id = stone + 3 * row;
          const Rgb p = noise(id, 5, seed) % 5 == 0 ? alt : base;
          bool corner = (lx == 0 || lx == w - 1) && (ly == 0 || ly == h - 1);
          bool chip = noise(id, 9, seed) % 3 == 0 && lx >= w - 3 && ly >= h - 3 && lx + ly >= w + h - 4;
          if (lx == 0 || ly == 0 || corner || chip) t.set(x, y, joint);
          else if (ly == 1 && lx > 1 && lx < w - 2) t.set(x, y, ramp_step(p, 1));
          else t.set(x, y, p);
          // a hairline crack across one stone in three
          if (noise(id, 11, seed) % 3 == 0 && lx > 3 && lx < w - 3 && ly > 2 && ly < h - 2 &&
              (lx + (ly * (1 + static_cast<int>(noise(id, 12, seed) % 2)))) % w == w / 2)
            t.set(x, y, ramp_step(p, -1));
        }
      break;
    }
    case SAND:
      sand(t, base, alt, false);
      break;
    case SAND_PATH:
      sand(t, base, alt, true);
      break;
    case ICE:
      ice(t, base, alt, accent);
      break;
    case EARTH:
      earth(t, base, alt, seed + 4);
      break;
    case VOID:
      void_floor(t, base, alt, accent);
      break;
    case EMBERS:
      basalt(t, base, accent, seed + 4);
      scatter(4, 3, seed + 9, [&](int x, int y, uint32_t r) {  // grit on the slabs
        if (r % 2 && t.get(x, y) == base && t.get(x + 1, y + 1) == base) stamp(t, x, y, {"la", ".d"}, dark, light, alt);
      });
      break;
  }
}

// Packed stones for rocky and frozen wall tops: the cells of points jittered on a grid that
// wraps round the tile, each stone lit on its upper left and shaded on its lower right, dark
// cracks between them; with `snow`, the top of every stone carries a cap of snow.
// `cols` x `rows` stones a tile (cols dividing 48, rows 36); `square` measures distance as the
// larger of the two offsets, so the stones come out as squared blocks rather than round cobbles.
struct Stones {
  int cols, rows;
  bool square;
};
void cobbles(const Tile& t, Rgb base, uint32_t seed, bool snow, Stones shape) {
  const int COLS = shape.cols, ROWS = shape.rows, CW = TW / COLS, CH = TH / ROWS;
  int px[36], py[36];
  for (int j = 0; j < ROWS; ++j)
    for (int i = 0; i < COLS; ++i) {
      int k = j * COLS + i;
      px[k] = i * CW + 2 + static_cast<int>(noise(i, j, seed) % (CW - 4));
      py[k] = j * CH + 2 + static_cast<int>(noise(i, j, seed + 1) % (CH - 4));
    }
  for (int y = 0; y < TH; ++y)
    for (int x = 0; x < TW; ++x) {
      int best = 0, d1 = 1 << 30, d2 = 1 << 30, bdx = 0, bdy = 0;
      for (int k = 0; k < COLS * ROWS; ++k) {
        int dx = wrap(x - px[k] + TW / 2, TW) - TW / 2, dy = wrap(y - py[k] + TH / 2, TH) - TH / 2;
        int d = shape.square ? std::max(dx * dx, dy * dy * CW * CW / (CH * CH)) * 2 + (dx * dx + dy * dy) / 3
                             : dx * dx + dy * dy * 5 / 4;
        if (d < d1) d2 = d1, d1 = d, best = k, bdx = dx, bdy = dy;
        else if (d < d2) d2 = d;
      }
      double gap = std::sqrt(double(d2)) - std::sqrt(double(d1));
      int tone = static_cast<int>(noise(best, 3, seed) % 4);
      // four shades of the stone's ramp: the crack, the shaded rim, the face, the lit rim
      const Rgb stone = tone == 0 ? ramp_step(base, -1) : base;
      double lean = (bdx + bdy * 1.2) / (CW * 0.75);  // below zero toward the light
      Rgb col;
      if (gap < 1.3) col = ramp_step(base, -2);
      else if (gap < 2.6 && lean > 0) col = ramp_step(base, -1);
      else if (gap < 2.6 && lean < -0.3) col = ramp_step(base, 1);
      else if (lean > 0.6) col = ramp_step(base, -1);
      else col = stone;
      if (snow && gap >= 1.3 && bdy < -1 && bdy * 3 < -std::abs(bdx))
        col = lean < -0.6 && gap >= 2.6 ? ramp_step(base, 2) : ramp_step(base, 1);
      t.set(x, y, col);
    }
}

// The sites of broad slabs: points jittered on a grid of cols x rows cells, rows staggered by
// half a cell, kept `margin` pixels off the cells' top and bottom.
struct Sites {
  int n = 0, px[12], py[12];
};
Sites slab_sites(int cols, int rows, int margin, uint32_t seed) {
  Sites s;
  const int cw = TW / cols, ch = TH / rows;
  s.n = cols * rows;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      s.px[j * cols + i] = i * cw + (j % 2) * cw / 2 + static_cast<int>(noise(i, j, seed) % (cw / 2));
      s.py[j * cols + i] = j * ch + margin + static_cast<int>(noise(i, j, seed + 1) % (ch - 2 * margin));
    }
  return s;
}

// The two sites nearest (x, y) round the wrapping tile, under the distance `metric(dx, dy)`.
struct Nearest {
  int best = 0, second = 0, d1 = 1 << 30, d2 = 1 << 30;
};
template <class Metric>
Nearest nearest_two(const Sites& s, int x, int y, Metric metric) {
  Nearest r;
  for (int k = 0; k < s.n; ++k) {
    const int dx = wrap(x - s.px[k] + TW / 2, TW) - TW / 2, dy = wrap(y - s.py[k] + TH / 2, TH) - TH / 2;
    const int d = metric(dx, dy);
    if (d < r.d1) r.d2 = r.d1, r.second = r.best, r.d1 = d, r.best = k;
    else if (d < r.d2) r.d2 = d, r.second = k;
  }
  return r;
}

// Cooled lava: six broad basalt slabs a tile, of one tone, parted by dark seams; only a few
// seams still glow, dimly and only along their middles, and no mark stands alone, so the eye
// finds nothing that lines up tile after tile. Calm enough to stay a floor.
void basalt(const Tile& t, Rgb base, Rgb glow, uint32_t seed) {
  const Sites s = slab_sites(3, 2, 3, seed);
  const int* px = s.px;
  const int* py = s.py;
  const Rgb joint = ramp_step(base, -2), warm = ramp_step(glow, -2);
  for (int y = 0; y < TH; ++y)
    for (int x = 0; x < TW; ++x) {
      const auto [best, second, d1, d2] = nearest_two(s, x, y, [](int dx, int dy) { return dx * dx + dy * dy * 3 / 2; });
      const double gap = std::sqrt(double(d2)) - std::sqrt(double(d1));
      const Rgb stone = base;
      const bool glowing = noise(std::min(best, second), std::max(best, second), seed + 5) % 3 == 0;
      // the glow keeps to the seam's middle, away from where three slabs meet
      int hx = wrap(px[second] - px[best] + TW / 2, TW) - TW / 2, hy = wrap(py[second] - py[best] + TH / 2, TH) - TH / 2;
      const double off = std::sqrt(double(d1)) - std::sqrt(double(hx * hx + hy * hy)) / 2;
      if (gap < 1.2) t.set(x, y, glowing && off < 2.5 ? warm : joint);
      else if (gap < 2.2 && noise(best, 8, seed) % 2) t.set(x, y, ramp_step(stone, -1));
      else t.set(x, y, stone);
    }
}

// Wind-blown sand: a flat tone with a few short ripples lying across the wind, each its own
// length and bend, none centred on the tile's middle lines and none running over its edges (so
// no row of crests lines up from cell to cell), each the lee shade under a lit crest, and a
// pebble or two half sunk in the sand.
struct Ripple {
  int x, y, len, bend;
};
void sand(const Tile& t, Rgb base, Rgb alt, bool path) {
  for (int y = 0; y < TH; ++y)
    for (int x = 0; x < TW; ++x) t.set(x, y, base);
  const Rgb lee = alt, lit = ramp_step(base, 1);
  // all humped the same way, the longer ones higher
  // every crest on its own row, spread down the whole tile, and one running over the right edge
  // to go on at the left, so no band of ripples lines up from cell to cell
  static constexpr Ripple ROOM[] = {{3, 4, 13, 2},  {38, 9, 18, 3}, {14, 14, 10, 1}, {25, 19, 13, 2},
                                    {5, 24, 12, 2}, {19, 29, 9, 1}, {33, 34, 11, 2}};
  static constexpr Ripple PATH[] = {{4, 7, 12, 2}, {29, 14, 15, 2}, {10, 27, 16, 3}};
  auto draw = [&](const Ripple& r) {
    for (int k = 0; k < r.len; ++k) {
      // a shallow arc, its ends tapering to a single pixel
      const int y = r.y - static_cast<int>(std::lround(r.bend * std::sin(M_PI * k / (r.len - 1))));
      t.set(r.x + k, y, lee);
      if (k > 1 && k < r.len - 2) {
        t.set(r.x + k, y - 1, lit);
        if (k > 3 && k < r.len - 4) t.set(r.x + k, y + 1, lee);
      }
    }
  };
  if (path)
    for (const Ripple& r : PATH) draw(r);
  else
    for (const Ripple& r : ROOM) draw(r);
  const Rgb stone{124, 80, 54}, stone_lit{156, 108, 70};
  static constexpr int PEBBLES[][2] = {{41, 19}, {20, 3}};
  for (auto [x, y] : PEBBLES) {
    stamp(t, x, y, {".l", "ld", ".d"}, stone, stone_lit, stone);
    if (!path) stamp(t, x + 3, y + 2, {"l", "d"}, stone, stone_lit, stone);
  }
}

// A crack through the ground: up to five points, each joined to the last by a straight run,
// dark with a lit lip along its upper side (the light comes from above).
struct Crack {
  int pts[5][2];
};
void crack_line(const Tile& t, const Crack& k, Rgb crack, Rgb lip) {
  for (int i = 0; i + 1 < 5; ++i) {
    const int x0 = k.pts[i][0], y0 = k.pts[i][1], x1 = k.pts[i + 1][0], y1 = k.pts[i + 1][1];
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int s = 0; s <= n && n; ++s) {
      const int x = x0 + (x1 - x0) * s / n, y = y0 + (y1 - y0) * s / n;
      t.set(x, y, crack);
      if (!(t.get(x, y - 1) == crack)) t.set(x, y - 1, lip);
    }
  }
}

// The cave's floor: packed earth, one flat slate tone with a few broad soft patches of its
// second tone, a few hairline cracks, grit in small clumps, and pebbles half sunk in it,
// some of a warm brown grey so the slate is not all one cold grey.
void earth(const Tile& t, Rgb base, Rgb alt, uint32_t seed) {
  for (int y = 0; y < TH; ++y)
    for (int x = 0; x < TW; ++x) {
      const int n = periodic_noise(x, y, TW, TH, 12, seed) * 2 + periodic_noise(x + 7, y + 5, TW, TH, 12, seed + 1);
      t.set(x, y, n > 560 ? alt : base);
    }
  const Rgb dark = ramp_step(base, -1), light = ramp_step(alt, 1);
  const Rgb warm{86, 66, 68}, warm_light{110, 88, 88}, warm_dark{62, 46, 50};
  // short hairline cracks of different lengths and slants, without the lit lip, each broken
  // where it meets grit: two long ones read as the same pair of scars in every cell at 2x
  static constexpr Crack CRACKS[] = {{{{6, 28}, {9, 26}, {10, 24}, {10, 24}, {10, 24}}},
                                     {{{30, 8}, {34, 9}, {34, 9}, {34, 9}, {34, 9}}},
                                     {{{41, 17}, {43, 20}, {43, 20}, {43, 20}, {43, 20}}},
                                     {{{18, 13}, {21, 12}, {21, 12}, {21, 12}, {21, 12}}},
                                     {{{33, 31}, {35, 29}, {35, 29}, {35, 29}, {35, 29}}}};
  for (const Crack& k : CRACKS) crack_line(t, k, dark, base);
  clusters(6, seed + 6, [&](int x, int y, uint32_t r) {
    if (r % 3 == 0) stamp(t, x, y, {"la"}, warm_dark, warm_light, warm);
    else if (r % 3 == 1) stamp(t, x, y, {"d.", ".d"}, dark, light, base);
    else stamp(t, x, y, {"aa", ".d"}, warm_dark, light, warm);
  });
  static constexpr int PEBBLES[][3] = {{27, 26, 0}, {30, 28, 1}, {39, 8, 1}, {19, 31, 0}};
  for (auto [x, y, w] : PEBBLES) {
    if (w) stamp(t, x, y, {".ll", "laa", ".dd"}, warm_dark, warm_light, warm);
    else stamp(t, x, y, {"ll", "ad"}, dark, light, base);
  }
}

// The last dungeon's hall: flags of one blue-lavender stone, each 24 x 18 so four fill a cell and
// their own joints hide the cell's, the lower course set half a flag over (as flags are laid,
// not as wall tiles are), parted by a mortar line a step darker that is worn through here and
// there, each flag lit along part of its upper and left edges by its own amount. Pale flecks in
// the stone hint at the starry theme without a printed motif (a star cut at the same spot in
// every cell read as bathroom tiling over a big hall at 2x).
// So the hall reads as a floor under a roof, not as the night sky beyond the walls.
void void_floor(const Tile& t, Rgb base, Rgb alt, Rgb glow) {
  constexpr int QW = TW / 2, QH = TH / 2;
  (void)glow;
  const Rgb joint = ramp_step(alt, -1), stone = alt, lit = ramp_step(alt, 1);
  // how far each flag's lit edge runs (upper course left, right, lower course left, right)
  static constexpr int LIT[4] = {14, 8, 17, 5};
  for (int y = 0; y < TH; ++y)
    for (int x = 0; x < TW; ++x) {
      const int course = y / QH, sx = course ? wrap(x - QW / 2, TW) : x;
      const int lx = sx % QW, ly = y % QH, flag = course * 2 + sx / QW;
      // (one flag of a paler stone was tried: with one cell a theme it prints a lattice of pale
      // squares over the hall, louder than any mark it would hide)
      t.set(x, y, lx == 0 || ly == 0 ? joint : (lx == 1 || ly == 1) && lx + ly < LIT[flag] ? lit : stone);
    }
  // the mortar worn away for a few pixels at three joints
  static constexpr int WORN[][3] = {{29, 0, 4}, {5, 18, 3}, {40, 18, 2}};
  for (auto [x, y, n] : WORN)
    for (int k = 0; k < n; ++k) t.set(x + k, y, stone);
  static constexpr int WORN_DOWN[][3] = {{12, 24, 3}, {24, 6, 2}};
  for (auto [x, y, n] : WORN_DOWN)
    for (int k = 0; k < n; ++k) t.set(x, y + k, stone);
  // pale flecks at uneven spots, the mauve of the corridor flags and the stone's lit tone
  static constexpr int FLECKS[][3] = {{7, 5, 0}, {19, 12, 1}, {35, 3, 1}, {44, 13, 0},
                                      {3, 27, 1}, {27, 24, 0}, {38, 32, 1}, {16, 33, 0}};
  for (auto [x, y, kind] : FLECKS) t.set(x, y, kind ? lit : base);
}

// Old ice: a flat grey-blue sheet with three short strokes of pale sheen lying on one slant (as
// light lies on a frozen pond), stopping well short of the tile's edges, two short hairline
// cracks and one star glint. No ripples, so it reads as ice rather than water, and no line
// runs on from cell to cell.
void ice(const Tile& t, Rgb base, Rgb alt, Rgb glint) {
  // 3x + 4y repeats every 144 both across (48 x 3) and down (36 x 4): streaks on a slant that wrap
  struct Streak {
    int d, width, from, to;  // along 3x + 4y, its width in those units, and the x range it lies in
  };
  // three strokes of different lengths (14, 10 and 6 px), so no two cells' sheen looks stamped
  static constexpr Streak STREAKS[] = {{40, 6, 7, 15}, {110, 6, 27, 35}, {20, 5, 30, 35}};
  for (int y = 0; y < TH; ++y)
    for (int x = 0; x < TW; ++x) {
      const int d = wrap(3 * x + 4 * y, 144);
      bool sheen = false;
      for (auto [d0, w, from, to] : STREAKS) {
        const int xx = x < from ? x + TW : x;
        // the streak narrows to a point at both ends
        // (a streak over the whole width runs on unbroken into the next tile)
        const int ends = to - from >= TW ? w : std::min(xx - from, to - 1 - xx), width = std::min(w, ends * 5);
        sheen = sheen || (ends >= 0 && wrap(d - d0 + width / 2 - w / 2, 144) < width);
      }
      t.set(x, y, sheen ? alt : base);
    }
  // the cracks run straight a while and turn sharply, as ice breaks
  const Rgb lip = ramp_step(alt, 1);
  // one short hairline crack, and a scatter of single scratches and flecks of sheen, each its
  // own: two bold crack arcs stamped the same "<" and "~" into every cell of a big room at 2x
  static constexpr Crack CRACKS[] = {{{{30, 26}, {34, 24}, {37, 25}, {37, 25}, {37, 25}}}};
  for (const Crack& k : CRACKS) crack_line(t, k, ramp_step(base, -1), base);
  static constexpr int SCRATCHES[][3] = {{4, 11, 0},  {11, 30, 1}, {19, 17, 0}, {25, 5, 1},  {40, 9, 0},
                                         {44, 30, 1}, {14, 22, 1}, {2, 33, 0},  {33, 14, 1}, {22, 33, 0}};
  for (auto [x, y, kind] : SCRATCHES) {
    if (kind) {
      t.set(x, y, alt);
    } else {
      t.set(x, y, ramp_step(base, -1));
      t.set(x + 1, y + 1, ramp_step(base, -1));
    }
  }
  // one small glint a cell, lit only to its sides: more, or a cross, read as a dot lattice
  static constexpr int GLINTS[][2] = {{44, 19}};
  for (auto [x, y] : GLINTS) {
    t.set(x, y, glint);
    t.set(x - 1, y, lip);
    t.set(x + 1, y, lip);
  }
}

// A closed canopy: round clumps of leaves on a jittered grid, each overlapping the one behind
// it, lit on the upper left and dark along its lower rim, over deep foliage.
void leaf_canopy(const Tile& t, Rgb base, uint32_t seed) {
  for (int y = 0; y < TH; ++y)
    for (int x = 0; x < TW; ++x) t.set(x, y, ramp_step(base, -2));
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      const uint32_t n = noise(col, row, seed + 7);
      const int cx = col * 12 + (row % 2) * 6 + static_cast<int>(n % 5) - 2;
      const int cy = row * 9 + static_cast<int>(n / 5 % 4) - 1, r = 6 + static_cast<int>(n / 20 % 3);
      const Rgb leaf = base;
      for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
          if (x * x + y * y > r * r + r / 2) continue;
          const int lean = x + y, s = r / 3, h = r * 2 / 5;
          auto in = [&](int ox, int oy, int rr) { return (x - ox) * (x - ox) + (y - oy) * (y - oy) <= rr * rr; };
          Rgb c = leaf;
          if (!in(-1, -1, r - 1) && lean > 0) c = ramp_step(leaf, -2);
          else if (!in(-s, -s, r)) c = ramp_step(leaf, -1);
          else if (in(-h, -h, h)) c = ramp_step(leaf, 1);
          t.set(cx + x, cy + y, c);
        }
    }
}

void top_tile(const Tile& t, const Theme& th, uint32_t seed) {
  Rgb base = th.top;
  for (int y = 0; y < TH; ++y)
    for (int x = 0; x < TW; ++x) t.set(x, y, base);
  switch (th.top_style) {
    case LEAFY:
      leaf_canopy(t, base, seed);
      break;
    case ROCKY:
      // each rock its own stone: broad sandstone blocks on the totem rock, small packed cobbles
      // in the cave, squared slabs of basalt over the lava
      if (th.front_style == TOTEM) cobbles(t, base, seed + 8, false, {3, 2, false});
      else if (th.front_style == LAVA_SEAMS) cobbles(t, base, seed + 8, false, {4, 3, true});
      else cobbles(t, base, seed + 8, false, {6, 4, false});
      break;
    case SNOWY:
      cobbles(t, base, seed + 9, true, {4, 3, false});
      break;
    case BATTLEMENT:
      // the castle's wall walk: dressed ashlar blocks in the pale lilac
      cobbles(t, base, seed + 11, false, {3, 3, true});
      break;
  }
}

void top_decoration(const Tile& t, const Theme& th) {
  const Rgb a = th.accent;
  switch (th.top_style) {
    case LEAFY: {
      // a loose cluster of flowers on the bush: three open ones and a bud, none in a row
      static constexpr int FLOWERS[][3] = {{17, 11, 2}, {29, 16, 2}, {21, 24, 1}, {33, 7, 0}};
      for (auto [x, y, size] : FLOWERS) {
        // (only shades the strip holds already: the flower's own two, its heart, the leaves')
        const Rgb heart{250, 220, 90};
        if (size == 0) {
          t.set(x, y, a);
          t.set(x, y + 1, ramp_step(th.top, -2));
          continue;
        }
        for (auto [dx, dy] : {std::pair{0, -size}, {size, -1}, {size - 1, size}, {1 - size, size}, {-size, -1}})
          t.blob(x + dx, y + dy, size - 1, size - 1, dx + dy > 0 ? shadow_tone(a, 18) : a);
        t.set(x + (1 - size), y - size, heart);
        t.set(x, y, heart);
        t.set(x + 1, y + 1, ramp_step(th.top, -2));
      }
      break;
    }
    case ROCKY:
      if (th.front_style == TOTEM) {  // a tuft of grass
        for (int k = -4; k <= 4; ++k) {
          int h = 6 - std::abs(k);
          for (int j = 0; j < h; ++j) t.set(24 + k, 20 - j, j % 2 ? a : darken(a, 20));
        }
      } else if (th.front_style == LAVA_SEAMS) {  // a small pool of lava
        t.blob(24, 18, 10, 5, darken(a, 30));
        t.blob(24, 18, 8, 4, a);
        t.blob(22, 17, 3, 1, Rgb{255, 220, 120});
      } else {  // crystals
        for (int k = 0; k < 3; ++k) {
          int x = 18 + 6 * k, h = 10 + (k == 1 ? 5 : 0);
          for (int j = 0; j < h; ++j)
            for (int w = -2; w <= 2; ++w)
              if (std::abs(w) <= 2 - j * 2 / h) t.set(x + w, 26 - j, w < 0 ? lighten(a, 30) : a);
        }
      }
      break;
    case SNOWY:
      for (int k = 0; k < 3; ++k) {
        int angle_x[] = {6, 3, 3}, angle_y[] = {0, 5, -5};
        for (int s = -1; s <= 1; s += 2)
          draw_line(t.c, t.ox + 24, 18, t.ox + 24 + s * angle_x[k], 18 + s * angle_y[k], a);
      }
      t.set(24, 18, WHITE);
      break;
    case BATTLEMENT:  // a glowing gem set in the stone
      fill_polygon(t.c, {{t.ox + 24, 11}, {t.ox + 30, 18}, {t.ox + 24, 25}, {t.ox + 18, 18}},
                   darken(a, 30));
      fill_polygon(t.c, {{t.ox + 24, 13}, {t.ox + 28, 18}, {t.ox + 24, 23}, {t.ox + 20, 18}}, a);
      t.set(23, 16, WHITE);
      break;
  }
}

void front_tile(const Tile& t, const Theme& th, uint32_t seed) {
  Rgb base = th.front;
  for (int y = 0; y < TH; ++y)
    for (int x = 0; x < TW; ++x) {
      // flat, a shade darker toward the foot below a gently wandering line
      const int foot = (TH - kShadowRows) * 2 / 3 + static_cast<int>(std::lround(1.5 * std::sin(x * 2 * M_PI / TW + seed % 7)));
      t.set(x, y, y < foot ? base : ramp_step(base, -1));
    }
  switch (th.front_style) {
    case HEDGE:
      // the same leaves as the hedge's top, in the shade of its side and darker toward its foot
      leaf_canopy(t, ramp_step(base, 1), seed + 10);
      for (int y = (TH - kShadowRows) * 2 / 3; y < TH; ++y)
        for (int x = 0; x < TW; ++x) t.set(x, y, ramp_step(t.get(x, y), -1));
      break;
    case BARK: {
      // Plates of bark of uneven widths parted by deep grooves that wander a little, each plate
      // lit on its left edge and streaked, and one knot.
      static constexpr int WIDTHS[] = {7, 5, 9, 6, 8, 6, 7};
      for (int y = 0; y < TH; ++y) {
        int groove[7], edge = 2;
        for (int k = 0; k < 7; ++k) {
          edge += WIDTHS[k];
          groove[k] = edge - 1 + static_cast<int>(std::lround(std::sin((y + 7 * k) * 2 * M_PI / 18)));
        }
        for (int x = 0; x < TW; ++x) {
          // the plate this pixel lies on, and how far it is from the groove on each side
          int k = 0, from_left = 0, to_right = 0;
          for (; k < 7; ++k) {
            const int prev = groove[(k + 6) % 7] - (k == 0 ? TW : 0);
            const int lx = wrap(x - prev, TW);
            if (lx <= wrap(groove[k] - prev, TW)) {
              from_left = lx;
              to_right = wrap(groove[k] - prev, TW) - lx;
              break;
            }
          }
          Rgb p = t.get(x, y);
          if (to_right == 0) p = ramp_step(base, -1);
          else if (from_left == 1) p = ramp_step(p, 1);
          t.set(x, y, p);
        }
      }
      t.blob(31, 19, 3, 4, ramp_step(base, -1));
      t.blob(31, 19, 1, 2, ramp_step(base, -2));
      t.set(29, 16, ramp_step(base, 1));
      t.set(30, 16, ramp_step(base, 1));
      break;
    }
    case STRATA: {
      // Layers of rock of uneven thickness with wandering seams: each layer its own tone, lit
      // along its top, and split here and there by a short fissure.
      static constexpr int SEAMS[] = {6, 12, 19, 24};
      for (int x = 0; x < TW; ++x) {
        int layer = 0;
        for (int y = 0; y < TH - kShadowRows; ++y) {
          int seam_at = -1;
          for (int k = 0; k < 4; ++k)
            if (y == SEAMS[k] + (periodic_noise(x, k * 9, TW, TH, 12, seed + 3) > 140 ? 1 : 0)) seam_at = k;
          if (seam_at >= 0) layer = seam_at + 1;
          Rgb p = t.get(x, y);
          const int tone = static_cast<int>(noise(layer, 2, seed) % 3);
          p = tone == 0 ? shadow_tone(p, 10) : tone == 2 ? light_tone(p, 6) : p;
          if (seam_at >= 0) p = shadow_tone(base, 40);
          else if (t.get(x, y - 1) == shadow_tone(base, 40)) p = light_tone(p, 18);
          t.set(x, y, p);
        }
      }
      for (int i = 0; i < 4; ++i) {
        const int x = 5 + 12 * i + static_cast<int>(noise(i, 4, seed) % 5), k = i % 3;
        for (int y = SEAMS[k] + 2; y < SEAMS[k + 1] - 1; ++y) {
          t.set(x, y, shadow_tone(base, 32));
          t.set(x + 1, y, light_tone(t.get(x + 1, y), 8));
        }
      }
      break;
    }
    case BRICKS:
      for (int y = 0; y < TH; ++y)
        for (int x = 0; x < TW; ++x) {
          int off = (y / 9) % 2 ? 8 : 0;
          if (y % 9 == 0 || wrap(x + off, 16) == 0) t.set(x, y, darken(base, 45));
          else if (y % 9 == 1) t.set(x, y, lighten(t.get(x, y), 15));
        }
      break;
    case ICICLES:
      for (int x = 0; x < TW; ++x) {
        int len = 3 + noise(x / 3, 0, seed) % 9;
        if (x % 3 == 1)
          for (int y = 0; y < len; ++y) t.set(x, y, lighten(base, 45));
      }
      {
        // glints on the ice of different lengths, and a fine crack with its lit edge
        static constexpr int GLINTS[][3] = {{6, 20, 4}, {29, 27, 2}, {39, 15, 5}};
        for (auto [x, y, len] : GLINTS)
          for (int k = 0; k < len; ++k) {
            t.set(x + k, y - k, lighten(base, k == 0 || k == len - 1 ? 22 : 40));
            t.set(x + k + 1, y - k, shadow_tone(base, 8));
          }
        int x = 17, y = 14;
        for (int k = 0; k < 9; ++k) {
          t.set(x, y, shadow_tone(base, 22));
          t.set(x + 1, y, lighten(base, 18));
          y += 1;
          x += static_cast<int>(noise(k, 5, seed) % 3) - 1;
        }
      }
      break;
    case TOTEM: {
      // Two carved totem faces a tile, each its own: one with round eyes and a grim slit, the
      // other with narrowed eyes and an open mouth, set in panels of uneven widths, a chevron
      // band along the top, the carving lit on its upper edges.
      const Rgb cut = ramp_step(base, -2), rim = ramp_step(base, 1), panel = ramp_step(base, -1);
      for (int x = 0; x < TW; ++x)
        if (wrap(x + (x / 4) % 2, 4) < 2) t.set(x, 4, cut), t.set(x, 3, rim);
      for (int y = 6; y < TH - kShadowRows - 1; ++y) t.set(27, y, cut), t.set(28, y, rim), t.set(3, y, cut), t.set(4, y, rim);
      // the first face, 5 ... 26: round eyes, a heavy brow, a slit mouth
      for (int x = 8; x <= 23; ++x) t.set(x, 9, cut), t.set(x, 8, rim);
      t.blob(11, 14, 2, 2, cut);
      t.blob(20, 14, 2, 2, cut);
      t.set(11, 13, th.accent), t.set(20, 13, th.accent);
      for (int x = 10; x <= 21; ++x) t.set(x, 24, cut), t.set(x, 23, panel);
      t.set(15, 18, cut), t.set(16, 18, cut), t.set(15, 19, cut), t.set(16, 19, cut);  // the nose
      // the second face, 29 ... 47 and 0 ... 2: narrowed eyes under a curved brow, an open mouth
      for (int k = -6; k <= 6; ++k) t.set(38 + k, 10 + std::abs(k) / 3, cut), t.set(38 + k, 9 + std::abs(k) / 3, rim);
      for (int x = 32; x <= 35; ++x) t.set(x, 15, cut);
      for (int x = 41; x <= 44; ++x) t.set(x, 15, cut);
      t.set(34, 14, th.accent), t.set(42, 14, th.accent);
      t.blob(38, 23, 3, 2, cut);
      t.blob(38, 22, 2, 1, cut);
      for (int x = 35; x <= 41; ++x) t.set(x, 20, rim);
      break;
    }
    case LAVA_SEAMS:
      // a seam of lava that wanders unevenly (two unrelated swells that still wrap with the
      // tile), glowing unevenly — white-hot in two places, dull where it cools, crusted over in
      // one — with drips of uneven lengths
      for (int x = 0; x < TW; ++x) {
        const double a = x * 2 * M_PI / TW;
        int y = 26 + static_cast<int>(std::lround(2.4 * std::sin(a + 1.0) + 0.7 * std::sin(2 * a + 0.4)));
        const int heat = (x >= 8 && x < 15) || (x >= 30 && x < 34) ? 2 : (x >= 40 && x < 45) ? 0 : 1;
        if (heat == 0) {
          t.set(x, y, ramp_step(th.accent, -3));
          continue;
        }
        t.set(x, y, heat == 2 ? Rgb{255, 210, 90} : th.accent);
        t.set(x, y + 1, heat == 2 ? Rgb{255, 222, 146} : ramp_step(th.accent, -1));
      }
      static constexpr int DRIPS[][2] = {{5, 7}, {12, 4}, {23, 6}, {33, 3}};
      for (auto [x, len] : DRIPS) {
        const double a = x * 2 * M_PI / TW;
        const int y = 26 + static_cast<int>(std::lround(2.4 * std::sin(a + 1.0) + 0.7 * std::sin(2 * a + 0.4)));
        for (int k = 1; k < len; ++k) t.set(x + k % 2, y - k, k < len / 2 + 1 ? th.accent : darken(th.accent, 30));
      }
      break;
  }
  // the lit top edge and the dark foot of the wall
  for (int x = 0; x < TW; ++x) {
    t.set(x, 0, ramp_step(th.top, 1));
    t.set(x, 1, ramp_step(base, 1));
    t.set(x, TH - 1 - kShadowRows, ramp_step(base, -2));
  }
}

// The last rows of the wall face show the room floor in the wall's shadow; they continue the
// floor tile row for row, so the floor below joins them seamlessly.
void front_shadow(Canvas& c, int front_x, int room_x) {
  for (int j = 0; j < kShadowRows; ++j) {
    const int y = TH - kShadowRows + j;
    for (int x = 0; x < TW; ++x)
      c.set(front_x + x, y, ramp_step(c.get(room_x + x, y), j < 3 ? -2 : -1));
  }
}

}  // namespace

Canvas make_floor_tiles(int theme) {
  const Theme& th = THEMES[theme - 1];
  uint32_t seed = 1000u * static_cast<uint32_t>(theme);
  Canvas c(240, TH, INK);
  floor_tile(Tile{c, 0}, th.corridor, th.corridor_alt, th.floor_style, th.accent, seed + 1);
  front_tile(Tile{c, 48}, th, seed + 2);
  top_tile(Tile{c, 96}, th, seed + 3);
  floor_tile(Tile{c, 144}, th.room, th.room_alt, th.room_style, th.accent, seed + 4);
  top_tile(Tile{c, 192}, th, seed + 3);  // the same stone, so the two tops join
  top_decoration(Tile{c, 192}, th);
  front_shadow(c, 48, 144);
  return c;
}

}  // namespace pack::tiles
