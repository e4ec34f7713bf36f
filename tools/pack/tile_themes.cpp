// The seven floor themes: floor, wall-top and wall-front tiles (floor00θ, 240 x 36) and the
// scrolling background pattern (fish_00θ, 120 x 64). Every tile repeats seamlessly: textures are
// periodic noise and shapes wrap around the tile's edges. Nothing here is the colour key.
#include <algorithm>
#include <cmath>

#include "pack/tile_art.h"

namespace pack::tiles {
namespace {

constexpr int TW = 48, TH = 36;
constexpr int kShadowRows = 5;

int wrap(int v, int n) { return ((v % n) + n) % n; }

// Smooth noise 0 ... 255 that repeats every w x h pixels (w, h multiples of `cell`).
int periodic_noise(int x, int y, int w, int h, int cell, uint32_t seed) {
  int nx = w / cell, ny = h / cell;
  int gx = x / cell, gy = y / cell;
  double fx = double(x % cell) / cell, fy = double(y % cell) / cell;
  auto v = [&](int i, int j) { return noise(wrap(i, nx), wrap(j, ny), seed) / 257.0; };
  auto s = [](double t) { return t * t * (3 - 2 * t); };
  double a = v(gx, gy) + (v(gx + 1, gy) - v(gx, gy)) * s(fx);
  double b = v(gx, gy + 1) + (v(gx + 1, gy + 1) - v(gx, gy + 1)) * s(fx);
  return static_cast<int>(a + (b - a) * s(fy));
}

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
  Rgb corridor, room, top, front, accent;
  int floor_style, room_style, top_style, front_style;
  Rgb back, fish;  // background pattern
};

enum FloorStyle { SPECKLED, GRASS, SLABS, CHECKER, EMBERS };
enum TopStyle { LEAFY, ROCKY, SNOWY, BATTLEMENT };
enum FrontStyle { HEDGE, BARK, STRATA, BRICKS, ICICLES, TOTEM, LAVA_SEAMS };

const Theme THEMES[7] = {
    // 1 meadow
    {{206, 170, 116}, {112, 184, 90}, {150, 204, 86}, {40, 98, 58}, {250, 120, 160},
     SPECKLED, GRASS, LEAFY, HEDGE, {46, 92, 128}, {62, 112, 150}},
    // 2 forest
    {{150, 110, 74}, {102, 150, 84}, {96, 170, 120}, {104, 70, 48}, {220, 60, 60},
     SPECKLED, GRASS, LEAFY, BARK, {28, 64, 72}, {40, 84, 92}},
    // 3 totem rock
    {{214, 170, 116}, {234, 206, 150}, {150, 90, 60}, {140, 84, 56}, {110, 170, 80},
     SPECKLED, SLABS, ROCKY, TOTEM, {74, 52, 76}, {92, 68, 96}},
    // 4 cave
    {{140, 136, 140}, {128, 132, 152}, {62, 58, 78}, {76, 72, 94}, {120, 220, 240},
     SPECKLED, SLABS, ROCKY, STRATA, {26, 28, 50}, {40, 44, 70}},
    // 5 ice
    {{236, 244, 252}, {184, 224, 246}, {98, 150, 206}, {74, 122, 182}, {200, 246, 255},
     SPECKLED, SLABS, SNOWY, ICICLES, {54, 84, 136}, {72, 106, 160}},
    // 6 lava
    {{106, 94, 96}, {84, 70, 74}, {62, 42, 42}, {76, 52, 50}, {255, 120, 40},
     SPECKLED, EMBERS, ROCKY, LAVA_SEAMS, {66, 20, 26}, {92, 32, 34}},
    // 7 dark castle
    {{104, 92, 126}, {96, 82, 124}, {150, 140, 182}, {86, 74, 112}, {200, 170, 255},
     SLABS, CHECKER, BATTLEMENT, BRICKS, {30, 18, 44}, {46, 30, 66}},
};

Rgb shade(Rgb base, int n) {  // n 0 ... 255 around 128: darker below, lighter above
  return n < 128 ? darken(base, (128 - n) * 30 / 128) : lighten(base, (n - 128) * 24 / 128);
}

void floor_tile(const Tile& t, Rgb base, int style, Rgb accent, uint32_t seed) {
  for (int y = 0; y < TH; ++y)
    for (int x = 0; x < TW; ++x) {
      // Soft large-scale mottling with little pixel noise: the floor is the background.
      int n = 108 + periodic_noise(x, y, TW, TH, 12, seed) / 8 + (noise(x, y, seed + 1) % 18);
      t.set(x, y, shade(base, n));
    }
  switch (style) {
    case SPECKLED:
      for (int i = 0; i < 6; ++i) {
        int x = noise(i, 0, seed + 2) % TW, y = noise(i, 1, seed + 2) % TH;
        t.set(x, y, darken(base, 30));
        t.set(x + 1, y, darken(base, 18));
        t.set(x, y - 1, lighten(base, 25));
      }
      break;
    case GRASS:
      // Tufts of two or three blades, lit at the tip, spread unevenly.
      for (int i = 0; i < 24; ++i) {
        int x = noise(i, 0, seed + 3) % TW, y = noise(i, 1, seed + 3) % TH;
        t.set(x, y, darken(base, 24));
        t.set(x, y - 1, darken(base, 12));
        t.set(x + 1, y - 1, lighten(base, 22));
        if (i % 3 == 0) {
          t.set(x - 1, y, darken(base, 14));
          t.set(x - 1, y - 2, lighten(base, 22));
        }
      }
      break;
    case SLABS:
      for (int y = 0; y < TH; ++y)
        for (int x = 0; x < TW; ++x) {
          int off = (y / 18) % 2 ? 12 : 0;
          bool joint = y % 18 == 0 || wrap(x + off, 24) == 0;
          bool lit = y % 18 == 1 || wrap(x + off, 24) == 1;
          // every slab a slightly different stone
          int slab = (wrap(x + off, TW) / 24) + 2 * (y / 18);
          Rgb p = t.get(x, y);
          int tone = static_cast<int>(noise(slab, 5, seed) % 3);
          if (tone == 1) p = darken(p, 6);
          if (tone == 2) p = lighten(p, 5);
          if (joint) t.set(x, y, darken(base, 30));
          else if (lit) t.set(x, y, lighten(p, 10));
          else t.set(x, y, p);
        }
      break;
    case CHECKER:
      for (int y = 0; y < TH; ++y)
        for (int x = 0; x < TW; ++x) {
          bool dark = ((x / 12) + (y / 12)) % 2;
          Rgb p = t.get(x, y);
          if (dark) p = darken(p, 22);
          // Each slab bevelled: lit along its top and left, a seam of shade at its edges.
          if (x % 12 == 1 || y % 12 == 1) p = lighten(p, 10);
          if (x % 12 == 11 || y % 12 == 11) p = darken(p, 10);
          if (x % 12 == 0 || y % 12 == 0) p = darken(base, 40);
          t.set(x, y, p);
        }
      break;
    case EMBERS:
      for (int i = 0; i < 2; ++i) {  // glowing cracks
        int x = noise(i, 0, seed + 4) % TW, y = noise(i, 1, seed + 4) % TH;
        for (int k = 0; k < 7; ++k) {
          t.set(x, y, k % 3 ? accent : Rgb{255, 210, 90});
          x += (noise(i, k, seed + 5) % 3) - 1 + 1;
          y += (noise(k, i, seed + 6) % 3) - 1;
        }
      }
      break;
  }
}

void top_tile(const Tile& t, const Theme& th, uint32_t seed) {
  Rgb base = th.top;
  for (int y = 0; y < TH; ++y)
    for (int x = 0; x < TW; ++x) t.set(x, y, shade(base, periodic_noise(x, y, TW, TH, 12, seed)));
  switch (th.top_style) {
    case LEAFY:
      for (int i = 0; i < 16; ++i) {
        int x = noise(i, 0, seed + 7) % TW, y = noise(i, 1, seed + 7) % TH;
        t.blob(x, y, 6, 5, darken(base, 20));
        t.blob(x - 1, y - 1, 5, 4, base);
        t.blob(x - 2, y - 2, 2, 2, lighten(base, 25));
      }
      break;
    case ROCKY:
      for (int i = 0; i < 9; ++i) {
        int x = noise(i, 0, seed + 8) % TW, y = noise(i, 1, seed + 8) % TH;
        for (int k = 0; k < 6; ++k) {
          t.set(x + k, y + (k * noise(i, k, 3)) % 2, darken(base, 35));
          t.set(x + k, y + 1 + (k * noise(i, k, 3)) % 2, lighten(base, 18));
        }
      }
      break;
    case SNOWY:
      for (int i = 0; i < 10; ++i) {
        int x = noise(i, 0, seed + 9) % TW, y = noise(i, 1, seed + 9) % TH;
        t.blob(x, y, 5, 3, lighten(base, 30));
        t.set(x - 2, y + 3, darken(base, 14));
        t.set(x + 2, y + 3, darken(base, 14));
      }
      break;
    case BATTLEMENT:
      for (int y = 0; y < TH; ++y)
        for (int x = 0; x < TW; ++x) {
          int off = (y / 12) % 2 ? 8 : 0;
          if (y % 12 == 0 || wrap(x + off, 16) == 0) t.set(x, y, darken(base, 40));
          else if (y % 12 == 1 || wrap(x + off, 16) == 1) t.set(x, y, lighten(t.get(x, y), 14));
        }
      break;
  }
}

void top_decoration(const Tile& t, const Theme& th) {
  const Rgb a = th.accent;
  switch (th.top_style) {
    case LEAFY:
      for (int i = 0; i < 4; ++i) {
        int x = 14 + (i % 2) * 16 + i, y = 10 + (i / 2) * 12;
        t.blob(x, y, 2, 2, a);
        t.set(x - 1, y - 1, lighten(a, 40));
      }
      break;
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
      Rgb g = mix(lighten(base, 10), darken(base, 30), y * 256 / TH);
      t.set(x, y, shade(g, 96 + periodic_noise(x, y, TW, TH, 6, seed) / 4));
    }
  switch (th.front_style) {
    case HEDGE:
      for (int i = 0; i < 22; ++i) {
        int x = noise(i, 0, seed + 10) % TW, y = 4 + noise(i, 1, seed + 10) % 26;
        t.blob(x, y, 3, 2, lighten(base, 18));
        t.set(x - 1, y - 1, lighten(base, 40));
      }
      break;
    case BARK:
      for (int x = 0; x < TW; x += 6)
        for (int y = 0; y < TH; ++y)
          if (noise(x, y / 4, seed) % 5) t.set(x + (y / 9) % 2, y, darken(base, 40));
      for (int x = 0; x < TW; x += 24) t.blob(x + 10, 18, 2, 3, darken(base, 50));
      break;
    case STRATA:
      for (int y = 6; y < TH; y += 8)
        for (int x = 0; x < TW; ++x) {
          int yy = y + (periodic_noise(x, y, TW, TH, 12, seed + 3) > 128 ? 1 : 0);
          t.set(x, yy, darken(base, 35));
          t.set(x, yy + 1, lighten(base, 10));
        }
      break;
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
      for (int i = 0; i < 5; ++i) {
        int x = noise(i, 2, seed) % TW, y = 12 + noise(i, 3, seed) % 18;
        draw_line(t.c, t.ox + x, y, t.ox + std::min(x + 5, TW - 1), y - 4, lighten(base, 35));
      }
      break;
    case TOTEM:
      // a carved face every 24 px: brow, eyes and a mouth slit
      for (int f = 0; f < 2; ++f) {
        int cx = 12 + 24 * f;
        for (int x = cx - 8; x <= cx + 8; ++x) t.set(x, 8, darken(base, 40));
        t.blob(cx - 4, 14, 2, 2, darken(base, 50));
        t.blob(cx + 4, 14, 2, 2, darken(base, 50));
        t.set(cx - 4, 13, th.accent);
        t.set(cx + 4, 13, th.accent);
        for (int x = cx - 5; x <= cx + 5; ++x) t.set(x, 24, darken(base, 45));
        for (int y = 10; y < 30; ++y) t.set(cx + 12, y, darken(base, 25));
      }
      break;
    case LAVA_SEAMS:
      for (int x = 0; x < TW; ++x) {
        int y = 27 + static_cast<int>(std::lround(2 * std::sin(x * 2 * M_PI / 24)));
        t.set(x, y, th.accent);
        t.set(x, y + 1, Rgb{255, 210, 90});
        if (x % 16 == 5)
          for (int k = 1; k < 8; ++k) t.set(x + k % 2, y - k, k < 4 ? th.accent : darken(th.accent, 30));
      }
      break;
  }
  // the lit top edge and the dark foot of the wall
  for (int x = 0; x < TW; ++x) {
    t.set(x, 0, lighten(th.top, 30));
    t.set(x, 1, lighten(base, 20));
    t.set(x, TH - 1 - kShadowRows, darken(base, 55));
  }
}

// The last rows of the wall face show the room floor in the wall's shadow; they continue the
// floor tile row for row, so the floor below joins them seamlessly.
void front_shadow(Canvas& c, int front_x, int room_x) {
  for (int j = 0; j < kShadowRows; ++j) {
    const int y = TH - kShadowRows + j;
    for (int x = 0; x < TW; ++x)
      c.set(front_x + x, y, mix(c.get(room_x + x, y), Rgb{24, 20, 48}, 150 - j * 22));
  }
}

}  // namespace

