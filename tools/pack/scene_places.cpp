// Scenery and props of the story pictures.
#include <algorithm>
#include <cmath>

#include "pack/palette.h"
#include "pack/scene_kit.h"
#include "pack/scene_texture.h"

namespace pack::scene {

void cloud(Canvas& c, int cx, int cy, int size) {
  Rgb behind = c.get(cx, cy - size);
  if (behind == Rgb{}) behind = Rgb{160, 200, 244};
  cumulus(c, cx, cy, size * 2, size * 4 / 5, behind, static_cast<uint32_t>(cx * 31 + cy * 7 + size));
}

void hills(Canvas& c, int base_y, int amplitude, int period, Rgb col, uint32_t seed) {
  const double phase = (seed % 97) / 15.0;
  auto ridge = [&](int x) {
    const double t = x * 6.2831853 / period + phase;
    const double shape = (0.6 + 0.4 * std::sin(t)) * (0.8 + 0.2 * std::sin(t * 2.3 + 1));
    // Knolls and bushes break the line: no ridge is a clean sine.
    return base_y - amplitude * shape - (value_noise(x, 0, 22, seed + 3) * 0.7 + value_noise(x, 0, 7, seed + 4) * 0.3) * 10 + 5;
  };
  const Rgb lit = light_tone(col, 14), shade = shadow_tone(col, 10), rim = shadow_tone(col, 36);
  for (int x = 0; x < c.width(); ++x) {
    const double top = ridge(x);
    const int ty = static_cast<int>(std::lround(top));
    for (int y = std::max(0, ty); y < c.height(); ++y) {
      const double below = y - top;
      // Fields and copses: broad patches, wider than tall as the ground recedes.
      const double field = value_noise(x, y * 4.0, 52, seed + 7) * 0.7 + value_noise(x, y * 3.0, 13, seed + 8) * 0.3;
      Rgb p = field > 0.68 ? mix(col, shade, 150) : field < 0.3 ? mix(col, lit, 130) : col;
      // Under the crest the ground catches the light from above.
      if (below < 2) p = light_tone(col, 24);
      else if (below < 6 + value_noise(x, 0, 5, seed + 9) * 5) p = mix(p, lit, 150);
      c.set(x, y, p);
    }
    c.set(x, ty - 1, rim);
  }
}

void grass(Canvas& c, int x, int y, int w, int h, Rgb col, uint32_t seed) {
  // The front of a meadow: a shaded foot, patches of lighter and darker blades, then tufts.
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const double n = fbm(x + i, (y + j) * 2, 16, seed);
      Rgb p = mix(col, shadow_tone(col, 22), j * 200 / std::max(1, h));
      if (n > 0.6) p = light_tone(p, 10);
      else if (n < 0.38) p = shadow_tone(p, 10);
      c.set(x + i, y + j, p);
    }
  for (int i = 0; i < w; i += 2 + static_cast<int>(noise(i, y, seed + 2) % 3)) {
    const int hgt = 3 + static_cast<int>(noise(x + i, y, seed + 1) % 7);
    const Rgb blade = noise(i, 1, seed) % 3 ? shadow_tone(col, 18) : light_tone(col, 14);
    draw_line(c, x + i, y + 1, x + i + static_cast<int>(noise(i, 2, seed) % 3) - 1, y - hgt, blade);
  }
  meadow_tufts(c, x, y + 4, w, h - 4, seed + 9);
}

void tree(Canvas& c, int x, int base_y, int h) {
  const int ow = 2;
  poly(c, {{x - h / 14, base_y}, {x - h / 20, base_y - h / 2}, {x + h / 20, base_y - h / 2}, {x + h / 14, base_y}},
       Rgb{150, 100, 60}, ow);
  const Rgb leaf{96, 178, 90};
  blob(c, x - h / 6, base_y - h * 9 / 16, h / 5, h / 6, leaf, ow);
  blob(c, x + h / 6, base_y - h * 9 / 16, h / 5, h / 6, leaf, ow);
  blob(c, x, base_y - h * 3 / 4, h / 4, h / 4, leaf, ow);
}

void star(Canvas& c, int cx, int cy, int r, Rgb col) {
  std::vector<std::pair<int, int>> p;
  for (int k = 0; k < 10; ++k) {
    double a = -1.5707963 + k * 3.14159265 / 5;
    double rr = k % 2 ? r * 0.45 : r;
    p.emplace_back(cx + static_cast<int>(std::lround(rr * std::cos(a))), cy + static_cast<int>(std::lround(rr * std::sin(a))));
  }
  poly(c, p, col, r > 5 ? 2 : 1, r > 5);
}

void stars(Canvas& c, int x, int y, int w, int h, int count, uint32_t seed) {
  for (int k = 0; k < count; ++k) {
    int sx = x + static_cast<int>(noise(k, 1, seed) % std::max(1, w));
    int sy = y + static_cast<int>(noise(k, 2, seed) % std::max(1, h));
    int kind = static_cast<int>(noise(k, 3, seed) % 8);
    Rgb col = kind < 3 ? Rgb{255, 240, 160} : Rgb{220, 230, 255};
    if (kind == 0) {
      star(c, sx, sy, 6, col);
    } else {
      c.set(sx, sy, col);
      if (kind < 4) {
        c.set(sx + 1, sy, col);
        c.set(sx - 1, sy, col);
        c.set(sx, sy + 1, col);
        c.set(sx, sy - 1, col);
      }
    }
  }
}

void heart(Canvas& c, int cx, int cy, int r, Rgb col) {
  fill_shape(
      c, cx - r * 2, cy - r * 2, cx + r * 2, cy + r * 2,
      [=](int x, int y) {
        double u = (x - cx) / static_cast<double>(r), v = -(y - cy) / static_cast<double>(r) + 0.3;
        double a = u * u + v * v - 1;
        return a * a * a - u * u * v * v * v <= 0;
      },
      [=](int, int) { return col; }, r > 6 ? 2 : 1);
}

