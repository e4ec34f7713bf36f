// The window frame every list of the dungeon screen is drawn with: nine 16 x 16 tiles cut from
// one 48 x 48 framed box. The game repeats the middle row and column and may draw the bottom row
// over the last inner row half a tile up, so the rim depends only on the distance to the nearest
// edge, the corner pieces stay inside their corner tiles, and the cloth of the inside repeats
// every 16 pixels across and every 8 down.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pack/tile_art.h"

namespace pack::tiles {
namespace {

constexpr int kBox = 48;
constexpr int kRim = 7;  // the moulding's width; list texts begin 12 pixels in

// The cloth: a deep blue twill, three close tones picked by a diagonal rib and a little grain.
constexpr Rgb kCloth{32, 44, 116};
constexpr Rgb kClothDark{26, 36, 100};
constexpr Rgb kClothLight{38, 54, 132};

Rgb cloth(int x, int y) {
  // Ribs run down to the right, one pixel wide, every four pixels: period 16 across and 8 down
  // (4 divides both). A sparse grain breaks them so they read as weave, not as ruled lines.
  const int rib = (x - y + 64) % 4;
  const uint32_t grain = noise(x % 16, y % 8, 1307) % 16;
  if (rib == 0) return grain < 3 ? kCloth : kClothLight;
  if (rib == 2 && grain < 6) return kClothDark;
  return kCloth;
}

// A corner piece in the corner's own frame (u across from the outer side edge, v down from the
// outer top or bottom edge): a chamfered brass plate with a round ruby set in it.
enum class Part { None, Outline, Plate, Bezel, Ruby };

Part corner_part(int u, int v) {
  if (u > 11 || v > 11) return Part::None;
  const double gu = u - 5.5, gv = v - 5.5;
  const double r = std::hypot(gu, gv);
  if (r <= 2.6) return Part::Ruby;
  if (r <= 3.6) return Part::Bezel;
  const bool in_plate = u <= 10 && v <= 10 && u + v <= 17;
  if (in_plate) return u == 0 || v == 0 || u == 10 || v == 10 || u + v == 17 ? Part::Outline : Part::Plate;
  return Part::None;
}

}  // namespace

bool brass_corner_pixel(int u, int v, int sx, int sy, Rgb& out) {
  const Part p = corner_part(u, v);
  if (p == Part::None) return false;
  // How much this pixel faces the light: the part's neighbour toward the light (up-left on the
  // screen) is outside the part for a lit rim, the one away from it for a shaded rim.
  auto same = [&](int du, int dv) { return corner_part(u + du, v + dv) == p; };
  const int lu = -sx, lv = -sy;  // one step toward the light, in corner coordinates
  const bool toward = !same(lu, 0) || !same(0, lv);
  const bool away = !same(-lu, 0) || !same(0, -lv);
  switch (p) {
    case Part::Outline: out = BRASS_OUTLINE; break;
    case Part::Plate: out = toward ? BRASS_LIGHT : away ? BRASS_DEEP : BRASS; break;
    case Part::Bezel: out = toward ? BRASS_DEEP : away ? BRASS_LIGHT : BRASS_MID; break;
    case Part::Ruby: {
      const double su = (u - 5.5) * -lu, sv = (v - 5.5) * -lv;  // > 0 away from the light
      const double shade = su + sv;
      out = shade < -1.6 ? Rgb{255, 170, 178} : shade < 0.2 ? Rgb{224, 52, 72} : shade < 2.0 ? Rgb{176, 30, 56} : Rgb{120, 18, 44};
      if (std::abs(su + 1.2) < 0.6 && std::abs(sv + 1.2) < 0.6) out = Rgb{255, 246, 240};
      break;
    }
    case Part::None: break;
  }
  return true;
}

Canvas window_frame() {
  Canvas c(kBox, kBox);
  for (int y = 0; y < kBox; ++y)
    for (int x = 0; x < kBox; ++x) {
      const int dx = std::min(x, kBox - 1 - x), dy = std::min(y, kBox - 1 - y);
      // A corner piece first, then the one-pixel round-off of the outer corner.
      const int sx = x < kBox / 2 ? 1 : -1, sy = y < kBox / 2 ? 1 : -1;
      Rgb col;
      if (dx < 16 && dy < 16 && brass_corner_pixel(dx, dy, sx, sy, col)) {
        if (dx + dy == 0) continue;  // the see-through tip of each corner
        c.set(x, y, col);
        continue;
      }
      const int d = std::min(dx, dy);
      const bool lit = dy <= dx ? y < kBox / 2 : x < kBox / 2;
      if (d < kRim) {
        c.set(x, y, brass_moulding(d, kRim, lit));
        continue;
      }
      col = cloth(x, y);
      // The moulding stands proud: it casts a soft shadow onto the cloth below the top edge and
      // right of the left one; the cloth catches a little light along the bottom and right.
      if ((y < kBox / 2 && dy == 7) || (x < kBox / 2 && dx == 7)) col = mix(col, BRASS_INNER, 150);
      else if ((y < kBox / 2 && dy == 8) || (x < kBox / 2 && dx == 8)) col = mix(col, BRASS_INNER, 70);
      else if ((y >= kBox / 2 && dy == 7) || (x >= kBox / 2 && dx == 7)) col = mix(col, kClothLight, 160);
      c.set(x, y, col);
    }
  return c;
}

}  // namespace pack::tiles
