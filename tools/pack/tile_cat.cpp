// The heroine's sheet (ptns01): a cream cat with orange patches and a red ribbon, 48 x 64 per
// frame. Columns are the eight facings (down, down-left, left, up-left, up, up-right, right,
// down-right); the right-facing columns mirror the left-facing ones. Rows: standing (walking A),
// walking B and C, striking, and the special row (asleep, level-up, falling, eating).
//
// Every part is a hand-placed silhouette in three cel tones with one outline round the whole
// figure; the markings are tied to each part's own coordinates, so a patch moves with its part
// and keeps its shape from frame to frame.
#include <cmath>

#include "pack/scene_kit.h"
#include "pack/tile_art.h"

namespace pack::tiles {

using Pts = std::vector<std::pair<double, double>>;

ShapeMask curve_mask(const Pts& pts) {
  const Pts curve = pack::scene::smooth_closed(pts, 6);
  return [curve](int x, int y) { return pack::scene::inside_points(curve, x + 0.5, y + 0.5); };
}

namespace {

const Rgb FUR_RIM = shadow_tone(FUR, 22);
const Rgb FUR_LIGHT = lighten(FUR, 35);
const Rgb RUFF = lighten(FUR, 45);
const Rgb EAR_PINK{246, 170, 180};
const Rgb BLUSH{250, 186, 186};

Rgb shade_of(Rgb b) {
  if (b == FUR) return FUR_RIM;
  if (b == PATCH) return PATCH_SHADE;
  if (b == RUFF) return FUR;
  return shadow_tone(b, 22);
}

Rgb light_of(Rgb b) {
  if (b == FUR) return FUR_LIGHT;
  if (b == PATCH) return light_tone(PATCH, 30);
  return light_tone(b, 25);
}

}  // namespace

void cel_shape(Canvas& c, int x0, int y0, int x1, int y1, const ShapeMask& inside, const ShapePaint& base,
               int shade_w, bool light, bool part_line) {
  const Canvas before = c;
  auto in = [&](int x, int y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1 && inside(x, y); };
  for (int y = y0 - 1; y <= y1 + 1; ++y)
    for (int x = x0 - 1; x <= x1 + 1; ++x) {
      if (in(x, y)) {
        const Rgb b = base(x, y);
        const bool edge_lr = !in(x + 1, y + 1) || !in(x + shade_w, y + shade_w) || !in(x + shade_w, y) ||
                             !in(x, y + shade_w);
        const bool edge_ul = !in(x - 1, y) || !in(x, y - 1);
        Rgb col = b;
        if (edge_lr && !(part_line == false && edge_ul)) col = shade_of(b);
        else if (light && edge_ul) col = light_of(b);
        if (!part_line && (!in(x + 1, y) || !in(x, y + 1))) col = shade_of(b);
        c.set(x, y, col);
      } else if (part_line && !(before.get(x, y) == Rgb{}) &&
                 (in(x - 1, y) || in(x + 1, y) || in(x, y - 1) || in(x, y + 1))) {
        c.set(x, y, OUTLINE);
      }
    }
}

namespace {

// Feet touch row 59: the map draws a frame so that its bottom is 9 px below the cell's last
// sub-row, so the feet sit near the cell's lower edge.
constexpr int GROUND = 59;

// A silhouette given in a part's own coordinates around (ox, oy), scaled by s and turned to face
// the other way when m is -1.
Pts placed(double ox, double oy, double s, int m, const Pts& pts) {
  Pts out;
  for (auto [x, y] : pts) out.push_back({ox + m * x * s, oy + y * s});
  return out;
}

// The left half of a symmetric outline (from the top of the centre line down to its foot),
// closed by its mirror image.
Pts both_halves(const Pts& half) {
  Pts out = half;
  for (auto it = half.rbegin(); it != half.rend(); ++it)
    if (it->first != 0) out.push_back({-it->first, it->second});
  return out;
}

void part(Canvas& c, const Pts& pts, const ShapePaint& paint, int shade_w = 2, bool light = true) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (auto [x, y] : pts) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  cel_shape(c, int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, int(std::ceil(x1)) + 1, int(std::ceil(y1)) + 1,
            curve_mask(pts), paint, shade_w, light);
}

// A stroke along the polyline whose radius tapers from r0 to r1; `paint` gets the position along
// it (0 at the root, 1 at the tip). Tails and legs.
void tapered(Canvas& c, const Pts& pts, double r0, double r1, const std::function<Rgb(double)>& paint,
             int shade_w = 1) {
  struct Sample { double x, y, r, t; };
  std::vector<Sample> s;
  double total = 0;
  for (size_t i = 0; i + 1 < pts.size(); ++i)
    total += std::hypot(pts[i + 1].first - pts[i].first, pts[i + 1].second - pts[i].second);
  double run = 0;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const double len = std::hypot(pts[i + 1].first - pts[i].first, pts[i + 1].second - pts[i].second);
    const int n = std::max(1, int(len * 3));
    for (int k = 0; k < n; ++k) {
      const double f = double(k) / n, t = (run + f * len) / std::max(1e-9, total);
      s.push_back({pts[i].first + f * (pts[i + 1].first - pts[i].first),
                   pts[i].second + f * (pts[i + 1].second - pts[i].second), r0 + (r1 - r0) * t, t});
    }
    run += len;
  }
  s.push_back({pts.back().first, pts.back().second, r1, 1.0});
  auto nearest = [&](int x, int y) {
    double best = 1e18, t = -1;
    for (auto& q : s) {
      const double d = (x + 0.5 - q.x) * (x + 0.5 - q.x) + (y + 0.5 - q.y) * (y + 0.5 - q.y);
      if (d <= q.r * q.r && d < best) best = d, t = q.t;
    }
    return t;
  };
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
  for (auto& q : s) {
    x0 = std::min(x0, int(q.x - q.r) - 1), y0 = std::min(y0, int(q.y - q.r) - 1);
    x1 = std::max(x1, int(q.x + q.r) + 1), y1 = std::max(y1, int(q.y + q.r) + 1);
  }
  cel_shape(
      c, x0, y0, x1, y1, [&](int x, int y) { return nearest(x, y) >= 0; },
      [&](int x, int y) { return paint(nearest(x, y)); }, shade_w, false);
}

