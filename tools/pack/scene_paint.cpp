#include <algorithm>
#include <cmath>

#include "pack/dither.h"
#include "pack/palette.h"
#include "pack/scene_kit.h"

namespace pack::scene {

namespace {

// The threshold of a 2x2 ordered dither at a pixel, in 0 ... 1: the painted steps between two
// tones go through sparse dots, a checker and dense dots, as hand dithering does.
double dither_threshold(int x, int y) {
  return (bayer2(x, y) + 0.5) / 4.0;
}

// The shade of a material in shadow: cool violet for most, but skin, fur and warm cloth turn
// toward a deep rose instead of grey, as painted shadows on warm colours do.
Rgb form_shadow(Rgb col, int percent) {
  // light skin steps down its own warm ramp, peach to rose, so the finish cannot take it to grey
  if (percent >= 12 && col.r > 200 && col.g > 150 && col.b > 120 && col.r > col.b + 40)
    return ramp_step(col, percent >= 30 ? -2 : -1);
  if (col.r > col.b + 40 && col.r > col.g) return mix(darken(col, percent * 3 / 4), Rgb{170, 70, 110}, percent * 256 / 260);
  return shadow_tone(col, percent);
}

}  // namespace

double wander(int x, int y) { return 0.07 * std::sin(x / 23.0 + y / 31.0) + 0.05 * std::sin(x / 7.0 - y / 11.0); }
double slow_wander(int x, int y) { return 0.05 * std::sin(x / 61.0 + y / 83.0); }

void fill_shape(Canvas& c, int x0, int y0, int x1, int y1, const Inside& inside, const Colour& colour,
                int ow, Rgb ol, bool shade) {
  x0 = std::max(x0, -ow);
  y0 = std::max(y0, -ow);
  x1 = std::min(x1, c.width() + ow);
  y1 = std::min(y1, c.height() + ow);
  if (x1 < x0 || y1 < y0) return;
  const int mw = x1 - x0 + 1 + 2 * ow, mh = y1 - y0 + 1 + 2 * ow;
  std::vector<uint8_t> m(static_cast<size_t>(mw) * mh, 0);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (inside(x, y)) m[static_cast<size_t>(y - y0 + ow) * mw + (x - x0 + ow)] = 1;
  auto at = [&](int mx, int my) {
    return mx >= 0 && my >= 0 && mx < mw && my < mh && m[static_cast<size_t>(my) * mw + mx];
  };
  const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
  const double hw = std::max(1.0, (x1 - x0) / 2.0), hh = std::max(1.0, (y1 - y0) / 2.0);
  // Cel shading that follows the shape: where the shape does not reach a little further toward
  // the lower right lies its shade (a crescent on round forms), a rim of deeper shade along that
  // edge, and a lit rim on the edge toward the light; the box position adds a soft mid tone.
  const int reach = std::clamp(static_cast<int>(std::min(hw, hh) * 0.28), 1, 12);
  const int lit = std::clamp(reach / 3, 1, 3);
  for (int my = 0; my < mh; ++my)
    for (int mx = 0; mx < mw; ++mx) {
      const int x = x0 - ow + mx, y = y0 - ow + my;
      if (at(mx, my)) {
        Rgb col = colour(x, y);
        if (shade) {
          // the cel boundaries bend gently, as a brush lays them, instead of running as
          // straight diagonals across the shape
          const double span = 6.2831853 / (hw + hh);
          double d = ((x - cx) / hw) * 0.55 + ((y - cy) / hh) * 0.8 + 0.08 * std::sin((x + y) * span * 1.7 + hw) +
                     0.05 * std::sin((x - y) * span * 2.3 + hh);
          if (!at(mx + 2, my + 2) || (!at(mx + 1, my) && !at(mx, my + 1)))
            col = form_shadow(col, 34);
          else if (!at(mx + reach, my + reach) || d > 0.8)
            col = form_shadow(col, 20);
          else if (!at(mx - lit, my - lit) || d < -0.78)
            col = light_tone(col, 30);
          else if (d > 0.45 || !at(mx + 2 * reach, my + 2 * reach))
            col = form_shadow(col, 8);
        }
        c.set(x, y, col);
      } else if (ow > 0) {
        // The line is thin on the edges turned to the light and heavy on those turned away, and
        // takes a deep shade of the colour it borders (a selective outline): only on the shaded
        // side does it come close to the full dark `ol`.
        const int lit_w = std::max(1, ow - 1), shade_w = ow + 1;
        int best = 1 << 30, bdx = 0, bdy = 0;
        for (int dy = -shade_w; dy <= shade_w; ++dy)
          for (int dx = -shade_w; dx <= shade_w; ++dx) {
            if (!at(mx + dx, my + dy)) continue;
            const int side = dx + dy;  // > 0: the shape lies to the lower right, the line is on its lit side
            const int reach = side > 0 ? lit_w : side < 0 ? shade_w : ow;
            const int d2 = dx * dx + dy * dy;
            if (d2 <= reach * reach + reach - 1 && d2 < best) best = d2, bdx = dx, bdy = dy;
          }
        if (best == 1 << 30) continue;
        const Rgb next = colour(x + bdx, y + bdy);
        const int side = bdx + bdy;
        const bool outer = best > 2;  // the outer pixels of a heavy line stay darkest
        const int pull = outer ? 40 : side > 0 ? 130 : side < 0 ? 70 : 100;
        c.set(x, y, mix(ol, shadow_tone(next, 55), pull));
      }
    }
}

// An ellipse as a hand draws it: the radius wanders by a few per cent around the outline, in
// a way fixed by the shape's own place and size, so that no two are the same perfect curve.
static bool in_ellipse(int x, int y, int cx, int cy, int rx, int ry) {
  if (rx <= 0 || ry <= 0) return false;
  double u = (x - cx) / (rx + 0.5), v = (y - cy) / (ry + 0.5);
  double r2 = u * u + v * v;
  if (r2 > 1.2) return false;
  if (std::min(rx, ry) >= 6) {
    uint32_t h = noise(cx, cy, static_cast<uint32_t>(rx * 131 + ry));
    double a = std::atan2(v, u), p1 = (h & 255) / 40.0, p2 = (h >> 8) / 40.0;
    double wobble = 1.0 + 0.028 * std::sin(3 * a + p1) + 0.018 * std::sin(5 * a + p2);
    return r2 <= wobble * wobble;
  }
  return r2 <= 1.0;
}

void blob(Canvas& c, int cx, int cy, int rx, int ry, Rgb base, int ow, bool shade) {
  fill_shape(
      c, cx - rx, cy - ry, cx + rx, cy + ry,
      [=](int x, int y) { return in_ellipse(x, y, cx, cy, rx, ry); }, [=](int, int) { return base; },
      ow, kLine, shade);
}

void blob_patched(Canvas& c, int cx, int cy, int rx, int ry, Rgb base, int px, int py, int prx,
                  int pry, Rgb patch, int ow) {
  fill_shape(
      c, cx - rx, cy - ry, cx + rx, cy + ry,
      [=](int x, int y) { return in_ellipse(x, y, cx, cy, rx, ry); },
      [=](int x, int y) { return in_ellipse(x, y, px, py, prx, pry) ? patch : base; }, ow);
}

void poly(Canvas& c, const std::vector<std::pair<int, int>>& pts, Rgb base, int ow, bool shade) {
  if (pts.size() < 3) return;
  const Points corners(pts.begin(), pts.end());
  int x0 = pts[0].first, x1 = x0, y0 = pts[0].second, y1 = y0;
  for (auto& p : pts) {
    x0 = std::min(x0, p.first);
    x1 = std::max(x1, p.first);
    y0 = std::min(y0, p.second);
    y1 = std::max(y1, p.second);
  }
  fill_shape(
      c, x0, y0, x1, y1, [&](int x, int y) { return inside_points(corners, x + 0.5, y + 0.5); },
      [=](int, int) { return base; }, ow, kLine, shade);
}

namespace {

// One Catmull-Rom piece from b to c, with a and d the points either side.
std::pair<double, double> catmull(std::pair<double, double> a, std::pair<double, double> b,
                                  std::pair<double, double> c, std::pair<double, double> d, double t) {
  auto f = [t](double p0, double p1, double p2, double p3) {
    return 0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                  (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
  };
  return {f(a.first, b.first, c.first, d.first), f(a.second, b.second, c.second, d.second)};
}

// The smooth open curve through the points, its ends kept.
Points smooth_open(const Points& pts, int per_segment) {
  if (pts.size() < 3) return pts;
  Points out;
  const size_t n = pts.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    auto a = pts[i == 0 ? 0 : i - 1], b = pts[i], c = pts[i + 1], d = pts[std::min(n - 1, i + 2)];
    for (int k = 0; k < per_segment; ++k) out.push_back(catmull(a, b, c, d, static_cast<double>(k) / per_segment));
  }
  out.push_back(pts.back());
  return out;
}

}  // namespace

bool inside_points(const Points& pts, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    double xi = pts[i].first, yi = pts[i].second, xj = pts[j].first, yj = pts[j].second;
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

Points smooth_closed(const Points& pts, int per_segment) {
  if (pts.size() < 3) return pts;
  Points out;
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    auto a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n], d = pts[(i + 2) % n];
    for (int k = 0; k < per_segment; ++k) out.push_back(catmull(a, b, c, d, static_cast<double>(k) / per_segment));
  }
  return out;
}