void moon(Canvas& c, int cx, int cy, int r) {
  fill_shape(
      c, cx - r, cy - r, cx + r, cy + r,
      [=](int x, int y) {
        int dx = x - cx, dy = y - cy, ex = x - cx - r / 2, ey = y - cy + r / 4;
        return dx * dx + dy * dy <= r * r && ex * ex + ey * ey > r * r * 2 / 3;
      },
      [](int, int) { return Rgb{255, 236, 150}; }, 2, Rgb{170, 130, 60});
}

void room(Canvas& c, int floor_y, Rgb wall, uint32_t seed, bool corner_shade) {
  const int w = c.width(), h = c.height();
  wallpaper(c, 0, 0, w, floor_y, wall, seed);
  // Wainscot: painted tongue-and-groove boards below a rail, a third of the way up the wall.
  const int rail = floor_y - std::max(34, floor_y / 4);
  const Rgb panel = mix(wall, Rgb{236, 220, 196}, 150);
  for (int y = rail; y < floor_y; ++y)
    for (int x = 0; x < w; ++x) {
      const int bx = (x + 7) % 22;
      Rgb p = panel;
      if (bx == 0) p = shadow_tone(panel, 26);
      else if (bx == 1) p = light_tone(panel, 16);
      else if (bx > 16) p = shadow_tone(panel, 6);
      c.set(x, y, p);
    }
  const Rgb rail_col{204, 160, 118};
  c.fill_rect(0, rail - 5, w, 6, rail_col);
  c.fill_rect(0, rail - 5, w, 1, light_tone(rail_col, 30));
  c.fill_rect(0, rail, w, 2, shadow_tone(rail_col, 34));
  // The light comes from the upper left: one broad step of shade in the wall's far lower corner.
  for (int y = 0; y < floor_y && corner_shade; ++y)
    for (int x = 0; x < w; ++x) {
      const int shade = (y * 150 / std::max(1, floor_y) + x * 70 / std::max(1, w)) / 2;
      // flat steps down each colour's own ramp, the borders wandering only gently, no dither:
      // mixing toward a shade instead would let the finish split the wall into unrelated hues
      const double level = (shade - 50) / 40.0 + 0.15 * std::sin(x / 53.0 + y / 37.0);
      const int steps = std::clamp(static_cast<int>(level), 0, 1);
      if (steps) c.set(x, y, ramp_step(c.get(x, y), -steps));
    }
  // Skirting board with a lit top edge.
  const Rgb skirt{186, 140, 100};
  c.fill_rect(0, floor_y - 12, w, 12, skirt);
  c.fill_rect(0, floor_y - 12, w, 2, light_tone(skirt, 30));
  c.fill_rect(0, floor_y - 10, w, 1, shadow_tone(skirt, 20));
  c.fill_rect(0, floor_y - 2, w, 2, shadow_tone(skirt, 36));
  floorboards(c, 0, floor_y, w, h - floor_y, Rgb{190, 134, 88}, seed);
  // The skirting's shadow on the boards, and the boards darker toward the front.
  for (int y = floor_y; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int depth = std::max(0, 90 - (y - floor_y) * 12) + (y - floor_y) * 50 / std::max(1, h - floor_y);
      const double level = depth / 30.0 + wander(x, y) * 4;
      c.set(x, y, mix(c.get(x, y), Rgb{84, 52, 48}, std::clamp(static_cast<int>(level), 0, 4) * 30));
    }
}

namespace {

// A curtain hanging in soft folds, gathered toward its foot; `left` hangs at the left of a window.
void curtain(Canvas& c, int x0, int x1, int top, int bottom, bool left) {
  const Rgb cloth{240, 170, 180};
  const int w = x1 - x0;
  fill_shape(
      c, x0, top, x1, bottom,
      [=](int x, int y) {
        const double t = (y - top) / static_cast<double>(std::max(1, bottom - top));
        const double reach = w * (1.0 - 0.45 * t * t);  // the curtain is tied back toward its foot
        return left ? x - x0 <= reach : x1 - x <= reach;
      },
      [=](int x, int y) {
        const double fold = std::sin((x - x0) * 6.2831853 / 14.0 + (y - top) * 0.02);
        Rgb p = fold > 0.55 ? light_tone(cloth, 20) : fold < -0.5 ? shadow_tone(cloth, 22) : cloth;
        if (y - top < 6) p = shadow_tone(cloth, 12);  // the heading under the rod
        return p;
      },
      2);
}

}  // namespace

