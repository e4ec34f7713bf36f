/*
 * Paints shapes into a Canvas, mixes the colours for them and reworks finished pixels with
 * outlines and edge clean-up. Pure black, Rgb{}, doubles as "nothing drawn here", and the outline
 * passes find a shape's edge by comparing with it. Passes that judge a pixel by its neighbours
 * read a copy taken at the start and write to the canvas, so their own changes never feed back
 * into the scan. Shapes do no clipping: coordinates off the canvas go straight to set.
 */
#include "pack/draw.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace pack {

// At t = 256 the far end is exact; in between, the division drops the fraction toward a: 10 to 13
// at t = 128 gives 10 + 384 / 256 = 11.
Rgb mix(Rgb a, Rgb b, int t) {
  t = std::clamp(t, 0, 256);
  auto m = [t](int x, int y) { return static_cast<uint8_t>(x + (y - x) * t / 256); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Heads for 8, 8, 8 instead of 0, so a full darken doesn't land on the colour key.
Rgb darken(Rgb c, int percent) { return mix(c, Rgb{8, 8, 8}, percent * 256 / 100); }
Rgb lighten(Rgb c, int percent) { return mix(c, Rgb{255, 255, 255}, percent * 256 / 100); }

// The violet pull is a third of the darkening: 60 percent darkens by 153 / 256, then leans 51 /
// 256 toward violet.
Rgb shadow_tone(Rgb c, int percent) {
  return mix(darken(c, percent), Rgb{64, 44, 120}, percent * 256 / 300);
}
Rgb light_tone(Rgb c, int percent) { return mix(c, Rgb{255, 246, 206}, percent * 256 / 100); }

uint32_t noise(int x, int y, uint32_t seed) {
  // Unsigned arithmetic wraps, so negative coordinates and large products stay well defined.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return h & 0xFFFF;
}

void draw_line(Canvas& c, int x0, int y0, int x1, int y1, Rgb col) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // Bresenham's error term, with dy kept negative so both axes share it. One pass may step both
  // axes: (0, 0) to (2, 1) sets (0, 0), (1, 1) and (2, 1).
  int err = dx + dy;
  for (;;) {
    c.set(x0, y0, col);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void fill_circle(Canvas& c, int cx, int cy, int r, Rgb col) { fill_ellipse(c, cx, cy, r, r, col); }

void fill_ellipse(Canvas& c, int cx, int cy, int rx, int ry, Rgb col) {
  if (rx <= 0 || ry <= 0) {
    c.set(cx, cy, col);
    return;
  }
  // The ellipse equation is multiplied out to stay in integers. In rows -ry and ry only x = 0
  // passes, which leaves the one-pixel tips that clear_nubs can take off.
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (static_cast<long>(x) * x * ry * ry + static_cast<long>(y) * y * rx * rx <=
          static_cast<long>(rx) * rx * ry * ry)
        c.set(cx + x, cy + y, col);
}

void draw_ellipse(Canvas& c, int cx, int cy, int rx, int ry, Rgb col) {
  // A separate mask keeps what c already holds out of the edge test; its empty margin gives the
  // outermost pixels a blank neighbour.
  Canvas mask(2 * rx + 3, 2 * ry + 3);
  fill_ellipse(mask, rx + 1, ry + 1, rx, ry, Rgb{255, 255, 255});
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x) {
      if (mask.get(x, y) == Rgb{}) continue;
      bool edge = mask.get(x - 1, y) == Rgb{} || mask.get(x + 1, y) == Rgb{} ||
                  mask.get(x, y - 1) == Rgb{} || mask.get(x, y + 1) == Rgb{};
      if (edge) c.set(cx - rx - 1 + x, cy - ry - 1 + y, col);
    }
}

void fill_polygon(Canvas& c, const std::vector<std::pair<int, int>>& pts, Rgb col) {
  if (pts.size() < 3) return;
  int ymin = pts[0].second, ymax = pts[0].second;
  for (auto& p : pts) {
    ymin = std::min(ymin, p.second);
    ymax = std::max(ymax, p.second);
  }
  for (int y = ymin; y <= ymax; ++y) {
    std::vector<int> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      auto [x0, y0] = pts[i];
      auto [x1, y1] = pts[(i + 1) % pts.size()];
      // An edge counts from its upper end up to, but not including, its lower end, so a vertex
      // where the outline passes downward counts once and horizontal edges never reach the
      // division. Row ymax thus has no crossings: the square (0, 0) to (4, 4) fills rows 0 ... 3
      // and columns 0 ... 4.
      if ((y0 <= y && y1 > y) || (y1 <= y && y0 > y))
        xs.push_back(x0 + (y - y0) * (x1 - x0) / (y1 - y0));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = xs[i]; x <= xs[i + 1]; ++x) c.set(x, y, col);
  }
}

void draw_rect(Canvas& c, int x, int y, int w, int h, Rgb col) {
  for (int i = x; i < x + w; ++i) {
    c.set(i, y, col);
    c.set(i, y + h - 1, col);
  }
  for (int j = y; j < y + h; ++j) {
    c.set(x, j, col);
    c.set(x + w - 1, j, col);
  }
}

void fill_gradient(Canvas& c, int x, int y, int w, int h, Rgb top, Rgb bottom) {
  for (int j = 0; j < h; ++j) {
    // Dividing by h - 1 makes the last row exactly `bottom`: h = 5 gives t = 0, 64, 128, 192, 256.
    // A single row takes `top`.
    Rgb col = mix(top, bottom, h > 1 ? j * 256 / (h - 1) : 0);
    for (int i = 0; i < w; ++i) c.set(x + i, y + j, col);
  }
}

void outline(Canvas& c, int x, int y, int w, int h, Rgb col) {
  Canvas before = c;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      if (!(before.get(i, j) == Rgb{})) continue;
      // Pixels beyond the rectangle count as empty, so a neighbouring picture on the same sheet
      // causes no outline in this one.
      auto drawn = [&](int a, int b) {
        return a >= x && b >= y && a < x + w && b < y + h && !(before.get(a, b) == Rgb{});
      };
      if (drawn(i - 1, j) || drawn(i + 1, j) || drawn(i, j - 1) || drawn(i, j + 1)) c.set(i, j, col);
    }
}

