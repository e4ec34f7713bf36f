// Texture primitives of the story backgrounds. Every texture is built from clusters of two or
// more pixels and a handful of tones, so that it survives the reduction to the master palette.
#include "pack/scene_texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pack/dither.h"
#include "pack/palette.h"
#include "pack/scene_kit.h"

namespace pack::scene {
namespace {

double unit(uint32_t n) { return n / 65535.0; }

// Which stone of a row of stones laid end to end covers `u`, and how far `u` is from its ends.
struct Span {
  int index;
  double from_start, to_end;
};
Span find_span(const std::vector<double>& ends, double u) {
  // ends[k] is where stone k ends; stone 0 starts at ends.front() - its width (never asked for).
  auto it = std::upper_bound(ends.begin(), ends.end(), u);
  const int k = static_cast<int>(std::min<std::ptrdiff_t>(it - ends.begin(), static_cast<std::ptrdiff_t>(ends.size()) - 1));
  const double start = k > 0 ? ends[k - 1] : ends[0] - 40;
  return {k, u - start, ends[k] - u};
}

// A row of joints from `from` to `to`, stones `min_w` to `min_w + spread` wide; joints are kept
// at least `gap` away from those of the row above so no seam runs straight down.
std::vector<double> lay_row(double from, double to, double min_w, double spread, const std::vector<double>& above,
                            double gap, uint32_t seed, int row) {
  std::vector<double> ends;
  double u = from - unit(noise(row, 91, seed)) * min_w;
  for (int k = 0; u < to; ++k) {
    double end = u + min_w + unit(noise(row * 131 + k, 92, seed)) * spread;
    for (double a : above)
      if (std::abs(a - end) < gap) end = a + gap;
    ends.push_back(end);
    u = end;
  }
  return ends;
}

// The tone of one stone: lighter or darker, warmer or cooler than the base.
Rgb stone_tone(Rgb base, uint32_t n) {
  const int lum = static_cast<int>(n % 9) - 4;
  Rgb t = lum >= 0 ? light_tone(base, lum * 3) : shadow_tone(base, -lum * 4);
  switch ((n >> 4) % 4) {
    case 0: return mix(t, Rgb{200, 170, 130}, 22);  // a warmer, sandier stone
    case 1: return mix(t, Rgb{110, 120, 160}, 20);  // a cooler one
    default: return t;
  }
}

// A stone's face: its corners rounded, its edges shaken by noise, lit at the upper left.
// Returns false where the pixel is mortar. `dl`..`db` are the distances to the four edges.
bool stone_face(double dl, double dr, double dt, double db, double jitter, double corner, double& edge) {
  const double ax = std::min(dl, dr), ay = std::min(dt, db);
  double d = std::min(ax, ay);
  if (ax < corner && ay < corner) d = corner - std::hypot(corner - ax, corner - ay);
  edge = d + jitter;
  return edge >= 1.0;
}

}  // namespace

double value_noise(double x, double y, double scale, uint32_t seed) {
  const double fx = x / scale, fy = y / scale;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  double tx = fx - ix, ty = fy - iy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double a = unit(noise(ix, iy, seed)), b = unit(noise(ix + 1, iy, seed));
  const double c = unit(noise(ix, iy + 1, seed)), d = unit(noise(ix + 1, iy + 1, seed));
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double fbm(double x, double y, double scale, uint32_t seed) {
  return (value_noise(x, y, scale, seed) * 4 + value_noise(x, y, scale / 2, seed + 1) * 2 +
          value_noise(x, y, scale / 4, seed + 2)) /
         7.0;
}

void masonry(Canvas& c, int x, int y, int w, int h, Rgb base, uint32_t seed, int moss, std::vector<int>* courses) {
  const Rgb mortar = shadow_tone(base, 40), deep = shadow_tone(base, 62);
  const Rgb moss_lit{132, 160, 84}, moss_dark{70, 104, 72};
  std::vector<double> above;
  int row = 0;
  for (int top = y - static_cast<int>(noise(0, 90, seed) % 10); top < y + h; ++row) {
    const int ch = 15 + static_cast<int>(noise(row, 93, seed) % 9);
    if (courses) courses->push_back(top);
    const std::vector<double> ends = lay_row(x, x + w, 20, 30, above, 6, seed, row);
    for (int py = std::max(top, y); py < std::min(top + ch, y + h); ++py)
      for (int px = x; px < x + w; ++px) {
        const Span s = find_span(ends, px + 0.5);
        const uint32_t n = noise(s.index, row, seed + 7);
        // the edges wander a little, stone by stone; each face stays flat
        const double jitter = (value_noise(px, py, 7, seed + 3) - 0.5) * 0.9;
        double edge = 0;
        const double dt = py - top, db = top + ch - 1 - py;
        // a chip knocked out of the upper right corner of one stone in six
        const bool chipped = n % 6 == 1 && s.to_end + dt < 5 + static_cast<int>(n / 6 % 3);
        Rgb p;
        if (!stone_face(s.from_start, s.to_end - 1, dt, db, jitter, 3.5, edge) || chipped) {
          // Mortar, deeper in the shade under a stone's lower edge.
          p = db < 1.5 || s.to_end < 1.5 ? mix(mortar, deep, 200) : mortar;
        } else {
          Rgb stone = stone_tone(base, n);
          // A slightly domed face: lighter toward its upper left.
          const double across = (s.from_start / (s.from_start + s.to_end) + dt / ch) * 0.5;
          stone = across < 0.35 ? light_tone(stone, 6) : across > 0.7 ? shadow_tone(stone, 7) : stone;
          const bool lit = (dt + jitter < 2.4 || s.from_start + jitter < 2.4);
          const bool shaded = (db + jitter < 2.6 || s.to_end - 1 + jitter < 2.6);
          if (lit && !shaded) stone = light_tone(stone, 24);
          else if (shaded) stone = shadow_tone(stone, edge < 1.8 ? 30 : 16);
          // A crack across one stone in ten, wandering down from its top: falling to the right
          // or to the left, a short one that stops halfway, or one that forks.
          if (n % 10 == 0) {
            const int kind = static_cast<int>(n / 10 % 4);
            const double width = s.from_start + s.to_end;
            const double lean = kind == 1 ? -0.35 : kind == 2 ? 0.1 : 0.35;
            const double reach = kind == 2 ? 0.5 : 0.8;
            const double cx = width * (0.3 + 0.4 * unit(noise(s.index, row, seed + 17))) +
                              (value_noise(py * 2.0, s.index, 4, seed + 19) - 0.5) * 8 + dt * lean;
            double off = s.from_start - cx;
            // the fork: past the middle a branch leaves toward the other side
            if (kind == 3 && dt > ch * 0.4) {
              const double branch = s.from_start - (cx - (dt - ch * 0.4) * 0.9);
              if (std::abs(branch) < std::abs(off)) off = branch;
            }
            if (dt < ch * reach && std::abs(off) < 0.6) stone = deep;
            else if (dt < ch * reach && off > 0.6 && off < 1.6) stone = light_tone(stone, 12);
          }
          p = stone;
        }
        // Moss climbing from the foot of the wall in clumps, thickest in the mortar.
        if (moss > 0 && py > y + h / 2) {  // only on the lower courses
          const bool in_joint = edge < 1.0;
          auto growth = [&](int qy) {
            const double rise = std::clamp((qy - (y + h * 0.4)) / (h * 0.6), 0.0, 1.0);
            return value_noise(px, qy, 13, seed + 29) * 0.65 + value_noise(px, qy, 5, seed + 31) * 0.35 +
                   rise * 0.55 * moss / 256 - 0.86 + (in_joint ? 0.07 : 0);
          };
          const double m = growth(py);
          if (m > 0) {
            if (growth(py - 2) <= 0) p = moss_lit;
            else if (m < 0.04) p = mix(p, moss_dark, 170);
            else p = value_noise(px, py, 3, seed + 33) > 0.45 ? mix(moss_lit, moss_dark, 120) : moss_dark;
          }
        }
        c.set(px, py, p);
      }
    above = ends;
    top += ch;
  }
}

void flagstones(Canvas& c, int x, int y, int w, int h, Rgb base, uint32_t seed) {
  const double back = h * 0.7;          // how far behind the floor's top edge the eye's line lies
  const double vx = x + w / 2.0 + 30;   // the vanishing point, a little right of the middle
  const double front = h + back;        // world units are pixels at the front edge
  const Rgb mortar = shadow_tone(base, 36);
  std::vector<int> tops;
  for (double j = 0, r = 0; j < h; ++r) {
    tops.push_back(static_cast<int>(j));
    j += 5 + j * 0.32 + unit(noise(static_cast<int>(r), 1, seed)) * (3 + j * 0.1);
  }
  tops.push_back(h);
  std::vector<std::vector<double>> rows;
  std::vector<double> above;
  const double span = (w / 2.0 + 60) * front / back;
  for (size_t r = 0; r + 1 < tops.size(); ++r) {
    rows.push_back(lay_row(-span, span, 36, 40, above, 10, seed, static_cast<int>(r)));
    above = rows.back();
  }
  for (size_t r = 0; r + 1 < tops.size(); ++r)
    for (int j = tops[r]; j < tops[r + 1]; ++j) {
      const double t = j + back, scale = t / front;  // screen pixels per world unit
      const double dt = j - tops[r], db = tops[r + 1] - 1 - j;
      for (int i = 0; i < w; ++i) {
        const int px = x + i, py = y + j;
        const double u = (px - vx) / scale;
        const Span s = find_span(rows[r], u);
        const uint32_t n = noise(s.index, static_cast<int>(r), seed + 5);
        // the edges wander a little, stone by stone, but each face stays one flat plane
        const double jitter = (value_noise(px, py, 7, seed + 3) - 0.5) * 0.8;
        double edge = 0;
        const double joint = 0.4 + 0.8 * j / h;  // joints widen toward the front
        Rgb p;
        if (!stone_face(s.from_start * scale / joint, (s.to_end * scale - 1) / joint, dt / joint, db / joint, jitter, 2.5,
                        edge)) {
          p = mix(mortar, shadow_tone(base, 55), db < 1.5 ? 180 : 60);
        } else {
          Rgb stone = stone_tone(base, n);
          if (dt / joint + jitter < 2.2) stone = light_tone(stone, 18);
          else if (db / joint + jitter < 2.0 || (s.to_end * scale - 1) / joint + jitter < 1.6) stone = shadow_tone(stone, 18);
          // a chip out of one stone in five, at its lower right corner
          else if (n % 5 == 0 && s.to_end * scale < 4 * joint && db < 3 * joint) stone = shadow_tone(stone, 30);
          p = stone;
        }
        // The far floor sinks into shadow course by course, each course one flat shade.
        const double course = static_cast<double>(tops[r]) / h;
        p = shadow_tone(p, static_cast<int>(28 * (1 - course)));
        c.set(px, py, p);
      }
    }
}

void floorboards(Canvas& c, int x, int y, int w, int h, Rgb wood, uint32_t seed) {
  const double back = h * 1.4, front = h + back;
  const double vx = x + w * 0.42;
  const double board = 30;  // a board's width in world units
  const Rgb gap = shadow_tone(wood, 45);
  for (int j = 0; j < h; ++j) {
    const double t = j + back, scale = t / front;
    const double z = front * back / t;  // distance into the room, in world units
    for (int i = 0; i < w; ++i) {
      const int px = x + i, py = y + j;
      const double u = (px - vx) / scale;
      const int k = static_cast<int>(std::floor(u / board));
      const double across = u - k * board;  // 0 ... board
      // Butt joints: each board is cut into lengths of its own.
      const double len = 120 + unit(noise(k, 3, seed)) * 140, shift = unit(noise(k, 4, seed)) * len;
      const int piece = static_cast<int>(std::floor((z + shift) / len));
      const double along = z + shift - piece * len;
      const uint32_t n = noise(k, piece, seed + 1);
      Rgb p = wood;
      const int lum = static_cast<int>(n % 7) - 3;
      p = lum >= 0 ? light_tone(p, lum * 4) : shadow_tone(p, -lum * 5);
      // Grain: long wavering streaks along the board, and a knot now and then.
      const double wave = across + (value_noise(z * 0.05, k, 3, seed + 5) - 0.5) * 10 +
                          std::sin(z * 0.03 + k) * 2;
      const double streak = value_noise(wave * 1.4, z * 0.02, 2.5, seed + 7 + n % 3);
      if (streak > 0.7) p = shadow_tone(p, 10);
      else if (streak < 0.25) p = light_tone(p, 6);
      const double kx = board * (0.3 + 0.4 * unit(n)), kz = len * unit(noise(k, piece, seed + 9));
      const double kd = std::hypot((across - kx) * 1.4, (along - kz) * 0.35);
      if (n % 3 == 0 && kd < 4) p = shadow_tone(p, kd < 2 ? 34 : 18);
      const double edge_px = std::min(across, board - across) * scale;
      const double end_px = std::min(along, len - along) * t * t / (front * back);
      if (edge_px < 0.55 + 0.5 * j / h || end_px < 0.6) p = gap;
      else if (across * scale < 1.8) p = light_tone(p, 14);  // the lit edge of each board
      c.set(px, py, p);
    }
  }
}

void wallpaper(Canvas& c, int x, int y, int w, int h, Rgb wall, uint32_t seed) {
  const Rgb stripe = shadow_tone(wall, 8), petal = shadow_tone(wall, 15), heart_col = light_tone(wall, 40);
  const Rgb leaf = mix(shadow_tone(wall, 12), Rgb{120, 160, 120}, 70), dot = shadow_tone(wall, 10);
  const int cw = 32, chh = 32;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      Rgb p = wall;
      const int sx = i % (cw * 2);
      if (sx == 0 || sx == 3) p = stripe;
      // Little flowers in a half-drop repeat, each turned a little its own way.
      const int col = i / cw, ox = i % cw, oy = (j + (col % 2) * chh / 2) % chh;
      const int row = (j + (col % 2) * chh / 2) / chh;
      const double turn = (static_cast<int>(noise(col, row, seed) % 5) - 2) * 0.25;
      const double dx = ox - cw / 2.0 - 0.5, dy = oy - chh / 2.0 - 0.5;
      const double rx = dx * std::cos(turn) - dy * std::sin(turn), ry = dx * std::sin(turn) + dy * std::cos(turn);
      const double r = std::hypot(rx, ry), a = std::atan2(ry, rx);
      if (r < 1.3) p = heart_col;
      else if (r < 3.6 && std::cos(a * 5) > -0.2) p = petal;  // five round petals
      else if (std::abs(ry - 5.5) < 1.0 && rx > -5 && rx < -1) p = leaf;
      else if (std::abs(ry - 4.5) < 1.0 && rx > 1 && rx < 5) p = leaf;
      // Between the flowers, pairs of dots.
      const int qx = (i + cw / 2) % cw, qy = (j + chh / 2 + (col % 2) * chh / 2) % chh;
      if ((qx == 15 || qx == 17) && qy >= 15 && qy <= 16) p = dot;
      c.set(x + i, y + j, p);
    }
}

namespace {

void puffs(Canvas& c, int cx, int cy, int w, int h, Rgb sky_col, uint32_t seed, int haze) {
  struct Puff {
    double x, y, r;
  };
  std::vector<Puff> ps;
  const int count = std::max(4, w / std::max(5, h / 3));
  const double base_y = cy + h / 2.0;
  for (int k = 0; k < count; ++k) {
    const double f = (k + 0.5) / count;
    const double env = std::sin(3.14159 * f);
    const double r = h * (0.24 + 0.3 * env) * (0.85 + 0.3 * unit(noise(k, 1, seed)));
    const double px = cx - w / 2.0 + w * f + (unit(noise(k, 2, seed)) - 0.5) * w / count;
    ps.push_back({px, base_y - r * (0.55 + 0.6 * env * unit(noise(k, 3, seed))), r});
  }
  for (int k = 0; k < std::max(1, count / 3); ++k) {  // a higher tier of crowns near the middle
    const Puff& a = ps[static_cast<size_t>(count / 3 + k)];
    ps.push_back({a.x + (unit(noise(k, 4, seed)) - 0.3) * a.r, a.y - a.r * 0.5, a.r * 0.8});
  }
  const Rgb white = mix(Rgb{252, 252, 250}, sky_col, haze);
  const Rgb lit = mix(Rgb{255, 250, 232}, sky_col, haze), mid = mix(mix(white, sky_col, 50), Rgb{226, 228, 244}, 90);
  const Rgb shade = mix(mix(Rgb{196, 200, 228}, sky_col, 90), Rgb{180, 170, 210}, 60 + haze / 3);
  const Rgb under = shadow_tone(shade, 8);
  const int x0 = cx - w / 2 - h, x1 = cx + w / 2 + h, y0 = cy - h * 2, y1 = static_cast<int>(base_y) + 2;
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px) {
      const Rgb below = c.get(px, py);
      if (below == Rgb{}) continue;
      // Each lobe's rim wanders by a pixel or so over a dozen pixels: round lobes with smooth
      // step runs, never a ragged, crumbling edge.
      const double wob = (value_noise(px, py, 12, seed + 9) - 0.5) * 2.4;  // in pixels
      double best = -1, light = 0;
      for (const Puff& p : ps) {
        const double dx = (px - p.x) / p.r, dy = (py - p.y) / p.r;
        const double in = 1 - std::sqrt(dx * dx + dy * dy) + wob / p.r;
        if (in > best) best = in, light = -(dx * 0.55 + dy * 0.85);
      }
      {  // the body joining the crowns, so no hole opens between them
        const double dx = (px - cx) / (w * 0.42), dy = (py - (base_y - h * 0.18)) / (h * 0.2);
        const double in = 1 - std::sqrt(dx * dx + dy * dy) + wob / (h * 0.2);
        if (in > best) best = in, light = -dy * 0.4 - 0.1;
      }
      const double flat = base_y + (value_noise(px, 0, 9, seed + 10) - 0.5) * 3;
      if (best < 0 || py > flat) continue;
      light -= std::clamp((py - (flat - h * 0.4)) / (h * 0.4), 0.0, 1.0) * 1.1;
      light += (value_noise(px, py, 10, seed + 12) - 0.5) * 0.2;
      Rgb p = light > 0.62 ? lit : light > -0.45 ? white : light > -0.85 ? mid : light > -1.2 ? shade : under;
      c.set(px, py, p);
    }
}

}  // namespace

