// The heroine's face in the status bar (nface1 ... nface5, 124 x 120): from bright and happy at
// full health to worn out below a fifth. The panel colour cools as her health falls.
#include <cmath>

#include "pack/tile_art.h"

namespace pack::tiles {
namespace {

constexpr int W = 124, H = 120;

// A filled ellipse whose extremes are short runs rather than one-pixel nubs, for the face's
// outlines (a nub on a dark line reads as a spike).
void smooth_ellipse(Canvas& c, int cx, int cy, int rx, int ry, Rgb col) {
  const double ax = rx + 0.45, ay = ry + 0.45;
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (x * x / (ax * ax) + y * y / (ay * ay) <= 1.0) c.set(cx + x, cy + y, col);
}

void panel(Canvas& c, Rgb back) {
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      int dx = std::min(x, W - 1 - x), dy = std::min(y, H - 1 - y);
      int d = std::min(dx, dy);
      if (dx < 6 && dy < 6) {
        double r = std::hypot(6 - dx, 6 - dy);
        if (r > 6.5) continue;
        d = std::min(d, static_cast<int>(std::lround(std::max(0.0, 6 - r))));
      }
      const bool lit = dy <= dx ? y < H / 2 : x < W / 2;
      // The backdrop: lightest toward the upper left, where the light comes from, in three
      // close tones that meet through an ordered dither instead of a smooth ramp.
      const int fall = (x + 2 * y) * 2 * 16 / (W + 2 * H);
      const int tone = std::min(2, (fall + bayer4(x, y)) / 16);
      Rgb col = d < 6 ? brass_moulding(d, 6, lit) : tone == 0 ? lighten(back, 28) : tone == 1 ? lighten(back, 12) : back;
      c.set(x, y, col);
    }
}

void ear(Canvas& c, int bx0, int by0, int tx, int ty, int bx1, int by1) {
  fill_polygon(c, {{bx0, by0}, {tx, ty}, {bx1, by1}}, OUTLINE);
  int cx = (bx0 + bx1 + tx) / 3, cy = (by0 + by1 + ty) / 3;
  auto in = [&](int x, int y, int k) { return std::pair<int, int>{x + (cx - x) * k / 10, y + (cy - y) * k / 10}; };
  fill_polygon(c, {in(bx0, by0, 1), in(tx, ty, 2), in(bx1, by1, 1)}, FUR);
  fill_polygon(c, {in(bx0, by0, 4), in(tx, ty, 4), in(bx1, by1, 4)}, Rgb{246, 170, 180});
}

void eye_open(Canvas& c, int x, int y, int ry, bool sparkle) {
  smooth_ellipse(c, x, y, 10, ry + 2, OUTLINE);
  fill_ellipse(c, x, y, 8, ry, EYE);
  fill_ellipse(c, x, y + ry / 4, 6, ry * 3 / 4, EYE_DARK);
  fill_ellipse(c, x - 3, y - ry / 2, 3, 3, WHITE);
  fill_circle(c, x + 3, y + ry / 2, 1, WHITE);
  if (sparkle) star(c, x + 4, y - ry / 2 + 1, 3, 1, 4, WHITE);
}

void eye_half(Canvas& c, int x, int y) {
  const Canvas skin = c;
  smooth_ellipse(c, x, y + 3, 10, 7, OUTLINE);
  fill_ellipse(c, x, y + 3, 8, 5, EYE);
  fill_ellipse(c, x, y + 4, 5, 4, EYE_DARK);
  for (int j = y - 6; j < y + 2; ++j)  // the heavy lid, in whatever fur lies there
    for (int i = x - 11; i < x + 12; ++i) c.set(i, j, skin.get(i, j));
  for (int i = -10; i <= 10; ++i) c.set(x + i, y + 2, OUTLINE), c.set(x + i, y + 1, OUTLINE);
  c.set(x - 3, y + 4, WHITE);
}

// Dizzy, spiralling eyes: she can hardly stand.
void eye_dizzy(Canvas& c, int x, int y) {
  smooth_ellipse(c, x, y, 10, 11, OUTLINE);
  fill_ellipse(c, x, y, 8, 9, WHITE);
  for (int i = 0; i < 90; ++i) {
    double t = i * 0.2, r = 0.6 + i * 0.085;
    c.set(x + static_cast<int>(std::lround(r * std::cos(t))),
          y + static_cast<int>(std::lround(r * std::sin(t))), EYE_DARK);
  }
}

}  // namespace

