// The 48 x 48 pictures of the objects lying on the floor: features, items and traps. Each one
// stands with its foot near row 44, since the map draws it 39 px above the cell's last sub-row.
#include <algorithm>
#include <cmath>

#include "pack/tile_art.h"

namespace pack::tiles {
namespace {

constexpr Rgb WOOD{176, 104, 52}, WOOD_LIGHT{206, 136, 72}, WOOD_DARK{120, 66, 36};
constexpr Rgb STEEL{206, 216, 232}, STEEL_DARK{128, 140, 164};
constexpr Rgb STONE{150, 146, 160}, STONE_DARK{100, 96, 116};

Canvas blank() { return Canvas(48, 48); }

Canvas finished(Canvas c, int shadow_rx = 14) {
  outlined(c);
  if (shadow_rx > 0) floor_shadow(c, 24, 44, shadow_rx, 3);
  return c;
}

// A wooden chest: a barrel lid over a planked box, both lit from the upper left, bound with two
// riveted gold straps and a gold rim along the lid's edge, a lock plate in front.
Canvas chest() {
  Canvas c = blank();
  constexpr int x0 = 7, x1 = 40, lid_edge = 26, bottom = 42;
  auto lid_top = [](int x) { const double t = (x - 23.5) / 17.0; return 14 + static_cast<int>(std::lround(5 * t * t)); };
  for (int x = x0; x <= x1; ++x)
    for (int y = lid_top(x); y <= bottom; ++y) {
      const bool right = x > 30;
      Rgb col;
      if (y <= lid_edge) {
        // the lid: a curved top, lightest on its upper left, darkening toward its front edge
        const int from_top = y - lid_top(x);
        col = from_top <= 1 && x < 30 ? lighten(WOOD_LIGHT, 12) : mix(WOOD, WOOD_LIGHT, 110);
        if (from_top >= 2 && from_top <= 4 && x < 26) col = WOOD_LIGHT;
        if (y >= lid_edge - 3) col = y == lid_edge ? WOOD_DARK : WOOD;
      } else if (y <= lid_edge + 2) {
        col = y == lid_edge + 1 ? lighten(GOLD, 10) : GOLD_SHADE;  // the rim
      } else {
        // planks with dark seams, a little grain, and the lower front in shade
        const int row = (y - lid_edge - 3) % 5;
        col = row == 4 ? WOOD_DARK : WOOD;
        if (row == 0) col = mix(WOOD, WOOD_LIGHT, 120);
        if (row != 4 && noise(x / 3, y, 81) % 9 == 0) col = mix(WOOD, WOOD_DARK, 140);
        if (y >= bottom - 1) col = shadow_tone(WOOD_DARK, 10);
      }
      if (right && !(col == GOLD_SHADE)) col = shadow_tone(col, 10);  // turning away from the light
      c.set(x, y, col);
    }
  // the straps, each a lit edge, a body and a shaded edge, with rivets
  for (int bx : {11, 34})
    for (int y = 0; y <= bottom; ++y)
      for (int x = bx; x < bx + 3; ++x) {
        if (c.get(x, y) == Rgb{}) continue;
        c.set(x, y, x == bx ? lighten(GOLD, 30) : x == bx + 2 ? GOLD_SHADE : GOLD);
        if (x == bx + 1 && (y == lid_top(x) + 3 || y == 32 || y == 39)) c.set(x, y, WHITE);
      }
  // the lock plate with its keyhole
  for (int y = 23; y <= 32; ++y)
    for (int x = 20; x <= 27; ++x) {
      const bool lit = x == 20 || y == 23;
      const bool shade = x == 27 || y == 32;
      c.set(x, y, lit ? lighten(GOLD, 35) : shade ? GOLD_SHADE : GOLD);
    }
  c.fill_rect(23, 26, 2, 2, INK);
  c.fill_rect(23, 28, 2, 2, INK);
  c.set(22, 29, GOLD_SHADE);
  return finished(c, 18);
}

void coin(Canvas& c, int cx, int cy) {
  fill_ellipse(c, cx, cy + 1, 5, 3, GOLD_SHADE);
  fill_ellipse(c, cx, cy, 5, 3, GOLD);
  fill_ellipse(c, cx, cy, 3, 1, darken(GOLD, 12));
  c.set(cx - 3, cy - 1, WHITE);
}

Canvas money() {
  Canvas c = blank();
  const int pile[][2] = {{12, 41}, {20, 42}, {28, 42}, {36, 41}, {16, 37}, {24, 37},
                         {32, 37}, {20, 33}, {28, 33}, {24, 29}};
  for (auto& p : pile) coin(c, p[0], p[1]);
  // one coin standing on its edge
  fill_ellipse(c, 36, 30, 3, 6, GOLD_SHADE);
  fill_ellipse(c, 35, 30, 3, 6, GOLD);
  c.fill_rect(35, 27, 1, 6, lighten(GOLD, 40));
  return finished(c);
}

// A grilled fish on a plate: a blue-rimmed plate so that it stands off pale floors, the fish's
// back scored by the grill and lit along its top, a round eye and a sprig of garnish.
Canvas big_fish_meal() {
  Canvas c = blank();
  fill_ellipse(c, 24, 39, 21, 6, Rgb{150, 176, 214});
  fill_ellipse(c, 24, 38, 19, 4, Rgb{240, 244, 250});
  c.fill_rect(12, 36, 10, 1, WHITE);
  const Rgb fish{214, 150, 90}, belly{240, 206, 150};
  fill_polygon(c, {{33, 33}, {43, 25}, {44, 40}}, darken(fish, 10));
  draw_line(c, 43, 27, 43, 38, light_tone(fish, 20));
  fill_ellipse(c, 21, 33, 14, 7, fish);
  fill_ellipse(c, 21, 36, 12, 3, belly);
  c.fill_rect(12, 27, 16, 1, light_tone(fish, 40));  // the shine on its back
  for (int x = 15; x <= 29; x += 5) draw_line(c, x, 28, x + 3, 35, shadow_tone(fish, 42));
  draw_line(c, 14, 27, 12, 38, shadow_tone(fish, 26));  // the gill cover
  fill_circle(c, 10, 31, 2, WHITE);
  c.fill_rect(10, 31, 2, 2, INK);
  fill_ellipse(c, 36, 41, 3, 1, Rgb{110, 190, 80});  // a little garnish
  c.set(35, 40, Rgb{170, 230, 120});
  return finished(c, 0);
}

Canvas rice_ball() {
  Canvas c = blank();
  fill_polygon(c, {{24, 16}, {40, 40}, {8, 40}}, Rgb{236, 236, 232});
  fill_ellipse(c, 24, 36, 16, 7, Rgb{246, 246, 242});
  fill_circle(c, 24, 20, 5, Rgb{246, 246, 242});
  fill_ellipse(c, 20, 26, 4, 3, WHITE);
  c.fill_rect(17, 33, 14, 10, Rgb{44, 72, 56});
  c.fill_rect(18, 34, 4, 8, Rgb{64, 100, 76});
  for (int i = 0; i < 6; ++i) c.set(12 + 5 * i, 30 + (i % 2), Rgb{210, 208, 200});
  return finished(c);
}

// A tin of who-knows-what: a lilac can with a silver lid and a big yellow question mark.
Canvas mystery_meal() {
  Canvas c = blank();
  const Rgb tin{176, 124, 220}, lid{220, 220, 232};
  c.fill_rect(11, 20, 26, 21, tin);
  c.fill_rect(31, 20, 6, 21, shadow_tone(tin, 22));
  c.fill_rect(12, 21, 3, 20, light_tone(tin, 35));
  fill_ellipse(c, 24, 41, 13, 3, shadow_tone(tin, 22));
  fill_ellipse(c, 24, 20, 13, 4, lid);
  draw_ellipse(c, 24, 20, 10, 2, shadow_tone(lid, 22));
  c.set(29, 19, WHITE);
  c.set(30, 19, WHITE);
  // the question mark, two pixels thick with its own dark edge
  Canvas q = sprite_from_text({"..####..", ".######.", "##....##", "......##", ".....##.", "....##..", "...##...",
                               "...##...", "........", "...##...", "...##..."},
                              {{'#', Rgb{255, 232, 110}}});
  outline(q, INK);
  c.paste(q, 20, 26);
  return finished(c);
}

Canvas drink() {
  Canvas c = blank();
  const Rgb glass{186, 226, 244}, liquid{96, 200, 110};
  fill_circle(c, 24, 33, 11, glass);
  for (int y = 31; y <= 44; ++y)
    for (int x = 13; x <= 35; ++x)
      if (c.get(x, y) == glass) c.set(x, y, y == 31 ? lighten(liquid, 30) : liquid);
  fill_ellipse(c, 28, 38, 5, 4, darken(liquid, 20));
  c.fill_rect(21, 16, 7, 9, glass);
  c.fill_rect(20, 12, 9, 5, WOOD_LIGHT);
  c.fill_rect(20, 15, 9, 1, WOOD);
  fill_ellipse(c, 19, 28, 2, 3, WHITE);
  c.set(21, 36, WHITE);
  // a sprig of herb tied to the neck
  const Rgb leaf{70, 170, 70};
  fill_ellipse(c, 33, 17, 5, 2, leaf);
  fill_ellipse(c, 31, 12, 2, 4, lighten(leaf, 20));
  draw_line(c, 28, 20, 35, 14, darken(leaf, 30));
  c.fill_rect(20, 21, 9, 2, RIBBON);
  return finished(c);
}

Canvas scroll() {
  Canvas c = blank();
  const Rgb paper{246, 232, 190}, roll{222, 196, 140};
  c.fill_rect(12, 19, 24, 21, paper);
  c.fill_rect(12, 37, 24, 3, darken(paper, 10));
  for (int x : {10, 38}) {
    fill_ellipse(c, x, 29, 4, 12, roll);
    fill_ellipse(c, x - 1, 28, 2, 10, lighten(roll, 25));
    fill_ellipse(c, x, 17, 3, 2, WOOD);
    fill_ellipse(c, x, 41, 3, 2, WOOD);
  }
  for (int y = 23; y <= 35; y += 4)
    for (int x = 15; x < 33; ++x)
      if (noise(x, y, 7) % 5 != 0) c.set(x, y, Rgb{150, 110, 80});
  fill_circle(c, 24, 29, 4, RIBBON);
  fill_circle(c, 23, 28, 1, lighten(RIBBON, 40));
  return finished(c, 16);
}

// A gold band seen from above at a slant, shaded as a round wire lit from the upper left, with a
// cut blue stone set on top.
Canvas ring() {
  Canvas c = blank();
  constexpr double cx = 24, cy = 35.5, rx = 10.5, ry = 6.5, wire = 2.2;
  for (int y = 24; y < 46; ++y)
    for (int x = 8; x < 40; ++x) {
      // the distance from the band's centre line, measured across the wire
      const double ex = (x + 0.5 - cx) / rx, ey = (y + 0.5 - cy) / ry;
      const double r = std::hypot(ex, ey);
      const double across = (r - 1.0) * (rx * std::abs(ex) + ry * std::abs(ey)) / std::max(std::abs(ex) + std::abs(ey), 0.01);
      if (std::abs(across) > wire) continue;
      // the wire's light: its outer side faces the light on the upper left of the ring, its inner
      // side on the lower right
      const double side = across / wire;  // -1 inner ... 1 outer
      const double facing = -(ex + ey) / std::max(r, 0.01) * side;
      Rgb col = facing > 0.45 ? lighten(GOLD, 45) : facing > -0.1 ? GOLD : facing > -0.55 ? GOLD_SHADE : shadow_tone(GOLD_SHADE, 24);
      c.set(x, y, col);
    }
  // the stone: a table on top and four facets, lit from the upper left
  const Rgb gem{70, 140, 230};
  fill_polygon(c, {{24, 17}, {31, 23}, {24, 30}, {17, 23}}, shadow_tone(gem, 20));
  fill_polygon(c, {{24, 17}, {31, 23}, {24, 23}, {17, 23}}, gem);
  fill_polygon(c, {{24, 17}, {24, 23}, {17, 23}}, light_tone(gem, 30));
  fill_polygon(c, {{24, 23}, {31, 23}, {24, 30}}, shadow_tone(gem, 36));
  c.set(21, 21, WHITE);
  c.set(22, 20, WHITE);
  return finished(c);
}

Canvas sword() {
  Canvas c = blank();
  thick_line(c, 18, 33, 38, 9, 2, STEEL);
  draw_line(c, 19, 30, 37, 9, WHITE);
  draw_line(c, 20, 35, 39, 12, STEEL_DARK);
  thick_line(c, 11, 27, 23, 39, 1, GOLD);
  draw_line(c, 11, 26, 22, 37, lighten(GOLD, 40));
  thick_line(c, 15, 37, 10, 43, 2, WOOD);
  for (int i = 0; i <= 6; i += 2)  // the leather wrap of the grip
    for (int k = -1; k <= 1; ++k) c.set(15 - i * 5 / 6 + k, 37 + i + k, WOOD_DARK);
  fill_circle(c, 9, 44, 2, GOLD_SHADE);
  c.set(8, 43, lighten(GOLD, 40));
  return finished(c);
}

void paw(Canvas& c, int cx, int cy, Rgb col) {
  fill_ellipse(c, cx, cy + 2, 4, 3, col);
  for (int i = -1; i <= 1; ++i) fill_circle(c, cx + 4 * i, cy - 3 - (i == 0 ? 1 : 0), 1, col);
}

// A heater shield: a steel rim around a blue field that is lit on its left half and darkens
// toward the point, a gold paw on it, rivets at the shoulders and a shine across the upper left.
Canvas shield() {
  Canvas c = blank();
  constexpr int cx = 24, top = 13, shoulder = 27, point = 45;
  auto half_width = [&](int y) -> double {
    if (y < top || y > point) return -1;
    if (y <= shoulder) return 16.0;
    return 16.0 * (1 - std::pow((y - shoulder) / double(point - shoulder), 1.7));
  };
  auto inside = [&](int x, int y) {
    const double w = half_width(y);
    return w >= 0 && std::abs(x - cx + 0.5) <= w + (y == top && std::abs(x - cx) > 13 ? -1 : 0);
  };
  const Rgb field{70, 112, 206};
  for (int y = top; y <= point; ++y)
    for (int x = 0; x < 48; ++x) {
      if (!inside(x, y)) continue;
      // distance to the nearest edge (up to 4) and whether that edge faces the light
      int d = 5;
      bool lit_edge = false;
      for (int k = 1; k <= 4 && d == 5; ++k)
        for (auto [ox, oy] : {std::pair{-k, 0}, {0, -k}, {k, 0}, {0, k}, {k, k}, {-k, k}})
          if (!inside(x + ox, y + oy)) {
            d = k;
            lit_edge = ox < 0 || oy < 0;
            break;
          }
      Rgb col;
      if (d == 1) col = lit_edge ? light_tone(STEEL, 10) : STEEL_DARK;
      else if (d == 2) col = lit_edge ? STEEL : shadow_tone(STEEL_DARK, 20);
      else {
        col = x < cx ? light_tone(field, 16) : field;
        if (d == 3 && lit_edge) col = shadow_tone(col, 24);       // the rim's shadow on the field
        else if (d <= 4 && !lit_edge) col = shadow_tone(col, 20);  // the field curving away
        if (x == cx - 1 && d > 2) col = light_tone(field, 30);     // the ridge down the middle
      }
      c.set(x, y, col);
    }
  for (int i = 0; i < 7; ++i) c.set(13 + i, 17, light_tone(field, 50));  // the shine
  for (int i = 0; i < 3; ++i) c.set(13, 18 + i, light_tone(field, 40));
  paw(c, cx, 29, shadow_tone(GOLD, 30));
  paw(c, cx - 1, 28, GOLD);
  for (auto [rx, ry] : {std::pair{11, 16}, {36, 16}, {12, 31}, {35, 31}}) c.set(rx, ry, WHITE);
  return finished(c);
}

Canvas entrance() {
  Canvas c = blank();
  // A pool of light on the floor, brightest at its heart; its tones meet through a dither.
  const Rgb glow[] = {{80, 138, 206}, {120, 182, 234}, {170, 222, 250}, {224, 246, 255}};
  for (int y = 28; y <= 47; ++y)
    for (int x = 2; x < 46; ++x) {
      const double r = std::hypot((x - 24) / 20.5, (y - 38) / 8.5);
      if (r > 1.0) continue;
      const int level = static_cast<int>((1.0 - r) * 4.6 * 16 + bayer4(x, y)) / 16;
      c.set(x, y, glow[std::clamp(level, 0, 3)]);
    }
  // an upward arrow: the way back
  fill_polygon(c, {{24, 14}, {33, 24}, {28, 24}, {28, 36}, {20, 36}, {20, 24}, {15, 24}},
               Rgb{255, 250, 220});
  c.fill_rect(26, 24, 2, 12, Rgb{230, 214, 150});
  star(c, 10, 22, 4, 1.5, 4, WHITE);
  star(c, 39, 28, 3, 1, 4, WHITE);
  return finished(c, 0);
}

// A stairwell let into the floor: a rim of dressed stone blocks around an opening whose steps
// run down away from the viewer, each deeper step narrower and darker. The light comes from the
// upper left, so the opening's right wall is lit, its left wall is in shade and casts a shadow
// across the left end of every tread.
Canvas stairs() {
  Canvas c = blank();
  constexpr int x0 = 3, x1 = 44, y0 = 15, y1 = 45;  // the rim's outer box
  constexpr int ox0 = 8, ox1 = 39, oy0 = 19, oy1 = 41;  // the opening
  const Rgb stone{164, 158, 172}, stone_lit{204, 200, 210}, stone_shade{112, 106, 128},
      mortar{82, 76, 96}, dark{22, 18, 34};
  auto depth_tone = [&](Rgb col, int x, int y, int depth256) {
    // Darken toward the bottom of the well through an ordered dither between two steps of shade.
    const int level = depth256 * 4 / 256, frac = (depth256 * 4) % 256;
    const int t = std::min(4, level + (frac / 16 > bayer4(x, y) ? 1 : 0));
    return mix(col, dark, t * 56);
  };
  // The rim: courses of blocks 4 rows high, joints staggered course by course.
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if ((x == x0 || x == x1) && (y == y0 || y == y1)) continue;  // rounded corners
      const int course = (y - y0) / 4, row = (y - y0) % 4;
      const int shift = (course % 2) * 5 + static_cast<int>(noise(course, 0, 71) % 3);
      const int col_in = (x - x0 + shift) % 9;
      const int block = (x - x0 + shift) / 9;
      Rgb col = mix(stone, stone_shade, static_cast<int>(noise(block, course, 72) % 70));
      if (row == 0) col = mix(col, stone_lit, 170);
      if (row == 3 || col_in == 8) col = mortar;
      else if (col_in == 0) col = mix(col, stone_lit, 110);
      if (noise(x, y, 73) % 23 == 0 && row != 0) col = stone_shade;  // chips and pits
      c.set(x, y, col);
    }
  // The opening's back wall and side walls, then the steps.
  constexpr int steps = 4;
  for (int y = oy0; y <= oy1; ++y)
    for (int x = ox0; x <= ox1; ++x) {
      const int from_top = y - oy0;
      // The side walls lean in toward the bottom of the well (the upper rows are the deepest).
      const int inset = (oy1 - y) / 5;
      const int depth = 256 - from_top * 256 / (oy1 - oy0 + 1);
      Rgb col;
      if (x < ox0 + 2 + inset) col = mix(stone_shade, dark, std::min(256, depth + 60));
      else if (x > ox1 - 2 - inset) col = mix(stone, dark, depth * 3 / 4);
      else {
        // Which step: the nearest (lowest) is the broadest; each step is one tone darker.
        const int k = std::min(steps - 1, (oy1 - y) * steps / (oy1 - oy0 + 1));
        const int h = (oy1 - oy0 + 1) / steps;
        const int r = y - (oy1 - (k + 1) * h + 1);  // row within the step: tread, then riser
        Rgb base = r < h - 2 ? stone_lit : r == h - 2 ? stone_shade : mix(stone_shade, dark, 110);
        if (r == 0) base = lighten(stone_lit, 18);
        if (x < ox0 + 5 + inset && r < h - 2) base = stone;  // the left wall's shadow on the tread
        col = mix(base, dark, k * 44);
        if (k == steps - 1) col = depth_tone(col, x, y, 256 - r * 48);  // the last into the dark
      }
      c.set(x, y, col);
    }
  // The lip of the opening: a dark line along its top edge where the floor drops away.
  for (int x = ox0; x <= ox1; ++x) c.set(x, oy0, dark);
  for (int y = oy0; y <= oy1; ++y) c.set(ox0, y, mix(dark, stone_shade, 60));
  return finished(c, 0);
}

Canvas pot() {
  Canvas c = blank();
  const Rgb clay{206, 118, 72};
  shaded_ellipse(c, 24, 33, 14, 12, clay);
  c.fill_rect(18, 16, 12, 8, clay);
  c.fill_rect(26, 16, 4, 8, darken(clay, 20));
  fill_ellipse(c, 24, 16, 9, 3, lighten(clay, 20));
  fill_ellipse(c, 24, 16, 6, 2, Rgb{60, 30, 30});
  for (int x = 11; x <= 37; ++x) {
    int y = 31 + static_cast<int>(std::lround(2 * std::sin(x * 0.7)));
    if (!(c.get(x, y) == Rgb{})) c.set(x, y, Rgb{250, 220, 150});
  }
  return finished(c);
}

// A bundle of three arrows lying side by side, heads up and to the right, tied with a gold cord.
Canvas missiles() {
  Canvas c = blank();
  const double r = std::sqrt(0.5);
  // v = (r, r) runs across the shafts: the outer two lie 6 px out and 4 px back, so the heads stagger
  for (int k : {-1, 1, 0})
    arrow_shape(c, 24 + k * 6 * r - std::abs(k) * 4 * r, 30 + k * 6 * r + std::abs(k) * 4 * r, r, -r, 32);
  turned_polygon(c, 24, 30, r, -r, {{-3, -8}, {0, -8}, {0, 8}, {-3, 8}}, GOLD_SHADE);
  turned_polygon(c, 24, 30, r, -r, {{-3, -8}, {-2, -8}, {-2, 8}, {-3, 8}}, GOLD);
  return finished(c);
}

Canvas handkerchief() {
  Canvas c = blank();
  const Rgb cloth{252, 178, 206};
  fill_polygon(c, {{24, 14}, {44, 30}, {24, 46}, {4, 30}}, WHITE);
  fill_polygon(c, {{24, 17}, {40, 30}, {24, 43}, {8, 30}}, cloth);
  fill_polygon(c, {{24, 30}, {40, 30}, {24, 43}}, darken(cloth, 12));
  for (int i = 0; i < 12; ++i) {
    double t = i / 12.0 * 2 * M_PI;
    c.set(24 + static_cast<int>(18 * std::cos(t)), 30 + static_cast<int>(14 * std::sin(t)),
          cloth);
  }
  fill_circle(c, 21, 28, 2, RIBBON);
  fill_circle(c, 26, 28, 2, RIBBON);
  fill_polygon(c, {{19, 29}, {28, 29}, {24, 34}}, RIBBON);
  return finished(c, 0);
}

// A slab let into the floor, seen from above and a little in front: a top face with chamfered
// corners and a lit back edge, a darker front face two pixels thick, and a worn, speckled surface.
Canvas floor_plate(Rgb col) {
  Canvas c = blank();
  constexpr int x0 = 6, x1 = 41, y0 = 30, y1 = 40, front = 3;
  for (int y = y0; y <= y1 + front; ++y)
    for (int x = x0; x <= x1; ++x) {
      const int cut = std::max({0, 3 - (y - y0), 3 - (y1 + front - y)});  // chamfered corners
      if (x < x0 + cut || x > x1 - cut) continue;
      Rgb tone = col;
      if (y > y1) tone = shadow_tone(col, y == y1 + 1 ? 28 : 40);  // the front face
      else if (y == y0 || x == x0 + cut) tone = light_tone(col, 22);  // the lit back and left edges
      else if (x == x1 - cut) tone = shadow_tone(col, 14);
      else {
        const uint32_t n = noise(x, y, static_cast<uint32_t>(col.r * 7 + col.b));
        if (n % 11 == 0) tone = shadow_tone(col, 12);
        else if (n % 17 == 0) tone = light_tone(col, 10);
      }
      c.set(x, y, tone);
    }
  return c;
}

Canvas mine() {
  Canvas c = floor_plate(Rgb{150, 156, 170});
  // a domed steel housing bolted to the slab, its red trigger on top
  for (int bx : {10, 37}) c.set(bx, 35, Rgb{84, 88, 104});
  shaded_ellipse(c, 24, 34, 12, 5, Rgb{112, 120, 142});
  // studs round the housing and a big red trigger on top, lit from the upper left
  for (int sx : {15, 20, 28, 33}) c.set(sx, 36, Rgb{190, 196, 212});
  shaded_ellipse(c, 24, 31, 6, 4, Rgb{214, 40, 52});
  c.fill_rect(21, 29, 2, 1, Rgb{255, 170, 160});
  c.set(21, 30, Rgb{255, 170, 160});
  return finished(c, 0);
}

Canvas gas_vent(Rgb gas) {
  Canvas c = floor_plate(Rgb{136, 132, 150});
  for (int x = 12; x <= 36; x += 4) draw_line(c, x, 34, x, 40, Rgb{70, 66, 84});
  const int bubbles[][3] = {{16, 26, 4}, {26, 22, 5}, {33, 28, 3}, {21, 15, 3}, {31, 12, 2}};
  for (auto& b : bubbles) {
    shaded_ellipse(c, b[0], b[1], b[2], b[2], gas);
    c.set(b[0] - b[2] / 2, b[1] - b[2] / 2, light_tone(gas, 60));
  }
  return finished(c, 0);
}

Canvas trap_door() {
  Canvas c = blank();
  fill_polygon(c, {{8, 28}, {40, 28}, {43, 46}, {5, 46}}, WOOD_DARK);
  fill_polygon(c, {{10, 30}, {38, 30}, {40, 44}, {8, 44}}, WOOD);
  for (int x = 15; x < 40; x += 7) draw_line(c, x, 30, x + 1, 44, WOOD_DARK);
  draw_line(c, 12, 31, 36, 43, darken(WOOD, 40));
  draw_line(c, 36, 31, 12, 43, darken(WOOD, 40));
  return finished(c, 0);
}

Canvas summon_circle() {
  Canvas c = blank();
  const Rgb glow{230, 60, 90};
  draw_ellipse(c, 24, 37, 19, 8, glow);
  draw_ellipse(c, 24, 37, 16, 6, glow);
  std::vector<std::pair<int, int>> p;
  for (int i = 0; i < 5; ++i) {
    double t = i * 4 * M_PI / 5 - M_PI / 2;
    p.emplace_back(24 + static_cast<int>(15 * std::cos(t)), 37 + static_cast<int>(6 * std::sin(t)));
  }
  for (int i = 0; i < 5; ++i)
    draw_line(c, p[i].first, p[i].second, p[(i + 1) % 5].first, p[(i + 1) % 5].second,
              Rgb{255, 150, 170});
  for (int i = 0; i < 4; ++i) star(c, 10 + 9 * i, 20 + (i % 2) * 6, 3, 1, 4, Rgb{255, 200, 210});
  return finished(c, 0);
}

// A hole broken through the floor: a ragged rim of earth and loose stones, the far inner wall
// showing as a band of dark earth that falls away into black.
Canvas open_pit() {
  Canvas c = blank();
  const Rgb earth{128, 92, 64}, earth_dark{76, 52, 44}, stone{170, 160, 150};
  for (int y = 26; y < 48; ++y)
    for (int x = 2; x < 46; ++x) {
      const double ex = (x - 24) / 19.5, ey = (y - 38) / 8.0;
      const double t = std::atan2(ey, ex);
      const double ragged = 1.0 + 0.06 * std::sin(5 * t + 1.3) + 0.04 * std::sin(9 * t + 0.4);
      const double r = std::hypot(ex, ey) / ragged;
      if (r > 1.0) continue;
      Rgb col;
      if (r > 0.76) {
        col = ey < 0 ? light_tone(earth, 10) : earth;  // the rim, lit on its far side
      } else {
        // inside: the far wall shows below the far rim, fading to black toward the middle
        const double wall = (ey + 0.82 * std::sqrt(std::max(0.0, 1 - ex * ex / 0.68))) * 8;  // rows below the far rim
        const int level = static_cast<int>(wall * 16 / 2.2) + bayer4(x, y) - 8;
        col = level < 8 ? earth_dark : level < 24 ? mix(earth_dark, INK, 150) : INK;
      }
      c.set(x, y, col);
    }
  // loose stones on the rim
  for (auto [sx, sy] : {std::pair{8, 34}, {17, 30}, {33, 30}, {40, 36}, {12, 43}, {36, 44}}) {
    c.set(sx, sy, stone);
    c.set(sx + 1, sy, shadow_tone(stone, 20));
  }
  return finished(c, 0);
}

Canvas multiply_trap() {
  Canvas c = floor_plate(Rgb{170, 120, 200});
  fill_ellipse(c, 17, 37, 5, 2, Rgb{110, 70, 140});
  fill_ellipse(c, 31, 37, 5, 2, Rgb{110, 70, 140});
  // a glowing plus rising from the slab, lit on its upper left edges
  auto in_plus = [](int x, int y) {
    return (x >= 21 && x <= 26 && y >= 19 && y <= 33) || (x >= 16 && x <= 31 && y >= 23 && y <= 28);
  };
  const Rgb glow{255, 220, 90};
  for (int y = 19; y <= 33; ++y)
    for (int x = 16; x <= 31; ++x) {
      if (!in_plus(x, y)) continue;
      Rgb col = glow;
      if (!in_plus(x - 1, y) || !in_plus(x, y - 1)) col = Rgb{255, 248, 200};
      else if (!in_plus(x + 1, y) || !in_plus(x, y + 1)) col = shadow_tone(glow, 26);
      c.set(x, y, col);
    }
  return finished(c, 0);
}

// The small copies of the foods that hop over the eating cat, drawn at their own 32 x 32 size (a
// shrunk 48-px picture loses its marks): one bold silhouette and one colour idea each.
Canvas hop_fish_meal() {
  Canvas c(32, 32);
  fill_ellipse(c, 16, 25, 14, 4, Rgb{150, 176, 214});  // the plate: a blue rim, a white face
  fill_ellipse(c, 16, 24, 12, 3, Rgb{240, 244, 250});
  const Rgb fish{214, 150, 90}, belly{240, 206, 150};
  fill_polygon(c, {{22, 19}, {30, 12}, {31, 26}}, shadow_tone(fish, 10));  // the tail
  draw_line(c, 30, 13, 30, 25, light_tone(fish, 20));
  fill_ellipse(c, 14, 19, 11, 5, fish);
  fill_ellipse(c, 14, 21, 9, 2, belly);
  for (int x = 10; x <= 20; x += 4) draw_line(c, x, 15, x + 2, 20, shadow_tone(fish, 40));  // grill marks
  draw_line(c, 8, 15, 7, 22, shadow_tone(fish, 24));  // the gill cover
  c.fill_rect(5, 17, 3, 2, WHITE);
  c.fill_rect(6, 17, 2, 2, INK);
  c.fill_rect(8, 15, 6, 1, light_tone(fish, 45));  // the shine on its back
  fill_ellipse(c, 25, 26, 2, 1, Rgb{110, 190, 80});  // a sprig of garnish
  outlined(c);
  return c;
}

Canvas hop_rice_ball() {
  Canvas c(32, 32);
  const Rgb rice{248, 248, 244}, rice_shade{206, 210, 218};
  fill_polygon(c, {{16, 3}, {29, 25}, {3, 25}}, rice);
  fill_ellipse(c, 16, 24, 13, 4, rice);
  fill_circle(c, 16, 6, 3, rice);
  for (int y = 4; y <= 28; ++y)  // its lower right turned from the light
    for (int x = 16; x < 32; ++x)
      if (c.get(x, y) == rice && (x - 16) * 3 + (y - 10) * 2 > 36) c.set(x, y, rice_shade);
  fill_ellipse(c, 12, 12, 2, 3, WHITE);
  for (auto [gx, gy] : {std::pair{9, 20}, {20, 11}, {24, 19}, {14, 16}}) c.set(gx, gy, rice_shade);
  c.fill_rect(11, 19, 10, 10, Rgb{36, 62, 50});  // the wrap of seaweed
  c.fill_rect(11, 19, 2, 10, Rgb{70, 108, 80});
  c.fill_rect(13, 19, 8, 1, Rgb{56, 90, 70});
  outlined(c);
  return c;
}

Canvas hop_mystery_meal() {
  Canvas c(32, 32);
  const Rgb tin{176, 124, 220}, lid{220, 220, 232};
  c.fill_rect(6, 8, 20, 18, tin);
  fill_ellipse(c, 16, 26, 10, 3, shadow_tone(tin, 20));
  c.fill_rect(21, 8, 5, 18, shadow_tone(tin, 20));
  c.fill_rect(7, 9, 2, 17, light_tone(tin, 35));
  fill_ellipse(c, 16, 7, 10, 3, lid);
  draw_ellipse(c, 16, 7, 7, 2, shadow_tone(lid, 20));
  c.set(19, 6, WHITE);
  // a big question mark: what is in it?
  Canvas q = sprite_from_text({".#####.", "##...##", ".....##", "....##.", "...##..", "...##..", ".......", "...##..",
                               "...##.."},
                              {{'#', Rgb{255, 232, 110}}});
  outline(q, INK);
  c.paste(q, 12, 12);
  outlined(c);
  return c;
}

}  // namespace