void cumulus(Canvas& c, int cx, int cy, int w, int h, Rgb sky_col, uint32_t seed) { puffs(c, cx, cy, w, h, sky_col, seed, 0); }

void cloud_bank(Canvas& c, int y, int h, Rgb sky_col, uint32_t seed) {
  for (int x = -20, k = 0; x < c.width() + 40; ++k) {
    const int w = h * 3 + static_cast<int>(noise(k, 1, seed) % static_cast<uint32_t>(h * 3));
    const int hh = h * 2 / 3 + static_cast<int>(noise(k, 2, seed) % static_cast<uint32_t>(std::max(1, h / 2)));
    puffs(c, x + w / 2, y - hh / 2, w, hh, sky_col, seed + k * 17, 120);
    x += w * 3 / 4;
  }
}

void sunbeams(Canvas& c, int x, int y, int w, int h, int ox, int oy, Rgb light, uint32_t seed, bool tapered) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      const Rgb p = c.get(i, j);
      if (p == Rgb{}) continue;
      const double a = std::atan2(j - oy, i - ox);
      const double ray = value_noise(a * 60, 0, 2.2, seed);  // some rays broad, some narrow
      const double dist = std::hypot(i - ox, j - oy) / (w + h);
      const double fade = std::clamp(1.0 - dist * (tapered ? 1.5 : 1.0), 0.0, 1.0);
      // a tapered shaft keeps only its core farther out, so it narrows as it fades
      const double core = tapered ? 0.5 + 0.25 * std::min(1.0, dist * 1.5) : 0.5;
      const double level = (ray > core ? (ray - 0.5) * 6 : 0) * fade;  // flat shafts, never a dither on faces
      const int band = std::clamp(static_cast<int>(level), 0, 2);
      if (band) c.set(i, j, ramp_value(p, mix(p, light, band * 26)));
    }
}