void window_frame(Canvas& c, int x, int y, int w, int h, bool night, Canvas* glass) {
  const Rgb wood{178, 126, 84};
  // The wall's shadow inside the frame, then the frame with a lit top and left.
  c.fill_rect(x - 7, y - 7, w + 14, h + 14, kLine);
  c.fill_rect(x - 6, y - 6, w + 12, h + 12, wood);
  c.fill_rect(x - 6, y - 6, w + 12, 2, light_tone(wood, 30));
  c.fill_rect(x - 6, y - 6, 2, h + 12, light_tone(wood, 20));
  c.fill_rect(x + w + 4, y - 6, 2, h + 12, shadow_tone(wood, 24));
  if (night) {
    sky(c, x, y, w, h, Rgb{30, 36, 90}, Rgb{70, 60, 130}, 6);
    stars(c, x + 4, y + 4, w - 8, h - 8, w * h / 300, 5);
    moon(c, x + w * 3 / 4, y + h / 4, std::min(w, h) / 7);
  } else {
    sky(c, x, y, w, h, Rgb{120, 190, 250}, Rgb{200, 236, 255}, 6);
    cloud(c, x + w / 3, y + h / 3, std::min(w, h) / 4);
    // A far hill and a tree top seen through the glass.
    for (int i = 0; i < w; ++i) {
      const int top = y + h * 3 / 4 - static_cast<int>(8 * std::sin(i * 0.03 + 1) + value_noise(i, 0, 8, 5) * 5);
      for (int j = top; j < y + h; ++j) c.set(x + i, j, j == top ? Rgb{170, 214, 150} : Rgb{130, 186, 130});
    }
  }
  // Reflections on the panes: two pale diagonal streaks.
  for (int k = 0; k < 2; ++k)
    for (int t = 0; t < h / 3; ++t) {
      const int sx = x + 8 + k * (w / 2) + t / 2, sy = y + h / 2 - 6 - t;
      c.set(sx, sy, mix(c.get(sx, sy), kWhite, 90));
      c.set(sx + 1, sy, mix(c.get(sx + 1, sy), kWhite, 60));
    }
  c.fill_rect(x + w / 2 - 3, y, 6, h, wood);
  c.fill_rect(x + w / 2 - 3, y, 1, h, light_tone(wood, 24));
  c.fill_rect(x, y + h / 2 - 3, w, 6, wood);
  c.fill_rect(x, y + h / 2 - 3, w, 1, light_tone(wood, 24));
  c.fill_rect(x, y + h / 2 + 2, w, 1, shadow_tone(wood, 24));
  // The sill, and its shadow on the wall.
  c.fill_rect(x - 12, y + h + 6, w + 24, 7, kLine);
  c.fill_rect(x - 11, y + h + 6, w + 22, 5, light_tone(wood, 10));
  c.fill_rect(x - 11, y + h + 6, w + 22, 1, light_tone(wood, 34));
  for (int i = x - 10; i < x + w + 14; ++i)
    for (int j = y + h + 13; j < y + h + 18; ++j) c.set(i, j, mix(c.get(i, j), Rgb{90, 60, 90}, 70));
  const Canvas view = glass ? crop(c, x, y, w, h) : Canvas(1, 1);
  // Curtains from a rod.
  curtain(c, x - 12, x + w / 5, y - 8, y + h + 10, true);
  curtain(c, x + w - w / 5, x + w + 12, y - 8, y + h + 10, false);
  c.fill_rect(x - 18, y - 13, w + 36, 4, Rgb{120, 90, 70});
  c.fill_rect(x - 18, y - 13, w + 36, 1, Rgb{190, 150, 110});
  if (!glass) return;
  // What shows of the view once the curtains hang over it: the panes, without bars or cloth.
  *glass = Canvas(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const bool bar = std::abs(i - w / 2) <= 3 || (j >= h / 2 - 3 && j <= h / 2 + 2);
      if (!bar && c.get(x + i, y + j) == view.get(i, j)) glass->set(i, j, view.get(i, j));
    }
}

void stair_hole(Canvas& c, int cx, int top_y, int w, int h) {
  // An opening in the floorboards: a rim of broken board ends, then stone steps going down into
  // a violet glow that lights their treads and fades to dark below.
  const int x0 = cx - w / 2;
  auto left = [=](int y) { return x0 - (y - top_y) * w / (6 * h) + (value_noise(y, 0, 4, 301) - 0.5) * 4; };
  auto right = [=](int y) { return x0 + w + (y - top_y) * w / (6 * h) + (value_noise(y, 1, 4, 303) - 0.5) * 4; };
  // Splintered board ends round the rim.
  for (int y = top_y - 4; y <= top_y + h + 4; ++y)
    for (int x = static_cast<int>(left(y)) - 4; x <= static_cast<int>(right(y)) + 4; ++x) {
      const double rim_top = top_y - 3 + (value_noise(x, 2, 5, 305) - 0.5) * 5;
      if (y < rim_top) continue;
      c.set(x, y, Rgb{96, 62, 52});
    }
  const int steps = 6;
  for (int y = top_y; y < top_y + h; ++y) {
    const int k = (y - top_y) * steps / h, ly = (y - top_y) - k * h / steps;
    const double depth = (y - top_y) / static_cast<double>(h);
    const Rgb tread = mix(Rgb{196, 176, 220}, Rgb{48, 32, 78}, static_cast<int>(depth * 230));
    for (int x = static_cast<int>(left(y)); x <= static_cast<int>(right(y)); ++x) {
      const int inset = w * k / (steps * 3);
      Rgb p = Rgb{40, 26, 64};  // the dark well beside the steps
      if (x > left(y) + inset + 4 && x < right(y) - inset - 4) {
        p = tread;
        if (ly < 2) p = light_tone(tread, 34);
        else if (ly >= h / steps - 2) p = shadow_tone(tread, 30);
        else if (value_noise(x, y, 3, 307 + k) > 0.7) p = shadow_tone(tread, 10);
        if ((x + k * 13) % 23 == 0 && ly >= 2) p = shadow_tone(tread, 26);  // joints between slabs
      }
      c.set(x, y, p);
    }
  }
  // The glow rising from below.
  glow(c, cx, top_y + h / 3, w * 2 / 3, Rgb{200, 160, 255}, 60);
  for (int k = 0; k < 6; ++k)
    star(c, x0 + static_cast<int>(noise(k, 9, 3) % w), top_y - 10 - static_cast<int>(noise(k, 8, 3) % 30), 4,
         Rgb{230, 200, 255});
}

void stone_wall(Canvas& c, int x, int y, int w, int h, Rgb base, uint32_t seed) {
  masonry(c, x, y, w, h, base, seed, 150);
}

void stone_floor(Canvas& c, int x, int y, int w, int h, Rgb base, uint32_t seed) {
  flagstones(c, x, y, w, h, base, seed);
}

