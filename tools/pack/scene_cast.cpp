// The cast of the story drawn large: つふぃる, ひなちゃん, her mother, とろろ, からあげ and らすぼす.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "pack/scene_kit.h"

namespace pack::scene {
namespace {

struct Unit {
  double u;
  int operator()(double v) const { return static_cast<int>(std::lround(v * u)); }
};

// A smooth tail: a cubic curve from p0 to p3, thick at the root and thinner at the tip, whose
// last quarter is `tip` coloured.
void tail(Canvas& c, std::array<std::pair<double, double>, 4> p, double r0, double r1, Rgb body, Rgb tip,
          int ow) {
  constexpr int n = 24;
  std::vector<std::array<double, 3>> pts;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, a = 1 - t;
    const double x = a * a * a * p[0].first + 3 * a * a * t * p[1].first + 3 * a * t * t * p[2].first +
                     t * t * t * p[3].first;
    const double y = a * a * a * p[0].second + 3 * a * a * t * p[1].second + 3 * a * t * t * p[2].second +
                     t * t * t * p[3].second;
    pts.push_back({x, y, r0 + (r1 - r0) * t});
  }
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
  for (auto& q : pts) {
    x0 = std::min(x0, static_cast<int>(q[0] - r0) - 1);
    y0 = std::min(y0, static_cast<int>(q[1] - r0) - 1);
    x1 = std::max(x1, static_cast<int>(q[0] + r0) + 1);
    y1 = std::max(y1, static_cast<int>(q[1] + r0) + 1);
  }
  // Which point of the curve a pixel belongs to decides its colour.
  auto nearest = [&](int x, int y) {
    int best = -1;
    double best_d = 1e18;
    for (int i = 0; i < static_cast<int>(pts.size()); ++i) {
      double dx = x - pts[i][0], dy = y - pts[i][1], d = dx * dx + dy * dy;
      if (d <= pts[i][2] * pts[i][2] && d < best_d) best_d = d, best = i;
    }
    return best;
  };
  fill_shape(
      c, x0, y0, x1, y1, [&](int x, int y) { return nearest(x, y) >= 0; },
      [&](int x, int y) { return nearest(x, y) > n * 3 / 4 ? tip : body; }, ow);
}

// A curved stroke along part of an ellipse, thin at its ends and full in the middle, as a pen
// line swells under pressure.
void arc(Canvas& c, int cx, int cy, int rx, int ry, double a0, double a1, int width, Rgb col) {
  Points pts;
  for (int i = 0; i <= 6; ++i) {
    const double t = a0 + (a1 - a0) * i / 6;
    pts.push_back({cx + rx * std::cos(t) + 0.5, cy + ry * std::sin(t) + 0.5});
  }
  stroke(c, pts, std::max(1.0, width * 0.55), width * 1.3, col);
}

// One eye of the cast: big, round, with a highlight.
void eye(Canvas& c, int x, int y, int rx, int ry, Face face, Rgb iris, bool left, bool lash = true) {
  const double pi = 3.14159265;
  const int lw = std::max(2, rx / 3);
  switch (face) {
    case Face::Closed:
    case Face::Sleep:
      arc(c, x, y - ry / 3, rx, ry * 2 / 3, 0.15 * pi, 0.85 * pi, lw, kLine);
      return;
    case Face::Happy:
      arc(c, x, y + ry / 3, rx, ry * 2 / 3, 1.15 * pi, 1.85 * pi, lw, kLine);
      return;
    case Face::Wink:
      if (!left) {
        arc(c, x, y + ry / 3, rx, ry * 2 / 3, 1.15 * pi, 1.85 * pi, lw, kLine);
        return;
      }
      break;
    case Face::Dizzy: {
      for (int i = 0; i < 60; ++i) {
        double t = i * 0.22, r = rx * (0.15 + i / 70.0);
        c.fill_rect(x + static_cast<int>(r * std::cos(t)), y + static_cast<int>(r * std::sin(t) * ry / rx),
                    std::max(2, lw - 1), std::max(2, lw - 1), kLine);
      }
      return;
    }
    default:
      break;
  }
  int erx = rx, ery = ry;
  if (face == Face::Surprised) {
    erx = rx * 3 / 4;
    ery = ry * 3 / 4;
  }
  if (erx < 5) {  // too small for a drawn eye: a round one with a glint
    blob(c, x, y, erx + 1, ery + 1, kWhite, 2, false);
    fill_ellipse(c, x, y + ery / 6, erx * 4 / 5, ery * 5 / 6, iris);
    fill_ellipse(c, x, y + ery / 6, erx * 2 / 5, ery / 2, kInk);
    fill_ellipse(c, x - erx / 3, y - ery / 3, std::max(1, erx / 3), std::max(1, ery / 4), kWhite);
  } else {
    // A drawn eye: the white a little pointed toward the outer corner and shaded below, the
    // iris dark under the lid and glowing at its foot, a heavy upper lid that flicks out into a
    // lash, and two glints toward the light.
    const double ex = erx + 1, ey = ery + 1, o = left ? -1 : 1;
    contour(c,
            {{x, y - ey}, {x + o * ex * 0.9, y - ey * 0.72}, {x + o * ex * 1.04, y + ey * 0.05}, {x + o * ex * 0.78, y + ey * 0.8},
             {x, y + ey}, {x - o * ex * 0.8, y + ey * 0.78}, {x - o * ex * 0.98, y}, {x - o * ex * 0.78, y - ey * 0.78}},
            kWhite, std::max(1, lw / 2), kLine, true);
    const double ix = x + o * erx * 0.06, iy = y + ery * 0.14, irx = erx * 0.8, iry = ery * 0.84;
    const Rgb deep = shadow_tone(iris, 40), glow = light_tone(iris, 38);
    contour(c,
            {{ix, iy - iry}, {ix + irx * 0.8, iy - iry * 0.7}, {ix + irx, iy + iry * 0.1}, {ix + irx * 0.7, iy + iry * 0.78},
             {ix, iy + iry}, {ix - irx * 0.72, iy + iry * 0.76}, {ix - irx, iy + iry * 0.05}, {ix - irx * 0.78, iy - iry * 0.72}},
            [=](int, int py) {
              const double t = (py - (iy - iry)) / (2 * iry);
              return t < 0.34 ? deep : t > 0.72 ? glow : iris;
            },
            0, kLine, false);
    contour(c,
            {{ix, iy - iry * 0.52}, {ix + irx * 0.42, iy - iry * 0.1}, {ix + irx * 0.36, iy + iry * 0.4}, {ix, iy + iry * 0.56},
             {ix - irx * 0.4, iy + iry * 0.36}, {ix - irx * 0.42, iy - iry * 0.12}},
            kInk, 0, kLine, false);
    // the upper lid, heaviest at the outer corner, ending in a small lash where the face has one
    Points lid = {{x - o * ex * 0.95, y - ey * 0.45}, {x - o * ex * 0.5, y - ey * 1.02}, {x + o * ex * 0.3, y - ey * 1.05},
                  {x + o * ex * 0.92, y - ey * 0.66}};
    if (lash && face != Face::Sad) lid.push_back({x + o * ex * 1.22, y - ey * 0.86});
    stroke(c, lid, std::max(1.0, lw * 0.5), std::max(2.0, lw * (lash ? 1.5 : 1.1)), kLine);
    contour(c,
            {{ix - irx * 0.74, iy - iry * 0.74}, {ix + irx * 0.02, iy - iry * 0.7}, {ix - irx * 0.04, iy - iry * 0.1},
             {ix - irx * 0.66, iy - iry * 0.06}},
            kWhite, 0, kLine, false);
    fill_circle(c, static_cast<int>(ix + irx * 0.42), static_cast<int>(iy + iry * 0.42), std::max(1, erx / 7), kWhite);
  }
  if (face == Face::Sad) {
    // a worried brow, raised toward the middle of the face
    const double o = left ? -1 : 1;
    stroke(c, {{x + o * erx * 1.1, y - ery - lw * 0.8}, {x, y - ery - lw * 1.6}, {x - o * erx * 0.9, y - ery - lw * 3.2}},
           std::max(1.0, lw * 0.5), lw * 1.2, kLine);
    // A tear under the outer corner.
    int tx = left ? x - erx : x + erx;
    fill_ellipse(c, tx, y + ery + lw * 2, lw, lw + 2, Rgb{140, 200, 250});
  }
}

// Blushed cheeks: a soft oval tinted into the skin below, stronger at its heart.
void blush(Canvas& c, int x, int y, int r) {
  const Rgb pink{246, 140, 156};
  for (int j = -r / 2 - 1; j <= r / 2 + 1; ++j)
    for (int i = -r - 1; i <= r + 1; ++i) {
      const double d = (i * i) / double(r * r) + (j * j * 4) / double(r * r);
      if (d > 1.0) continue;
      const Rgb p = c.get(x + i, y + j);
      if (p == Rgb{}) continue;
      c.set(x + i, y + j, mix(p, pink, d < 0.4 ? 170 : 100));
    }
}

// Points given in the figure's own units around (ox, oy), turned to face the other way when
// `m` is -1.
Points at(double ox, double oy, Unit u, int m, std::initializer_list<std::pair<double, double>> pts) {
  Points out;
  for (auto [x, y] : pts) out.push_back({ox + m * x * u.u, oy + y * u.u});
  return out;
}

// The same points mirrored about the figure's centre line and run back, so that a left half
// drawn by hand closes into a whole outline (slightly uneven where the half itself is).
Points both_sides(double ox, double oy, Unit u, std::initializer_list<std::pair<double, double>> half) {
  Points out;
  std::vector<std::pair<double, double>> h(half);
  for (auto [x, y] : h) out.push_back({ox + x * u.u, oy + y * u.u});
  for (auto it = h.rbegin(); it != h.rend(); ++it)
    if (it->first != 0) out.push_back({ox - it->first * u.u * 0.97, oy + it->second * u.u * 1.01});
  return out;
}

void cat_head(Canvas& c, int hx, int hy, Unit u, Face face, bool mirror) {
  const int m = mirror ? -1 : 1;
  const int ow = std::max(2, u(2.2));
  // One silhouette for the head and both ears: a flat crown, ears set wide, full cheeks that
  // break into tufts of fur below the eyes, a soft jaw.
  Points head = at(hx, hy, u, m,
                   {{0, -26},   {9, -25.5},  {19, -30},   {27, -39},  {27, -39},  {30.5, -26}, {33, -14},
                    {35.5, -2}, {40, 6},     {35, 8.5},   {38.5, 13}, {32, 15},   {27, 21},    {15, 26},
                    {0, 27.5},  {-15, 26},   {-27, 21.5}, {-32, 16},  {-39, 14},  {-35, 9},    {-40.5, 5},
                    {-36, -2},  {-33.5, -14},{-30.5, -26},{-27, -39}, {-27, -39}, {-18.5, -30},{-9, -25.5}});
  const Rgb muzzle = lighten(kFur, 40);
  contour(
      c, head,
      [=](int x, int y) {
        const double X = m * (x - hx) / u.u, Y = (y - hy) / u.u;
        // the orange patch over one ear and the brow, its edge wandering down to the cheek
        if (X < -3 - (Y + 27) * 0.95 + 2.5 * std::sin(Y * 0.35)) return kPatch;
        const double mx = X / 14.0, my = (Y - 11) / 9.0;
        if (mx * mx + my * my < 1 + 0.12 * std::sin(X * 0.6)) return muzzle;
        return kFur;
      },
      ow);
  // Inner ears, pink, lit toward the centre.
  for (int side : {-1, 1}) {
    Points in = at(hx, hy, u, m * side, {{25, -34}, {25, -34}, {28, -19}, {21, -20}, {13, -24}});
    contour(c, in, Rgb{246, 170, 180}, 0, kLine, true);
  }
  eye(c, hx - u(14), hy + u(1), u(7.5), u(9), face, kEye, true);
  eye(c, hx + u(14), hy + u(1), u(7.5), u(9), face, kEye, false);
  blush(c, hx - u(24), hy + u(11), u(5));
  blush(c, hx + u(24), hy + u(11), u(5));
  // Nose and mouth: a soft rounded nose, a mouth drawn as one swelling stroke.
  contour(c, at(hx, hy, u, 1, {{-3.8, 6.8}, {0, 6.2}, {3.8, 6.8}, {0.4, 10.5}, {-0.4, 10.5}}), kNose, 1, kLine, false);
  const double lw = std::max(1.0, u.u * 1.4);
  if (face == Face::Surprised || face == Face::Sad) {
    contour(c, at(hx, hy, u, 1, {{-2.6, 13}, {0, 12.4}, {2.8, 13.4}, {3, 17}, {0, 19.5}, {-2.8, 17.5}}),
            Rgb{200, 80, 100}, std::max(1, u(1.2)), kLine, false);
  } else {
    stroke(c, at(hx, hy, u, 1, {{0, 10.5}, {-1.2, 13.6}, {-4, 14.4}, {-6.6, 12.2}}), lw * 0.6, lw * 1.2, kLine);
    stroke(c, at(hx, hy, u, 1, {{0, 10.5}, {1.2, 13.6}, {4, 14.4}, {6.6, 12.2}}), lw * 0.6, lw * 1.2, kLine);
  }
  // Whiskers, each a slight curve that thins toward its tip.
  for (int k = -1; k <= 1; ++k)
    for (int side : {-1, 1}) {
      const double y0 = 9 + k * 3, y1 = 6 + k * 6.5;
      stroke(c, at(hx, hy, u, side, {{22, y0}, {31, (y0 + y1) / 2 - 1}, {41, y1}}), 1, std::max(1.0, u.u * 1.1),
             kLine);
    }
}

void ribbon(Canvas& c, int x, int y, Unit u) {
  const int ow = std::max(2, u(1.8));
  const Rgb deep = shadow_tone(kRibbon, 22);
  // Two tails with notched ends, hanging a little apart, then two loops pinched at the knot,
  // each with the fold line where the ribbon turns.
  for (int side : {-1, 1}) {
    contour(c, at(x, y, u, side, {{0.5, 2}, {4, 2.5}, {9.5, 15}, {6.5, 13}, {4.5, 16.5}, {0.5, 5}}), deep, ow);
    contour(c, at(x, y, u, side, {{0, -1.5}, {7, -7}, {13.5, -8.5}, {16, -3}, {15, 4.5}, {11, 8}, {5, 5}, {0, 2}}),
            kRibbon, ow);
    stroke(c, at(x, y, u, side, {{4.5, -2}, {9, -3}, {12, 1}}), 1, std::max(1.0, u.u * 1.6), deep);
  }
  contour(c, at(x, y, u, 1, {{-3.6, -3.8}, {0, -4.6}, {3.8, -3.6}, {4.4, 1.5}, {2, 4.4}, {-2.5, 4.2}, {-4.4, 0.5}}),
          kRibbon, ow);
}

}  // namespace

