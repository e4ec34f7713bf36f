/*
 * Turns a pose-driven drawing function into a complete sheet and supplies the shading, compositing
 * and face helpers such drawings use. build_sheet fills a Pose per cell, calls the drawing,
 * applies the walk bob and mirrors the right-hand facings. Inside a drawing, part paints a shape
 * on its own layer, shades it and merges it into the frame; face details go on top, and finish
 * adds outline and floor shadow. Bursts and swishes belong after finish, or they would be outlined
 * as part of the body. Throughout, pure black means a blank pixel, so no visible paint may use it.
 */
#include "pack/creature_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pack/tile_art.h"

namespace pack::creatures {
namespace {

// Callers probe neighbours beyond the canvas edge, so this relies on get accepting such
// coordinates.
bool empty(const Canvas& c, int x, int y) { return c.get(x, y) == Rgb{}; }

// Facing direction of each sheet column on the screen (y grows downward).
constexpr int COLUMN_DX[8] = {0, -1, -1, -1, 0, 1, 1, 1};
// Read together with COLUMN_DX: column 3 is (-1, -1), up and left. build_sheet looks up entries 0
// to 4 only.
constexpr int COLUMN_DY[8] = {1, 1, 0, -1, -1, -1, 0, 1};


// The spring of a walk: standing, the body settles a pixel (a row through its middle taken out,
// everything above it drawn a row lower); in a stride it rises a pixel (that row doubled,
// everything above a row higher). The feet and the shadow under them stay on the floor, so the
// head bobs two pixels between the frames and the body squashes and stretches with it.
void walk_spring(Canvas& f, int step) {
  const int w = f.width(), h = f.height();
  int top = -1, bottom = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!(f.get(x, y) == Rgb{})) {
        if (top < 0) top = y;
        bottom = y;
      }
  // A figure touching row 0 has no room to rise, and one spanning under 12 rows is too small to
  // lose a row. A blank frame leaves top at -1 and also stops here.
  if (top < 1 || bottom - top < 12) return;
  // The seam lies 45% of the way down: rows 10 to 46 give 10 + 36 * 9 / 20 = 26.
  const int mid = top + (bottom - top) * 9 / 20;
  if (step == 0) {
    // Runs upward from the seam so each row is read before it is overwritten; the old seam row is
    // the one lost.
    for (int y = mid; y > 0; --y)
      for (int x = 0; x < w; ++x) f.set(x, y, f.get(x, y - 1));
    for (int x = 0; x < w; ++x) f.set(x, 0, Rgb{});
  } else {
    // Runs downward for the same reason. Row 0 can be overwritten because top is at least 1.
    for (int y = 0; y < mid; ++y)
      for (int x = 0; x < w; ++x) f.set(x, y, f.get(x, y + 1));
  }
}

}  // namespace

Canvas layer(const Pose& p) { return Canvas(48, p.height); }

void shade(Canvas& l, int light, int soft, int deep) {
  // Tones and neighbour tests use this untouched copy, so a pixel already shaded never affects the
  // next.
  Canvas src = l;
  // How thick the part is (twice its area over its edge length) sets how far the cast shade
  // reaches in from the lower right: a crescent on round bodies, a thin rim on limbs.
  int area = 0, edge = 0;
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      if (empty(src, x, y)) continue;
      ++area;
      if (empty(src, x - 1, y) || empty(src, x + 1, y) || empty(src, x, y - 1) || empty(src, x, y + 1)) ++edge;
    }
  if (!area) return;
  // About 0.8 of area over edge: a 20 by 20 block has area 400 and edge 76, so reach is 4, while a
  // 3 by 20 limb gets 1.
  int reach = std::clamp(area * 8 / (10 * std::max(1, edge)), 1, 6);
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      if (empty(src, x, y)) continue;
      Rgb c = src.get(x, y);
      bool rim_dark = empty(src, x + 1, y + 1) || (empty(src, x + 1, y) && empty(src, x, y + 1));
      bool cast = empty(src, x + reach, y + reach) || empty(src, x + reach / 2, y + reach);
      bool rim_lit = empty(src, x - 1, y - 1) || (empty(src, x - 1, y) && empty(src, x, y - 1));
      bool glow = reach >= 3 && (empty(src, x - 2, y - 2) || empty(src, x - 3, y - 2)) && !cast;
      // Order matters: on a line one pixel wide both rims match, and the dark one wins.
      if (rim_dark)
        l.set(x, y, shadow_tone(c, deep + 8));
      else if (cast)
        l.set(x, y, shadow_tone(c, soft + 14));
      else if (rim_lit)
        l.set(x, y, light_tone(c, light + 10));
      else if (glow)
        l.set(x, y, light_tone(c, light * 2 / 3));
    }
}

