// The heroine's face in the status bar (nface1 ... nface5, 124 x 120): from bright and happy at
// full health to worn out below a fifth. The panel colour cools as her health falls.
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "pack/tile_art.h"

namespace pack::tiles {
namespace {

constexpr int W = 124, H = 120;
const Rgb EAR_PINK{246, 170, 180};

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

// A drawn eye: the outline a little pointed toward the outer corner and flatter below, the iris
// darkest under the heavy upper lid and glowing at its foot, a lash flicking out at the outer
// corner, two glints toward the light. `o` is -1 for the eye on the viewer's left.
void eye_open(Canvas& c, int x, int y, int ry, bool sparkle, int o) {
  auto shape = [&](double rx, double ryy, double dy) {
    return curve_mask({{x + 0.5, y - ryy + dy}, {x + 0.5 + o * rx * 0.92, y - ryy * 0.7 + dy},
                       {x + 0.5 + o * rx * 1.04, y + ryy * 0.1 + dy}, {x + 0.5 + o * rx * 0.72, y + ryy * 0.84 + dy},
                       {x + 0.5, y + ryy * 0.98 + dy}, {x + 0.5 - o * rx * 0.78, y + ryy * 0.8 + dy},
                       {x + 0.5 - o * rx * 0.98, y + dy}, {x + 0.5 - o * rx * 0.8, y - ryy * 0.76 + dy}});
  };
  const ShapeMask rim = shape(10.6, ry + 2.6, 0), iris = shape(8.4, ry + 0.4, 0.3), pupil = shape(4.6, ry * 0.6, 1.5);
  const Rgb deep = shadow_tone(EYE, 40), glow = light_tone(EYE, 38);
  for (int j = y - ry - 5; j <= y + ry + 5; ++j)
    for (int i = x - 14; i <= x + 14; ++i) {
      if (!rim(i, j)) continue;
      const double t = (j - (y - ry)) / (2.0 * ry);
      Rgb col = OUTLINE;
      if (iris(i, j)) col = pupil(i, j) ? EYE_DARK : t < 0.3 ? deep : t > 0.74 ? glow : EYE;
      c.set(i, j, col);
    }
  // the upper lid: three pixels thick over the top, thinning toward the inner corner, with a lash
  for (int i = -11; i <= 11; ++i) {
    int top = -1;
    for (int j = y - ry - 5; j <= y; ++j)
      if (rim(x + i, j)) { top = j; break; }
    if (top < 0) continue;
    const int thick = o * i > 4 ? 3 : o * i > -6 ? 2 : 1;
    for (int k = 0; k < thick; ++k) c.set(x + i, top + 1 + k, OUTLINE);
  }
  for (int k = 0; k < 3; ++k) {
    c.set(x + o * (10 + k), y - ry * 2 / 3 - k, OUTLINE);
    c.set(x + o * (10 + k), y - ry * 2 / 3 - k + 1, OUTLINE);
  }
  fill_ellipse(c, x - 3, y - ry / 2 + 1, 3, 3, WHITE);
  fill_circle(c, x + 3, y + ry / 2, 1, WHITE);
  if (sparkle) star(c, x + 4, y - ry / 2 + 2, 3, 1, 4, WHITE);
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

// On the large face the shade of the cream fur is a warm lilac rather than the sprite's grey.
const Rgb FUR_LILAC{234, 206, 198};

// A form filled by `paint` (told whether a pixel lies in the shade band along the lower right,
// which bends with the form, or in the thin lit crescent inside the upper-left edge) and ringed
// by the dark line, one pixel on the lit side and two on the shaded side.
void form(Canvas& c, const ShapeMask& in, const std::function<Rgb(int, int, bool, bool)>& paint) {
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      if (in(x, y)) {
        c.set(x, y, paint(x, y, !in(x + 6, y + 5) || !in(x + 3, y + 8), !in(x - 3, y - 3)));
      } else {
        const bool line1 = in(x - 1, y) || in(x + 1, y) || in(x, y - 1) || in(x, y + 1);
        const bool line2 = in(x - 2, y) || in(x, y - 2) || in(x - 1, y - 1) || in(x - 2, y - 1);
        if (line1 || line2) c.set(x, y, OUTLINE);
      }
    }
}

// Her chest under the chin, behind the collar, with a pale ruff down the middle.
void chest(Canvas& c, int cx) {
  const ShapeMask in = curve_mask({{cx - 24.0, 84}, {cx - 31.0, 100}, {cx - 36.0, 124}, {cx + 36.0, 124},
                                   {cx + 31.0, 100}, {cx + 24.0, 84}});
  form(c, in, [&](int x, int y, bool dark, bool lit) {
    const double ruff = 14 - 0.25 * (y - 96) + 2.5 * std::abs(std::fmod(y + 40.0, 6.0) - 3) / 3;
    if (std::abs(x - cx + 2) < ruff) return dark ? FUR : lighten(FUR, 30);
    return dark ? FUR_LILAC : lit ? lighten(FUR, 40) : FUR;
  });
}

// The head as the story pictures draw her, at portrait size: a flat crown, ears set wide (drooping
// sideways when she is worn out), full cheeks breaking into two tufts of fur each below the eyes,
// a soft jaw. Cel-shaded from the upper left, its line heavier on the shaded lower right; the
// orange patch lies over her right ear and brow.
void head(Canvas& c, int cx, int cy, bool droop) {
  const double u = 1.15;
  const std::vector<std::pair<double, double>> half =
      droop ? std::vector<std::pair<double, double>>{{0, -25}, {-10, -24.5}, {-21, -27}, {-40, -33}, {-40, -33},
                                                      {-31, -20}, {-33.5, -11}}
            : std::vector<std::pair<double, double>>{{0, -25}, {-9, -24.6}, {-18, -29}, {-28, -44.5}, {-28, -44.5},
                                                      {-31.5, -27}, {-33.5, -14}};
  std::vector<std::pair<double, double>> pts;
  for (auto [x, y] : half) pts.push_back({x, y});
  for (auto p : std::initializer_list<std::pair<double, double>>{
           {-35.8, -2}, {-40.5, 5.5}, {-35, 8.6}, {-39, 13.4}, {-32, 15.4}, {-27, 21.5}, {-15, 26}, {0, 27.5}})
    pts.push_back(p);
  const size_t n = pts.size();
  for (size_t i = n - 1; i-- > 0;) pts.push_back({-pts[i].first * 0.98, pts[i].second * 1.01});
  for (auto& [x, y] : pts) x = cx + x * u, y = cy + y * u;
  const ShapeMask in = curve_mask(pts);
  const Rgb light = lighten(FUR, 40), muzzle = lighten(FUR, 30);
  form(c, in, [&](int x, int y, bool dark, bool lit) {
    const double X = (x + 0.5 - cx) / u, Y = (y + 0.5 - cy) / u;
    const bool patch = X < -3 - (Y + 27) * 0.95 + 2.5 * std::sin(Y * 0.35);
    const double mx = X / 15.0, my = (Y - 13) / 9.5;
    const bool snout = mx * mx + my * my < 1 + 0.12 * std::sin(X * 0.6);
    return patch ? (dark ? PATCH_SHADE : lit ? light_tone(PATCH, 30) : PATCH)
                 : snout ? (dark ? FUR : muzzle) : (dark ? FUR_LILAC : lit ? light : FUR);
  });
  // the tufts' inner strands: short strokes of shade where the cheek fur parts
  for (int side : {-1, 1})
    for (auto [ax, ay, bx, by] : std::initializer_list<std::array<double, 4>>{{33, 4, 38, 6.5}, {31, 11, 36, 13.5}}) {
      const int x0 = int(cx + side * ax * u), y0 = int(cy + ay * u), x1 = int(cx + side * bx * u), y1 = int(cy + by * u);
      draw_line(c, x0, y0, x1, y1, side < 0 ? PATCH_SHADE : FUR_LILAC);
      draw_line(c, x0, y0 + 1, x1, y1 + 1, side < 0 ? PATCH_SHADE : FUR_LILAC);
    }
  // the inner ears, pink and shaded on their lower edge, with a notch of light at the rim
  for (int side : {-1, 1}) {
    std::vector<std::pair<double, double>> ear =
        droop ? std::vector<std::pair<double, double>>{{-36, -31}, {-36, -31}, {-30, -21.5}, {-22, -24}, {-16, -25.5}}
              : std::vector<std::pair<double, double>>{{-26.5, -39}, {-26.5, -39}, {-29, -21}, {-22, -22}, {-14, -26}};
    for (auto& [x, y] : ear) x = cx + side * x * u, y = cy + y * u;
    const ShapeMask ein = curve_mask(ear);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (ein(x, y)) c.set(x, y, !ein(x + 2, y + 2) ? Rgb{222, 138, 156} : !ein(x - 2, y - 2) ? Rgb{252, 196, 204} : EAR_PINK);
  }
}

}  // namespace

Canvas make_face(int bracket) {
  Canvas c(W, H);
  const Rgb backs[5] = {{255, 226, 140}, {196, 232, 170}, {180, 214, 244}, {206, 190, 232},
                        {214, 170, 176}};
  panel(c, backs[bracket - 1]);
  const int cx = 62, cy = 66;
  chest(c, cx);
  head(c, cx, cy, bracket >= 4);

  const int ex = 20, ey = cy - 2;
  switch (bracket) {
    case 1:
      eye_open(c, cx - ex, ey, 13, true, -1);
      eye_open(c, cx + ex, ey, 13, true, 1);
      break;
    case 2:
      eye_open(c, cx - ex, ey, 12, false, -1);
      eye_open(c, cx + ex, ey, 12, false, 1);
      break;
    case 3:
      eye_open(c, cx - ex, ey + 1, 10, false, -1);
      eye_open(c, cx + ex, ey + 1, 10, false, 1);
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
