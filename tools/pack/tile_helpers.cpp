#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pack/tile_art.h"

namespace pack::tiles {

void shaded_ellipse(Canvas& c, int cx, int cy, int rx, int ry, Rgb base) {
  fill_ellipse(c, cx, cy, rx, ry, darken(base, 22));
  fill_ellipse(c, cx - (rx > 3 ? 1 : 0), cy - (ry > 3 ? 1 : 0), rx - (rx > 3 ? 1 : 0),
               ry - (ry > 3 ? 1 : 0), base);
  if (rx >= 4 && ry >= 4)
    fill_ellipse(c, cx - rx / 3, cy - ry / 3, rx / 3, ry / 3, lighten(base, 35));
}

void thick_line(Canvas& c, int x0, int y0, int x1, int y1, int r, Rgb col) {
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

void outlined(Canvas& c, Rgb col) { outline(c, col); }

void floor_shadow(Canvas& c, int cx, int cy, int rx, int ry) {
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry && ((x + y) & 1) == 0 &&
          c.get(cx + x, cy + y) == Rgb{})
        c.set(cx + x, cy + y, SHADOW);
}

Canvas shrink(const Canvas& c, int w, int h) {
  Canvas out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Prefer a drawn pixel of the source block so that thin lines survive.
      int x0 = x * c.width() / w, x1 = (x + 1) * c.width() / w;
      int y0 = y * c.height() / h, y1 = (y + 1) * c.height() / h;
      Rgb pick{};
      for (int sy = y0; sy < y1 && pick == Rgb{}; ++sy)
        for (int sx = x0; sx < x1 && pick == Rgb{}; ++sx) pick = c.get(sx, sy);
      Rgb centre = c.get((x0 + x1) / 2, (y0 + y1) / 2);
      out.set(x, y, centre == Rgb{} ? pick : centre);
    }
  return out;
}

void turned_polygon(Canvas& c, double cx, double cy, double ux, double uy,
                    const std::vector<std::pair<double, double>>& pts, Rgb col) {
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
    double a = turn + i * M_PI / points - M_PI / 2;
    double r = (i % 2) ? ri : ro;
    pts.emplace_back(static_cast<int>(std::lround(cx + r * std::cos(a))),
                     static_cast<int>(std::lround(cy + r * std::sin(a))));
  }
  fill_polygon(c, pts, col);
}

}  // namespace pack::tiles