void totem_pole(Canvas& c, int cx, int base_y, int w, int h) {
  // Three painted carvings stacked on one log: each a rounded drum of grained wood with a heavy
  // brow, carved eye sockets and a wide mouth, lit from the upper left.
  const Rgb cols[3] = {{200, 120, 70}, {90, 160, 200}, {220, 180, 70}};
  const int seg = h / 3;
  for (int k = 0; k < 3; ++k) {
    const int top = base_y - (k + 1) * seg, x0 = cx - w / 2, x1 = cx + w / 2;
    const Rgb paint = cols[k];
    fill_shape(
        c, x0, top, x1, top + seg,
        [=](int x, int y) {  // the drum bulges a little at its middle
          const double t = (y - top) / static_cast<double>(std::max(1, seg));
          return std::abs(x - cx) <= w / 2.0 - 1.5 + std::sin(t * 3.14159) * 1.5;
        },
        [=](int x, int y) {
          const double u = (x - cx) / (w / 2.0), ly = y - top;
          Rgb p = u < -0.55 ? light_tone(paint, 22) : u > 0.5 ? shadow_tone(paint, 24) : paint;
          const double grain = value_noise(x * 3.0, y * 0.25, 3, 381 + k);
          if (grain > 0.74) p = shadow_tone(p, 12);
          else if (grain < 0.18) p = light_tone(p, 8);
          const double ex = std::abs(std::abs(x - cx) - w / 4.5), ey = ly - seg * 0.38;
          const int brow = static_cast<int>(seg * 0.22);
          if (ly >= brow && ly < brow + 3 && std::abs(x - cx) < w * 0.44) p = ly == brow ? light_tone(paint, 34) : shadow_tone(paint, 30);
          // Eye sockets: almond hollows, shaded at their upper edge, a pale eye and dark pupil inside.
          const double er = std::max(2.0, w / 7.0), ery = std::max(2.0, seg / 8.0);
          const double e = std::hypot(ex / er, ey / ery);
          if (e < 1.0) {
            p = ey < -ery * 0.45 ? shadow_tone(paint, 40) : kWhite;
            if (std::hypot(ex / (er * 0.45), (ey - ery * 0.15) / (ery * 0.6)) < 1.0) p = kInk;
          } else if (e < 1.35 && ey > 0) {
            p = light_tone(paint, 26);  // the lit lower rim of the socket
          }
          // The mouth: a carved slot with a shaded top and a row of teeth.
          const double my = ly - seg * 0.7;
          if (std::abs(x - cx) < w * 0.3 && my >= 0 && my < std::max(3.0, seg * 0.12)) {
            p = my < 1.5 ? Rgb{60, 40, 40} : (static_cast<int>(x - cx + 100) % 4 < 2 ? Rgb{240, 232, 214} : Rgb{90, 60, 50});
          } else if (std::abs(x - cx) < w * 0.3 && my >= std::max(3.0, seg * 0.12) && my < std::max(3.0, seg * 0.12) + 2) {
            p = light_tone(paint, 24);
          }
          if (ly < 2) p = shadow_tone(paint, 36);  // the groove between two carvings
          return p;
        },
        2);
  }
  // Wings spread from the top carving, grooved like feathers.
  for (int side : {-1, 1}) {
    const int ty = base_y - 3 * seg;
    poly(c, {{cx + side * w, ty + seg / 3}, {cx + side * w / 2, ty + seg / 2}, {cx + side * w / 2, ty + seg / 4}}, Rgb{230, 90, 80}, 2);
    for (int f = 1; f < 3; ++f)
      draw_line(c, cx + side * (w / 2 + f * w / 7), ty + seg / 4 + f, cx + side * (w / 2 + f * w / 7), ty + seg / 2 - f,
                shadow_tone(Rgb{230, 90, 80}, 28));
  }
}

void totem_mountain(Canvas& c, int cx, int base_y, int h) {
  // A tall steep mountain with a totem pole standing on the peak. Its flanks swell into a
  // shoulder, each side its own, in smooth runs, and the haze of distance pales its foot.
  const int w = h * 6 / 5;
  auto half = [=](int y, int side) {
    const double t = (base_y - y) / static_cast<double>(h);
    // broad swells only: a fine jitter row by row would step the silhouette in uneven runs
    const double rough = (value_noise(y, side, 24, 201 + side) - 0.5) * 0.2;
    const double shoulder = side > 0 ? 0.1 * std::exp(-std::pow((t - 0.38) / 0.09, 2)) : 0.07 * std::exp(-std::pow((t - 0.55) / 0.07, 2));
    return std::max(2.0, (1.0 - t) * w / 2 * (1 + rough + shoulder * 4));
  };
  const Rgb haze{176, 196, 226};
  fill_shape(
      c, cx - w / 2 - w / 5, base_y - h, cx + w / 2 + w / 5, base_y,
      [=](int x, int y) { return x < cx ? cx - x <= half(y, -1) : x - cx <= half(y, 1); },
      [=](int x, int y) {
        // A ridge runs down from the peak: the face left of it in the light, the right in shade;
        // gullies fall away on both faces and woods dot the lower slopes.
        const double t = (base_y - y) / static_cast<double>(h);
        const double ridge = cx + (1 - t) * w * 0.09 * std::sin(t * 7.0) + (value_noise(y, 0, 9, 207) - 0.5) * 6;
        const bool lit = x < ridge;
        const double snow_line = base_y - h * 0.74 + (value_noise(x, 0, 7, 209) - 0.5) * 18 +
                                 (std::abs(std::sin((x - cx) * 0.21)) > 0.8 ? 12 : 0);  // snow runs down the gullies
        Rgb col;
        if (y < snow_line) {
          col = lit ? Rgb{244, 248, 252} : Rgb{190, 202, 230};
          if (value_noise(x, y, 9, 211) > 0.78) col = lit ? Rgb{214, 222, 238} : Rgb{166, 176, 212};  // rock through snow
        } else {
          col = lit ? Rgb{132, 166, 110} : Rgb{92, 118, 104};
          // Bare rock on the steep upper slopes.
          const double rock = value_noise(x, y * 1.4, 16, 213) + t * 0.4;
          if (rock > 0.92) col = lit ? (rock > 1.0 ? Rgb{196, 190, 178} : Rgb{160, 154, 150}) : Rgb{112, 112, 128};
        }
        for (double f : {0.35, 0.7}) {
          for (int side : {-1, 1}) {
            double gx = ridge + side * (1 - t) * w / 2 * f + 3 * std::sin(y * 0.21 + f * 9);
            if (std::abs(x - gx) < 1.2 && t < 0.72) col = shadow_tone(col, 22);
            else if (side < 0 && x > gx && x < gx + 2.5 && t < 0.72) col = light_tone(col, 18);
          }
        }
        if (t < 0.55 && y >= snow_line) {  // woods: a few stands of crowns packed close, open slope between
          const int gx = (x - cx + 1000) / 7, gy = (y + 1000) / 6;
          for (int j = gy - 1; j <= gy + 1; ++j)
            for (int i = gx - 1; i <= gx + 1; ++i) {
              uint32_t n = noise(i, j, 41);
              if (n % 4 == 0) continue;
              int tx = cx - 1000 + i * 7 + static_cast<int>(n / 4 % 4), ty = j * 6 - 1000 + static_cast<int>(n / 16 % 3);
              if (value_noise(tx, ty, 34, 43) < 0.62) continue;  // only inside a stand
              int dx = x - tx, dy = y - ty;
              if (dx * dx + dy * dy * 2 > 18) continue;
              Rgb tree = lit ? Rgb{84, 128, 80} : Rgb{64, 96, 84};
              col = dx + dy < -2 ? light_tone(tree, 24) : dx + dy > 2 ? shadow_tone(tree, 18) : tree;
              return mix(col, haze, static_cast<int>(std::max(0.0, 0.3 - t) * 200));
            }
        }
        // The haze of distance thickens toward the mountain's foot.
        return mix(col, haze, static_cast<int>(std::max(0.0, 0.3 - t) * 200));
      },
      1, Rgb{64, 80, 100});
  // A wooded foothill hides the mountain's foot: a line of crowns, lit on their upper left.
  const Rgb wood{98, 140, 96};
  for (int x = cx - w / 2 - w / 5 - 8; x <= cx + w / 2 + w / 5 + 8; ++x) {
    const double crowns = std::abs(std::sin(x * 0.33 + value_noise(x, 0, 6, 215) * 3)) * 5;
    const int top = base_y - 9 - static_cast<int>(crowns + value_noise(x, 0, 19, 217) * 8);
    for (int y = top; y <= base_y + 2; ++y) {
      if (c.get(x, y) == Rgb{}) continue;
      Rgb p = wood;
      if (y < top + 2) p = light_tone(wood, 22);
      else if (value_noise(x, y, 3, 219) > 0.62) p = shadow_tone(wood, 16);
      else if (value_noise(x, y, 3, 221) > 0.7) p = light_tone(wood, 10);
      c.set(x, y, p);
    }
    c.set(x, top - 1, shadow_tone(wood, 34));
  }
  totem_pole(c, cx, base_y - h + 8, std::max(8, h / 10), h / 4);
}