// The tail: orange, thick at the root, with a cream tip, as in the story pictures.
void tail(Canvas& c, const Pts& pts) {
  tapered(c, pts, 3.4, 1.6, [](double t) { return t > 0.72 ? FUR : PATCH; });
}

// A leg down to its paw: a slim stroke ending in a rounded paw with two toe marks.
void leg(Canvas& c, double x_top, double y_top, double x_foot, double y_foot) {
  tapered(c, {{x_top, y_top}, {x_foot, y_foot - 2.5}}, 2.6, 2.0, [](double) { return FUR; });
  part(c, {{x_foot - 3.2, y_foot + 0.4}, {x_foot - 3, y_foot - 1.6}, {x_foot - 1, y_foot - 2.8},
           {x_foot + 1.5, y_foot - 2.6}, {x_foot + 3.2, y_foot - 1.2}, {x_foot + 3, y_foot + 0.5}},
       [](int, int) { return FUR; }, 1, false);
  const int fx = int(std::lround(x_foot)), fy = int(std::lround(y_foot));
  c.set(fx - 1, fy - 1, FUR_DEEP);
  c.set(fx + 1, fy - 1, FUR_DEEP);
}

// The head in its own coordinates: (0, 0) lies between the eyes' tops; y grows downward.
// view 0 front, 1 front three-quarter left, 2 left profile, 3 back three-quarter left, 4 back.
// The silhouette is wider at the cheeks, which break into two tufts each, with the ears set wide.
const Pts& head_outline(int view) {
  static const Pts front = both_halves({{0, -10.5},   {-3.5, -10.8}, {-6, -12},   {-11.6, -19.2}, {-11.6, -19.2},
                                        {-13.7, -12}, {-14.4, -6},   {-15, -1},   {-17.2, 3.4},   {-14.8, 5.2},
                                        {-16.4, 8.6}, {-12, 9.8},    {-7, 12.2},  {0, 13.2}});
  static const Pts three = [] {
    Pts p;
    for (auto [x, y] : front) {
      double nx = x < 0 ? x * 0.92 - 1 : x;
      if (x > 0 && y < -11) nx -= 2.2;  // the far ear turns away
      p.push_back({nx, y});
    }
    return p;
  }();
  static const Pts profile = {{-16, 2.5}, {-15.6, -0.5}, {-14, -3.4}, {-10.8, -7.2}, {-5.5, -10.5}, {-0.5, -20.2},
                              {-0.5, -20.2}, {5.5, -10.5}, {11, -8.5}, {13.8, -3}, {14.2, 3},   {11.5, 8.5},
                              {7, 10.5},  {5.2, 13.4}, {2.4, 11},  {-4, 11.6}, {-9.5, 9.4}, {-13.2, 6.8},
                              {-16.2, 4.6}};
  switch (view) {
    case 1:
    case 3: return three;
    case 2: return profile;
    default: return front;
  }
}