Canvas make_face(int bracket) {
  Canvas c(W, H);
  const Rgb backs[5] = {{255, 226, 140}, {196, 232, 170}, {180, 214, 244}, {206, 190, 232},
                        {214, 170, 176}};
  panel(c, backs[bracket - 1]);
  const int cx = 62, cy = 66;
  bool droop = bracket >= 4;
  // ears (drooping sideways when she is worn out)
  if (droop) {
    ear(c, 16, 52, 6, 22, 40, 34);
    ear(c, 108, 52, 118, 22, 84, 34);
  } else {
    ear(c, 18, 50, 20, 10, 46, 32);
    ear(c, 106, 50, 104, 10, 78, 32);
  }
  // The head: a round skull with fluffy cheeks, its line heavier on the shaded lower right.
  for (int side : {-1, 1}) {  // two short tufts of fur on each cheek
    auto at = [&](int dx, int dy) { return std::pair<int, int>{cx + side * dx, cy + dy}; };
    fill_polygon(c, {at(40, 6), at(53, 17), at(43, 21), at(50, 28), at(36, 32)}, OUTLINE);
  }
  smooth_ellipse(c, cx, cy, 46, 40, OUTLINE);
  smooth_ellipse(c, cx + 1, cy + 1, 46, 40, OUTLINE);
  shaded_ellipse(c, cx, cy, 44, 38, FUR);
  for (int side : {-1, 1}) {  // the tufts' fur runs on into the cheek's
    auto at = [&](int dx, int dy) { return std::pair<int, int>{cx + side * dx, cy + dy}; };
    fill_polygon(c, {at(34, 6), at(38, 9), at(50, 18), at(41, 21), at(47, 27), at(34, 29), at(30, 20)},
                 side < 0 ? FUR : shadow_tone(FUR, 22));
  }
  soften_lit_rim(c, OUTLINE);
  // the orange patch over her right eye and ear
  for (int y = cy - 40; y < cy + 5; ++y)
    for (int x = cx + 2; x < cx + 46; ++x) {
      double dx = (x - (cx + 26)) / 24.0, dy = (y - (cy - 20)) / 22.0;
      Rgb p = c.get(x, y);
      if (dx * dx + dy * dy <= 1 && (p == FUR || p == lighten(FUR, 35) || p == shadow_tone(FUR, 22)))
        c.set(x, y, p == shadow_tone(FUR, 22) ? PATCH_SHADE : PATCH);
    }
  // On the large face the shade of the cream fur is a warm lilac rather than the sprite's grey.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (c.get(x, y) == shadow_tone(FUR, 22)) c.set(x, y, Rgb{234, 206, 198});
  // muzzle
  fill_ellipse(c, cx, cy + 18, 16, 10, lighten(FUR, 30));

  const int ex = 20, ey = cy - 2;
  switch (bracket) {
    case 1:
      eye_open(c, cx - ex, ey, 13, true);
      eye_open(c, cx + ex, ey, 13, true);
      break;
    case 2:
      eye_open(c, cx - ex, ey, 12, false);
      eye_open(c, cx + ex, ey, 12, false);
      break;
    case 3:
      eye_open(c, cx - ex, ey + 1, 10, false);
      eye_open(c, cx + ex, ey + 1, 10, false);
      draw_line(c, cx - ex - 8, ey - 16, cx - ex + 6, ey - 13, OUTLINE);  // worried brows
      draw_line(c, cx + ex + 8, ey - 16, cx + ex - 6, ey - 13, OUTLINE);
      break;
    case 4:
      eye_half(c, cx - ex, ey);
      eye_half(c, cx + ex, ey);
      break;
    default:
      eye_dizzy(c, cx - ex, ey + 1);
      eye_dizzy(c, cx + ex, ey + 1);
      fill_ellipse(c, cx - ex - 9, ey + 14, 2, 4, Rgb{150, 200, 250});  // tears
      fill_ellipse(c, cx + ex + 9, ey + 14, 2, 4, Rgb{150, 200, 250});
      break;
  }
  // nose and mouth
  fill_polygon(c, {{cx - 5, cy + 11}, {cx + 5, cy + 11}, {cx, cy + 16}}, NOSE);
  c.set(cx - 2, cy + 12, lighten(NOSE, 50));
  switch (bracket) {
    case 1:  // a wide open smile
      smooth_ellipse(c, cx, cy + 23, 8, 6, OUTLINE);
      fill_ellipse(c, cx, cy + 23, 6, 4, Rgb{220, 80, 100});
      c.fill_rect(cx - 9, cy + 16, 19, 6, lighten(FUR, 30));
      fill_ellipse(c, cx, cy + 26, 3, 1, Rgb{250, 150, 160});
      for (int s : {-1, 1}) draw_line(c, cx, cy + 17, cx + s * 8, cy + 20, OUTLINE);
      break;
    case 2:
      for (int s : {-1, 1}) {
        draw_line(c, cx, cy + 17, cx + s * 4, cy + 21, OUTLINE);
        draw_line(c, cx + s * 4, cy + 21, cx + s * 8, cy + 18, OUTLINE);
      }
      break;
    case 3:
      c.fill_rect(cx, cy + 16, 1, 4, OUTLINE);
      c.fill_rect(cx - 6, cy + 21, 13, 2, OUTLINE);
      break;
    case 4:
      c.fill_rect(cx, cy + 16, 1, 4, OUTLINE);
      for (int i = -7; i <= 7; ++i) c.set(cx + i, cy + 22 + std::abs(i) / 3, OUTLINE);
      fill_ellipse(c, cx - 32, cy - 20, 4, 6, Rgb{150, 200, 250});  // a drop of sweat
      fill_ellipse(c, cx - 33, cy - 22, 1, 2, WHITE);
      break;
    default:
      smooth_ellipse(c, cx, cy + 23, 5, 4, OUTLINE);
      fill_ellipse(c, cx, cy + 23, 3, 2, Rgb{170, 60, 80});
      for (int i = 0; i < 3; ++i)  // weary lines under the eyes
        draw_line(c, cx - ex - 6 + 5 * i, ey + 14, cx - ex - 4 + 5 * i, ey + 18, FUR_DEEP);
      break;
  }
  // whiskers and cheeks
  for (int s : {-1, 1}) {
    for (int k = 0; k < 3; ++k)
      draw_line(c, cx + s * 22, cy + 14 + 4 * k, cx + s * 40, cy + 10 + 6 * k, FUR_DEEP);
    if (bracket <= 3) fill_ellipse(c, cx + s * 32, cy + 16, 6, 3, Rgb{252, 180, 180});
  }
  // the red collar, curving round her neck under the chin
  for (int x = 22; x < 102; ++x) {
    int top = 106 - (x - cx) * (x - cx) * 7 / 1600;
    for (int j = -1; j < 8; ++j) {
      Rgb col = j < 0 ? OUTLINE : j == 0 ? lighten(RIBBON, 25) : j >= 5 ? RIBBON_SHADE : RIBBON;
      c.set(x, top + j, col);
    }
  }
  fill_polygon(c, {{cx, 108}, {cx - 16, 98}, {cx - 16, 116}}, RIBBON);
  fill_polygon(c, {{cx, 108}, {cx + 16, 98}, {cx + 16, 116}}, RIBBON);
  fill_polygon(c, {{cx - 2, 108}, {cx - 13, 101}, {cx - 13, 106}}, lighten(RIBBON, 30));
  fill_circle(c, cx, 108, 4, RIBBON_SHADE);
  fill_circle(c, cx - 1, 107, 1, lighten(RIBBON, 40));
  // keep the frame on top of the ribbon ends
  for (int y = 96; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      int dx = std::min(x, W - 1 - x), dy = H - 1 - y;
      if (std::min(dx, dy) <= 5 && !(c.get(x, y) == Rgb{})) {
        c.set(x, y, brass_moulding(std::min(dx, dy), 6, dy < dx ? false : x < W / 2));
      }
    }
  for (int y = 0; y < H; ++y)  // the corner plates, as on the windows
    for (int x = 0; x < W; ++x) {
      const int u = std::min(x, W - 1 - x), v = std::min(y, H - 1 - y);
      Rgb col;
      if (u + v > 0 && brass_corner_pixel(u, v, x < W / 2 ? 1 : -1, y < H / 2 ? 1 : -1, col)) c.set(x, y, col);
    }
  return c;
}

}  // namespace pack::tiles