namespace {

// A block of the castle: stone courses, each block its own tone and lit along its top edge.
void castle_block(Canvas& c, int x0, int y0, int x1, int y1, Rgb wall) {
  fill_shape(
      c, x0, y0, x1, y1, [](int, int) { return true; },
      [=](int x, int y) {
        // Courses of stones of uneven length, each its own tone, lit along the top.
        const int course = (y - y0) / 7, ly = (y - y0) % 7;
        int start = -static_cast<int>(noise(course, 0, 73) % 12), k = 0;
        for (;; ++k) {
          const int len = 8 + static_cast<int>(noise(course, k, 75) % 11);
          if (x - x0 < start + len) break;
          start += len;
        }
        const int lx = x - x0 - start;
        const uint32_t n = noise(k, course, 71);
        Rgb stone = n % 4 == 0 ? shadow_tone(wall, 9) : n % 4 == 1 ? light_tone(wall, 7) : n % 4 == 2 ? mix(wall, Rgb{120, 110, 150}, 30) : wall;
        if (ly == 6 || lx == 0) return shadow_tone(wall, 30);
        if (ly == 0 || lx == 1) return light_tone(stone, 14);
        if (ly == 5) return shadow_tone(stone, 10);
        return stone;
      },
      2);
}

// A pointed roof laid in rows of slates.
void castle_roof(Canvas& c, int x0, int x1, int eave_y, int peak_y, Rgb roof) {
  const int cx = (x0 + x1) / 2;
  fill_shape(
      c, x0, peak_y, x1, eave_y,
      [=](int x, int y) {
        double t = (eave_y - y) / static_cast<double>(std::max(1, eave_y - peak_y));
        return std::abs(x - cx) <= (1 - t) * (x1 - x0) / 2.0;
      },
      [=](int x, int y) {
        const int row = (eave_y - y) / 5, ly = (eave_y - y) % 5;
        const int lx = (x - x0 + (row % 2 ? 3 : 0)) % 6;
        if (ly == 4) return shadow_tone(roof, 26);
        if (lx == 0 && ly > 0) return shadow_tone(roof, 14);
        return x < cx ? light_tone(roof, 8) : roof;
      },
      2);
}

// A lit window with a rounded top and a dark frame.
void castle_window(Canvas& c, int cx, int top, int w, int h) {
  const Rgb glow_col{250, 214, 96};
  glow(c, cx, top + h / 2, w * 2, Rgb{255, 200, 110}, 56);  // lamplight spilling on the stone
  fill_shape(
      c, cx - w / 2, top, cx + w / 2, top + h,
      [=](int x, int y) {
        double r = w / 2.0;
        if (y >= top + r) return true;
        double dx = x - cx, dy = y - (top + r);
        return dx * dx + dy * dy <= r * r;
      },
      [=](int x, int y) {
        if (std::abs(x - cx) < 1 && y > top + 1) return Rgb{150, 90, 60};
        return y > top + h * 2 / 3 ? Rgb{240, 170, 70} : x < cx ? Rgb{255, 240, 170} : glow_col;
      },
      2, kLine, false);
}

}  // namespace