// Orange where her marking lies: over her right ear and brow (the viewer's left from the front),
// so from behind it sits on the viewer's right.
Rgb head_fur(int view, double X, double Y) {
  const double wander = 1.2 * std::sin(Y * 0.8);
  if (view <= 1) {
    if (X < -1.5 - (Y + 10) * 0.95 + wander + (view == 1 ? -1 : 0)) return PATCH;
    const double mx = (X - (view == 1 ? -4 : 0)) / 6.5, my = (Y - 7.5) / 4.2;
    if (mx * mx + my * my < 1 + 0.15 * std::sin(X * 1.3)) return RUFF;  // the pale muzzle
    return FUR;
  }
  if (view == 2) {
    const double px = (X - 5) / 7.5, py = (Y + 8) / 4.5;
    if (px * px + py * py < 1 + 0.2 * std::sin(X)) return PATCH;
    const double mx = (X + 12) / 5, my = (Y - 6) / 4;
    if (mx * mx + my * my < 1) return RUFF;
    return FUR;
  }
  // From behind: the backs of the ears a shade darker than the crown, and a parting of fur
  // down the nape.
  const bool patched = X > 1.5 + (Y + 10) * 0.95 + wander + (view == 3 ? 1.5 : 0);
  if (Y < -11.5 + 0.25 * std::abs(X)) return patched ? PATCH_SHADE : FUR_SHADE;
  if (!patched && Y > 5 && std::abs(X - (view == 3 ? -1 : 0) - 0.4 * std::sin(Y)) < 0.6) return FUR_SHADE;
  // the cheeks turn away from the viewer below the ears
  if (!patched && Y > 2.5 - 0.2 * std::abs(X) + 1.2 * std::sin(X * 0.9) && std::abs(X) > 10.5) return FUR_SHADE;
  return patched ? PATCH : FUR;
}

void ear_inner(Canvas& c, double hx, double hy, double s, int m, const Pts& tri) {
  const Pts p = placed(hx, hy, s, m, tri);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (auto [x, y] : p) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  cel_shape(c, int(x0) - 1, int(y0) - 1, int(x1) + 1, int(y1) + 1, curve_mask(p), [](int, int) { return EAR_PINK; },
            1, false, false);
}

void head(Canvas& c, int view, double hx, double hy, double s = 1.0) {
  if (view == 2) {  // the far ear, behind the head, orange like the brow on that side
    part(c, placed(hx, hy, s, 1, {{4.5, -10}, {9.4, -18.6}, {9.4, -18.6}, {12.2, -8.5}}),
         [](int, int) { return PATCH; }, 1, false);
  }
  part(c, placed(hx, hy, s, 1, head_outline(view)),
       [=](int x, int y) { return head_fur(view, (x + 0.5 - hx) / s, (y + 0.5 - hy) / s); }, s < 0.9 ? 2 : 3);
  const Pts left_ear = {{-11.2, -16.4}, {-11.2, -16.4}, {-12.6, -11.6}, {-7.6, -12.2}};
  switch (view) {
    case 0:
      ear_inner(c, hx, hy, s, 1, left_ear);
      ear_inner(c, hx, hy, s, -1, left_ear);
      break;
    case 1:
      ear_inner(c, hx - 1, hy, s, 1, {{-10.6, -16.4}, {-10.6, -16.4}, {-11.8, -11.6}, {-7.4, -12.2}});
      ear_inner(c, hx, hy, s, 1, {{9.0, -16.6}, {9.0, -16.6}, {5.6, -12.2}, {9.8, -11.6}});
      break;
    case 2:
      ear_inner(c, hx, hy, s, 1, {{-0.6, -17}, {-0.6, -17}, {-3.4, -11}, {2.4, -11}});
      break;
    default:
      break;
  }
}

// A hand-drawn eye 6 x 8: a heavy upper lid with a lash at the outer corner, the iris darkest
// under the lid, a glint toward the light and a lighter foot. `narrow` for the turned-away eye.
void eye(Canvas& c, int x, int y, bool outer_left, bool narrow) {
  static const char* wide[] = {".oooo.", "oooooo", "owwedo", "owwddo", "oeddeo", "oeddeo", "oelleo", ".oooo."};
  static const char* thin[] = {".ooo.", "ooooo", "owedo", "owddo", "oeddo", "oedeo", "oeleo", ".ooo."};
  const char** rows = narrow ? thin : wide;
  const int w = narrow ? 5 : 6;
  const Rgb iris_light = light_tone(EYE, 35);
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < w; ++i) {
      const char k = rows[j][i];
      const Rgb col = k == 'o' ? OUTLINE : k == 'w' ? WHITE : k == 'e' ? EYE : k == 'd' ? EYE_DARK : k == 'l' ? iris_light : Rgb{};
      if (k != '.') c.set(x - w / 2 + i, y - 3 + j, col);
    }
  c.set(outer_left ? x - w / 2 - 1 : x - w / 2 + w, y - 3, OUTLINE);  // the lash
}

