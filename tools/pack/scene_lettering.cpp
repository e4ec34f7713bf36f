// The logotype: each kana is a few pen strokes laid through hand-placed points in a 100-unit box
// (smooth curves through the points, round ends), measured as a distance field so every letter,
// line and band keeps one exact width however the strokes bend.
#include "pack/scene_lettering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace pack::scene {
namespace {

struct Point {
  double x, y;
};

struct Stroke {
  std::vector<Point> pts;
  bool closed = false;
  double pen = 1.0;  // relative to the style's pen
};

struct Letter {
  std::vector<Stroke> strokes;
  bool small = false;  // the small kana sit low at a reduced size, drawn with the same pen
};

Stroke ring(double cx, double cy, double r) {
  Stroke s;
  for (int k = 0; k < 8; ++k) {
    const double a = k * 3.14159265358979 / 4;
    s.pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  s.closed = true;
  s.pen = 0.7;
  return s;
}

Stroke oval(double cx, double cy, double rx, double ry) {
  Stroke s;
  for (int k = 0; k < 12; ++k) {
    const double a = k * 3.14159265358979 / 6;
    s.pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  s.closed = true;
  return s;
}

// The voiced marks: two short ticks at the upper right.
void voiced(Letter& l, double x, double y) {
  l.strokes.push_back({{{x, y}, {x + 6, y + 14}}, false, 0.75});
  l.strokes.push_back({{{x + 17, y - 4}, {x + 23, y + 10}}, false, 0.75});
}

const std::map<char32_t, Letter>& letters() {
  static const std::map<char32_t, Letter> table = [] {
    std::map<char32_t, Letter> t;
    {  // ぽ
      Letter l;
      l.strokes = {{{{16, 16}, {13, 42}, {14, 68}, {20, 90}}},
                   {{{38, 24}, {70, 22}}},
                   {{{36, 48}, {80, 46}}},
                   {{{57, 22}, {58, 50}, {58, 72}, {53, 86}, {40, 92}, {27, 86}, {29, 71}, {45, 66}, {60, 75}, {74, 86}, {88, 92}}}};
      l.strokes.push_back(ring(88, 12, 9));
      t[U'ぽ'] = l;
    }
    {  // る
      Letter l;
      l.strokes = {{{{22, 12}, {64, 11}}},
                   {{{64, 11}, {26, 54}}},
                   {{{26, 54}, {48, 42}, {72, 44}, {86, 60}, {82, 82}, {64, 95}, {40, 97}, {18, 90}, {14, 74}, {26, 62}, {44, 64}, {52, 78}, {46, 93}}}};
      t[U'る'] = l;
    }
    {  // て
      Letter l;
      l.strokes = {{{{10, 28}, {50, 22}, {88, 16}}}, {{{86, 17}, {58, 33}, {44, 55}, {48, 77}, {70, 90}}}};
      t[U'て'] = l;
    }
    {  // ぃ: a small い, its left stroke hooked up at the foot, the right one a short bow
      Letter l;
      l.small = true;
      l.strokes = {{{{18, 22}, {16, 50}, {20, 74}, {30, 88}, {40, 78}}}, {{{64, 30}, {78, 48}, {82, 70}}}};
      t[U'ぃ'] = l;
    }
    {  // か
      Letter l;
      l.strokes = {{{{8, 40}, {36, 35}, {62, 33}}},
                   {{{62, 33}, {66, 52}, {62, 72}, {52, 88}, {42, 84}}},
                   {{{40, 10}, {32, 50}, {15, 90}}},
                   {{{78, 28}, {90, 54}}}};
      t[U'か'] = l;
    }
    {  // ら
      Letter l;
      l.strokes = {{{{32, 8}, {56, 18}}},
                   {{{26, 30}, {23, 56}, {22, 70}}},
                   {{{22, 70}, {38, 56}, {60, 54}, {76, 66}, {74, 84}, {54, 94}, {30, 92}}}};
      t[U'ら'] = l;
    }
    {  // ん
      Letter l;
      l.strokes = {{{{50, 8}, {32, 48}, {12, 90}}},
                   {{{12, 90}, {26, 62}, {40, 52}, {49, 62}, {48, 80}, {58, 91}, {74, 86}, {88, 66}}}};
      t[U'ん'] = l;
    }
    {  // き
      Letter l;
      l.strokes = {{{{18, 24}, {72, 18}}},
                   {{{14, 46}, {80, 40}}},
                   {{{40, 4}, {56, 40}, {72, 64}}},
                   {{{30, 64}, {26, 78}, {40, 90}, {76, 90}}}};
      t[U'き'] = l;
    }
    {  // ぐ
      Letter l;
      l.strokes = {{{{62, 8}, {26, 50}}}, {{{26, 50}, {62, 92}}}};
      voiced(l, 80, 12);
      t[U'ぐ'] = l;
    }
    {  // ゲ
      Letter l;
      l.strokes = {{{{30, 8}, {22, 30}, {8, 52}}},
                   {{{24, 32}, {80, 32}}},
                   {{{58, 32}, {56, 60}, {36, 90}}}};
      voiced(l, 80, 2);
      t[U'ゲ'] = l;
    }
    {  // ー
      Letter l;
      l.strokes = {{{{12, 52}, {88, 52}}}};
      t[U'ー'] = l;
    }
    {  // ム
      Letter l;
      l.strokes = {{{{46, 10}, {18, 80}}}, {{{18, 80}, {84, 70}}}, {{{66, 46}, {90, 88}}}};
      t[U'ム'] = l;
    }
    {  // オ
      Letter l;
      l.strokes = {{{{8, 34}, {92, 34}}},
                   {{{62, 6}, {62, 86}, {50, 80}}},
                   {{{60, 38}, {40, 64}, {10, 84}}}};
      t[U'オ'] = l;
    }
    {  // バ
      Letter l;
      l.strokes = {{{{34, 30}, {26, 62}, {8, 88}}}, {{{60, 28}, {80, 58}, {92, 86}}}};
      voiced(l, 76, 0);
      t[U'バ'] = l;
    }
    // Capitals for the maker's banner.
    const Stroke p_bowl{{{14, 12}, {44, 12}, {62, 19}, {67, 33}, {61, 47}, {44, 54}, {16, 54}}};
    t[U'P'] = {{{{{14, 10}, {14, 90}}}, p_bowl}};
    t[U'O'] = {{oval(44, 50, 32, 40)}};
    t[U'R'] = {{{{{14, 10}, {14, 90}}}, p_bowl, {{{40, 54}, {68, 90}}}}};
    t[U'U'] = {{{{{14, 10}, {14, 60}, {20, 82}, {41, 92}, {62, 82}, {68, 60}, {68, 10}}}}};
    t[U'T'] = {{{{{6, 12}, {76, 12}}}, {{{41, 12}, {41, 90}}}}};
    t[U'I'] = {{{{{14, 10}, {14, 90}}}}};
    t[U'K'] = {{{{{14, 10}, {14, 90}}}, {{{64, 10}, {16, 58}}}, {{{34, 42}, {68, 90}}}}};
    t[U'E'] = {{{{{14, 10}, {14, 90}}}, {{{14, 12}, {64, 12}}}, {{{14, 50}, {58, 50}}}, {{{14, 88}, {66, 88}}}}};
    t[U'S'] = {{{{{64, 22}, {50, 11}, {32, 10}, {16, 20}, {17, 38}, {36, 48}, {52, 54}, {66, 66}, {64, 82}, {46, 91}, {26, 90}, {12, 78}}}}};
    t[U'N'] = {{{{{14, 90}, {14, 10}}}, {{{14, 10}, {66, 90}}}, {{{66, 90}, {66, 10}}}}};
    t[U'A'] = {{{{{6, 90}, {38, 10}}}, {{{38, 10}, {70, 90}}}, {{{19, 64}, {57, 64}}}}};
    // The rest of the capitals the English signs need ("GAME OVER", "RANKING").
    t[U'G'] = {{{{{66, 24}, {52, 11}, {36, 10}, {18, 22}, {12, 50}, {18, 78}, {36, 90}, {54, 89}, {68, 76}, {68, 54}}},
                {{{42, 54}, {68, 54}}}}};
    t[U'M'] = {{{{{12, 90}, {12, 10}}}, {{{12, 10}, {41, 62}}}, {{{41, 62}, {70, 10}}}, {{{70, 10}, {70, 90}}}}};
    t[U'V'] = {{{{{6, 10}, {38, 90}}}, {{{38, 90}, {70, 10}}}}};
    return t;
  }();
  return table;
}

struct Segment {
  Point a, b;
  double half;
  int letter;
};

// Samples a stroke as a smooth curve through its points.
std::vector<Point> sample(const Stroke& s) {
  const auto& p = s.pts;
  const int n = static_cast<int>(p.size());
  std::vector<Point> out;
  if (n < 2) return out;
  auto at = [&](int i) {
    if (s.closed) return p[((i % n) + n) % n];
    return p[std::clamp(i, 0, n - 1)];
  };
  const int spans = s.closed ? n : n - 1;
  for (int i = 0; i < spans; ++i) {
    const Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    for (int k = 0; k < 16; ++k) {
      const double t = k / 16.0, t2 = t * t, t3 = t2 * t;
      auto cr = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  out.push_back(s.closed ? p[0] : p[n - 1]);
  return out;
}

struct Layout {
  std::vector<Segment> segs;
  std::vector<double> tops;  // each letter's ink top, for the two-tone face
  std::vector<double> bottoms;
  int w = 0, h = 0;          // the silhouette's size
};

Layout layout(const std::u32string& text, const LogoStyle& st) {
  Layout out;
  const int margin = st.line + st.band + st.outer;
  double pen_x = margin;
  double min_y = std::numeric_limits<double>::max(), max_y = -min_y;
  struct Placed {
    std::vector<Segment> segs;
    double x0, x1, y0, y1;
  };
  std::vector<Placed> placed;
  for (size_t i = 0; i < text.size(); ++i) {
    Placed pl{{}, 1e9, -1e9, 1e9, -1e9};
    auto it = letters().find(text[i]);
    if (it != letters().end()) {
      const Letter& l = it->second;
      const double k = l.small ? 0.62 : 1.0, dy = l.small ? 36.0 : 0.0;
      for (const Stroke& s : l.strokes) {
        const double half = st.pen * s.pen / 2;
        std::vector<Point> pts = sample(s);
        for (Point& p : pts) {
          p = {p.x * k * st.unit * st.stretch, (p.y * k + dy) * st.unit};
          pl.x0 = std::min(pl.x0, p.x - half);
          pl.x1 = std::max(pl.x1, p.x + half);
          pl.y0 = std::min(pl.y0, p.y - half);
          pl.y1 = std::max(pl.y1, p.y + half);
        }
        for (size_t j = 0; j + 1 < pts.size(); ++j) pl.segs.push_back({pts[j], pts[j + 1], half, static_cast<int>(i)});
      }
    }
    if (pl.segs.empty()) pl = {{}, 0, 30 * st.unit, 50, 50};
    const double shift = pen_x - pl.x0;
    for (Segment& s : pl.segs) {
      s.a.x += shift;
      s.b.x += shift;
    }
    pen_x += pl.x1 - pl.x0 + st.gap;
    min_y = std::min(min_y, pl.y0);
    max_y = std::max(max_y, pl.y1);
    placed.push_back(pl);
  }
  const double shift_y = margin - min_y;
  for (const Placed& pl : placed) {
    for (Segment s : pl.segs) {
      s.a.y += shift_y;
      s.b.y += shift_y;
      out.segs.push_back(s);
    }
    out.tops.push_back(pl.y0 + shift_y);
    out.bottoms.push_back(pl.y1 + shift_y);
  }
  out.w = static_cast<int>(std::ceil(pen_x - st.gap)) + margin;
  out.h = static_cast<int>(std::ceil(max_y - min_y)) + 2 * margin + st.depth;
  return out;
}

double segment_distance(Point p, const Segment& s) {
  const double vx = s.b.x - s.a.x, vy = s.b.y - s.a.y;
  const double len2 = vx * vx + vy * vy;
  double t = len2 > 0 ? ((p.x - s.a.x) * vx + (p.y - s.a.y) * vy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = p.x - (s.a.x + t * vx), dy = p.y - (s.a.y + t * vy);
  return std::sqrt(dx * dx + dy * dy);
}

// A yes/no mask over the lettering's box; outside the box reads as unset.
class Bits {
 public:
  Bits(int w, int h) : w_(w), h_(h), on_(static_cast<size_t>(w) * h) {}
  bool at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return false;
    return on_[static_cast<size_t>(y) * w_ + x];
  }
  void set(int x, int y, bool v) { on_[static_cast<size_t>(y) * w_ + x] = v; }
  int w() const { return w_; }
  int h() const { return h_; }
  Bits inverted() const {
    Bits b(w_, h_);
    for (size_t i = 0; i < on_.size(); ++i) b.on_[i] = !on_[i];
    return b;
  }

 private:
  int w_, h_;
  std::vector<uint8_t> on_;
};

// Every pixel within `r` of a set pixel (a round dilation); only edge pixels stamp their disc.
Bits grow(const Bits& m, int r) {
  Bits out = m;
  std::vector<std::pair<int, int>> disc;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx)
      if (dx * dx + dy * dy <= r * r + r) disc.push_back({dx, dy});
  for (int y = 0; y < m.h(); ++y)
    for (int x = 0; x < m.w(); ++x) {
      if (!m.at(x, y)) continue;
      if (m.at(x - 1, y) && m.at(x + 1, y) && m.at(x, y - 1) && m.at(x, y + 1)) continue;
      for (auto [dx, dy] : disc) {
        const int xx = x + dx, yy = y + dy;
        if (xx >= 0 && yy >= 0 && xx < m.w() && yy < m.h()) out.set(xx, yy, true);
      }
    }
  return out;
}

// A round closing: grow by r, then shrink by r, worked in a box padded by r so the word's own
// box edge does not stop the shrink. The result always holds the original mask.
Bits closing(const Bits& m, int r) {
  Bits pad(m.w() + 2 * r, m.h() + 2 * r);
  for (int y = 0; y < m.h(); ++y)
    for (int x = 0; x < m.w(); ++x) pad.set(x + r, y + r, m.at(x, y));
  const Bits shut = grow(grow(pad, r).inverted(), r).inverted();
  Bits out = m;
  for (int y = 0; y < m.h(); ++y)
    for (int x = 0; x < m.w(); ++x)
      if (shut.at(x + r, y + r)) out.set(x, y, true);
  return out;
}

// Fills the dips in the word's top and bottom edges that are narrower than about 2 x reach: a
// column's band is extended to the highest top and the lowest foot among its neighbours, where
// both neighbours on either side reach that far, so only true notches fill and the ends stay round.
void fill_notches(Bits& m, int reach) {
  if (reach <= 0) return;
  const int W = m.w(), H = m.h();
  std::vector<int> top(W, H), foot(W, -1);
  for (int x = 0; x < W; ++x)
    for (int y = 0; y < H; ++y)
      if (m.at(x, y)) {
        top[x] = std::min(top[x], y);
        foot[x] = std::max(foot[x], y);
      }
  auto side_best = [&](int x, int from, int to, bool up) {
    int best = up ? H : -1;
    for (int k = from; k <= to; ++k) {
      const int xx = x + k;
      if (xx < 0 || xx >= W || foot[xx] < 0) continue;
      best = up ? std::min(best, top[xx]) : std::max(best, foot[xx]);
    }
    return best;
  };
  for (int x = 0; x < W; ++x) {
    if (foot[x] < 0) continue;
    const int t = std::max(side_best(x, -reach, -1, true), side_best(x, 1, reach, true));
    const int f = std::min(side_best(x, -reach, -1, false), side_best(x, 1, reach, false));
    for (int y = std::min(t, top[x]); y <= std::max(f, foot[x]); ++y)
      if (y >= 0 && y < H) m.set(x, y, true);
  }
}

}  // namespace

LogoSize logotype_size(const std::u32string& text, const LogoStyle& style) {
  Layout l = layout(text, style);
  return {l.w, l.h};
}

LogoStyle fitted(const std::u32string& text, LogoStyle style, int max_w, int max_h) {
  for (LogoSize s = logotype_size(text, style); (s.w > max_w || s.h > max_h) && style.unit > 0.2;
       s = logotype_size(text, style))
    style.unit -= 0.01;
  return style;
}

void logotype(Canvas& c, const std::u32string& text, int x, int y, const LogoStyle& st) {
  const Layout lay = layout(text, st);
  const int W = lay.w, H = lay.h;
  const double reach = st.line + st.band + st.outer + 2;
  // Signed distance to the nearest stroke edge (negative inside) and the letter it belongs to.
  std::vector<double> sd(static_cast<size_t>(W) * H, 1e9);
  std::vector<int> owner(static_cast<size_t>(W) * H, -1);
  for (const Segment& s : lay.segs) {
    const int x0 = static_cast<int>(std::floor(std::min(s.a.x, s.b.x) - s.half - reach));
    const int x1 = static_cast<int>(std::ceil(std::max(s.a.x, s.b.x) + s.half + reach));
    const int y0 = static_cast<int>(std::floor(std::min(s.a.y, s.b.y) - s.half - reach));
    const int y1 = static_cast<int>(std::ceil(std::max(s.a.y, s.b.y) + s.half + reach));
    for (int yy = std::max(0, y0); yy <= std::min(H - 1, y1); ++yy)
      for (int xx = std::max(0, x0); xx <= std::min(W - 1, x1); ++xx) {
        const double d = segment_distance({xx + 0.5, yy + 0.5}, s) - s.half;
        const size_t i = static_cast<size_t>(yy) * W + xx;
        if (d < sd[i]) {
          sd[i] = d;
          owner[i] = s.letter;
        }
      }
  }
  auto field = [&](int xx, int yy) {
    if (xx < 0 || yy < 0 || xx >= W || yy >= H) return 1e9;
    return sd[static_cast<size_t>(yy) * W + xx];
  };
  const double r_line = st.line, r_band = st.line + st.band;
  // The band is closed over the gaps between letters and their hollows, so the word reads as one
  // sticker and nothing behind it shows through between the letters.
  Bits band(W, H);
  for (int yy = 0; yy < H; ++yy)
    for (int xx = 0; xx < W; ++xx) band.set(xx, yy, field(xx, yy) <= r_band);
  Bits sign = band;
  fill_notches(sign, st.notch);
  sign = closing(sign, st.close);
  // The corners the notch filling leaves are rounded off; each letter keeps its full band.
  const int round = std::min(4, st.close / 2);
  sign = grow(grow(sign.inverted(), round).inverted(), round);
  for (int yy = 0; yy < H; ++yy)
    for (int xx = 0; xx < W; ++xx)
      if (band.at(xx, yy)) sign.set(xx, yy, true);
  const Bits solid = grow(sign, st.outer);
  // How far below the silhouette a pixel lies, 1 ... depth, or 0 when outside the extrusion.
  auto drop = [&](int xx, int yy) {
    if (solid.at(xx, yy)) return 0;
    for (int k = 1; k <= st.depth; ++k)
      if (solid.at(xx, yy - k)) return k;
    return 0;
  };
  for (int yy = 0; yy < H; ++yy)
    for (int xx = 0; xx < W; ++xx) {
      const double d = field(xx, yy);
      Rgb col;
      if (d <= 0) {
        // The outward direction of the nearest edge, from the field's slope.
        double nx = field(xx + 1, yy) - field(xx - 1, yy), ny = field(xx, yy + 1) - field(xx, yy - 1);
        const double nl = std::sqrt(nx * nx + ny * ny);
        if (nl > 0) nx /= nl, ny /= nl;
        const double toward_light = -(nx + ny) * 0.7071;
        const int li = owner[static_cast<size_t>(yy) * W + xx];
        const LetterFace& f = st.faces[static_cast<size_t>(li) % st.faces.size()];
        const double mid = (lay.tops[li] + lay.bottoms[li]) / 2;
        col = yy + 0.5 < mid ? f.light : f.base;
        if (d > -2.5 && toward_light > 0.35) col = st.colours.gloss;
        else if (d > -3.0 && toward_light < -0.45) col = f.shade;
      } else if (d <= r_line) {
        col = st.colours.ink;
      } else if (sign.at(xx, yy)) {
        // The letters stand off the sign: each casts a small shadow down and to the right.
        const bool cast = st.cast > 0 && field(xx - st.cast + 1, yy - st.cast) <= r_line;
        col = sign.at(xx, yy + 3) && !cast ? st.colours.band_light : st.colours.band_shade;
      } else if (solid.at(xx, yy)) {
        col = st.colours.ink;
      } else {
        const int k = drop(xx, yy);
        if (k == 0) continue;
        // The extrusion keeps the outer line along its sides and foot.
        const bool edge = k == st.depth || (!solid.at(xx - 1, yy) && drop(xx - 1, yy) == 0) ||
                          (!solid.at(xx + 1, yy) && drop(xx + 1, yy) == 0);
        col = edge ? st.colours.ink : k <= st.depth / 2 ? st.colours.depth_light : st.colours.depth_dark;
      }
      c.set(x + xx, y + yy, col);
    }
}

}  // namespace pack::scene