void put(Canvas& frame, const Canvas& l, bool edge) {
  if (edge) {
    for (int y = 0; y < l.height(); ++y)
      for (int x = 0; x < l.width(); ++x) {
        // The seam darkens pixels the frame already holds beside the layer. Over blank frame
        // nothing is drawn, since finish outlines the silhouette later.
        if (!empty(l, x, y) || empty(frame, x, y)) continue;
        if (!empty(l, x - 1, y) || !empty(l, x + 1, y) || !empty(l, x, y - 1) || !empty(l, x, y + 1))
          frame.set(x, y, mix(shadow_tone(frame.get(x, y), 40), OUTLINE, 120));
      }
  }
  frame.paste(l, 0, 0, true);
}

void part(Canvas& frame, const Pose& p, const std::function<void(Canvas&)>& paint, bool edge) {
  Canvas l = layer(p);
  paint(l);
  // Shading before merging makes the rims follow this part's own shape, not the combined figure.
  shade(l);
  put(frame, l, edge);
}

void finish(Canvas& frame, int scx, int scy, int srx, int sry) {
  clear_nubs(frame);
  // Pixels blank in this copy but filled in the frame afterwards are the outline.
  const Canvas body = frame;
  outline_selective(frame, INK_EDGE);
  // Dark figures (a navy suit, dark wood) would sink into the dark floors behind a dark line: on
  // their lit upper-left edges the line becomes a cool rim of light instead.
  auto luma = [](Rgb c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; };
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      if (!empty(body, x, y) || empty(frame, x, y) || !empty(body, x - 1, y) || !empty(body, x, y - 1)) continue;
      const Rgb right = body.get(x + 1, y), below = body.get(x, y + 1);
      const Rgb inner = !(right == Rgb{}) ? right : below;
      // A navy of 62, 64, 116 has luma 69 and gets the rim. Outline pixels touching the body only
      // diagonally have no inner colour and are skipped.
      if (inner == Rgb{} || luma(inner) >= 80) continue;
      frame.set(x, y, mix(inner, Rgb{150, 166, 226}, 140));
    }
  // Drawn last so the shadow gets no outline of its own.
  tiles::floor_shadow(frame, scx, scy, srx, sry);
}

void oval(Canvas& c, int cx, int cy, int rx, int ry, Rgb col) {
  // The extra 0.45 widens the extremes: at radius 3 the point (3, 1) now passes, where an exact
  // radius would leave (3, 0) alone. It also lets a radius of 0 draw a single row without dividing
  // by zero.
  double ax = rx + 0.45, ay = ry + 0.45;
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (x * x / (ax * ax) + y * y / (ay * ay) <= 1.0) c.set(cx + x, cy + y, col);
}

void disc(Canvas& c, int cx, int cy, int r, Rgb col) { oval(c, cx, cy, r, r, col); }

void eye(Canvas& c, int x, int y, int rx, int ry, Rgb iris) {
  // a rounded block 2rx wide and 2ry tall, centred on (x, y)
  int x0 = x - rx, y0 = y - ry, w = 2 * rx, h = 2 * ry;
  if (w < 2) w = 2;
  if (h < 2) h = 2;
  c.fill_rect(x0, y0, w, h, iris);
  if (w >= 4 && h >= 4) {
    for (int cx : {x0, x0 + w - 1})
      for (int cy : {y0, y0 + h - 1}) c.set(cx, cy, Rgb{});
    c.fill_rect(x0 + 1, y0 + 1, 1, h >= 6 ? 2 : 1, WHITE);
    c.set(x0 + w - 2, y0 + h - 2, lighten(iris, 45));
  } else {
    c.set(x0, y0, WHITE);
  }
}