void happy_eye(Canvas& c, int x, int y) {
  for (int i = -3; i <= 3; ++i) {
    const int dy = std::abs(i) == 3 ? 1 : std::abs(i) == 2 ? 0 : -1;
    c.set(x + i, y + dy, OUTLINE);
    if (std::abs(i) <= 2) c.set(x + i, y + dy + 1, OUTLINE);
  }
}

void blush(Canvas& c, int x, int y) {
  for (int i = -2; i <= 1; ++i) c.set(x + i, y, BLUSH);
  c.set(x - 1, y + 1, BLUSH);
  c.set(x, y + 1, BLUSH);
}

void nose_mouth(Canvas& c, int x, int y, bool open) {
  c.set(x - 1, y, NOSE), c.set(x, y, NOSE), c.set(x + 1, y, NOSE), c.set(x, y + 1, NOSE);
  c.set(x - 1, y, lighten(NOSE, 40));
  if (open) {
    c.fill_rect(x - 1, y + 3, 3, 3, OUTLINE);
    c.set(x, y + 4, Rgb{220, 90, 110});
    c.set(x, y + 5, Rgb{220, 90, 110});
    c.set(x - 1, y + 5, Rgb{220, 90, 110});
  } else {
    c.set(x, y + 2, OUTLINE);
    c.set(x - 1, y + 3, OUTLINE), c.set(x - 2, y + 3, OUTLINE), c.set(x - 3, y + 2, OUTLINE);
    c.set(x + 1, y + 3, OUTLINE), c.set(x + 2, y + 3, OUTLINE), c.set(x + 3, y + 2, OUTLINE);
  }
}

void whiskers(Canvas& c, int x, int y, bool left, bool right) {
  for (int side : {-1, 1}) {
    if ((side < 0 && !left) || (side > 0 && !right)) continue;
    draw_line(c, x + side * 12, y, x + side * 18, y - 1, FUR_RIM);
    draw_line(c, x + side * 12, y + 2, x + side * 18, y + 3, FUR_RIM);
  }
}

// The body, (bx, by) its middle. Front and back: a pear narrow at the neck; the three-quarter
// views a little wider; the profile a loaf with the chest to the left.
void body(Canvas& c, int view, double bx, double by) {
  static const Pts front = both_halves({{0, -9.5}, {-5.5, -9}, {-8, -6}, {-9.5, -1.5}, {-10.8, 3.5}, {-10, 7.5},
                                        {-6.5, 9.2}, {0, 9.6}});
  static const Pts profile = {{-13, -1}, {-11.5, -6}, {-7, -8}, {0, -8.4}, {8, -8}, {12.5, -5}, {13.8, 0},
                              {12, 5},   {7, 7.2},    {-3, 7.4}, {-10, 6.5}, {-13.3, 3}};
  const Pts& pts = view == 2 ? profile : front;
  const double sx = view == 1 || view == 3 ? 1.08 : 1.0;
  Pts p;
  for (auto [x, y] : pts) p.push_back({bx + x * sx, by + y});
  // the chest ruff: pale fur whose lower edge breaks into points
  auto teeth = [](double v) { return std::abs(std::fmod(v + 30, 3.0) - 1.5); };
  part(c, p, [=](int x, int y) {
    const double X = (x + 0.5 - bx) / sx, Y = y + 0.5 - by;
    switch (view) {
      case 0:
      case 1: {
        const double cx = view == 1 ? -2.5 : 0;
        if (std::abs(X - cx) < 5.2 - 0.35 * (Y + 8) && Y < 1.5 + 1.6 * teeth(X)) return RUFF;
        if (X > 5.5 + 0.25 * Y + 0.8 * std::sin(Y) && Y > -5) return PATCH;
        return FUR;
      }
      case 2:
        if (X < -8 + 1.4 * teeth(Y) && Y < 5) return RUFF;
        if (X > -2 && Y < -2.5 + 1.3 * std::sin(X * 0.7)) return PATCH;
        return FUR;
      default:
        if (X < -3.5 + 0.4 * Y + 0.8 * std::sin(Y * 1.1) && Y < 4.5 && Y > -8 + (view == 3 ? 1 : 0)) return PATCH;
        return FUR;
    }
  });
}

