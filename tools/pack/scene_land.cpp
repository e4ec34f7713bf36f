// The open ground of the story pictures: bare rock, paths, snow and far mountains.
#include <algorithm>
#include <cmath>

#include "pack/scene_kit.h"
#include "pack/scene_texture.h"

namespace pack::scene {
namespace {

// Paints the outdoor ground of a picture straight onto the canvas, column by column or row by row.
// Each painter first works out a noisy skyline or border, then colours every pixel by its distance
// from that edge, with the hazed grounds and peaks blending toward a cool tone in the distance.
// Stones, tufts and glints are scattered afterwards, because they must land on ground already
// painted and the pebbles read the pixels beneath them. Placement comes from hashed noise on the
// seed, and the helper here maps 0 ... 65535 onto 0 ... 1.
double unit(uint32_t n) { return n / 65535.0; }

// A stone sitting on the ground: a flattened dome lit at the upper left, its shadow to the right.
void pebble(Canvas& c, int cx, int cy, int r, Rgb base) {
  // The floor of 1 keeps the division by ry valid: r = 1 would give 3 / 5 = 0. r itself must be at
  // least 1, which the callers ensure by adding to 1.
  const int ry = std::max(1, r * 3 / 5);
  for (int y = cy - ry; y <= cy + ry + 2; ++y)
    for (int x = cx - r; x <= cx + r + 3; ++x) {
      const double u = (x - cx) / static_cast<double>(r), v = (y - cy) / static_cast<double>(ry);
      const Rgb p = c.get(x, y);
      // Pixels equal to Rgb{} stay as they are, so neither stone nor shadow spills onto them.
      if (p == Rgb{}) continue;
      if (u * u + v * v <= 1.0) {
        // Runs from 1 at the upper left rim through 0 at the centre to -1 at the lower right.
        const double lit = -(u * 0.6 + v * 0.8);
        c.set(x, y, lit > 0.45 ? light_tone(base, 26) : lit > -0.3 ? base : shadow_tone(base, 22));
      } else {
        // The shadow is the same ellipse moved 2 right and 2 down, kept to the lower half; the
        // loops reach past the stone to cover it.
        const double su = (x - cx - 2) / static_cast<double>(r), sv = (y - cy - 2) / static_cast<double>(ry);
        if (su * su + sv * sv <= 1.0 && v > 0) c.set(x, y, mix(p, Rgb{30, 24, 44}, 100));
      }
    }
}

}  // namespace

void rocky_ground(Canvas& c, int left_y, int right_y, Rgb base, uint32_t seed) {
  const int w = c.width(), h = c.height();
  auto edge = [&](int x) {
    return left_y + (right_y - left_y) * x / std::max(1, w) + (value_noise(x, 0, 60, seed) - 0.5) * 10 +
           (value_noise(x, 1, 17, seed + 1) - 0.5) * 3;
  };
  // Three flat cel planes of ground, far to near, each parted from the next by a smooth wandering
  // lip lit along its top and a line of shade below it: the far plane pale with haze, the middle
  // one the ground's own tone, the near one a step darker. No texture inside a plane.
  const Rgb haze{120, 110, 150};
  const Rgb plane_col[3] = {mix(light_tone(base, 8), haze, 110), base, shadow_tone(base, 8)};
  auto plane_top = [&](int k, int x) {
    const double top = edge(x);
    if (k == 0) return top;
    const double frac = k == 1 ? 0.18 : 0.48;
    return top + frac * (h - top) + (value_noise(x, 3 + k, 90 - 25 * k, seed + 3 + k) - 0.5) * (10 + 8 * k);
  };
  for (int x = 0; x < w; ++x) {
    const double top = edge(x);
    const double t1 = plane_top(1, x), t2 = plane_top(2, x);
    for (int y = static_cast<int>(std::ceil(top)); y < h; ++y) {
      const int k = y >= t2 ? 2 : y >= t1 ? 1 : 0;
      const double from = k == 2 ? t2 : k == 1 ? t1 : top;
      Rgb p = plane_col[k];
      if (y - from < (k == 0 ? 2 : 2 + k)) p = light_tone(plane_col[k], 20);  // the lit lip
      else if (k > 0 && y - from < 3 + 2 * k && value_noise(x, k, 30, seed + 9) > 0.5) p = light_tone(plane_col[k], 8);
      c.set(x, y, p);
    }
    // the shade just above each lip, where the plane behind drops away
    for (int k = 1; k <= 2; ++k) {
      const int y = static_cast<int>(std::ceil(plane_top(k, x))) - 1;
      if (y >= 0 && y < h) c.set(x, y, shadow_tone(plane_col[k - 1], 22));
    }
    c.set(x, static_cast<int>(std::ceil(top)) - 1, shadow_tone(base, 40));
  }
  // A few stones, larger toward the front, in small groups, each lit on its top.
  for (int k = 0; k < w / 40; ++k) {
    const int gx = static_cast<int>(noise(k, 7, seed) % static_cast<uint32_t>(w));
    const double depth = 0.25 + 0.75 * unit(noise(k, 8, seed));
    for (int m = 0; m < 1 + static_cast<int>(noise(k, 10, seed) % 3); ++m) {
      const int x = gx + (m == 0 ? 0 : static_cast<int>(noise(k, 20 + m, seed) % 31) - 15);
      const int y = static_cast<int>(edge(x) + 6 + depth * depth * (h - edge(x))) + m * 2;
      if (y >= h || x < 0 || x >= w) continue;
      pebble(c, x, y, 2 + static_cast<int>(depth * 5 + unit(noise(k, 9 + m, seed)) * 2), mix(base, Rgb{170, 160, 170}, 80));
    }
  }
  // Dry tufts, here and there along the lips.
  for (int k = 0; k < w / 30; ++k) {
    const int x = static_cast<int>(noise(k, 11, seed) % static_cast<uint32_t>(w));
    const int lip = 1 + static_cast<int>(noise(k, 12, seed) % 2);
    const int y = static_cast<int>(std::ceil(plane_top(lip, x))) + 1;
    const int tall = 3 + 2 * lip;
    const Rgb blade = mix(base, Rgb{150, 140, 90}, 120);
    for (int b = -1; b <= 1; ++b)
      for (int t = 0; t < tall - std::abs(b); ++t) c.set(x + b + b * t / 3, y - t, t + 1 >= tall - std::abs(b) ? light_tone(blade, 20) : blade);
  }
}

void trodden_path(Canvas& c, int y0, int top_l, int top_r, int y1, int bot_l, int bot_r, Rgb base, uint32_t seed) {
  for (int y = y0; y < y1; ++y) {
    const double t = (y - y0) / static_cast<double>(std::max(1, y1 - y0));
    // Each side has its own noise lane, and the wobble widens from 3 to nearly 11 pixels toward
    // the viewer.
    const double l = top_l + (bot_l - top_l) * t + (value_noise(y, 0, 6, seed) - 0.5) * (3 + t * 8);
    const double r = top_r + (bot_r - top_r) * t + (value_noise(y, 1, 6, seed) - 0.5) * (3 + t * 8);
    for (int x = static_cast<int>(l); x <= static_cast<int>(r); ++x) {
      const double across = (x - l) / std::max(1.0, r - l);  // 0 ... 1
      Rgb p = base;
      // Two ruts worn by feet, and the lighter hump between them.
      const double rut = std::min(std::abs(across - 0.3), std::abs(across - 0.7));
      if (rut < 0.05) p = shadow_tone(base, 14);
      else if (std::abs(across - 0.5) < 0.1) p = light_tone(base, 8);
      // Dividing y by up to 3 stretches the grit lengthwise as the path nears.
      const double grit = value_noise(x * 1.0, y / (1 + t * 2), 2.5, seed + 3);
      if (grit > 0.8) p = shadow_tone(p, 16);
      else if (grit < 0.15) p = light_tone(p, 14);
      // Starts again from the base colour, so ruts and grit never show in the border.
      if (across < 0.04 || across > 0.96) p = shadow_tone(base, 24);  // the crumbling border
      c.set(x, y, mix(p, Rgb{120, 110, 150}, static_cast<int>((1 - t) * 60)));
    }
  }
  for (int k = 0; k < (y1 - y0) / 5; ++k) {
    const double t = unit(noise(k, 5, seed));
    // The same t * t sets the row and both sides below, which keeps each pebble between the
    // unwobbled borders.
    const int y = y0 + static_cast<int>(t * t * (y1 - y0));
    const double l = top_l + (bot_l - top_l) * t * t, r = top_r + (bot_r - top_r) * t * t;
    const int x = static_cast<int>(l + unit(noise(k, 6, seed)) * (r - l));
    pebble(c, x, y, 1 + static_cast<int>(t * 3), light_tone(base, 10));
  }
}

// `ridge` needs at least one point, with x ascending; a single point gives a level crest without
// noise.
void snowfield(Canvas& c, const std::vector<std::pair<int, int>>& ridge, uint32_t seed) {
  const int w = c.width(), h = c.height();
  const Rgb snow{236, 242, 250}, lit{252, 252, 246}, shade{196, 208, 236}, deep{170, 182, 222};
  auto top_at = [&](int x) {
    for (size_t k = 0; k + 1 < ridge.size(); ++k)
      if (x <= ridge[k + 1].first || k + 2 == ridge.size()) {
        const auto [ax, ay] = ridge[k];
        const auto [bx, by] = ridge[k + 1];
        // Clamping holds the end heights level beyond the first and last points.
        const double f = std::clamp((x - ax) / static_cast<double>(std::max(1, bx - ax)), 0.0, 1.0);
        // Smoothstep flattens the crest at each point, so spans join without a kink: f = 0.25
        // gives about 0.16.
        const double s = f * f * (3 - 2 * f);
        return ay + (by - ay) * s + (value_noise(x, 0, 9, seed) - 0.5) * 5;
      }
    return static_cast<double>(ridge.back().second);
  };
  for (int x = 0; x < w; ++x) {
    const double top = top_at(x);
    for (int y = static_cast<int>(std::ceil(top)); y < h; ++y) {
      const double below = y - top;
      // Drifts: long soft waves across the slope, lit on the side facing the sun.
      const double drift = std::sin((y + value_noise(x, y, 40, seed + 1) * 40 + value_noise(x, y, 13, seed + 8) * 12) * 0.08 - x * 0.01);
      Rgb p = drift > 0.55 ? lit : drift < -0.6 ? shade : snow;
      if (below > 2 && below < 5 + value_noise(x, 0, 7, seed + 9) * 4) p = shade;  // the crest's shadow on the slope
      if (below < 2) p = lit;
      // Runs last, so the deep patches can also break up the crest's light and shadow.
      if (value_noise(x, y, 3, seed + 2) > 0.83 && drift < 0) p = deep;
      c.set(x, y, p);
    }
    c.set(x, static_cast<int>(std::ceil(top)) - 1, Rgb{150, 160, 200});
  }
  // Rocks showing through, each with its cap of snow, and glints.
  for (int k = 0; k < w / 60; ++k) {
    const int x = static_cast<int>(noise(k, 3, seed) % static_cast<uint32_t>(w));
    const int y = static_cast<int>(top_at(x) + 10 + noise(k, 4, seed) % static_cast<uint32_t>(std::max(1, h / 4)));
    const int r = 3 + static_cast<int>(noise(k, 5, seed) % 5);
    for (int j = -r; j <= r / 2; ++j)
      for (int i = -r; i <= r; ++i) {
        // Weighting j by 3 flattens the rock: r = 6 spans 6 pixels to each side but only 3 up or
        // down.
        if (i * i + j * j * 3 > r * r) continue;
        c.set(x + i, y + j, j < -r / 2 ? lit : i + j < 0 ? Rgb{130, 124, 140} : Rgb{92, 86, 112});
      }
  }
  for (int k = 0; k < w / 12; ++k) {
    const int x = static_cast<int>(noise(k, 6, seed) % static_cast<uint32_t>(w));
    const int y = static_cast<int>(top_at(x) + 4 + noise(k, 7, seed) % static_cast<uint32_t>(std::max(1, h / 3)));
    if (y < h) c.set(x, y, kWhite), c.set(x + 1, y, kWhite);
  }
}

void far_peaks(Canvas& c, int base_y, int height, Rgb haze, uint32_t seed) {
  const int w = c.width();
  const Rgb rock = mix(haze, Rgb{110, 130, 170}, 90), rock_shade = mix(haze, Rgb{90, 100, 150}, 130);
  const Rgb cap = light_tone(mix(haze, Rgb{200, 206, 236}, 110), 20);
  for (int x = 0; x < w; ++x) {
    // Peaks of their own heights, their flanks crumpled by noise.
    double top = base_y;
    double ridge_x = 0;
    // Starts one peak before the left edge and runs past the right one, so flanks of peaks centred
    // outside still enter the picture.
    for (int k = -1; k < w / 90 + 2; ++k) {
      const double px = k * 90 + unit(noise(k, 1, seed)) * 60;
      const double ph = height * (0.35 + 0.65 * unit(noise(k, 2, seed)));
      const double t = base_y - ph + std::abs(x - px) * (0.45 + 0.35 * unit(noise(k, 3, seed)));
      // The smallest y wins, so overlapping peaks merge into one skyline; the winner's centre is
      // kept to divide its lit and shaded flanks.
      if (t < top) top = t, ridge_x = px;
    }
    top += (value_noise(x, 0, 5, seed + 4) - 0.5) * 4;
    for (int y = static_cast<int>(top); y < base_y + 6; ++y) {
      const bool lit = x < ridge_x + (value_noise(y, 0, 6, seed + 5) - 0.5) * 6;
      Rgb p = lit ? rock : rock_shade;
      // Snow depth is measured from the local skyline, so it follows the flanks down instead of
      // stopping at one altitude.
      if (y < top + height * 0.22 + value_noise(x, 1, 6, seed + 6) * 6) p = lit ? cap : mix(cap, rock_shade, 90);
      // Haze starts half of `height` above the base and reaches 0.5 / 0.6 * 150 = 125 at base_y.
      p = mix(p, haze, static_cast<int>(std::clamp((y - (base_y - height * 0.5)) / (height * 0.6), 0.0, 1.0) * 150));
      c.set(x, y, p);
    }
  }
}

}  // namespace pack::scene