// With spacing 10 the face shifts 6 pixels in profile, 3 on a diagonal and none seen straight on.
int face_x(const Pose& p, int cx, int spacing) {
  if (p.side()) return cx + p.dx * spacing * 2 / 3;
  return cx + p.dx * spacing / 3;
}

void eyes(Canvas& c, const Pose& p, int cx, int cy, int s, int rx, int ry, Rgb iris) {
  if (p.back()) return;
  int fx = face_x(p, cx, s);
  if (p.side()) {
    eye(c, fx, cy, std::max(1, rx - 1), ry, iris);
    return;
  }
  if (p.dx == 0) {
    eye(c, cx - s / 2, cy, rx, ry, iris);
    eye(c, cx + s / 2, cy, rx, ry, iris);
    return;
  }
  // With spacing 10 and dx 1, half is 3 and fx is cx + 3, so the eyes land at cx + 6 and cx.
  int half = s * 3 / 8;
  eye(c, fx + p.dx * half, cy, std::max(1, rx - 1), ry, iris);  // the far eye, foreshortened
  eye(c, fx - p.dx * half, cy, rx, ry, iris);
}

std::pair<Foot, Foot> feet(const Pose& p, int cx, int spread) {
  int a = p.step == 1 ? 2 : 0, b = p.step == 2 ? 2 : 0;
  if (p.side()) {
    if (p.step == 0) return {{cx - 2, 0}, {cx + 2, 0}};
    int fwd = cx + p.dx * spread, bwd = cx - p.dx * spread;
    // Both strides use the same two positions; swapping the order changes which foot a caller
    // draws on top.
    return p.step == 1 ? std::pair<Foot, Foot>{{bwd, 0}, {fwd, 1}} : std::pair<Foot, Foot>{{fwd, 1}, {bwd, 0}};
  }
  if (p.dx != 0) {
    int s = spread * 2 / 3;
    return {{cx - s + p.dx, a}, {cx + s + p.dx, b}};
  }
  return {{cx - spread, a}, {cx + spread, b}};
}

void dab(Canvas& l, int cx, int cy, int rx, int ry, Rgb col) {
  // The oval goes on a separate mask, so the base shape must already be on the layer or nothing is
  // painted.
  Canvas m(l.width(), l.height());
  oval(m, cx, cy, rx, ry, WHITE);
  for (int y = 0; y < l.height(); ++y)
    for (int x = 0; x < l.width(); ++x)
      if (!empty(m, x, y) && !empty(l, x, y)) l.set(x, y, col);
}

// Row y itself stays. The rectangle runs past the bottom edge and counts on fill_rect clipping it.
void clear_below(Canvas& l, int y) { l.fill_rect(0, y + 1, l.width(), l.height(), Rgb{}); }

void thick(Canvas& c, int x0, int y0, int x1, int y1, int r, Rgb col) {
  // Stepping along the longer axis leaves no gaps; equal end points give zero steps and a single
  // dot.
  int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= steps; ++i) {
    int x = x0 + (steps ? (x1 - x0) * i / steps : 0);
    int y = y0 + (steps ? (y1 - y0) * i / steps : 0);
    if (r <= 0)
      c.set(x, y, col);
    else
      disc(c, x, y, r, col);
  }
}

void slash(Canvas& c, const Pose& p, int cx, int cy, int r, bool over) {
  const double base = std::atan2(p.dy, p.dx);
  const Rgb tones[3] = {Rgb{120, 170, 240}, Rgb{190, 226, 255}, WHITE};  // inner edge to outer
  // Sweeps 0.8 radians to either side of the facing.
  for (int i = -32; i <= 32; ++i) {
    const double a = base + i * 0.025;
    const int width = std::abs(i) > 26 ? 1 : std::abs(i) > 14 ? 2 : 3;
    // Starting at 3 - width drops the inner tones first, so the white outer edge runs the whole
    // arc while the band thins from three pixels to one.
    for (int k = 3 - width; k < 3; ++k) {
      const double rr = r - 1 + k;
      const int x = cx + static_cast<int>(std::lround(std::cos(a) * rr));
      const int y = cy + static_cast<int>(std::lround(std::sin(a) * rr * 0.8));
      if (over || empty(c, x, y)) c.set(x, y, tones[k]);
    }
  }
}