// One dark outline round the whole figure, softened on the edges that face the light.
void finish(Canvas& c) {
  clear_nubs(c);
  outline(c, OUTLINE);
  soften_lit_rim(c, OUTLINE);
}

// The head's shadow across the top of the body, just under the collar.
void neck_shadow(Canvas& c, int x0, int x1, int y) {
  for (int x = x0; x <= x1; ++x) {
    const Rgb p = c.get(x, y);
    if (p == FUR || p == FUR_LIGHT) c.set(x, y, FUR_RIM);
    else if (p == RUFF) c.set(x, y, FUR);
    else if (p == PATCH) c.set(x, y, PATCH_SHADE);
  }
}

void bow(Canvas& c, int x, int y) {
  fill_polygon(c, {{x, y}, {x - 5, y - 3}, {x - 6, y}, {x - 5, y + 3}}, RIBBON);
  fill_polygon(c, {{x, y}, {x + 5, y - 3}, {x + 6, y}, {x + 5, y + 3}}, RIBBON_SHADE);
  c.set(x - 4, y - 1, lighten(RIBBON, 30)), c.set(x - 3, y - 1, lighten(RIBBON, 30));
  c.set(x + 4, y - 1, RIBBON);
  c.set(x, y - 1, RIBBON), c.set(x, y, lighten(RIBBON, 20)), c.set(x, y + 1, RIBBON_SHADE);
  c.set(x - 1, y, OUTLINE), c.set(x + 1, y, OUTLINE);
}

void collar(Canvas& c, int cx, int y, int half) {
  for (int x = cx - half; x <= cx + half; ++x) {
    if (c.get(x, y) == Rgb{} || c.get(x, y) == OUTLINE) continue;
    c.set(x, y, RIBBON);
    if (!(c.get(x, y + 1) == Rgb{})) c.set(x, y + 1, RIBBON_SHADE);
  }
}