void dark_castle(Canvas& c, int cx, int base_y, int h) {
  const Rgb wall{90, 70, 120}, roof{150, 50, 90};
  const int w = h;
  // the curtain wall and its battlements, behind the towers
  for (int x = cx - w / 2; x + 8 <= cx + w / 2; x += 16) castle_block(c, x, base_y - h / 2 - 7, x + 8, base_y - h / 2, wall);
  castle_block(c, cx - w / 2, base_y - h / 2, cx + w / 2, base_y, wall);
  // Three towers, none like another: a squat broad one on the left, the keep a little off the
  // middle and tallest, and a slim high turret on the right, each with its own windows.
  struct Tower {
    int dx, half_w, height, windows;
  };
  const Tower towers[3] = {{-w * 2 / 5, w / 6, h * 9 / 16, 1}, {-w / 14, w / 5, h * 4 / 5, 2}, {w * 2 / 5 + 4, w / 9, h * 11 / 16, 1}};
  for (const Tower& t : towers) {
    const int tx = cx + t.dx, top = base_y - t.height;
    castle_block(c, tx - t.half_w, top, tx + t.half_w, base_y - h / 3, wall);
    castle_roof(c, tx - t.half_w - 4, tx + t.half_w + 4, top, top - h / 4 - (t.half_w < w / 8 ? h / 10 : 0), roof);
    const int ww = std::max(6, t.half_w * 2 / 3), wh = std::max(8, t.half_w);
    if (t.windows == 1) castle_window(c, tx, top + h / 14, ww, wh);
    else
      for (int k = 0; k < 2; ++k) castle_window(c, tx + (k ? 1 : -1) * t.half_w / 2, top + h / 14 + k * h / 7, ww * 3 / 4, wh * 3 / 4);
  }
  cave_gate(c, cx + w / 12, base_y, w / 4, h / 4);
}

void cave_gate(Canvas& c, int cx, int base_y, int w, int h) {
  // A gate of rough voussoirs round a dark passage that goes down into a faint violet light.
  const int rim = std::max(3, w / 9);
  auto arch = [=](int x, int y, double half_w, double height, double jitter) {
    const double u = (x - cx) / half_w, v = (base_y - y) / height;
    return v <= 1.0 - u * u * 0.45 + jitter && std::abs(u) <= 1.0 + jitter && y <= base_y;
  };
  const double spring = (w / 2.0 + h) / 2.0;
  fill_shape(
      c, cx - w / 2 - rim, base_y - h - rim, cx + w / 2 + rim, base_y,
      [=](int x, int y) { return arch(x, y, w / 2.0 + rim, h + rim, (value_noise(x, y, 5, 331) - 0.5) * 0.05); },
      [=](int x, int y) {
        if (arch(x, y, w / 2.0, h, 0)) {
          // The passage: dark, the floor inside catching a little light far down.
          const double v = (base_y - y) / static_cast<double>(h), u = (x - cx) / (w / 2.0);
          // Two flat steps of the stone's shadow, not a gradient: graded, it would be cut into
          // the same bands as the sky behind the gate and read as see-through.
          Rgb p = v < 0.34 - 0.12 * u * u ? Rgb{42, 32, 64} : Rgb{24, 18, 42};
          // a low, wide sliver on the passage floor, not a disc hanging in the dark
          const double pool = std::hypot(u * 1.3, (v - 0.05) * 9.0);
          if (pool < 1.0) p = pool < 0.55 ? Rgb{104, 80, 150} : Rgb{70, 54, 108};
          const double lip = 1.0 - u * u * 0.45 - v;  // the shadow just inside the arch
          if (lip < 0.06) p = Rgb{18, 14, 30};
          return p;
        }
        // The voussoirs: blocks set round the arch, their joints pointing at its centre.
        const double a = std::atan2(base_y - y - h * 0.15, (x - cx) * (h / (w / 2.0)) * 0.8);
        const double pos = a * spring / (rim * 1.5);
        const int block = static_cast<int>(std::floor(pos));
        const double along = pos - block;
        const Rgb stone = noise(block, 0, 333) % 3 == 0 ? Rgb{120, 108, 124} : noise(block, 0, 333) % 3 == 1 ? Rgb{104, 96, 116} : Rgb{132, 118, 128};
        if (along < 0.08 || along > 0.94) return Rgb{52, 42, 60};
        Rgb p = stone;
        if (x < cx && along > 0.7) p = light_tone(stone, 18);
        if (x >= cx && along < 0.3) p = shadow_tone(stone, 18);
        if (value_noise(x, y, 3, 335) > 0.72) p = shadow_tone(p, 14);
        return p;
      },
      2, Rgb{40, 32, 46}, false);
}

void table(Canvas& c, int x, int y, int w, int h) {
  const Rgb top{204, 144, 92}, leg{170, 110, 70};
  // Its shadow on the floor first, spreading to the lower right, away from the light.
  for (int j = y + h - 4; j < y + h + 8; ++j)
    for (int i = x + 4; i < x + w + 14; ++i) {
      const Rgb p = c.get(i, j);
      if (p == Rgb{}) continue;
      c.set(i, j, mix(p, Rgb{60, 36, 50}, j < y + h + 3 ? 110 : 60));
    }
  auto grain = [](Rgb base, int ox) {
    return [=](int px, int py) {
      const double g = value_noise(px * 0.25 + ox, py * 1.5, 3, 311);
      return g > 0.68 ? shadow_tone(base, 12) : g < 0.22 ? light_tone(base, 10) : base;
    };
  };
  fill_shape(c, x + 10, y + h / 5, x + 22, y + h, [](int, int) { return true; }, grain(leg, 0), 2);
  fill_shape(c, x + w - 22, y + h / 5, x + w - 10, y + h, [](int, int) { return true; }, grain(leg, 9), 2);
  fill_shape(c, x, y, x + w, y + h / 5, [](int, int) { return true; }, grain(top, 4), 2);
  c.fill_rect(x + 1, y + 1, w - 1, 1, light_tone(top, 30));
  c.fill_rect(x + 1, y + h / 5 - 2, w - 1, 2, shadow_tone(top, 22));  // the apron under the top
}