Canvas make_floor_tiles(int theme) {
  const Theme& th = THEMES[theme - 1];
  uint32_t seed = 1000u * static_cast<uint32_t>(theme);
  Canvas c(240, TH, INK);
  floor_tile(Tile{c, 0}, th.corridor, th.floor_style, th.accent, seed + 1);
  front_tile(Tile{c, 48}, th, seed + 2);
  top_tile(Tile{c, 96}, th, seed + 3);
  floor_tile(Tile{c, 144}, th.room, th.room_style, th.accent, seed + 4);
  top_tile(Tile{c, 192}, th, seed + 3);  // the same stone, so the two tops join
  top_decoration(Tile{c, 192}, th);
  front_shadow(c, 48, 144);
  return c;
}

Canvas make_background_pattern(int theme) {
  const Theme& th = THEMES[theme - 1];
  const int W = 120, H = 64;
  Canvas c(W, H);
  // Deep water: a calm base with very soft mottling, ...
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      c.set(x, y, shade(th.back, 120 + periodic_noise(x, y, W, H, 20, 77u + theme) / 16));
  auto put = [&](int x, int y, Rgb col) { c.set(wrap(x, W), wrap(y, H), col); };
  // ... little fish swimming left in the shade below the surface, each its own size ...
  const int fish[][3] = {{18, 14, 9}, {80, 30, 7}, {46, 50, 8}};
  const Rgb body = mix(th.back, th.fish, 150), belly = mix(th.back, th.fish, 90);
  for (auto& f : fish) {
    const int fx = f[0], fy = f[1], len = f[2], tall = len * 5 / 9;
    for (int y = -tall; y <= tall; ++y)
      for (int x = -len; x <= len; ++x)
        if (x * x * tall * tall + y * y * len * len <= len * len * tall * tall) put(fx + x, fy + y, y > 0 ? belly : body);
    for (int k = 0; k <= len * 2 / 3; ++k)
      for (int y = -k * 2 / 3; y <= k * 2 / 3; ++y) put(fx + len - 1 + k, fy + y, body);
    put(fx - len + 3, fy - 1, lighten(th.fish, 30));
  }
  // ... and glints of light on the ripples, in short lit strokes with a shade under each.
  for (int i = 0; i < 14; ++i) {
    const int x = static_cast<int>(noise(i, 0, 300u + theme) % W), y = static_cast<int>(noise(i, 1, 300u + theme) % H);
    const int len = 3 + static_cast<int>(noise(i, 2, 300u + theme) % 5);
    for (int k = 0; k < len; ++k) {
      put(x + k, y, mix(c.get(wrap(x + k, W), wrap(y, H)), lighten(th.fish, 25), k == 0 || k == len - 1 ? 90 : 160));
      put(x + k + 1, y + 1, mix(c.get(wrap(x + k + 1, W), wrap(y + 1, H)), darken(th.back, 30), 90));
    }
  }
  return c;
}

}  // namespace pack::tiles