// One standing, walking or striking frame. view: 0 front, 1 front three-quarter left, 2 left
// profile, 3 back three-quarter left, 4 back. walk: 0 standing, 1 and 2 the two strides.
Canvas cat_frame(int view, int walk, bool strike) {
  Canvas c(48, 64);
  int bob = walk ? -1 : 0;
  // lean toward where she faces while striking
  const int lean[5][2] = {{0, 2}, {-2, 1}, {-3, 0}, {-2, -1}, {0, -2}};
  int lx = strike ? lean[view][0] : 0, ly = strike ? lean[view][1] : 0;
  int stride1 = walk == 1 ? 1 : walk == 2 ? -1 : 0;
  // seen from the front or the back, her weight sways over the paw that stays down
  const int sway = view == 0 || view == 4 ? -stride1 : 0;

  // the tail behind the body in the front views
  if (view == 0) tail(c, {{29, 51}, {36, 46}, {38.5, 38}, {36, 31}});
  if (view == 1) tail(c, {{31, 51}, {39, 46}, {42, 37}, {40, 30}});
  if (view == 2) tail(c, {{37, 45}, {42.5, 40}, {44, 32}, {41.5, 26}});

  // legs: far ones first
  if (view == 2) {
    int s = 3 * stride1;
    leg(c, 34, 48, 36 + s, GROUND - (s > 0 ? 1 : 0));
    leg(c, 20 + lx, 48, 18 - s + lx, GROUND - (s < 0 ? 1 : 0));
    leg(c, 30, 49, 30 - s, GROUND);
    leg(c, 16 + lx, 49, 14 + s + lx, GROUND);
  } else if (view == 1 || view == 3) {
    leg(c, 31, 50, 32 + stride1, GROUND - (stride1 < 0 ? 3 : 0));
    leg(c, 25 + lx, 51, 25 + lx + stride1, GROUND - (stride1 < 0 ? 3 : 0));
    leg(c, 18 + lx, 50, 16 + lx - stride1, GROUND - (stride1 > 0 ? 3 : 0));
  } else {
    int up_l = stride1 > 0 ? 3 : 0, up_r = stride1 < 0 ? 3 : 0;
    leg(c, 19, 51, 19 - (up_l ? 1 : 0), GROUND - up_l);
    leg(c, 29, 51, 29 + (up_r ? 1 : 0), GROUND - up_r);
  }

  const int body_at[5][2] = {{24, 46}, {25, 46}, {27, 46}, {25, 46}, {24, 46}};
  body(c, view, body_at[view][0] + lx / 2 + sway, body_at[view][1] + bob + ly / 2);

  // the tail in front of the body in the back views
  if (view == 3) tail(c, {{26, 53}, {33, 50.5}, {37, 43}, {35, 36}});
  if (view == 4) tail(c, {{24.0 + sway, 54}, {29.0 + sway, 50}, {31, 42}, {28.5, 36}});

  const int head_at[5][2] = {{24, 24}, {22, 24}, {20, 25}, {23, 24}, {24, 24}};
  int hx = head_at[view][0] + lx + sway, hy = head_at[view][1] + bob + ly;
  head(c, view, hx, hy);

  // face
  switch (view) {
    case 0:
      eye(c, hx - 6, hy + 1, true, false);
      eye(c, hx + 7, hy + 1, false, false);
      nose_mouth(c, hx, hy + 6, strike);
      whiskers(c, hx, hy + 7, true, true);
      blush(c, hx - 10, hy + 7);
      blush(c, hx + 11, hy + 7);
      break;
    case 1:
      eye(c, hx - 8, hy + 1, true, true);
      eye(c, hx + 3, hy + 1, false, false);
      nose_mouth(c, hx - 4, hy + 6, strike);
      whiskers(c, hx - 4, hy + 7, true, false);
      blush(c, hx + 7, hy + 7);
      break;
    case 2:
      eye(c, hx - 7, hy + 1, true, true);
      c.set(hx - 16, hy + 2, NOSE), c.set(hx - 15, hy + 2, NOSE), c.set(hx - 15, hy + 3, NOSE);
      c.set(hx - 14, hy + 6, OUTLINE), c.set(hx - 13, hy + 6, OUTLINE), c.set(hx - 12, hy + 5, OUTLINE);
      draw_line(c, hx - 11, hy + 4, hx - 18, hy + 6, FUR_RIM);
      blush(c, hx - 5, hy + 6);
      break;
    case 3:
      c.set(hx - 15, hy + 3, OUTLINE), c.set(hx - 15, hy + 4, OUTLINE);  // a glimpse of the cheek
      break;
    default:
      break;
  }

  // the ribbon: a collar with a bow in front, its two ends hanging at the back
  int ny = hy + 12;
  neck_shadow(c, hx - 12, hx + 12, ny + 2);
  collar(c, hx, ny, 10);
  if (view == 0) bow(c, hx, ny + 1);
  if (view == 1) bow(c, hx - 4, ny + 1);
  if (view == 2) bow(c, hx - 3, ny + 1);
  if (view >= 3) {
    int bx = view == 4 ? hx : hx + 3;
    fill_polygon(c, {{bx - 1, ny}, {bx - 5, ny + 9}, {bx - 2, ny + 10}, {bx + 1, ny + 1}}, RIBBON);
    fill_polygon(c, {{bx + 1, ny}, {bx + 5, ny + 8}, {bx + 2, ny + 9}, {bx, ny + 1}}, RIBBON_SHADE);
  }

  // the striking paw with its claws and a swish, drawn over the finished body so that its dark
  // line parts it from the fur behind on every side (the body's lit rim would soften it)
  if (strike) {
    finish(c);
    // the swish first: the broad trace of the swing, an arc that runs through the paw, three
    // pixels thick in its middle and tapering to its tips, white at its leading edge and blue
    // behind; where it crosses her body the paw is drawn over it
    struct Swing { double cx, cy, r, from, to; };
    // (kept clear of her face: round the body in front, round the head where the paw is raised)
    const Swing swings[5] = {{24, 36, 19, -0.35, 1.5}, {24, 36, 19, 1.6, 3.4}, {27, 42, 22, 2.4, 3.5},
                             {23, 24, 21, 2.9, 4.5}, {24, 24, 21, 4.9, 6.3}};
    const Swing& sw = swings[view];
    const Rgb trail{70, 120, 200}, edge{150, 210, 245};  // the blue behind shows it over her cream fur
    for (int k = 0; k <= 80; ++k) {
      const double f = k / 80.0, t = sw.from + (sw.to - sw.from) * f;
      const int width = f < 0.12 || f > 0.88 ? 1 : f < 0.3 || f > 0.7 ? 2 : 3;
      for (int w = 0; w < width; ++w) {
        const double r = sw.r + 1 - w;
        const int sx = static_cast<int>(std::lround(sw.cx + r * std::cos(t)));
        const int sy = static_cast<int>(std::lround(sw.cy + r * 0.8 * std::sin(t)));
        if (sx < 1 || sy < 1 || sx > c.width() - 2 || sy > c.height() - 2) continue;
        c.set(sx, sy, w == 0 ? WHITE : w == 1 ? edge : trail);
      }
    }
    const int pw[5][2] = {{34, 44}, {9, 41}, {5, 39}, {10, 16}, {35, 13}};
    int px = pw[view][0], py = pw[view][1];
    const Pts paw = {{px - 4.5, py + 1}, {px - 3.5, py - 3}, {px, py - 4.6}, {px + 3.6, py - 3}, {px + 4.6, py + 1},
                     {px + 2.5, py + 4.4}, {px - 2.5, py + 4.4}};
    part(c, paw, [](int, int) { return FUR; });
    c.fill_rect(px - 1, py + 1, 3, 2, EAR_PINK);
    // a full dark line round the paw, over the fur behind it too, so that it reads at 1x
    const ShapeMask in_paw = curve_mask(paw);
    for (int y = py - 7; y <= py + 7; ++y)
      for (int x = px - 7; x <= px + 7; ++x)
        if (!in_paw(x, y) && (in_paw(x - 1, y) || in_paw(x + 1, y) || in_paw(x, y - 1) || in_paw(x, y + 1)))
          c.set(x, y, OUTLINE);
    for (int k = -1; k <= 1; ++k) {  // the claws, pale tips on the dark line
      c.set(px + 3 * k, py - 5, WHITE);
      c.set(px + 3 * k, py - 6, OUTLINE);
    }
    return c;
  }
  finish(c);
  return c;
}