void draw_cat(Canvas& c, int cx, int base, int s, CatPose pose, Face face, bool mirror) {
  Unit u{s / 100.0};
  const int m = mirror ? -1 : 1;
  const int ow = std::max(2, u(2.2));
  if (pose == CatPose::Curl || pose == CatPose::Lie) {
    // Lying: a long loaf of a body along the ground, the head at the front end, the tail curled
    // round behind the rump.
    limb(c, at(cx, base, u, m, {{48, -10}, {60, -7}, {68, -14}, {67, -26}, {61, -31}}), u.u * 6.5, u.u * 4.5,
         [](double t) { return t > 0.72 ? kFur : kPatch; }, ow);
    contour(
        c,
        at(cx, base, u, m,
           {{-32, -30}, {-14, -37.5}, {8, -38}, {30, -36.5}, {45, -32}, {54, -20}, {51, -6}, {40, -0.5}, {10, 0.5},
            {-18, -0.5}, {-33, -8}, {-36, -18}}),
        [=](int x, int y) {
          const double X = m * (x - cx) / u.u, Y = (base - y) / u.u;
          if (X > -6 && Y > 25 + 0.08 * X + 2.2 * std::sin(X * 0.28)) return kPatch;
          if (X > 28 && Y > 14 + 1.5 * std::sin(Y * 0.5) && (X - 40) * (X - 40) + (Y - 20) * (Y - 20) < 150) return kPatch;
          return kFur;
        },
        ow);
    // the hind leg folded against the rump
    stroke(c, at(cx, base, u, m, {{28, -4}, {30, -16}, {38, -24}, {47, -22}}), 1, std::max(1.5, u.u * 1.6),
           shadow_tone(kFur, 30));
    for (double px : {-30.0, -12.0})
      contour(c, at(cx, base, u, m, {{px - 9, -2}, {px - 8, -8}, {px + 2, -9}, {px + 8, -5.5}, {px + 7.5, -0.5}, {px, 0.5}}),
              kFur, ow);
    int hy = base - u(30);
    cat_head(c, cx - m * u(36), hy, u, face, mirror);
    ribbon(c, cx - m * u(10), base - u(22), Unit{u.u * 0.8});
    return;
  }
  if (pose == CatPose::Walk) {
    // Walking, seen from the side: the loaf of a body carried on four legs in mid-stride (the
    // far pair in shade, drawn first), the tail raised and curling at its tip, the head at the
    // front turned to the viewer.
    constexpr double LIFT = 17;
    auto leg = [&](double hip_x, double foot_x, bool far) {
      const Rgb fur = far ? shadow_tone(kFur, 18) : kFur;
      limb(c, at(cx, base, u, m, {{hip_x, -LIFT - 10}, {(hip_x + foot_x) / 2, -LIFT / 2}, {foot_x, -3}}), u.u * 5.2,
           u.u * 4.2, fur, ow);
      contour(c, at(cx, base, u, m, {{foot_x - 5.5, -0.5}, {foot_x - 5, -5}, {foot_x + 1, -6.5}, {foot_x + 6, -3}, {foot_x + 5, 0.5}}),
              fur, ow);
    };
    leg(-16, -25, true);
    leg(34, 42, true);
    limb(c, at(cx, base, u, m, {{42, -LIFT - 24}, {56, -LIFT - 34}, {60, -LIFT - 52}, {52, -LIFT - 62}}), u.u * 5.5,
         u.u * 4.2, [](double t) { return t > 0.75 ? kFur : kPatch; }, ow);
    contour(
        c,
        at(cx, base, u, m,
           {{-30, -LIFT - 26}, {-12, -LIFT - 33}, {8, -LIFT - 33.5}, {30, -LIFT - 32}, {44, -LIFT - 27}, {50, -LIFT - 16},
            {46, -LIFT - 5}, {34, -LIFT + 1}, {8, -LIFT + 2}, {-18, -LIFT + 1}, {-30, -LIFT - 5}, {-34, -LIFT - 15}}),
        [=](int x, int y) {
          const double X = m * (x - cx) / u.u, Y = (base - y) / u.u - LIFT;
          if (X > -4 && Y > 22 + 0.08 * X + 2.2 * std::sin(X * 0.28)) return kPatch;
          if (X > 26 && (X - 38) * (X - 38) + (Y - 16) * (Y - 16) < 130) return kPatch;
          return kFur;
        },
        ow);
    leg(-24, -11, false);
    leg(26, 19, false);
    cat_head(c, cx - m * u(34), base - u(LIFT + 40), u, face, mirror);
    ribbon(c, cx - m * u(20), base - u(LIFT + 22), Unit{u.u * 0.8});
    return;
  }
  const int hy = base - u(64);
  // Tail behind the body, sweeping out and curling back up toward the shoulder.
  tail(c, {{{cx + m * u(16), base - u(10)}, {cx + m * u(50), base - u(8)}, {cx + m * u(50), base - u(40)},
            {cx + m * u(30), base - u(50)}}},
       u(6.5), u(4.2), kPatch, kFur, ow);
  // A seated body narrow at the neck, full in the haunches; the chest fluff lighter, the back
  // marked with orange.
  Points body = at(cx, base, u, m,
                   {{0, -44}, {14, -43}, {21, -37}, {25, -26}, {29.5, -14}, {28, -5}, {22, -0.5}, {0, 0.5},
                    {-21, -0.5}, {-27, -5}, {-28.5, -15}, {-24, -27}, {-19.5, -38}, {-13, -43.5}});
  contour(
      c, body,
      [=](int x, int y) {
        const double X = m * (x - cx) / u.u, Y = (base - y) / u.u;
        if (X > 9 + 0.35 * (Y - 20) + 2 * std::sin(Y * 0.4) && Y > 12) return kPatch;
        const double fx = X / 13.0, fy = (Y - 20) / 15.0;
        if (fx * fx + fy * fy < 1 + 0.15 * std::sin(X * 0.9 + Y * 0.3)) return lighten(kFur, 40);
        return kFur;
      },
      ow);
  // The chest fluff breaks its edge in a few soft points.
  stroke(c, at(cx, base, u, m, {{-7, -32}, {-4, -28}, {-1, -31}, {2, -27}, {6, -31}}), 1, std::max(1.0, u.u),
         shadow_tone(kFur, 22));
  auto paw = [&](double px) {
    contour(c, at(cx, base, u, 1, {{px - 9, -2}, {px - 8.5, -8}, {px - 3, -11}, {px + 4, -10.5}, {px + 9, -5}, {px + 8, -0.5},
                                   {px, 0.5}}),
            kFur, ow);
    for (double t : {-3.0, 2.0}) stroke(c, at(cx, base, u, 1, {{px + t, -1}, {px + t + 0.5, -4}}), 1, 1, shadow_tone(kFur, 40));
  };
  if (pose == CatPose::Raise) {
    // the raised paws are drawn after the head, beside the cheeks
  } else if (pose == CatPose::Walk) {
    paw(-m * 11);
    limb(c, at(cx, base, u, m, {{8, -30}, {15, -37}, {22, -42}}), u.u * 6.5, u.u * 5.5, kFur, ow);
  } else {
    paw(-11);
    paw(11);
  }
  cat_head(c, cx, hy, u, face, mirror);
  ribbon(c, cx, hy + u(30), u);
  if (pose == CatPose::Raise)
    for (int side : {-1, 1}) {
      limb(c, at(cx, base, u, side, {{20, -36}, {34, -46}, {42, -60}}), u.u * 7.5, u.u * 6.5, kFur, ow);
      for (double t : {-2.5, 2.0})
        stroke(c, at(cx, base, u, side, {{42 + t, -66}, {42 + t * 1.2, -63}}), 1, 1, shadow_tone(kFur, 40));
    }
}