void outline(Canvas& c, Rgb col) { outline(c, 0, 0, c.width(), c.height(), col); }

void clear_nubs(Canvas& c) {
  Canvas before = c;
  auto drawn = [&](int a, int b) { return !(before.get(a, b) == Rgb{}); };
  auto around = [&](int a, int b) { return drawn(a - 1, b) + drawn(a + 1, b) + drawn(a, b - 1) + drawn(a, b + 1); };
  for (int j = 0; j < c.height(); ++j)
    for (int i = 0; i < c.width(); ++i) {
      if (!drawn(i, j) || around(i, j) != 1) continue;
      // Only a bump on a solid edge: the one pixel it touches is surrounded on all four sides.
      // Thin strokes (whiskers, tines, swipe marks, sparks) keep their tips.
      for (auto [a, b] : {std::pair{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}})
        if (drawn(a, b) && around(a, b) == 4) c.set(i, j, Rgb{});
    }
}

void even_edges(Canvas& c) {
  const Canvas before = c;
  for (int j = 1; j + 1 < c.height(); ++j)
    for (int i = 1; i + 1 < c.width(); ++i) {
      const Rgb p = before.get(i, j);
      const Rgb n[4] = {before.get(i - 1, j), before.get(i + 1, j), before.get(i, j - 1), before.get(i, j + 1)};
      // Three equal neighbours out of four must include the left or the right one, so trying these
      // two is enough.
      for (int k = 0; k < 2; ++k) {
        if (n[k] == p) continue;
        int same = 0;
        for (const Rgb& q : n) same += q == n[k];
        if (same >= 3) {
          c.set(i, j, n[k]);
          break;
        }
      }
    }
}

void outline_selective(Canvas& c, Rgb ink) {
  Canvas before = c;
  auto drawn = [&](int a, int b) { return !(before.get(a, b) == Rgb{}); };
  for (int j = 0; j < c.height(); ++j)
    for (int i = 0; i < c.width(); ++i) {
      if (drawn(i, j)) continue;
      bool left = drawn(i - 1, j), right = drawn(i + 1, j), up = drawn(i, j - 1), down = drawn(i, j + 1);
      if (!left && !right && !up && !down) continue;
      int r = 0, g = 0, b = 0, n = 0;
      for (auto [a, bb] : {std::pair{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}})
        if (drawn(a, bb)) {
          Rgb o = before.get(a, bb);
          r += o.r, g += o.g, b += o.b, ++n;
        }
      Rgb next{static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n)};
      bool lit = (right || down) && !left && !up;   // the shape lies below or right: its lit edge
      bool shaded = (left || up) && !right && !down;
      // The ink's weight out of 256; an edge that is neither lit nor shaded, such as one with the
      // shape above and to the right, takes 170.
      int pull = lit ? 110 : shaded ? 215 : 170;
      Rgb col = mix(shadow_tone(next, lit ? 50 : 62), ink, pull);
      // A mix this dark could come out pure black and read as transparent, so the ink replaces it.
      if (std::max({col.r, col.g, col.b}) < 12) col = ink;
      c.set(i, j, col);
    }
}

Canvas crop(const Canvas& c, int x, int y, int w, int h) {
  Canvas out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.set(i, j, c.get(x + i, y + j));
  return out;
}

Canvas mirror(const Canvas& c) {
  Canvas out(c.width(), c.height());
  for (int j = 0; j < c.height(); ++j)
    for (int i = 0; i < c.width(); ++i) out.set(c.width() - 1 - i, j, c.get(i, j));
  return out;
}

Canvas scale_up(const Canvas& c, int f) {
  Canvas out(c.width() * f, c.height() * f);
  for (int j = 0; j < out.height(); ++j)
    for (int i = 0; i < out.width(); ++i) out.set(i, j, c.get(i / f, j / f));
  return out;
}

Canvas sprite_from_text(const std::vector<const char*>& rows,
                        const std::vector<std::pair<char, Rgb>>& palette) {
  int w = 0;
  for (const char* r : rows) w = std::max(w, static_cast<int>(std::strlen(r)));
  Canvas out(w, static_cast<int>(rows.size()));
  for (size_t j = 0; j < rows.size(); ++j)
    for (int i = 0; rows[j][i]; ++i) {
      char ch = rows[j][i];
      if (ch == '.' || ch == ' ') continue;
      // There is no break, so the last entry wins for a repeated key; a character without an entry
      // sets nothing.
      for (auto& [k, col] : palette)
        if (k == ch) out.set(i, static_cast<int>(j), col);
    }
  return out;
}

}  // namespace pack