void arrow_shape(Canvas& c, double cx, double cy, double ux, double uy, double len) {
  double h = len / 2;
  turned_polygon(c, cx, cy, ux, uy, {{-h, -1}, {h - 6, -1}, {h - 6, 1}, {-h, 1}}, Rgb{206, 136, 72});
  turned_polygon(c, cx, cy, ux, uy, {{h - 7, -4}, {h, 0}, {h - 7, 4}}, Rgb{206, 216, 232});
  turned_polygon(c, cx, cy, ux, uy, {{-h, 0}, {-h + 6, 0}, {-h + 3, -4}, {-h - 2, -4}},
                 RIBBON);
  turned_polygon(c, cx, cy, ux, uy, {{-h, 0}, {-h + 6, 0}, {-h + 3, 4}, {-h - 2, 4}},
                 lighten(RIBBON, 25));
}

Canvas food_hop_picture(int kind) {
  switch (kind) {
    case 20: return hop_fish_meal();
    case 21: return hop_rice_ball();
    default: return hop_mystery_meal();
  }
}

Canvas item_picture(int kind) {
  switch (kind) {
    case 1: return entrance();
    case 2: return stairs();
    case 3: return chest();
    case 4: return money();
    case 20: return big_fish_meal();
    case 21: return rice_ball();
    case 22: return mystery_meal();
    case 26: case 27: case 28: return pot();
    case 29: return mine();
    case 30: return gas_vent(Rgb{240, 160, 230});
    case 31: return gas_vent(Rgb{150, 220, 80});
    case 32: return trap_door();
    case 33: return summon_circle();
    case 34: return open_pit();
    case 35: return multiply_trap();
    case 48: return handkerchief();
    default: break;
  }
  if (kind >= 5 && kind <= 9) return sword();
  if (kind >= 10 && kind <= 12) return shield();
  if ((kind >= 13 && kind <= 19) || kind == 36 || kind == 37) return drink();
  if (kind >= 39 && kind <= 41) return missiles();
  if (kind >= 42 && kind <= 44) return ring();
  return scroll();  // every chant
}

}  // namespace pack::tiles