void handkerchief(Canvas& c, int cx, int cy, int size) {
  const int r = size / 2;
  const Rgb cloth{250, 200, 220};
  const std::vector<std::pair<int, int>> corners{{cx - r, cy - r / 3}, {cx + r / 3, cy - r}, {cx + r, cy + r / 4}, {cx - r / 4, cy + r}};
  // Soft creases where it was folded, lit on the side toward the light, and a lace hem.
  fill_shape(
      c, cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2,
      [&](int x, int y) {
        bool in = false;  // inside the quadrilateral, by crossings
        for (size_t k = 0, j = corners.size() - 1; k < corners.size(); j = k++) {
          const auto [ax, ay] = corners[k];
          const auto [bx, by] = corners[j];
          if ((ay > y) != (by > y) && x < (bx - ax) * (y - ay) / static_cast<double>(by - ay) + ax) in = !in;
        }
        return in;
      },
      [=](int x, int y) {
        const double u = (x - cx) * 0.7 + (y - cy) * 0.7, v = (x - cx) * 0.7 - (y - cy) * 0.7;
        const double crease = std::sin(u * 0.09 + value_noise(x, y, 18, 341) * 2.0);
        Rgb p = crease > 0.6 ? light_tone(cloth, 18) : crease < -0.55 ? shadow_tone(cloth, 16) : cloth;
        if (std::abs(v) < 1.2) p = shadow_tone(cloth, 12);  // the middle fold
        return p;
      },
      2);
  for (size_t k = 0; k < corners.size(); ++k) {  // lace: pale dots just inside the hem
    const auto [ax, ay] = corners[k];
    const auto [bx, by] = corners[(k + 1) % corners.size()];
    const int steps = static_cast<int>(std::hypot(bx - ax, by - ay)) / 5;
    for (int t = 1; t < steps; ++t) {
      const int x = ax + (bx - ax) * t / steps + (cx - ax) / 12, y = ay + (by - ay) * t / steps + (cy - ay) / 12;
      c.set(x, y, kWhite);
      c.set(x + 1, y, kWhite);
    }
  }
  for (int k = -2; k <= 2; ++k) heart(c, cx + k * r / 4, cy + k * r / 8, std::max(2, r / 8), Rgb{230, 80, 120});
  // The embroidered initial corner.
  blob(c, cx - r / 2, cy + r / 4, std::max(2, r / 7), std::max(2, r / 7), Rgb{250, 220, 90}, 1);
}

void hamburger_plate(Canvas& c, int cx, int cy, int size) {
  blob(c, cx, cy + size / 6, size, size / 3, kWhite, 2);
  blob(c, cx, cy + size / 8, size * 3 / 4, size / 4, Rgb{226, 232, 240}, 0, false);
  blob(c, cx, cy, size / 2, size / 4, Rgb{150, 84, 50}, 2);
  fill_ellipse(c, cx - size / 6, cy - size / 12, size / 6, size / 14, Rgb{190, 120, 70});
  blob(c, cx + size / 2, cy + size / 8, size / 6, size / 8, Rgb{250, 150, 60}, 2);
  blob(c, cx - size / 2, cy + size / 8, size / 6, size / 8, Rgb{110, 190, 90}, 2);
  // Steam.
  for (int k = -1; k <= 1; ++k)
    for (int t = 0; t < size / 2; ++t)
      c.set(cx + k * size / 4 + static_cast<int>(3 * std::sin(t * 0.4)), cy - size / 3 - t, Rgb{240, 240, 250});
}

void rice_ball(Canvas& c, int cx, int cy, int size) {
  poly(c, {{cx, cy - size / 2}, {cx + size / 2, cy + size / 3}, {cx - size / 2, cy + size / 3}}, kWhite, 2);
  c.fill_rect(cx - size / 5, cy + size / 12, size * 2 / 5, size / 4, Rgb{40, 70, 50});
}

void bundle(Canvas& c, int cx, int cy, int size) {
  // A wrapping cloth printed with scrolling vines, its ends tied in a knot on top.
  const Rgb cloth{90, 160, 110}, vine{226, 240, 214};
  fill_shape(
      c, cx - size / 2, cy - size * 2 / 5, cx + size / 2, cy + size * 2 / 5,
      [=](int x, int y) {
        const double u = (x - cx) / (size / 2.0), v = (y - cy) / (size * 0.4);
        return u * u + v * v <= 1.0 + (value_noise(x, y, 6, 351) - 0.5) * 0.08;
      },
      [=](int x, int y) {
        // Spirals on a grid: a curl where the angle and the distance from the cell centre agree.
        const int cell = std::max(8, size / 4);
        const int gx = ((x - cx) % cell + cell) % cell - cell / 2, gy = ((y - cy) % cell + cell) % cell - cell / 2;
        const double a = std::atan2(gy, gx), d = std::hypot(gx, gy);
        const double curl = std::fmod(d - a * cell / 12.0 + 100 * cell, cell / 3.0);
        return curl < 1.3 && d < cell / 2.2 && d > 1 ? vine : cloth;
      },
      2);
  blob(c, cx, cy - size * 2 / 5, size / 5, size / 7, cloth, 2);
  blob(c, cx - size / 5, cy - size / 2, size / 7, size / 9, cloth, 2);
  blob(c, cx + size / 5, cy - size / 2, size / 7, size / 9, cloth, 2);
}

void letter(Canvas& c, int cx, int cy, int size) {
  const Rgb paper{250, 246, 230};
  const int x0 = cx - size / 2, x1 = cx + size / 2, y0 = cy - size / 3, y1 = cy + size / 3;
  // Its shadow on what is behind it, then the sheet, creased where it was folded in three.
  for (int y = y0 + 4; y <= y1 + 5; ++y)
    for (int x = x0 + 5; x <= x1 + 6; ++x) c.set(x, y, mix(c.get(x, y), Rgb{70, 46, 70}, 90));
  const int fold1 = y0 + (y1 - y0) / 3, fold2 = y0 + (y1 - y0) * 2 / 3;
  fill_shape(
      c, x0, y0, x1, y1,
      [=](int x, int y) { return !(x > x1 - 10 && y < y0 + 10 && (x - (x1 - 10)) > (y - y0)); },  // a dog-eared corner
      [=](int x, int y) {
        Rgb p = y < fold1 ? paper : y < fold2 ? shadow_tone(paper, 5) : light_tone(paper, 4);
        if (y == fold1 || y == fold2) p = shadow_tone(paper, 14);
        if (y == fold1 + 1 || y == fold2 + 1) p = kWhite;
        if (value_noise(x, y, 6, 321) > 0.78) p = shadow_tone(p, 4);
        return p;
      },
      2, kLine, false);
  // The turned-down corner.
  poly(c, {{x1 - 10, y0}, {x1 - 10, y0 + 10}, {x1, y0 + 10}}, shadow_tone(paper, 10), 1, false);
  // Lines of handwriting: wavering strokes of uneven length.
  const Rgb ink{104, 92, 150};
  for (int k = 0; k < 4; ++k) {
    const int ly = y0 + size / 8 + k * size / 9, len = size * 2 / 3 - static_cast<int>(noise(k, 1, 323) % (size / 4));
    for (int i = 0; i < len; ++i) {
      if (noise(x0 + i / 5, ly, 325) % 7 == 0) continue;  // gaps between words
      const int dy = static_cast<int>(std::lround(std::sin(i * 0.7 + k) * 1.3));
      c.set(x0 + size / 8 + i, ly + dy, ink);
      if (i % 5 == 2) c.set(x0 + size / 8 + i, ly + dy - 2, ink);
    }
  }
  heart(c, cx + size / 3, cy + size / 5, std::max(2, size / 14), kRibbon);
}

