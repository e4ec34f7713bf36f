// The window frame every list of the dungeon screen is drawn with (the bag, the pot and the shop
// panels): nine 16 x 16 tiles cut from one 48 x 48 framed box — the sea-blue inside of the
// translucent windows the game draws itself, in the brass moulding and corner plates the face
// frame and the fullness gauge wear, so the screen's framed things share one frame. The game
// repeats the middle row and column and may draw the bottom row over the last inner row half a
// tile up, so the rim depends only on the distance to the nearest edge and the inside is one
// flat tone.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pack/tile_art.h"

namespace pack::tiles {
namespace {

constexpr int kBox = 48;

// The moulding's width, and the inside's tones.
constexpr int kMoulding = 6;
constexpr Rgb kBevel{84, 152, 208};
constexpr Rgb kInside{58, 118, 178};
constexpr Rgb kInsideShadow{42, 86, 142};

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
      if (dx + dy < 2) continue;  // the rounded, see-through tip of each corner
      const int d = std::min(dx, dy) + (dx + dy == 2 ? 1 : 0);  // the rim bends round the corner
      const bool lit = dy <= dx ? y < kBox / 2 : x < kBox / 2;
      // the brass moulding of the face frame and the gauge (outline, lit face, groove, shaded
      // face, the dark line where it meets the inside), then the inside with a two-row inner
      // shadow under its top and left edges and a lit line along its bottom and right ones
      Rgb col = kInside;
      if (d < kMoulding) col = brass_moulding(d, kMoulding, lit);
      else if (d < kMoulding + 2 && lit) col = kInsideShadow;
      else if (d == kMoulding && !lit) col = kBevel;
      // the cloth: a quiet twill, a thread two pixels wide of the next darker blue on a slant
      // every 8 pixels (a one-pixel thread turns to a dotted grain when the window is scaled
      // up); its period divides the 16-pixel tile both ways, so it runs on unbroken wherever the
      // game repeats or overlaps the tiles
      if (col == kInside && wrap(x + 2 * y, 8) < 2) col = kInsideShadow;
      c.set(x, y, col);
    }
  for (int y = 0; y < kBox; ++y)  // the brass corner plates the face frame wears too
    for (int x = 0; x < kBox; ++x) {
      const int u = std::min(x, kBox - 1 - x), v = std::min(y, kBox - 1 - y);
      Rgb col;
      if (u + v >= 2 && brass_corner_pixel(u, v, x < kBox / 2 ? 1 : -1, y < kBox / 2 ? 1 : -1, col)) c.set(x, y, col);
    }
  return c;
}

}  // namespace pack::tiles