void contour(Canvas& c, const Points& pts, const Colour& colour, int ow, Rgb ol, bool shade) {
  if (pts.size() < 3) return;
  const Points curve = smooth_closed(pts);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (auto& p : curve) {
    x0 = std::min(x0, p.first), x1 = std::max(x1, p.first);
    y0 = std::min(y0, p.second), y1 = std::max(y1, p.second);
  }
  fill_shape(
      c, static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), static_cast<int>(std::ceil(x1)),
      static_cast<int>(std::ceil(y1)), [&](int x, int y) { return inside_points(curve, x + 0.5, y + 0.5); }, colour,
      ow, ol, shade);
}

void contour(Canvas& c, const Points& pts, Rgb base, int ow, Rgb ol, bool shade) {
  contour(c, pts, [base](int, int) { return base; }, ow, ol, shade);
}

namespace {

// For each pixel, the nearest point of a tapering stroke that covers it: its place along the
// stroke (0 ... 1), or -1 where the stroke does not reach.
struct Taper {
  Points curve;
  std::vector<double> radius, along;
  double at(double x, double y) const {
    double best = 1e18, t = -1;
    for (size_t i = 0; i + 1 < curve.size(); ++i) {
      const double ax = curve[i].first, ay = curve[i].second, bx = curve[i + 1].first, by = curve[i + 1].second;
      const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
      const double u = l2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0) : 0.0;
      const double ex = x - ax - u * dx, ey = y - ay - u * dy, r = radius[i] + (radius[i + 1] - radius[i]) * u;
      const double d = ex * ex + ey * ey;
      if (d <= r * r && d - r * r < best) best = d - r * r, t = along[i] + (along[i + 1] - along[i]) * u;
    }
    return t;
  }
};