void cirrus(Canvas& c, int y0, int y1, int count, uint32_t seed) {
  const int w = c.width();
  for (int k = 0; k < count; ++k) {
    const int len = 50 + static_cast<int>(noise(k, 1, seed) % 110);
    const int sx = static_cast<int>(noise(k, 2, seed) % static_cast<uint32_t>(w + len)) - len / 2;
    const int sy = y0 + static_cast<int>(noise(k, 3, seed) % static_cast<uint32_t>(std::max(1, y1 - y0)));
    const double thick = 1.5 + unit(noise(k, 4, seed)) * 2.5;
    for (int i = 0; i < len; ++i) {
      const double t = i / static_cast<double>(len);
      const double body = std::sin(t * 3.14159) * thick;  // thickest at the middle
      const double centre = sy + std::sin(t * 2.4 + k) * 2 - t * 3;
      for (int j = static_cast<int>(centre - body); j <= static_cast<int>(centre + body); ++j) {
        const Rgb p = c.get(sx + i, j);
        if (p == Rgb{}) continue;
        const int lift = j < centre ? 96 : 60;  // lit above, thinner below
        c.set(sx + i, j, mix(p, Rgb{250, 250, 252}, lift));
      }
    }
  }
}

void meadow_tufts(Canvas& c, int x, int y, int w, int h, uint32_t seed) {
  const int step = 9;
  for (int gy = 0; gy < h; gy += step / 2 + 2)
    for (int gx = 0; gx < w; gx += step) {
      const uint32_t n = noise(gx, gy, seed);
      const double depth = static_cast<double>(gy) / std::max(1, h);  // 0 at the back
      if (unit(n) > 0.25 + depth * 0.6) continue;
      const int px = x + gx + static_cast<int>(n % step), py = y + gy + static_cast<int>((n >> 4) % 4);
      const Rgb ground = c.get(px, py);
      if (ground == Rgb{} || ground.g < ground.b || ground.g < ground.r) continue;  // only on grass
      const int tall = 2 + static_cast<int>(depth * 4) + static_cast<int>((n >> 8) % 3);
      const Rgb blade = shadow_tone(ground, 22), tip = light_tone(ground, 18);
      for (int b = -1; b <= 1; ++b)
        for (int k = 0; k < tall - std::abs(b); ++k) {
          const int bx = px + b + (b * k) / 3;
          c.set(bx, py - k, k + 1 >= tall - std::abs(b) ? tip : blade);
        }
      c.set(px - 1, py + 1, shadow_tone(ground, 12));
      c.set(px + 1, py + 1, shadow_tone(ground, 12));
      if ((n >> 12) % 9 == 0) {  // a flower on a longer stem
        static const Rgb petals[] = {{252, 240, 246}, {250, 206, 96}, {244, 156, 186}, {200, 180, 250}};
        const Rgb pc = petals[(n >> 2) % 4];
        const int fy = py - tall - 1;
        c.set(px, fy + 1, blade);
        c.set(px - 1, fy, pc);
        c.set(px + 1, fy, pc);
        c.set(px, fy - 1, pc);
        c.set(px, fy, Rgb{250, 220, 110});
        c.set(px, fy + 1, shadow_tone(pc, 25));
      }
    }
}