void impact(Canvas& c, const Pose& p, int cx, int cy, int dist) {
  // Dividing by the length keeps diagonals as far out as straight facings: dist 21 gives offsets
  // of 15 and 12. The pose must have a facing, as dx and dy both 0 would divide by zero.
  const double len = std::hypot(p.dx, p.dy);
  const int x = cx + static_cast<int>(std::lround(p.dx * dist / len));
  const int y = cy + static_cast<int>(std::lround(p.dy * dist * 0.8 / len));
  const Rgb tip{255, 226, 120};
  auto put_px = [&](int px, int py, Rgb col) {
    // Keeps a one-pixel margin blank at the frame's border.
    if (px >= 1 && py >= 1 && px < c.width() - 1 && py < c.height() - 1 && empty(c, px, py)) c.set(px, py, col);
  };
  for (auto [ux, uy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
    for (int k = 2; k <= 5; ++k) put_px(x + ux * k, y + uy * k, k >= 4 ? tip : WHITE);
  for (auto [ux, uy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}})
    for (int k = 2; k <= 4; ++k) put_px(x + ux * k, y + uy * k, k == 4 ? tip : WHITE);
}

// A short smile, or an open mouth.
void smile(Canvas& c, int x, int y, int w, Rgb col) {
  c.set(x - w, y - 1, col);
  for (int i = -w + 1; i <= w - 1; ++i) c.set(x + i, y, col);
  c.set(x + w, y - 1, col);
}
void open_mouth(Canvas& c, int x, int y, int rx, int ry) {
  oval(c, x, y, rx, ry, Rgb{120, 30, 50});
  if (ry >= 2) oval(c, x, y + ry - 1, std::max(1, rx - 1), 1, Rgb{240, 110, 130});
}
// Two short slanted brows: an angry look.
void brows(Canvas& c, const Pose& p, int cx, int y, int s, Rgb col) {
  if (p.back()) return;
  int fx = face_x(p, cx, s);
  // With dir 1 the brow falls to the right, as y grows downward; the front view pairs 1 and -1 so
  // the inner ends sit low.
  auto one = [&](int x, int dir) {
    c.set(x - 1, y - dir, col);
    c.set(x, y, col);
    c.set(x + 1, y + dir, col);
  };
  if (p.side()) {
    one(fx, -p.dx);
    return;
  }
  one(fx - s / 2 + (p.dx ? p.dx : 0), 1);
  one(fx + s / 2 + (p.dx ? p.dx : 0), -1);
}
void cheeks(Canvas& c, const Pose& p, int cx, int y, int s) {
  if (!p.front()) return;
  int fx = face_x(p, cx, s);
  c.fill_rect(fx - s / 2 - 3, y, 3, 1, BLUSH);
  c.fill_rect(fx + s / 2 + 1, y, 3, 1, BLUSH);
}

Canvas build_sheet(const Sheet& s, const Drawing& draw) {
  int h = s.frame_height;
  Canvas sheet(384, h * static_cast<int>(s.rows.size()));
  for (size_t r = 0; r < s.rows.size(); ++r)
    for (int col = 0; col < 8; ++col) {
      // Columns 5, 6 and 7 reuse facings 3, 2 and 1, so a drawing called from here never sees dx =
      // 1.
      int drawn = col <= 4 ? col : 8 - col;
      Pose p;
      p.column = drawn;
      p.dx = COLUMN_DX[drawn];
      p.dy = COLUMN_DY[drawn];
      p.step = s.rows[r].step;
      p.action = s.rows[r].action;
      p.variant = s.variant;
      p.height = h;
      Canvas f = draw(p);
      // Wind-up and strike rows keep their drawn height.
      if (p.action == 0) walk_spring(f, p.step);
      // Flipping the finished frame also flips its shading, so these columns are lit from the
      // upper right.
      if (col > 4) f = mirror(f);
      sheet.paste(crop(f, 0, 0, 48, h), 48 * col, h * static_cast<int>(r), true);
    }
  return sheet;
}

}  // namespace pack::creatures