void board_game(Canvas& c, int x, int y, int w, int h) {
  const Rgb wood{226, 180, 100};
  // Its shadow to the lower right, then the board, grained, with its lit edge.
  for (int j = y + 3; j < y + h + 4; ++j)
    for (int i = x + 4; i < x + w + 5; ++i) c.set(i, j, mix(c.get(i, j), Rgb{50, 30, 50}, 100));
  fill_shape(
      c, x, y, x + w, y + h, [](int, int) { return true; },
      [=](int px, int py) {
        const double g = value_noise(px * 0.3, py * 2.0, 3, 361);
        return g > 0.7 ? shadow_tone(wood, 10) : g < 0.2 ? light_tone(wood, 10) : wood;
      },
      2, kLine, false);
  c.fill_rect(x + 1, y + 1, w - 1, 1, light_tone(wood, 30));
  for (int k = 1; k < 6; ++k) {
    c.fill_rect(x + w * k / 6, y + 2, 1, h - 4, Rgb{120, 80, 40});
    c.fill_rect(x + 2, y + h * k / 6, w - 4, 1, Rgb{120, 80, 40});
  }
  for (int k = 0; k < 5; ++k) {
    int px = x + w * (1 + static_cast<int>(noise(k, 1, 4) % 5)) / 6;
    int py = y + h * (1 + static_cast<int>(noise(k, 2, 4) % 5)) / 6;
    poly(c, {{px - 5, py + 4}, {px, py - 6}, {px + 5, py + 4}}, k % 2 ? Rgb{250, 240, 220} : Rgb{200, 90, 80}, 1, true);
  }
}

void sofa(Canvas& c, int x0, int top, int x1, int floor_y, Rgb cloth) {
  const int w = x1 - x0, arm = std::max(14, w / 13), seat_y = top + (floor_y - top) * 11 / 20;
  // Its shadow on the floor, spreading to the right, away from the light.
  for (int j = floor_y - 6; j < floor_y + 8; ++j)
    for (int i = x0 - arm + 6; i < x1 + arm + 16; ++i) c.set(i, j, mix(c.get(i, j), Rgb{60, 36, 50}, j < floor_y + 2 ? 130 : 70));
  // The back, tufted with buttons in a diamond pattern.
  fill_shape(
      c, x0, top, x1, seat_y + 6, [](int, int) { return true; },
      [=](int x, int y) {
        const int bx = (x - x0) % 36, by = (y - top) % 24;
        const int row = (y - top) / 24, off = row % 2 ? 18 : 0;
        const int dx = ((x - x0 + off) % 36) - 18, dy = by - 12;
        Rgb p = cloth;
        if (std::abs(dx) + std::abs(dy) < 3) p = shadow_tone(cloth, 30);  // the button's dimple
        else if (std::abs(std::abs(dx) - std::abs(dy) * 1.5) < 1.0) p = shadow_tone(cloth, 12);  // tufting folds
        else if (dx < 0 && dy < 0 && std::abs(dx) + std::abs(dy) < 14) p = light_tone(cloth, 10);
        (void)bx;
        if (y - top < 3) p = light_tone(cloth, 24);
        return p;
      },
      2);
  // Two seat cushions with rounded fronts.
  const int mid = (x0 + x1) / 2;
  for (int k = 0; k < 2; ++k) {
    const int a = k ? mid : x0, b = k ? x1 : mid;
    fill_shape(
        c, a, seat_y, b, floor_y - 12,
        [=](int x, int y) {
          const double cr = 6;
          const double ax = std::min(x - a, b - x), ay = std::min(y - seat_y, floor_y - 12 - y);
          return !(ax < cr && ay < cr && std::hypot(cr - ax, cr - ay) > cr);
        },
        [=](int x, int y) {
          const double t = (y - seat_y) / static_cast<double>(std::max(1, floor_y - 12 - seat_y));
          Rgb p = t < 0.18 ? light_tone(cloth, 22) : t > 0.7 ? shadow_tone(cloth, 16) : cloth;
          if (x - a < 4) p = light_tone(p, 8);
          if (value_noise(x, y, 3, 371) > 0.8) p = shadow_tone(p, 6);
          return p;
        },
        2);
  }
  // The base and its little feet.
  c.fill_rect(x0, floor_y - 12, w, 8, kLine);
  c.fill_rect(x0 + 2, floor_y - 11, w - 4, 5, shadow_tone(cloth, 26));
  for (int fx : {x0 + 8, x1 - 16}) {
    c.fill_rect(fx, floor_y - 5, 8, 6, kLine);
    c.fill_rect(fx + 1, floor_y - 5, 6, 5, Rgb{150, 100, 66});
  }
  // Rolled arms at both ends.
  for (int side = 0; side < 2; ++side) {
    const int ax = side ? x1 : x0;
    blob(c, ax, (top + floor_y) / 2 + 4, arm, (floor_y - top) / 2 - 4, cloth, 2);
    fill_ellipse(c, ax, top + (floor_y - top) / 4, std::max(2, arm / 2), std::max(2, arm / 3), light_tone(cloth, 22));
  }
}

}  // namespace pack::scene}  // namespace pack::scene