Taper taper(const Points& pts, double r0, double r1) {
  Taper tp;
  tp.curve = smooth_open(pts, 8);
  const size_t n = tp.curve.size();
  for (size_t i = 0; i < n; ++i) {
    const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
    tp.along.push_back(t);
    tp.radius.push_back(r0 + (r1 - r0) * t);
  }
  return tp;
}

}  // namespace

void limb(Canvas& c, const Points& pts, double r0, double r1, const std::function<Rgb(double)>& colour, int ow,
          Rgb ol) {
  if (pts.empty()) return;
  const Taper tp = taper(pts, r0, r1);
  const double r = std::max(r0, r1) + 1;
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (auto& p : tp.curve) {
    x0 = std::min(x0, p.first - r), x1 = std::max(x1, p.first + r);
    y0 = std::min(y0, p.second - r), y1 = std::max(y1, p.second + r);
  }
  fill_shape(
      c, static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1),
      [&](int x, int y) { return tp.at(x + 0.5, y + 0.5) >= 0; },
      [&](int x, int y) { return colour(std::max(0.0, tp.at(x + 0.5, y + 0.5))); }, ow, ol);
}

void limb(Canvas& c, const Points& pts, double r0, double r1, Rgb base, int ow, Rgb ol) {
  limb(c, pts, r0, r1, [base](double) { return base; }, ow, ol);
}