void lamp_light(Canvas& c, const Lamp* lamps, int count, int darkness) {
  // Away from the lamps each colour steps down its own ramp, one step a ring (two or three rings
  // by the darkness asked), the rings' borders wandering; near a flame the colours warm a step.
  const int rings = darkness >= 120 ? 3 : 2;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const Rgb p = c.get(x, y);
      if (p == Rgb{}) continue;
      double lit = 0;
      for (int k = 0; k < count; ++k) {
        const double d = std::hypot(x - lamps[k].x, (y - lamps[k].y) * 1.15) / lamps[k].reach;
        lit = std::max(lit, 1 - d);
      }
      const double dark = std::clamp(1 - lit * 1.6, 0.0, 1.0);
      const int band = std::clamp(static_cast<int>(dark * rings + slow_wander(x, y)), 0, rings);
      Rgb q = band ? ramp_step(p, -band) : p;
      if (lit > 0.7 + slow_wander(x, y)) q = ramp_value(q, mix(q, Rgb{255, 196, 120}, 40));
      c.set(x, y, q);
    }
}

void wall_torch(Canvas& c, int cx, int cy, uint32_t seed) {
  const Rgb iron{70, 58, 72}, iron_lit{130, 112, 120}, ink{34, 24, 40};
  // The wall plate and the arm holding the cup.
  c.fill_rect(cx - 3, cy + 18, 6, 14, ink);
  c.fill_rect(cx - 2, cy + 19, 4, 12, iron);
  c.fill_rect(cx - 2, cy + 19, 1, 12, iron_lit);
  c.fill_rect(cx - 7, cy + 12, 14, 7, ink);
  c.fill_rect(cx - 6, cy + 13, 12, 5, iron);
  c.fill_rect(cx - 6, cy + 13, 12, 1, iron_lit);
  c.fill_rect(cx - 4, cy + 18, 8, 2, ink);
  // The flame: a teardrop leaning with the draught, hottest at its core.
  const double lean = (unit(noise(cx, cy, seed)) - 0.5) * 4;
  for (int j = 0; j < 16; ++j) {
    const double t = j / 15.0;  // 0 at the tip
    const double half = 6.5 * std::pow(std::sin(t * 2.2), 0.9) * (t < 0.7 ? 1 : 1 - (t - 0.7) * 1.2);
    const double mid = cx + lean * (1 - t);
    for (int i = static_cast<int>(std::floor(mid - half)); i <= static_cast<int>(std::ceil(mid + half)); ++i) {
      const double d = std::abs(i - mid) / std::max(0.8, half);
      if (d > 1) continue;
      const double heat = (1 - d) * (0.4 + t * 0.8);
      const Rgb f = heat > 0.75 ? Rgb{255, 248, 200} : heat > 0.42 ? Rgb{255, 204, 80} : heat > 0.15 ? Rgb{246, 136, 44}
                                                                                                     : Rgb{196, 72, 40};
      c.set(i, cy + j - 2, f);
    }
  }
  for (int k = 0; k < 3; ++k)  // sparks
    c.set(cx + static_cast<int>(noise(k, 1, seed) % 9) - 4, cy - 6 - static_cast<int>(noise(k, 2, seed) % 8),
          Rgb{255, 214, 120});
}

}  // namespace pack::scene
