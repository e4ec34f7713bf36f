#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pack/tile_art.h"

namespace pack::tiles {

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

void shaded_ellipse(Canvas& c, int cx, int cy, int rx, int ry, Rgb base) {
  // Cel shading lit from the upper left: the whole ellipse in its shade, the base where the
  // ellipse overlaps itself moved toward the light (a crescent of shade on the lower right), and
  // a small highlight near the lit edge.
  long ax = rx, ay = ry;
  // Multiplied out so that no division rounds the edge; a radius of zero or less contains nothing.
  auto inside = [&](int x, int y, int ox, int oy, long a, long b) {
    long dx = x - ox, dy = y - oy;
    return a > 0 && b > 0 && dx * dx * b * b + dy * dy * a * a <= a * a * b * b;
  };
  fill_ellipse(c, cx, cy, rx, ry, shadow_tone(base, 22));
  // An axis with a radius of 3 or less gets no shift and no trimmed edge. Radii 10 and 4 shift by
  // 2 and 1, and the base stays within radii 9 and 3.
  int sx = rx > 3 ? std::max(1, rx / 4) : 0, sy = ry > 3 ? std::max(1, ry / 4) : 0;
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - rx; x <= cx + rx; ++x)
      if (inside(x, y, cx, cy, ax - (sx ? 1 : 0), ay - (sy ? 1 : 0)) && inside(x, y, cx - sx, cy - sy, ax, ay))
        c.set(x, y, base);
  if (rx >= 4 && ry >= 4) {
    int hx = cx - rx / 2, hy = cy - ry / 2;
    for (int y = hy - ry / 5; y <= hy + ry / 5; ++y)
      for (int x = hx - rx / 4; x <= hx + rx / 4; ++x)
        if (inside(x, y, hx, hy, std::max(1, rx / 4), std::max(1, ry / 5)) && inside(x, y, cx, cy, ax - 2, ay - 2))
          c.set(x, y, lighten(base, 35));
  }
}

void soften_lit_rim(Canvas& c, Rgb line) {
  Canvas before = c;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      if (!(before.get(x, y) == line)) continue;
      bool open_up = before.get(x, y - 1) == Rgb{}, open_left = before.get(x - 1, y) == Rgb{};
      if (!open_up && !open_left) continue;
      // Fill is sought on the right first, then below; a line pixel with neither keeps its colour.
      for (auto [ax, ay] : {std::pair{x + 1, y}, {x, y + 1}}) {
        Rgb fill = before.get(ax, ay);
        if (fill == Rgb{} || fill == line) continue;
        c.set(x, y, mix(line, shadow_tone(fill, 30), 130));
        break;
      }
    }
}

void thick_line(Canvas& c, int x0, int y0, int x1, int y1, int r, Rgb col) {
  // One step per pixel of the longer axis leaves no gaps. When both ends coincide steps is 0, and
  // the guards below avoid a division by zero and draw a single dot.
  int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= steps; ++i) {
    int x = x0 + (steps ? (x1 - x0) * i / steps : 0);
    int y = y0 + (steps ? (y1 - y0) * i / steps : 0);
    if (r <= 0)
      c.set(x, y, col);
    else
      fill_circle(c, x, y, r, col);
  }
}

// Items take the selective outline of the sprites, without the nubs of their ellipses.
void outlined(Canvas& c, Rgb col) {
  clear_nubs(c);
  outline_selective(c, col);
}

Rgb brass_moulding(int d, int width, bool lit) {
  if (d <= 0) return BRASS_OUTLINE;
  if (d >= width - 1) return BRASS_INNER;
  // With width 6 the band is 4: d = 1 is the near edge, 2 the body, 3 the groove and 4 the far
  // edge. Bands under 4 have no groove.
  const int band = width - 2, i = d - 1;
  if (i == 0) return lit ? BRASS_LIGHT : BRASS;
  if (i == band - 1) return lit ? BRASS_MID : BRASS_DEEP;
  if (band >= 4 && i == band / 2) return BRASS_GROOVE;
  return lit ? BRASS : BRASS_MID;
}

void floor_shadow(Canvas& c, int cx, int cy, int rx, int ry) {
  // A solid oval in two cool shades, the darker where the figure meets the ground; never over
  // the figure itself, nor on the frame's edge pixels (the next frame's neighbour).
  const double ax = rx + 0.4, ay = ry + 0.4;
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x) {
      const double d = x * x / (ax * ax) + y * y / (ay * ay);
      const int px = cx + x, py = cy + y;
      if (d > 1.0 || c.get(px, py) != Rgb{} || px < 1 || px >= c.width() - 1 || py >= c.height() - 1) continue;
      c.set(px, py, d < 0.45 ? SHADOW_CORE : SHADOW);
    }
}

Canvas shrink(const Canvas& c, int w, int h) {
  Canvas out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Prefer a drawn pixel of the source block so that thin lines survive.
      int x0 = x * c.width() / w, x1 = (x + 1) * c.width() / w;
      int y0 = y * c.height() / h, y1 = (y + 1) * c.height() / h;
      Rgb pick{};
      // Stops at the first drawn pixel, row by row. Going from 48 to 32 wide, x = 1 covers source
      // columns 1 and 2.
      for (int sy = y0; sy < y1 && pick == Rgb{}; ++sy)
        for (int sx = x0; sx < x1 && pick == Rgb{}; ++sx) pick = c.get(sx, sy);
      Rgb centre = c.get((x0 + x1) / 2, (y0 + y1) / 2);
      // The centre wins when drawn; the pick only fills in for an empty one.
      out.set(x, y, centre == Rgb{} ? pick : centre);
    }
  return out;
}

void turned_polygon(Canvas& c, double cx, double cy, double ux, double uy,
                    const std::vector<std::pair<double, double>>& pts, Rgb col) {
  // The second axis is the first turned a quarter, so (ux, uy) must have length 1 or the shape is
  // scaled too.
  double vx = -uy, vy = ux;
  std::vector<std::pair<int, int>> out;
  for (auto [a, b] : pts)
    out.emplace_back(static_cast<int>(std::lround(cx + a * ux + b * vx)),
                     static_cast<int>(std::lround(cy + a * uy + b * vy)));
  fill_polygon(c, out, col);
}

void star(Canvas& c, double cx, double cy, double ro, double ri, int points, Rgb col,
          double turn) {
  std::vector<std::pair<int, int>> pts;
  for (int i = 0; i < 2 * points; ++i) {
    // Corners alternate between ro and ri; subtracting a quarter turn puts the first outer one at
    // the top when turn is 0.
    double a = turn + i * M_PI / points - M_PI / 2;
    double r = (i % 2) ? ri : ro;
    pts.emplace_back(static_cast<int>(std::lround(cx + r * std::cos(a))),
                     static_cast<int>(std::lround(cy + r * std::sin(a))));
  }
  fill_polygon(c, pts, col);
}

}  // namespace pack::tiles