void stroke(Canvas& c, const Points& pts, double w0, double w1, Rgb col) {
  if (pts.empty()) return;
  const Points curve = smooth_open(pts, 8);
  double total = 0;
  for (size_t i = 0; i + 1 < curve.size(); ++i)
    total += std::hypot(curve[i + 1].first - curve[i].first, curve[i + 1].second - curve[i].second);
  auto dab = [&](double px, double py, double t) {
    const double r = (w0 + (w1 - w0) * std::sin(3.14159265 * t)) / 2.0;
    const int ri = static_cast<int>(std::ceil(r)) + 1;
    for (int y = static_cast<int>(std::floor(py)) - ri; y <= static_cast<int>(py) + ri; ++y)
      for (int x = static_cast<int>(std::floor(px)) - ri; x <= static_cast<int>(px) + ri; ++x) {
        const double dx = x + 0.5 - px, dy = y + 0.5 - py;
        if (dx * dx + dy * dy <= std::max(0.3, r * r)) c.set(x, y, col);
      }
  };
  double done = 0;
  for (size_t i = 0; i + 1 < curve.size(); ++i) {
    const double ax = curve[i].first, ay = curve[i].second, bx = curve[i + 1].first, by = curve[i + 1].second;
    const double len = std::hypot(bx - ax, by - ay);
    const int steps = std::max(1, static_cast<int>(std::ceil(len * 2)));
    for (int k = 0; k < steps; ++k) {
      const double f = static_cast<double>(k) / steps;
      dab(ax + (bx - ax) * f, ay + (by - ay) * f, total > 0 ? (done + len * f) / total : 0);
    }
    done += len;
  }
  if (curve.size() == 1) dab(curve[0].first, curve[0].second, 0);
  else dab(curve.back().first, curve.back().second, 1);
}

void thick_line(Canvas& c, int x0, int y0, int x1, int y1, int width, Rgb col) {
  const double r = width / 2.0;
  const int bx0 = std::min(x0, x1) - width, bx1 = std::max(x0, x1) + width;
  const int by0 = std::min(y0, y1) - width, by1 = std::max(y0, y1) + width;
  const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  for (int y = by0; y <= by1; ++y)
    for (int x = bx0; x <= bx1; ++x) {
      double t = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      double ex = x - (x0 + t * dx), ey = y - (y0 + t * dy);
      if (ex * ex + ey * ey <= r * r) c.set(x, y, col);
    }
}

void round_rect(Canvas& c, int x, int y, int w, int h, int r, Rgb col) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      int dx = std::max({0, r - i, i - (w - 1 - r)});
      int dy = std::max({0, r - j, j - (h - 1 - r)});
      if (dx * dx + dy * dy <= r * r) c.set(x + i, y + j, col);
    }
}

void sky(Canvas& c, int x, int y, int w, int h, Rgb top, Rgb bottom, int steps) {
  steps = std::max(steps, 1);
  for (int j = 0; j < h; ++j) {
    double t = h > 1 ? static_cast<double>(j) / (h - 1) * steps : 0;
    int band = static_cast<int>(t);
    // Flat bands of colour, as a painter lays a sky, each dithered into the next only over the
    // last third of its height, not a gradient dithered all the way down.
    const double frac = std::clamp((t - band - 0.66) / 0.34, 0.0, 1.0);
    for (int i = 0; i < w; ++i) {
      int b = band + (frac > dither_threshold(x + i, y + j) ? 1 : 0);
      b = std::min(b, steps);
      c.set(x + i, y + j, mix(top, bottom, b * 256 / steps));
    }
  }
}

void calm_band(Canvas& c, int x, int y, int w, int h, int strength) {
  // A pool of shade where text is typed: one or two shades down each colour's own ramp inside
  // the rectangle, one shade in a fringe around it, its edge wandering, so it reads as shadow in
  // the picture rather than as a box laid on it, and faces keep their own hues.
  const int reach = 26, deep = strength >= 80 ? 2 : 1;
  for (int j = y - reach; j < y + h + reach; ++j)
    for (int i = x - reach; i < x + w + reach; ++i) {
      Rgb p = c.get(i, j);
      if (p == Rgb{}) continue;
      // the pool's long edges bow outward toward its ends, so it reads as the arc of a lamp's
      // light falling off toward the corners rather than as a ruled box
      const double u = (i - (x + w / 2.0)) / (w / 2.0), bow = std::min(u * u, 1.5) * h / 3.0;
      // and its corners round off (a quarter of its height), so no straight side shows
      const double r = h / 4.0;
      const double dx = std::max({x + r - i, i - (x + w - 1 - r), 0.0});
      const double dy = std::max({y + r - bow - j, j - (y + h - 1 + bow - r), 0.0});
      // a clean edge: the pool reads as the shade of the ceiling or the table, not as a stain
      const double d = std::max(0.0, std::hypot(dx, dy) - r) / reach + slow_wander(i, j) * 0.25;
      const int step = d < 0.25 ? deep : d < 0.7 ? 1 : 0;
      if (step) c.set(i, j, ramp_step(p, -step));
    }
}