// Curled up asleep, facing the viewer's left; `breath` lifts the back by a pixel.
Canvas asleep(int breath) {
  Canvas c(48, 64);
  const double by = 51 - breath;
  part(c, {{10, by + 2}, {14, by - 6}, {24, by - 8.5 - breath}, {34, by - 7.5 - breath}, {41.5, by - 2}, {42, by + 4},
           {36, by + 7.5}, {20, by + 8}, {11, by + 7}},
       [=](int x, int y) {
         const double X = x + 0.5 - 30, Y = y + 0.5 - (by - 4);
         return X * X / 80 + Y * Y / 22 < 1 + 0.2 * std::sin(X) ? PATCH : FUR;
       });
  tail(c, {{40, 56}, {30, 59}, {18, 58.5}, {11, 55.5}});
  const double hx = 14, hy = 48;
  head(c, 0, hx, hy, 0.74);
  for (int k : {-5, 5}) {
    c.set(int(hx) + k - 2, int(hy) + 1, OUTLINE);
    c.set(int(hx) + k - 1, int(hy) + 2, OUTLINE), c.set(int(hx) + k, int(hy) + 2, OUTLINE);
    c.set(int(hx) + k + 1, int(hy) + 2, OUTLINE);
    c.set(int(hx) + k + 2, int(hy) + 1, OUTLINE);
  }
  c.set(int(hx), int(hy) + 4, NOSE), c.set(int(hx) - 1, int(hy) + 4, NOSE);
  collar(c, int(hx) + 1, int(hy) + 10, 6);
  finish(c);
  return c;
}

// Front view, sitting, for the special poses: paws up (level-up and falling) or at the mouth.
enum class Special { LevelUp, FallA, FallB, Eating };