namespace {

// A girl's or woman's head: the hair mass behind, an egg-shaped face, bangs that fall in clumps
// of uneven width and length, a few loose strands, and a broken band of sheen that follows the
// curve of the crown on the lit side.
struct HeadStyle {
  Rgb skin, hair;
  double width;  // half the face's width in units
  int bang_points;
  double hair_below;  // how far the hair behind falls below the eyes, in face widths
  bool sprout;        // a lock springing up from the crown (not under a bun)
};

// Points along an ellipse around (cx, cy) from angle a0 to a1 (radians, y down).
Points ellipse_run(double cx, double cy, double rx, double ry, double a0, double a1, int n = 6) {
  Points pts;
  for (int i = 0; i <= n; ++i) {
    const double t = a0 + (a1 - a0) * i / n;
    pts.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
  return pts;
}

void person_head(Canvas& c, int hx, int hy, Unit u, int ow, const HeadStyle& st) {
  const double w = st.width, pi = 3.14159265;
  contour(c,
          both_sides(hx, hy, u,
                     {{0, -w * 1.22}, {-w * 0.62, -w * 1.12}, {-w * 1.08, -w * 0.7}, {-w * 1.28, -w * 0.05},
                      {-w * 1.2, w * st.hair_below * 0.66}, {-w * 1.08, w * st.hair_below}, {-w * 1.0, w * st.hair_below * 0.8},
                      {-w * 0.9, w * st.hair_below * 0.92}, {-w * 0.82, w * st.hair_below * 0.56}}),
          st.hair, ow);
  // Strands of shade through the hair falling behind, each side its own.
  for (int side : {-1, 1}) {
    const double b = w * st.hair_below;
    stroke(c, at(hx, hy, u, side, {{w * 1.06, -w * 0.5}, {w * 1.16, b * 0.2}, {w * 1.04, b * 0.8}}), 1,
           std::max(1.2, u.u * w * 0.06), shadow_tone(st.hair, 28));
    if (side < 0)
      stroke(c, at(hx, hy, u, side, {{w * 1.14, -w * 0.36}, {w * 1.2, b * 0.1}}), 1, std::max(1.2, u.u * w * 0.08),
             light_tone(st.hair, 30));
  }
  // The face: fuller at the cheeks, the chin a little to one side of the centre line.
  contour(c,
          both_sides(hx, hy, u,
                     {{0, -w * 0.9}, {-w * 0.72, -w * 0.72}, {-w * 1.0, -w * 0.1}, {-w * 0.98, w * 0.4},
                      {-w * 0.8, w * 0.78}, {-w * 0.4, w * 1.06}, {0, w * 1.12}}),
          st.skin, std::max(1, ow - 1));
  // Bangs: clumps of their own width and length; the long ones curl slightly toward the cheek
  // on their side, as a brush would lay them.
  static constexpr double kLock[][2] = {{0.0, 0.3},  {0.1, 0.56}, {0.19, 0.4},  {0.33, 0.72}, {0.47, 0.36},
                                        {0.55, 0.5}, {0.69, 0.66}, {0.83, 0.32}, {0.92, 0.54}, {1.0, 0.38}};
  const int locks = std::min<int>(std::size(kLock), 2 * st.bang_points + 2);
  Points bangs;
  bangs.push_back({hx - w * 1.1 * u.u, hy + w * 0.15 * u.u});
  std::vector<std::pair<double, double>> tips;
  for (int k = 0; k < locks; ++k) {
    const double t = kLock[k][0] / kLock[locks - 1][0];
    const double x = -w * 1.02 + t * w * 2.04, lean = (x < 0 ? -1 : 1) * kLock[k][1] * w * 0.12;
    const double y = -w * kLock[k][1] + 0.3 * w * std::pow(std::abs(x) / w, 2.0);
    bangs.push_back({hx + (x + lean) * u.u, hy + y * u.u});
    if (kLock[k][1] > 0.5) tips.push_back({x + lean, y});
  }
  bangs.push_back({hx + w * 1.1 * u.u, hy + w * 0.15 * u.u});
  bangs.push_back({hx + w * 0.9 * u.u, hy - w * 0.95 * u.u});
  bangs.push_back({hx, hy - w * 1.18 * u.u});
  bangs.push_back({hx - w * 0.9 * u.u, hy - w * 0.95 * u.u});
  contour(c, bangs, st.hair, std::max(1, ow - 1), kLine, false);
  // A parting line of shade runs from the crown into each long clump.
  const Rgb deep = shadow_tone(st.hair, 30), shine = light_tone(st.hair, 45);
  for (auto [tx, ty] : tips)
    stroke(c, at(hx, hy, u, 1, {{tx * 0.45, -w * 0.92}, {tx * 0.8, (ty - w * 0.9) / 2}, {tx * 0.96, ty - w * 0.12}}), 1,
           std::max(1.2, u.u * w * 0.07), deep);
  // Loose strands: one springing up from the crown, one falling by each cheek.
  if (st.sprout)
    limb(c, at(hx, hy, u, 1, {{w * 0.08, -w * 1.14}, {w * 0.22, -w * 1.42}, {w * 0.46, -w * 1.5}, {w * 0.56, -w * 1.38}}),
         u.u * w * 0.09, u.u * w * 0.03, st.hair, std::max(1, ow - 1));
  for (int side : {-1, 1})
    stroke(c, at(hx, hy, u, side, {{w * 0.98, w * 0.05}, {w * 1.04, w * 0.4}, {w * 0.96, w * 0.68}}), 1,
           std::max(1.2, u.u * w * 0.06), st.hair);
  // The sheen follows the round of the head: a ring broken into pieces, widest on the lit side.
  const double sx = hx - w * 0.06 * u.u, sy = hy - w * 0.12 * u.u, rx = w * 0.88 * u.u, ry = w * 0.74 * u.u;
  const double pieces[][3] = {{1.04, 1.23, 0.19}, {1.27, 1.43, 0.15}, {1.48, 1.58, 0.1}};
  for (auto& p : pieces)
    stroke(c, ellipse_run(sx, sy, rx, ry, p[0] * pi, p[1] * pi, 4), 1, std::max(1.5, u.u * w * p[2]), shine);
}

// Brows, a hint of nose, a mouth and its shade, each shaped by the face's mood. (x, y) is the
// point between the eyes; `e` the eye's half width, `g` the gap from the centre to each eye.
void person_face(Canvas& c, double x, double y, double e, double g, Face face, Rgb skin, Rgb hair) {
  const Rgb brow = shadow_tone(hair, 25), inside{150, 40, 60}, tongue{240, 130, 140};
  const double lw = std::max(1.0, e * 0.32);
  for (int side : {-1, 1}) {
    const double bx = x + side * g;
    if (face == Face::Sad) continue;  // the eye draws its own worried brow
    const double lift = face == Face::Surprised ? e * 0.55 : face == Face::Happy ? e * 0.25 : 0;
    const double by = y - e * 1.75 - lift;
    stroke(c, {{bx - side * e * 0.9, by + e * 0.28}, {bx - side * e * 0.1, by - e * 0.12}, {bx + side * e * 0.95, by + e * 0.16}},
           std::max(1.0, lw * 0.6), lw * 1.5, brow);
  }
  // The nose: a short stroke of rose shade under its lit side.
  const Rgb nose = mix(shadow_tone(skin, 18), Rgb{220, 120, 120}, 90);
  stroke(c, {{x + e * 0.15, y + e * 1.05}, {x + e * 0.4, y + e * 1.45}, {x + e * 0.05, y + e * 1.6}}, 1, std::max(1.0, lw * 0.9), nose);
  const double my = y + e * 2.3;
  switch (face) {
    case Face::Happy:  // a laughing open mouth with a tongue
      contour(c, {{x - e * 0.95, my - e * 0.1}, {x, my + e * 0.06}, {x + e * 0.95, my - e * 0.14}, {x + e * 0.6, my + e * 0.62},
                  {x, my + e * 0.86}, {x - e * 0.58, my + e * 0.6}},
              inside, 1, kLine, false);
      contour(c, {{x - e * 0.42, my + e * 0.6}, {x, my + e * 0.38}, {x + e * 0.44, my + e * 0.56}, {x, my + e * 0.84}}, tongue, 0,
              kLine, false);
      break;
    case Face::Surprised:
      contour(c, {{x - e * 0.32, my - e * 0.1}, {x + e * 0.3, my - e * 0.14}, {x + e * 0.42, my + e * 0.5}, {x, my + e * 0.8},
                  {x - e * 0.4, my + e * 0.52}},
              inside, 1, kLine, false);
      break;
    case Face::Sad:  // a small wavering mouth turned down at the corners
      stroke(c, {{x - e * 0.7, my + e * 0.42}, {x - e * 0.3, my + e * 0.1}, {x + e * 0.2, my + e * 0.16}, {x + e * 0.66, my + e * 0.38}}, 1,
             lw * 1.1, kLine);
      break;
    case Face::Closed:  // a calm, closed smile lifted on one side
      stroke(c, {{x - e * 0.7, my + e * 0.05}, {x - e * 0.1, my + e * 0.32}, {x + e * 0.62, my + e * 0.02}, {x + e * 0.82, my - e * 0.14}}, 1,
             lw * 1.1, kLine);
      break;
    default:
      stroke(c, {{x - e * 0.8, my}, {x - e * 0.3, my + e * 0.38}, {x + e * 0.3, my + e * 0.38}, {x + e * 0.8, my - e * 0.04}}, 1,
             lw * 1.1, kLine);
      break;
  }
  if (face != Face::Happy && face != Face::Surprised)  // the lower lip's shade
    stroke(c, {{x - e * 0.25, my + e * 0.7}, {x + e * 0.25, my + e * 0.7}}, 1, std::max(1.0, lw * 0.8), nose);
}

// A small hand at the wrist (x, y), its palm pointing along the direction (dx, dy): a mitten of
// fingers with a line between them and a thumb on the side `thumb` (+1 left of the direction).
void hand(Canvas& c, double x, double y, double dx, double dy, double size, int thumb, Rgb skin, int ow) {
  const double n = std::hypot(dx, dy);
  dx /= n, dy /= n;
  const double px = -dy * thumb, py = dx * thumb;  // across the palm, toward the thumb
  auto p = [&](double a, double b) { return std::pair<double, double>{x + dx * a * size + px * b * size, y + dy * a * size + py * b * size}; };
  contour(c, {p(-0.1, 0.42), p(0.5, 0.46), p(0.92, 0.32), p(1.08, -0.02), p(0.9, -0.42), p(0.4, -0.5), p(-0.1, -0.4)}, skin,
          std::max(1, ow - 1));
  // the thumb over the palm's edge, turned toward the fingers
  limb(c, {p(0.16, 0.36), p(0.46, 0.62), p(0.7, 0.56)}, size * 0.19, size * 0.14, skin, std::max(1, ow - 1));
  const Rgb crease = mix(shadow_tone(skin, 22), Rgb{220, 110, 110}, 80);
  stroke(c, {p(0.55, 0.06), p(0.86, 0.04)}, 1, std::max(1.0, size * 0.1), crease);
  stroke(c, {p(0.5, -0.24), p(0.8, -0.26)}, 1, std::max(1.0, size * 0.08), crease);
}

// A hand held open and up in a wave, at the wrist (x, y) pointing along (dx, dy): the palm, four
// fingers fanned a little apart and the thumb standing off to the side `thumb`.
void open_hand(Canvas& c, double x, double y, double dx, double dy, double size, int thumb, Rgb skin, int ow) {
  const double n = std::hypot(dx, dy);
  dx /= n, dy /= n;
  const double px = -dy * thumb, py = dx * thumb;
  auto p = [&](double a, double b) { return std::pair<double, double>{x + dx * a * size + px * b * size, y + dy * a * size + py * b * size}; };
  const int fo = std::max(1, ow - 1);
  // one silhouette for palm and fingers, notched between them, so the small hand keeps a light
  // outline instead of a knot of rings
  limb(c, {p(0.12, 0.4), p(0.36, 0.72), p(0.5, 0.86)}, size * 0.15, size * 0.12, skin, fo);
  contour(c,
          {p(-0.05, -0.4), p(0.5, -0.52), p(0.92, -0.56), p(1.0, -0.42), p(0.72, -0.26), p(0.72, -0.26), p(1.14, -0.26),
           p(1.18, -0.1), p(0.8, -0.02), p(0.8, -0.02), p(1.24, 0.04), p(1.24, 0.18), p(0.8, 0.22), p(0.8, 0.22),
           p(1.1, 0.32), p(1.06, 0.46), p(0.6, 0.5), p(-0.05, 0.4)},
          skin, fo);
  stroke(c, {p(0.2, 0.12), p(0.45, -0.1)}, 1, std::max(1.0, size * 0.08), mix(shadow_tone(skin, 22), Rgb{220, 110, 110}, 80));
}

// An arm from the shoulder through the elbow to the wrist: the upper arm full, the forearm
// tapering to a narrow wrist, a crease of shade inside the elbow, and the hand.
void arm(Canvas& c, const Points& sew, double r, Rgb fill, Rgb skin, int ow, int thumb, double hand_size, bool open = false) {
  limb(c, sew, r, r * 0.62, fill, ow);
  const auto [ex, ey] = sew[1];
  const auto [wx, wy] = sew[2];
  const double dx = wx - ex, dy = wy - ey, n = std::hypot(dx, dy);
  stroke(c, {{ex - dy / n * r * 0.2 - dx / n * r * 0.5, ey + dx / n * r * 0.2 - dy / n * r * 0.5}, {ex + dx / n * r * 0.5, ey + dy / n * r * 0.5}}, 1,
         std::max(1.0, r * 0.3), mix(shadow_tone(fill, 22), Rgb{220, 110, 120}, fill == skin ? 80 : 0));
  if (open)
    open_hand(c, wx - dx / n * r * 0.3, wy - dy / n * r * 0.3, dx, dy, hand_size * 1.2, thumb, skin, ow);
  else
    hand(c, wx - dx / n * r * 0.3, wy - dy / n * r * 0.3, dx, dy, hand_size, thumb, skin, ow);
}

// A shoe seen from the front and a little from the side, in the figure's units around (ox, oy)
// facing `side`: a dark sole under it, a strap over the instep and a glint on the toe.
void shoe(Canvas& c, double ox, double oy, Unit u, int side, Rgb col, int ow) {
  contour(c, at(ox, oy, u, side, {{1.5, -5}, {7, -7}, {12.5, -4.5}, {13, -0.5}, {2, 0.5}}), col, ow);
  stroke(c, at(ox, oy, u, side, {{2.4, -0.6}, {7.5, -0.2}, {12.4, -0.9}}), 1, std::max(1.5, u.u * 1.3), shadow_tone(col, 45));
  stroke(c, at(ox, oy, u, side, {{3, -5.2}, {6.5, -5.6}, {9.5, -4.8}}), 1, std::max(1.0, u.u * 0.9), shadow_tone(col, 25));
  stroke(c, at(ox, oy, u, side, {{8.6, -3.4}, {10.8, -3.6}}), 1, std::max(1.0, u.u * 1.0), light_tone(col, 55));
}

}  // namespace

void draw_hina(Canvas& c, int cx, int base, int s, Face face, bool sitting, bool wave) {
  Unit u{s / 100.0};
  const int ow = std::max(2, u(1.8));
  const Rgb skin{255, 222, 196}, hair{132, 78, 44}, dress{240, 120, 150}, shoe_col{200, 60, 70}, tie{250, 210, 80};
  const Rgb sock = kWhite, fold = shadow_tone(dress, 20), lit = light_tone(dress, 28);
  const Rgb knee = mix(shadow_tone(skin, 16), Rgb{230, 120, 120}, 70);
  const int hy = base - u(sitting ? 60 : 74);
  // Pigtails behind the head: locks that swell below the tie and taper to a curl, with a strand
  // line of shade and a glint along each.
  for (int side : {-1, 1}) {
    limb(c, at(cx, hy, u, side, {{17, -4}, {25, 2}, {28, 10}, {24, 19}, {27, 23}}), u.u * 7.5, u.u * 3, hair, ow);
    stroke(c, at(cx, hy, u, side, {{21, 0}, {25, 7}, {24.5, 14}, {23.5, 19}}), 1, std::max(1.2, u.u * 1.0), shadow_tone(hair, 30));
    stroke(c, at(cx, hy, u, side, {{25, 3}, {27.5, 8}, {27, 12}}), 1, std::max(1.5, u.u * 1.8), light_tone(hair, 36));
  }
  const double hand_size = u.u * 6.0;
  auto arm_at = [&](int side, std::initializer_list<std::pair<double, double>> pts, int thumb, bool open = false) {
    arm(c, at(cx, hy, u, side, pts), u.u * 3.9, skin, skin, ow, thumb * side, hand_size, open);
  };
  if (sitting) {
    // Seen from the front on a seat: the shins hang from the knees in socks, the skirt spreads
    // over the lap to the knees.
    for (int side : {-1, 1}) {
      limb(c, at(cx, hy, u, side, {{7, 42}, {7.5, 50}, {7, 56}}), u.u * 4.4, u.u * 3.3, skin, ow);
      limb(c, at(cx, hy, u, side, {{7.3, 52.5}, {7, 56.5}}), u.u * 3.7, u.u * 3.5, sock, std::max(1, ow - 1));
      stroke(c, at(cx, hy, u, side, {{4.6, 52.8}, {7.3, 53.6}, {10, 52.8}}), 1, std::max(1.0, u.u * 0.9), shadow_tone(sock, 16));
      shoe(c, cx + side * u.u, hy + u(60.2), u, side, shoe_col, ow);
    }
    contour(c,
            both_sides(cx, hy, u,
                       {{0, 17}, {-9, 17.5}, {-12.5, 23}, {-12, 32}, {-19, 38}, {-25, 44.5}, {-18, 46.5}, {-10, 45},
                        {-3, 47}, {0, 46}}),
            dress, ow);
    stroke(c, at(cx, hy, u, 1, {{-10, 36}, {-14, 41}, {-17, 45}}), 1, std::max(1.0, u.u * 1.4), lit);
    for (int side : {-1, 1}) {  // the skirt creases over the knees and into the lap
      stroke(c, at(cx, hy, u, side, {{2, 36}, {5, 40}, {6.5, 45}}), 1, std::max(1.0, u.u * 1.4), fold);
      stroke(c, at(cx, hy, u, side, {{12, 38}, {15, 41.5}, {16, 45}}), 1, std::max(1.0, u.u * 1.2), fold);
    }
    stroke(c, at(cx, hy, u, 1, {{-6, 31}, {0, 33}, {6, 31}}), 1, std::max(1.0, u.u * 1.2), fold);
    arm_at(-1, {{11.5, 22}, {15, 29}, {12, 36}}, 1);
    arm_at(1, {{11.5, 22}, {15, 29}, {12, 36}}, 1);
  } else {
    for (int side : {-1, 1}) {
      limb(c, at(cx, base, u, side, {{6, -25}, {6.8, -15}, {6, -6}}), u.u * 4.5, u.u * 3.2, skin, ow);
      stroke(c, at(cx, base, u, side, {{4.6, -15.2}, {6.4, -14}, {8.2, -15}}), 1, std::max(1.0, u.u * 1.0), knee);
      limb(c, at(cx, base, u, side, {{6.3, -9.5}, {6, -5}}), u.u * 3.6, u.u * 3.4, sock, std::max(1, ow - 1));
      stroke(c, at(cx, base, u, side, {{3.6, -9.2}, {6.3, -8.4}, {9, -9.3}}), 1, std::max(1.0, u.u * 0.9), shadow_tone(sock, 16));
      shoe(c, cx, base, u, side, shoe_col, ow);
    }
    // A dress narrow at the bodice, flaring into a hem that falls in soft waves.
    contour(c,
            both_sides(cx, hy, u,
                       {{0, 17}, {-9, 17.5}, {-12.5, 23}, {-11, 34}, {-16, 44}, {-23.5, 54}, {-19, 56.5},
                        {-13, 54.5}, {-7, 57}, {0, 55}}),
            dress, ow);
    // folds fall from the waist gathers to the hem's waves, the widest where the skirt swings out
    for (int k : {-1, 1}) {
      stroke(c, at(cx, hy, u, k, {{3.5, 35}, {6, 45}, {8, 54.5}}), 1, std::max(1.0, u.u * 1.6), fold);
      stroke(c, at(cx, hy, u, k, {{9, 38}, {13, 47}, {15.5, 54}}), 1, std::max(1.0, u.u * 1.1), fold);
    }
    stroke(c, at(cx, hy, u, 1, {{-6, 33.5}, {0, 35}, {6, 33.5}}), 1, std::max(1.0, u.u * 1.3), fold);
    stroke(c, at(cx, hy, u, 1, {{-8, 36}, {-12, 45}, {-15, 53}}), 1, std::max(1.0, u.u * 1.4), lit);
    if (!wave) arm_at(-1, {{12, 23}, {16, 31}, {19, 38}}, 1);
    arm_at(1, {{12, 23}, {16, 31}, {19, 38}}, 1);
  }
  // Puffed sleeves over the shoulders, gathered at the hem into a band.
  for (int side : {-1, 1}) {
    contour(c, at(cx, hy, u, side, {{7, 18}, {13, 17}, {17, 21.5}, {16.5, 27}, {11, 27.5}, {8, 24}}), dress, ow);
    stroke(c, at(cx, hy, u, side, {{11.5, 26}, {14, 25.3}, {16, 25.8}}), 1, std::max(1.0, u.u * 1.0), fold);
    stroke(c, at(cx, hy, u, side, {{12, 20}, {13.5, 23}}), 1, std::max(1.0, u.u * 0.9), side < 0 ? lit : fold);
  }
  // A white collar in two rounded flaps.
  for (int side : {-1, 1})
    contour(c, at(cx, hy, u, side, {{0, 17}, {7, 16.5}, {9.5, 20}, {5, 23.5}, {0.5, 21}}), kWhite, std::max(1, ow - 1));
  person_head(c, cx, hy, u, ow, {skin, hair, 17, 4, 0.75, true});
  if (wave && !sitting) arm_at(-1, {{15, 25}, {25, 21}, {30, 10}}, -1, true);  // out from the sleeve, past the pigtail
  for (int side : {-1, 1})
    contour(c, at(cx, hy, u, side, {{19, -4}, {23, -6.5}, {25.5, -2}, {22, 1.5}}), tie, std::max(1, ow - 1));
  eye(c, cx - u(7), hy + u(4), u(3.5), u(4.5), face, Rgb{110, 70, 50}, true);
  eye(c, cx + u(7), hy + u(4), u(3.5), u(4.5), face, Rgb{110, 70, 50}, false);
  blush(c, cx - u(11.5), hy + u(11), u(3));
  blush(c, cx + u(11.5), hy + u(11), u(3));
  person_face(c, cx, hy + u(4), u.u * 3.6, u.u * 7, face, skin, hair);
}

void draw_mother(Canvas& c, int cx, int base, int s, Face face, bool reach) {
  Unit u{s / 100.0};
  const int ow = std::max(2, u(1.6));
  const Rgb skin{250, 218, 190}, hair{92, 52, 40}, dress{110, 150, 210}, apron{250, 246, 232};
  const Rgb fold = shadow_tone(dress, 22), apron_fold = shadow_tone(apron, 16);
  const int hy = base - u(84);
  // A bun on top, drawn first so the head overlaps its root, wound in two turns.
  contour(c, at(cx, hy, u, 1, {{-6.5, -11}, {-5, -17}, {0, -19}, {5.5, -17}, {6.5, -11.5}, {0, -9}}), hair, ow);
  stroke(c, at(cx, hy, u, 1, {{-4.5, -12}, {-2, -16.5}, {3, -16}, {4.5, -12.5}}), 1, std::max(1.2, u.u * 0.8), shadow_tone(hair, 30));
  stroke(c, at(cx, hy, u, 1, {{-4, -14}, {-1.5, -17}}), 1, std::max(1.5, u.u * 1.4), light_tone(hair, 40));
  // A long dress with set-in shoulders, the skirt widening to the floor with a rippling hem.
  contour(c,
          both_sides(cx, hy, u,
                     {{0, 11}, {-6.5, 11.5}, {-10.5, 13.5}, {-11, 18}, {-9.5, 30}, {-12.5, 48}, {-17, 66}, {-21, 80.5},
                      {-14, 79.5}, {-6, 81}, {0, 80}}),
          dress, ow);
  for (int side : {-1, 1}) {  // the skirt's long folds beside the apron
    stroke(c, at(cx, hy, u, side, {{11, 50}, {14, 64}, {16.5, 78}}), 1, std::max(1.0, u.u * 1.1), fold);
  }
  // The apron over it, with folds, and its bib.
  contour(c,
          both_sides(cx, hy, u, {{0, 23}, {-6.5, 23.5}, {-8, 38}, {-11.5, 60}, {-13, 73.5}, {-5, 74.5}, {0, 73.8}}),
          apron, std::max(1, ow - 1), kLine, true);
  stroke(c, at(cx, hy, u, 1, {{-3, 44}, {-4.5, 58}, {-6, 71}}), 1, std::max(1.0, u.u * 1.2), apron_fold);
  stroke(c, at(cx, hy, u, 1, {{4, 40}, {5.5, 56}, {6.5, 70}}), 1, std::max(1.0, u.u * 1.2), apron_fold);
  stroke(c, at(cx, hy, u, 1, {{0.5, 48}, {0, 60}, {0.5, 72}}), 1, std::max(1.0, u.u * 0.9), apron_fold);
  stroke(c, at(cx, hy, u, 1, {{-8, 29}, {0, 30}, {8, 29}}), 1, std::max(1.0, u.u * 1.2), fold);
  // Sleeves from the shoulder through a bent elbow, a white cuff at the wrist, and the hands.
  const double hand_size = u.u * 5.4;
  for (int side : {-1, 1}) {
    Points sew = reach ? at(cx, hy, u, 1, {{side * 9.5, 14.5}, {side > 0 ? 15.0 : -3.0, 27}, {side > 0 ? 25.0 : 18.0, side > 0 ? 31.0 : 34.0}})
                       : at(cx, hy, u, side, {{9.5, 14.5}, {13.5, 26}, {12, 37}});
    const auto [ex, ey] = sew[1];
    const auto [wx, wy] = sew[2];
    const double dx = wx - ex, dy = wy - ey, n = std::hypot(dx, dy);
    limb(c, sew, u.u * 4.4, u.u * 3.0, dress, ow);
    stroke(c, {{ex - dx / n * u.u * 2.5, ey - dy / n * u.u * 2.5}, {ex + dx / n * u.u * 1.5, ey + dy / n * u.u * 1.5}}, 1,
           std::max(1.0, u.u * 1.0), fold);
    limb(c, {{wx - dx / n * u.u * 2.4, wy - dy / n * u.u * 2.4}, {wx, wy}}, u.u * 3.2, u.u * 3.0, apron, std::max(1, ow - 1));
    const int thumb = reach ? (side > 0 ? -1 : 1) : side;
    hand(c, wx, wy, dx, dy, hand_size, thumb, skin, ow);
  }
  for (int side : {-1, 1}) {  // a small turned-down collar under the chin, and the shoulder seams
    contour(c, at(cx, hy, u, side, {{0, 10.2}, {5.6, 10.4}, {7.4, 13.2}, {4.2, 15.6}, {0.4, 13.6}}), kWhite, std::max(1, ow - 1));
    stroke(c, at(cx, hy, u, side, {{7.8, 12.6}, {10, 15}, {10.6, 18.5}}), 1, std::max(1.0, u.u * 0.9), fold);
  }
  person_head(c, cx, hy, u, ow, {skin, hair, 10.5, 3, 0.2, false});
  eye(c, cx - u(4.5), hy + u(2), u(2), u(2.5), face, Rgb{90, 60, 50}, true);
  eye(c, cx + u(4.5), hy + u(2), u(2), u(2.5), face, Rgb{90, 60, 50}, false);
  blush(c, cx - u(7), hy + u(6.5), u(1.8));
  blush(c, cx + u(7), hy + u(6.5), u(1.8));
  person_face(c, cx, hy + u(2), u.u * 2.1, u.u * 4.5, face, skin, hair);
}

void draw_tororo(Canvas& c, int cx, int base, int s, Face face) {
  Unit u{s / 100.0};
  const int ow = std::max(2, u(2.5));
  // The same white fluff and blue eyes as the partner of the dungeon sheets.
  const Rgb fluff{246, 244, 250}, foot{200, 190, 230};
  const int cy = base - u(44), r = u(42);
  for (int side : {-1, 1})
    contour(c, at(cx, base, u, side, {{6, -3}, {10, -9}, {19, -10}, {26, -6}, {25, -0.5}, {12, 0.5}}), foot, ow);
  // A curl of fluff on the top, thick at its root.
  limb(c, at(cx, cy, u, 1, {{-1, -38}, {2, -48}, {9, -54}, {16, -52}, {17, -46}}), u.u * 6, u.u * 3, fluff, ow);
  // The round body breaks into tufts of uneven size all round, fuller at the sides.
  fill_shape(
      c, cx - r - u(8), cy - r - u(8), cx + r + u(8), cy + r + u(8),
      [=](int x, int y) {
        const double dx = x - cx, dy = (y - cy) * 1.04, a = std::atan2(dy, dx);
        const double tuft = 0.65 * std::pow(std::fabs(std::sin(a * 6.5 + 0.4)), 0.6) +
                            0.35 * std::fabs(std::sin(a * 10 + 1.3)) + 0.15 * std::cos(2 * a);
        const double rr = r + u(4.5) * tuft;
        return dx * dx + dy * dy <= rr * rr;
      },
      [=](int, int) { return fluff; }, ow);
  // Clumps of fluff on the body: short curved strokes, lighter above, cooler below.
  const Rgb cool = shadow_tone(fluff, 22), warm = light_tone(fluff, 60);
  stroke(c, at(cx, cy, u, 1, {{-30, -16}, {-24, -26}, {-14, -32}}), 1, std::max(2.0, u.u * 2.6), warm);
  stroke(c, at(cx, cy, u, 1, {{18, 24}, {26, 18}, {31, 8}}), 1, std::max(2.0, u.u * 2.2), cool);
  stroke(c, at(cx, cy, u, 1, {{-8, 34}, {2, 35}, {10, 32}}), 1, std::max(2.0, u.u * 2.2), cool);
  stroke(c, at(cx, cy, u, 1, {{-33, 12}, {-31, 20}, {-25, 27}}), 1, std::max(1.5, u.u * 1.8), cool);
  eye(c, cx - u(14), cy - u(2), u(6), u(8), face, Rgb{60, 120, 200}, true);
  eye(c, cx + u(14), cy - u(2), u(6), u(8), face, Rgb{60, 120, 200}, false);
  blush(c, cx - u(24), cy + u(10), u(5));
  blush(c, cx + u(24), cy + u(10), u(5));
  if (face == Face::Surprised || face == Face::Sad)
    contour(c, at(cx, cy, u, 1, {{-2.8, 12}, {0, 11.2}, {3, 12.4}, {3.2, 16.5}, {0, 18.5}, {-3, 16.6}}),
            Rgb{200, 80, 100}, std::max(1, u(1.2)), kLine, false);
  else
    stroke(c, at(cx, cy, u, 1, {{-5, 10}, {-2.5, 13.5}, {2.5, 13.8}, {5, 10.4}}), 1, std::max(1.0, u.u * 1.8), kLine);
}

void draw_karaage(Canvas& c, int cx, int base, int s, Face face) {
  Unit u{s / 100.0};
  const int ow = std::max(2, u(2.2));
  const Rgb gold{222, 158, 70}, comb{226, 60, 60}, beak{250, 200, 60};
  const int cy = base - u(42);
  for (int side : {-1, 1})
    contour(c, at(cx, base, u, side, {{6, -3}, {9, -8}, {15, -9}, {22, -5}, {21, -0.5}, {10, 0.5}}), beak, ow);
  // The comb on top: three lobes of one shape, the middle one tallest.
  contour(c,
          at(cx, cy, u, 1,
             {{-16, -34}, {-18, -42}, {-12, -47}, {-6, -43}, {-3, -51}, {4, -53}, {8, -46}, {13, -47}, {17, -41},
              {14, -34}}),
          comb, ow);
  // A plump fried body, rounder below, whose edge is lumpy with batter.
  Points body;
  for (int k = 0; k < 26; ++k) {
    const double a = 6.2831853 * k / 26 - 1.5708;
    const double lump = (noise(k, 3, 17) % 100) / 100.0 * 2.6;
    const double rx = 40 + lump + (std::sin(a) > 0 ? 2.5 * std::sin(a) : 0), ry = 38 + lump * 0.8;
    body.push_back({cx + rx * std::cos(a) * u.u, cy + (ry * std::sin(a) + (std::sin(a) < 0 ? 2 * std::sin(a) : 0)) * u.u});
  }
  contour(c, body, gold, ow);
  // Crisp batter: small light nubs round the lit edge, darker crevices below, the face kept clear.
  for (int k = 0; k < 22; ++k) {
    const double a = (noise(k, 5, 19) % 628) / 100.0, d = 0.55 + (noise(k, 6, 19) % 38) / 100.0;
    const double x = cx + std::cos(a) * d * 36 * u.u, y = cy + std::sin(a) * d * 34 * u.u;
    const bool lit = std::cos(a) + std::sin(a) < 0.2;
    stroke(c, {{x, y}, {x + 2.5 * u.u, y - 0.8 * u.u}}, 1, std::max(1.5, u.u * 2.2),
           lit ? light_tone(gold, 32) : shadow_tone(gold, 18));
  }
  // A shop apron with a pocket.
  contour(c, at(cx, cy, u, 1, {{-17, 4}, {17, 4}, {19, 20}, {23.5, 35}, {0, 37.5}, {-23.5, 35}, {-19, 20}}), kWhite,
          std::max(1, ow - 1));
  stroke(c, at(cx, cy, u, 1, {{-8, 22}, {0, 23}, {8, 22}}), 1, std::max(1.0, u.u * 1.3), shadow_tone(kWhite, 22));
  // Wings: each a rounded wing whose lower edge ends in three feather tips.
  for (int side : {-1, 1})
    contour(c,
            at(cx, cy, u, side,
               {{34, -6}, {41, -9}, {47, -2}, {49, 8}, {47, 16}, {44, 13.5}, {42, 19}, {38.5, 15}, {35.5, 19},
                {33, 12}}),
            darken(gold, 8), ow);
  eye(c, cx - u(13), cy - u(14), u(5), u(6.5), face, Rgb{70, 50, 40}, true, false);
  eye(c, cx + u(13), cy - u(14), u(5), u(6.5), face, Rgb{70, 50, 40}, false, false);
  contour(c, at(cx, cy, u, 1, {{-7.5, -5.5}, {0, -7}, {7.5, -5.5}, {1, 5}, {-1, 5}}), beak, ow);
  stroke(c, at(cx, cy, u, 1, {{-5, -2.5}, {0, -1.5}, {5, -2.5}}), 1, std::max(1.0, u.u * 1.1), shadow_tone(beak, 35));
  blush(c, cx - u(22), cy - u(4), u(4));
  blush(c, cx + u(22), cy - u(4), u(4));
}

void draw_lastboss(Canvas& c, int cx, int base, int s, Face face) {
  Unit u{s / 100.0};
  const int ow = std::max(2, u(2));
  const Rgb body{112, 74, 150}, cape{170, 40, 70}, horn{240, 226, 180};
  const int cy = base - u(46);
  // Cape behind, spreading to the floor in three folds.
  contour(c,
          both_sides(cx, cy, u, {{0, -22}, {-25, -21}, {-33, 0}, {-42, 30}, {-47, 46}, {-38, 44}, {-30, 46.5},
                                {-20, 45}, {0, 46}}),
          cape, ow);
  for (int side : {-1, 1})
    stroke(c, at(cx, cy, u, side, {{33, 10}, {37, 28}, {38, 43}}), 1, std::max(1.5, u.u * 2), shadow_tone(cape, 26));
  // Horns that curve out and up from the brow, tapering to a point.
  for (int side : {-1, 1})
    limb(c, at(cx, cy, u, side, {{17, -31}, {27, -40}, {33, -52}, {34, -63}}), u.u * 7.5, u.u * 1.2,
         [=](double t) { return t > 0.7 ? light_tone(horn, 30) : horn; }, ow);
  for (int side : {-1, 1})
    contour(c, at(cx, base, u, side, {{4, -3}, {7, -9}, {15, -10}, {23, -6}, {22, -0.5}, {10, 0.5}}), darken(body, 20), ow);
  // A round body that sags a little to the sides, a pale belly in front.
  const Rgb belly = lighten(body, 30);
  contour(
      c,
      both_sides(cx, cy, u,
                 {{0, -40}, {-15, -38.5}, {-27, -29}, {-33, -13}, {-35, 6}, {-36.5, 24}, {-31, 35.5}, {-18, 40},
                  {0, 41}}),
      [=](int x, int y) {
        const double bx = (x - cx) / (20.0 * u.u), by = (y - cy - 20 * u.u) / (18.0 * u.u);
        return bx * bx + by * by < 1 + 0.1 * std::sin(bx * 5) ? belly : body;
      },
      ow);
  // Big yellow eyes under heavy brows, and a small fang.
  Rgb iris{250, 210, 60};
  eye(c, cx - u(13), cy - u(12), u(8), u(9), face, iris, true, false);
  eye(c, cx + u(13), cy - u(12), u(8), u(9), face, iris, false, false);
  for (int side : {-1, 1})
    stroke(c, at(cx, cy, u, side, {{5, -23}, {12, -25}, {21, -23.5}}), 1, std::max(2.0, u.u * 3), shadow_tone(body, 40));
  stroke(c, at(cx, cy, u, 1, {{-10, 4}, {-5, 8.6}, {3, 9}, {10, 4.5}}), 1, std::max(2.0, u.u * 2.2), kLine);
  contour(c, at(cx, cy, u, 1, {{2.5, 8.6}, {8, 8}, {6, 15}}), kWhite, 1, kLine, false);
  // A small crown.
  poly(c, {{cx - u(12), cy - u(36)}, {cx - u(12), cy - u(48)}, {cx - u(6), cy - u(42)}, {cx, cy - u(50)},
           {cx + u(6), cy - u(42)}, {cx + u(12), cy - u(48)}, {cx + u(12), cy - u(36)}},
       Rgb{250, 200, 50}, ow);
}

void shop_stall(Canvas& c, int x, int y, int w, int h) {
  const int ow = 2;
  const Rgb wood{170, 110, 60}, board{196, 134, 74}, red{226, 70, 70};
  const int aw = h / 5, ty = y + h * 2 / 3;
  // Posts of rough wood, a grain line down each.
  for (int px : {x + 10, x + w - 10}) {
    poly(c, {{px - 4, y + aw - 2}, {px + 4, y + aw - 2}, {px + 5, y + h - 1}, {px - 4, y + h - 1}}, wood, ow);
    stroke(c, {{px - 1.0, y + aw + 8.0}, {px - 0.5, y + aw + 40.0}, {px - 1.5, ty - 6.0}}, 1, 1.5, shadow_tone(wood, 20));
  }
  // The awning: stripes of cloth sagging a little between the posts, each ending in a rounded
  // scallop, and the shade it throws on the wall below.
  for (int k = 0; k < w - 8; ++k)
    for (int j = 0; j < 10; ++j) {
      const int px = x + 4 + k, py = y + aw + aw / 4 + j;
      const Rgb p = c.get(px, py);
      if (!(p == Rgb{})) c.set(px, py, mix(p, Rgb{40, 30, 60}, 90 - j * 8));
    }
  const int stripes = 8;
  for (int i = 0; i < stripes; ++i) {
    const double sx = x + static_cast<double>(w) * i / stripes, ex = x + static_cast<double>(w) * (i + 1) / stripes;
    const double mid = (sx + ex) / 2, sag = 3 * std::sin(3.14159 * (mid - x) / w);
    const Rgb col = i % 2 ? kWhite : red;
    std::vector<std::pair<int, int>> cloth = {{static_cast<int>(sx), y}, {static_cast<int>(ex), y}};
    for (int k = 0; k <= 8; ++k) {  // the scallop: half an ellipse under the stripe
      const double a = 3.14159 * k / 8;
      cloth.push_back({static_cast<int>(std::lround(mid + (ex - mid) * std::cos(a))),
                       static_cast<int>(std::lround(y + aw + sag + aw / 3.5 * std::sin(a)))});
    }
    poly(c, cloth, col, 1);
  }
  stroke(c, {{x + 1.0, y + 1.0}, {x + w / 2.0, y + 0.5}, {x + w - 1.0, y + 1.0}}, 3, 3, light_tone(red, 30));
  // The counter: three planks with a lit top board, seams between them and knots here and there.
  poly(c, {{x + 1, ty + 2}, {x + w - 1, ty + 2}, {x + w - 1, y + h - 1}, {x + 1, y + h - 1}}, board, ow);
  poly(c, {{x - 2, ty - 6}, {x + w + 2, ty - 6}, {x + w + 2, ty + 2}, {x - 2, ty + 2}}, light_tone(board, 22), ow);
  for (int k = 1; k < 3; ++k) {
    const int sy = ty + 2 + (y + h - ty - 2) * k / 3;
    stroke(c, {{x + 3.0, static_cast<double>(sy)}, {x + w / 2.0, sy + 0.5}, {x + w - 3.0, static_cast<double>(sy)}}, 1.5, 2, shadow_tone(board, 26));
  }
  for (int k = 0; k < 3; ++k) {
    const double kx = x + 20 + (noise(k, 1, 73) % static_cast<uint32_t>(w - 40)), ky = ty + 10 + k * (y + h - ty - 14) / 3.0;
    stroke(c, {{kx, ky}, {kx + 5, ky + 0.5}}, 1, 2.5, shadow_tone(board, 18));
  }
  // Goods on the counter: a blue drink, a rice ball, a green herb pouch and another rice ball.
  for (int k = 0; k < 4; ++k) {
    const double gx = x + w * (2 * k + 1) / 8.0, gy = ty - 6;
    if (k % 2) {
      rice_ball(c, static_cast<int>(gx), static_cast<int>(gy - 10), 22);
    } else {
      const Rgb col = k ? Rgb{120, 200, 120} : Rgb{130, 170, 240};
      contour(c, {{gx - 3, gy - 22}, {gx + 3, gy - 22}, {gx + 3.5, gy - 15}, {gx + 10, gy - 9}, {gx + 9, gy - 1},
                  {gx, gy + 0.5}, {gx - 9, gy - 1}, {gx - 10, gy - 9}, {gx - 3.5, gy - 15}},
              col, ow);
      stroke(c, {{gx - 6, gy - 10}, {gx - 4, gy - 13}}, 1.5, 2.5, light_tone(col, 60));
    }
  }
}

}  // namespace pack::scene