void vignette(Canvas& c, int strength) {
  // The corners one shade (a strong vignette two) down their own ramps, the border wandering.
  const double hw = c.width() / 2.0, hh = c.height() / 2.0;
  const int deep = strength >= 80 ? 2 : 1;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      Rgb p = c.get(x, y);
      if (p == Rgb{}) continue;
      const double u = (x - hw) / hw, v = (y - hh) / hh;
      const double d = std::sqrt(u * u * 0.8 + v * v) + slow_wander(x, y) / 2;
      const int band = d > 1.3 ? deep : d > 1.16 ? 1 : 0;
      if (band) c.set(x, y, ramp_step(p, -band));
    }
}

void ground_shadow(Canvas& c, int cx, int base, int rx) {
  // The light comes from the upper left, so the shadow falls a little to the right of the feet:
  // a dark core under the figure and a paler rim, its edge not quite a true ellipse.
  const int ry = std::max(3, rx / 5), sx = cx + rx / 8;
  for (int y = base - ry; y <= base + ry; ++y)
    for (int x = sx - rx - 2; x <= sx + rx + 2; ++x) {
      const double u = (x - sx) / static_cast<double>(rx), v = (y - base) / static_cast<double>(ry);
      const double edge = 1.0 + 0.06 * std::sin(u * 5.0 + rx) - (u > 0 ? 0.08 * u : 0.0);
      const double d = u * u + v * v;
      if (d > edge) continue;
      Rgb p = c.get(x, y);
      if (p == Rgb{}) continue;
      const double core = (x - cx) * (x - cx) / (0.5 * rx * rx) + v * v;
      c.set(x, y, mix(p, Rgb{40, 30, 60}, core < 0.5 ? 120 : d < 0.55 * edge ? 85 : 55));
    }
}

void glow(Canvas& c, int cx, int cy, int r, Rgb light, int strength, bool broad) {
  for (int y = cy - r; y <= cy + r; ++y)
    for (int x = cx - r; x <= cx + r; ++x) {
      double d = std::hypot(x - cx, y - cy) / r;
      if (d >= 1.0) continue;
      Rgb p = c.get(x, y);
      if (p == Rgb{}) continue;
      double level = (1.0 - d + (broad ? slow_wander(x, y) : wander(x, y))) * 3;
      int band = std::clamp(static_cast<int>(level), 0, 3);
      if (band) c.set(x, y, ramp_value(p, mix(p, light, strength * band / 3 * 256 / 256 / 2)));
    }
}

void frame_panel(Canvas& c, int inset, int radius, Rgb border) {
  const int w = c.width(), h = c.height();
  Canvas mask(w, h);
  round_rect(mask, inset, inset, w - 2 * inset, h - 2 * inset, radius, Rgb{255, 255, 255});
  Canvas inner(w, h);
  round_rect(inner, inset + 4, inset + 4, w - 2 * inset - 8, h - 2 * inset - 8, std::max(1, radius - 4),
             Rgb{255, 255, 255});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (mask.get(x, y) == Rgb{}) {
        c.set(x, y, Rgb{});
      } else if (inner.get(x, y) == Rgb{}) {
        bool outer = mask.get(x - 1, y) == Rgb{} || mask.get(x + 1, y) == Rgb{} ||
                     mask.get(x, y - 1) == Rgb{} || mask.get(x, y + 1) == Rgb{};
        bool in_edge = !(inner.get(x - 1, y) == Rgb{}) || !(inner.get(x + 1, y) == Rgb{}) ||
                       !(inner.get(x, y - 1) == Rgb{}) || !(inner.get(x, y + 1) == Rgb{});
        c.set(x, y, outer || in_edge ? kLine : border);
      } else if (x >= 0) {
        Rgb p = c.get(x, y);
        if (p == Rgb{}) c.set(x, y, kInk);
      }
    }
}

}  // namespace pack::scene