Canvas special(Special kind) {
  Canvas c(48, 64);
  bool falling = kind == Special::FallA || kind == Special::FallB;
  int lift = kind == Special::LevelUp ? -3 : 0;
  tail(c, {{29, 53 + lift}, {37, 48 + lift}, {40.5, 39 + lift}, {37.5, 32 + lift}});
  if (falling) {
    int s = kind == Special::FallA ? 1 : -1;
    leg(c, 19, 51, 14 - s, GROUND - 2);
    leg(c, 29, 51, 34 - s, GROUND - 3);
  } else {
    leg(c, 19, 51 + lift, 19, GROUND + lift);
    leg(c, 29, 51 + lift, 29, GROUND + lift);
  }
  body(c, 0, 24, 46 + lift);
  int hx = 24, hy = 24 + lift;
  head(c, 0, hx, hy);
  collar(c, hx, hy + 12, 10);
  bow(c, hx, hy + 13);
  auto raised_arm = [&](double x0, double y0, double x1, double y1) {
    tapered(c, {{x0, y0}, {x1, y1}}, 2.8, 2.4, [](double) { return FUR; });
    part(c, {{x1 - 3, y1 + 1}, {x1 - 2.5, y1 - 2.5}, {x1, y1 - 3.6}, {x1 + 2.5, y1 - 2.5}, {x1 + 3, y1 + 1},
             {x1, y1 + 2.6}},
         [](int, int) { return FUR; }, 1, false);
  };
  switch (kind) {
    case Special::LevelUp:
      happy_eye(c, hx - 6, hy + 1);
      happy_eye(c, hx + 7, hy + 1);
      nose_mouth(c, hx, hy + 6, true);
      blush(c, hx - 10, hy + 7);
      blush(c, hx + 11, hy + 7);
      raised_arm(14, 38 + lift, 7, 21 + lift);
      raised_arm(34, 38 + lift, 41, 21 + lift);
      star(c, 5, 8, 5, 2, 4, Rgb{255, 230, 90});
      star(c, 42, 6, 4, 1.5, 4, Rgb{255, 230, 90});
      star(c, 44, 36, 3, 1, 4, Rgb{255, 250, 200});
      break;
    case Special::FallA:
    case Special::FallB: {
      int s = kind == Special::FallA ? 0 : 3;
      for (int k : {-6, 7}) {  // eyes wide with fright: whites with a small pupil
        part(c, {{hx + k - 3.5, hy + 1}, {hx + k, hy - 3}, {hx + k + 3.5, hy + 1}, {hx + k, hy + 5}},
             [](int, int) { return WHITE; }, 1, false);
        c.set(hx + k, hy + 1, EYE_DARK), c.set(hx + k, hy + 2, EYE_DARK);
      }
      c.fill_rect(hx - 1, hy + 7, 3, 4, OUTLINE);
      c.set(hx, hy + 8, Rgb{220, 90, 110}), c.set(hx, hy + 9, Rgb{220, 90, 110});
      raised_arm(14, 38, 7, 17 + s);
      raised_arm(34, 38, 41, 20 - s);
      fill_ellipse(c, hx + 16, hy - 4, 1, 2, Rgb{150, 200, 250});  // a drop of fright
      break;
    }
    case Special::Eating: {
      happy_eye(c, hx - 6, hy + 1);
      happy_eye(c, hx + 7, hy + 1);
      blush(c, hx - 10, hy + 6);
      blush(c, hx + 11, hy + 6);
      // a small fish held at the mouth in both forepaws, its tail to the right
      const Rgb fish{120, 170, 230};
      raised_arm(17, 42, hx - 7, hy + 15);
      raised_arm(31, 42, hx + 5, hy + 15);
      part(c, {{hx - 9.5, hy + 11}, {hx - 6, hy + 8.4}, {hx + 1, hy + 8.2}, {hx + 6, hy + 10.5}, {hx + 11.5, hy + 7},
               {hx + 11.5, hy + 7}, {hx + 10.2, hy + 11}, {hx + 11.5, hy + 15}, {hx + 11.5, hy + 15}, {hx + 6, hy + 11.5},
               {hx + 1, hy + 13.6}, {hx - 6, hy + 13.4}},
           [=](int, int y) { return y > hy + 11 ? lighten(fish, 40) : fish; }, 1);
      c.set(hx - 6, hy + 10, OUTLINE);
      c.set(hx - 3, hy + 10, shadow_tone(fish, 30)), c.set(hx - 3, hy + 11, shadow_tone(fish, 30));
      break;
    }
  }
  finish(c);
  return c;
}

// The contact shadow under the cat's feet, behind her (it fills only the colour key).
void grounded(Canvas& f) { floor_shadow(f, 24, GROUND + 1, 14, 3); }

}  // namespace

Canvas make_ptns01() {
  Canvas s(384, 320);
  // facing column -> (view, mirrored)
  const int view_of[8] = {0, 1, 2, 3, 4, 3, 2, 1};
  const int walk_of_row[3] = {0, 1, 2};
  for (int col = 0; col < 8; ++col) {
    bool mirrored = col >= 5;
    for (int row = 0; row < 4; ++row) {
      Canvas f = row < 3 ? cat_frame(view_of[col], walk_of_row[row], false)
                         : cat_frame(view_of[col], 0, true);
      grounded(f);
      s.paste(mirrored ? mirror(f) : f, 48 * col, 64 * row);
    }
  }
  // every pose that stands or lies on the floor casts the solid oval the other figures do; the
  // falling ones sink into a pit and cast none
  auto on_floor = [](Canvas f) { return grounded(f), f; };
  s.paste(on_floor(asleep(0)), 0, 256);
  s.paste(on_floor(asleep(1)), 48, 256);
  s.paste(on_floor(special(Special::LevelUp)), 192, 256);
  s.paste(special(Special::FallA), 240, 256);
  s.paste(special(Special::FallB), 288, 256);
  s.paste(on_floor(special(Special::Eating)), 336, 256);
  return s;
}

}  // namespace pack::tiles
