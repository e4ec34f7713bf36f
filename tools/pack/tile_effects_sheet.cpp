// The third piece of the tile sheet (ptns05): effect sprites, flying missiles, the two story
// figures drawn from the tile sheet, and the aim arrows.
#include <cmath>

#include "pack/tile_art.h"

namespace pack::tiles {
namespace {

// Paints the pictures of one 256 x 320 sheet in code. make_ptns05, the one function outside the
// unnamed namespace, calls a painter for each picture and pastes the returned canvas at a fixed
// place. Painters lay shapes from back to front, so later calls cover earlier ones. All but ember
// finish with outline, which must follow the last shape to enclose the whole figure. Frame and
// direction arguments index small tables directly, so callers must keep them in range.
const double DIAG = std::sqrt(0.5);
// Unit vectors of the directions 1 ... 8: up, up-right, right, down-right, down, down-left, left,
// up-left.
const double DIR_UNIT[8][2] = {{0, -1}, {DIAG, -DIAG}, {1, 0},  {DIAG, DIAG},
                               {0, 1},  {-DIAG, DIAG}, {-1, 0}, {-DIAG, -DIAG}};

// The gas of a trap or a sleeping draught: a puff that swells into a full cloud and then spreads
// into a thick ring of billows. Each billow is lit on top and shaded below, and the whole cloud
// carries a dark rim, so it reads over the busiest floor.
Canvas burst(int frame) {
  Canvas c(48, 48);
  const Rgb gas{236, 196, 244}, rim{120, 70, 150};
  const int count[] = {5, 8, 10};
  const double spread[] = {6, 11, 16};
  const int radius[] = {7, 9, 7};
  for (int i = 0; i < count[frame]; ++i) {
    // Billows are spaced evenly round the circle, and each frame turns the ring by 0.4 radians so
    // they don't line up between frames. The first billow of frame 2 has t = 0.8, which puts it at
    // x = 24 + 11 = 35 and y = 25 + 9 = 34.
    double t = i * 2 * M_PI / count[frame] + frame * 0.4;
    int x = 24 + static_cast<int>(std::lround(spread[frame] * std::cos(t)));
    int y = 25 + static_cast<int>(std::lround(spread[frame] * 0.8 * std::sin(t)));
    // In the last frame every second billow is a pixel smaller (6 instead of 7), which makes the
    // ring uneven.
    const int r = radius[frame] - (frame == 2 && i % 2 ? 1 : 0);
    shaded_ellipse(c, x, y, r, r - 1, gas);
  }
  // Fills the hole between the billows while the puff is still swelling: radii 8 x 7, then 11 x
  // 10. Frame 2 skips it, and that is what turns the cloud into a ring.
  if (frame < 2) shaded_ellipse(c, 23, 24, 8 + 3 * frame, 7 + 3 * frame, lighten(gas, 20));
  outline(c, rim);
  return c;
}

// A sparkle of an item's magic: a four-pointed star with broad rays over a glow of its own colour
// and a bright heart, a smaller star beside it, and a dark rim round it all, so it holds its own
// over a busy floor.
Canvas sparkle(Rgb col, int frame) {
  Canvas c(32, 32);
  const Rgb glow = darken(col, 18), bright = lighten(col, 55);
  if (frame == 0) {
    star(c, 16, 16, 9, 5, 4, glow, M_PI / 4);
    star(c, 16, 16, 15, 4, 4, col);
    star(c, 16, 16, 9, 2.5, 4, bright);
    star(c, 25, 7, 5, 1.6, 4, lighten(col, 30));
  } else {
    // The second frame swaps the angles: the glow stands upright and the coloured star is turned
    // by 45 degrees, so alternating the frames makes the sparkle twinkle.
    star(c, 16, 16, 8, 4.5, 4, glow);
    star(c, 16, 16, 12, 3.5, 4, col, M_PI / 4);
    star(c, 16, 16, 7, 2.2, 4, bright, M_PI / 4);
    star(c, 7, 24, 5, 1.6, 4, lighten(col, 30));
    star(c, 26, 25, 4, 1.3, 4, lighten(col, 30));
  }
  c.fill_rect(15, 15, 2, 2, WHITE);
  outline(c, darken(col, 62));
  return c;
}

Canvas skull_cloud() {
  Canvas c(48, 48);
  const Rgb purple{170, 90, 220};
  for (int i = 0; i < 6; ++i)
    shaded_ellipse(c, 10 + 6 * i, 40 - (i % 2) * 3, 6, 5, darken(purple, 10));
  shaded_ellipse(c, 24, 20, 13, 12, Rgb{236, 226, 246});
  c.fill_rect(17, 28, 14, 7, Rgb{236, 226, 246});
  fill_ellipse(c, 19, 20, 4, 4, Rgb{90, 40, 130});
  fill_ellipse(c, 29, 20, 4, 4, Rgb{90, 40, 130});
  fill_polygon(c, {{24, 24}, {26, 28}, {22, 28}}, Rgb{90, 40, 130});
  // Gaps between the teeth, at x = 19, 22, 25 and 28. They run over rows 31 to 34 and so end on
  // the jaw's bottom row.
  for (int x = 19; x <= 29; x += 3) c.fill_rect(x, 31, 1, 4, Rgb{120, 80, 150});
  outline(c, OUTLINE);
  return c;
}

Canvas hourglass() {
  Canvas c(48, 48);
  const Rgb frame{120, 80, 50}, glass{200, 230, 250}, sand{240, 200, 100};
  // One six-point outline pinched to a waist between x = 23 and 25 at y = 24, so both bulbs come
  // from a single fill.
  fill_polygon(c, {{12, 9}, {36, 9}, {25, 24}, {36, 39}, {12, 39}, {23, 24}}, glass);
  fill_polygon(c, {{16, 13}, {32, 13}, {24, 22}}, sand);
  fill_polygon(c, {{24, 30}, {33, 37}, {15, 37}}, sand);
  // The falling stream covers rows 22 to 31, overlapping the tip of the upper sand and the top of
  // the heap at y = 30 so that no gap shows.
  c.fill_rect(24, 22, 1, 10, sand);
  c.fill_rect(8, 5, 32, 4, frame);
  c.fill_rect(8, 39, 32, 4, frame);
  c.fill_rect(9, 9, 3, 30, darken(frame, 10));
  c.fill_rect(36, 9, 3, 30, darken(frame, 10));
  c.fill_rect(9, 5, 30, 1, lighten(frame, 30));
  outline(c, OUTLINE);
  return c;
}

Canvas dark_cloud() {
  Canvas c(48, 48);
  const Rgb cloud{70, 66, 96};
  const int puffs[][3] = {{12, 26, 9}, {24, 20, 12}, {36, 26, 9}, {18, 32, 8}, {31, 32, 8}};
  for (auto& p : puffs) shaded_ellipse(c, p[0], p[1], p[2], p[2] - 1, cloud);
  // a closed eye
  for (int x = 15; x <= 33; ++x) {
    // Half a sine wave over the 18 steps from x = 15 to 33: the lid starts at y = 24, sags to 27
    // in the middle (x = 24) and returns to 24.
    int y = 24 + static_cast<int>(std::lround(3 * std::sin((x - 15) * M_PI / 18)));
    c.set(x, y, WHITE);
    c.set(x, y + 1, WHITE);
  }
  // The lashes start 4 pixels apart but end 5 apart, so they fan out: the first runs from x = 18
  // to 16, the third straight down at 26, the last from 30 to 31.
  for (int i = 0; i < 4; ++i) draw_line(c, 18 + 4 * i, 28, 16 + 5 * i, 32, WHITE);
  outline(c, OUTLINE);
  return c;
}

Canvas magic_circle() {
  Canvas c(48, 48);
  const Rgb gold{255, 220, 100}, light{255, 250, 200};
  draw_ellipse(c, 24, 24, 21, 21, gold);
  draw_ellipse(c, 24, 24, 20, 20, gold);
  draw_ellipse(c, 24, 24, 15, 15, light);
  std::vector<std::pair<int, int>> p;
  for (int i = 0; i < 6; ++i) {
    // Subtracting a quarter turn puts point 0 at the top, (24, 9), since y grows downward.
    double t = i * M_PI / 3 - M_PI / 2;
    p.emplace_back(24 + static_cast<int>(std::lround(15 * std::cos(t))),
                   24 + static_cast<int>(std::lround(15 * std::sin(t))));
  }
  for (int i = 0; i < 6; ++i) {
    // Joining each point to the next but one gives two separate triangles, 0-2-4 and 1-3-5, which
    // together form a six-pointed star.
    draw_line(c, p[i].first, p[i].second, p[(i + 2) % 6].first, p[(i + 2) % 6].second, gold);
    // These angles start at 0 rather than at the top, so the dots fall midway between the star's
    // points, in the band between the rings of radius 15 and 20.
    fill_circle(c, 24 + static_cast<int>(18 * std::cos(i * M_PI / 3)),
                24 + static_cast<int>(18 * std::sin(i * M_PI / 3)), 1, light);
  }
  star(c, 24, 24, 5, 2, 4, WHITE);
  outline(c, Rgb{150, 90, 30});
  return c;
}

Canvas flame(int frame) {
  Canvas c(48, 48);
  const Rgb red{230, 70, 40}, orange{250, 150, 40}, yellow{255, 232, 110};
  // A tongue is a round foot resting on `base` with a triangle rising from its widest level to a
  // tip at base - h. For (24, 44, 14, 22) the foot is centred at y = 37 with radius 7 and the tip
  // is at y = 22. Keep h well above w / 2, or the tip sinks into the foot.
  auto tongue = [&](int cx, int base, int w, int h, Rgb col) {
    fill_ellipse(c, cx, base - w / 2, w / 2, w / 2, col);
    fill_polygon(c, {{cx - w / 2, base - w / 2}, {cx + w / 2, base - w / 2}, {cx, base - h}}, col);
  };
  if (frame == 0) {
    tongue(24, 44, 14, 22, red);
    tongue(24, 43, 9, 15, orange);
    tongue(24, 42, 4, 8, yellow);
  } else {
    // The two tall frames differ only by `s`: in frame 2 the left red tongue grows from 24 to 28
    // while the right one shrinks from 28 to 24, so the fire seems to sway.
    int s = frame == 1 ? 0 : 4;
    tongue(14, 45, 12, 24 + s, red);
    tongue(34, 45, 12, 28 - s, red);
    tongue(24, 45, 20, 42 - s, red);
    tongue(24, 44, 14, 32 + s / 2, orange);
    tongue(18, 44, 8, 18 - s, orange);
    tongue(30, 44, 8, 16 + s, orange);
    tongue(24, 43, 8, 18, yellow);
  }
  outline(c, Rgb{140, 30, 20});
  return c;
}

Canvas flying_arrow(int dir) {
  Canvas c(48, 48);
  // `dir` counts from 1, unlike the index aim_arrow takes, hence the - 1.
  arrow_shape(c, 24, 24, DIR_UNIT[dir - 1][0], DIR_UNIT[dir - 1][1], 36);
  outline(c, OUTLINE);
  return c;
}

Canvas ember(int frame) {
  Canvas c(16, 16);
  const Rgb glow{230, 90, 40}, hot{255, 200, 80};
  const int r[] = {2, 3, 4};
  fill_circle(c, 8, 8, r[frame], glow);
  fill_circle(c, 8, 8, r[frame] - 1, hot);
  if (frame == 2) {
    c.set(8, 2, glow);
    c.set(8, 14, glow);
    c.set(2, 8, glow);
    c.set(14, 8, glow);
  }
  c.set(8, 8, WHITE);
  return c;
}

Canvas twinkle(int frame) {
  Canvas c(32, 32);
  const Rgb light{255, 250, 190};
  if (frame == 0) {
    star(c, 16, 16, 15, 2.5, 4, light);
    star(c, 16, 16, 7, 2, 4, light, M_PI / 4);
    fill_circle(c, 16, 16, 3, WHITE);
  } else {
    for (int i = 0; i < 8; ++i) {
      double t = i * M_PI / 4;
      // The ring radius 11 plus a ray of 3.5 reaches 14.5 from the centre, which leaves room for
      // the outline inside the 32-pixel canvas.
      star(c, 16 + 11 * std::cos(t), 16 + 11 * std::sin(t), 3.5, 1, 4, light);
    }
    star(c, 16, 16, 6, 1.6, 4, WHITE);
  }
  outline(c, Rgb{220, 160, 60});
  return c;
}

Canvas aim_arrow(int i) {
  Canvas c(32, 32);
  double ux = DIR_UNIT[i][0], uy = DIR_UNIT[i][1];
  const Rgb fill{255, 210, 60};
  // The points are given for an arrow facing right, relative to its centre, and (ux, uy) turns
  // them. The tip is the farthest point, 13 from the centre, so the arrow fits the canvas in all
  // eight directions.
  turned_polygon(c, 16, 16, ux, uy,
                 {{-11, -4}, {1, -4}, {1, -10}, {13, 0}, {1, 10}, {1, 4}, {-11, 4}}, fill);
  turned_polygon(c, 16, 16, ux, uy, {{-9, -2}, {2, -2}, {2, -6}, {9, 0}, {2, 0}, {-9, 0}},
                 Rgb{255, 244, 170});
  outline(c, OUTLINE);
  // The second pass puts a pale line round the dark one, so the arrow stands out on both light and
  // dark floors.
  outline(c, Rgb{250, 236, 210});
  return c;
}

// The girl the cat is looking for: she stands facing the viewer.
Canvas hina() {
  Canvas c(48, 64);
  const Rgb hair{128, 74, 44}, skin{255, 222, 196}, dress{244, 130, 172}, sock{250, 250, 246};
  // legs and shoes
  c.fill_rect(18, 50, 4, 8, sock);
  c.fill_rect(26, 50, 4, 8, sock);
  // The shoes start on row 57, the last row of the socks, so no gap opens between them.
  c.fill_rect(17, 57, 6, 3, RIBBON);
  c.fill_rect(25, 57, 6, 3, RIBBON);
  // dress
  fill_polygon(c, {{18, 32}, {30, 32}, {37, 52}, {11, 52}}, dress);
  fill_polygon(c, {{24, 32}, {30, 32}, {37, 52}, {26, 52}}, darken(dress, 14));
  c.fill_rect(11, 51, 27, 2, WHITE);
  c.fill_rect(21, 32, 6, 3, WHITE);
  // arms
  thick_line(c, 16, 35, 12, 45, 1, skin);
  thick_line(c, 32, 35, 36, 45, 1, skin);
  // head and hair with two pigtails
  fill_circle(c, 10, 22, 5, hair);
  fill_circle(c, 38, 22, 5, hair);
  fill_circle(c, 13, 17, 2, RIBBON);
  fill_circle(c, 35, 17, 2, RIBBON);
  fill_circle(c, 24, 20, 11, hair);
  fill_ellipse(c, 24, 23, 9, 8, skin);
  // The fringe has to follow the face, because its jagged lower edge lies over the forehead.
  fill_polygon(c, {{14, 16}, {34, 16}, {32, 20}, {26, 18}, {22, 20}, {16, 18}}, hair);
  c.fill_rect(19, 22, 2, 4, INK);
  c.fill_rect(27, 22, 2, 4, INK);
  c.set(19, 22, WHITE);
  c.set(27, 22, WHITE);
  c.fill_rect(16, 26, 3, 1, Rgb{250, 160, 160});
  c.fill_rect(29, 26, 3, 1, Rgb{250, 160, 160});
  c.fill_rect(23, 28, 3, 1, Rgb{200, 80, 80});
  fill_ellipse(c, 20, 13, 4, 2, lighten(hair, 25));
  outline(c, OUTLINE);
  return c;
}

// The last boss: a horned shadow in a cloak, with a small crown.
Canvas last_boss() {
  Canvas c(48, 64);
  const Rgb cloak{92, 52, 136}, horn{236, 226, 196}, eye{255, 230, 60};
  std::vector<std::pair<int, int>> body = {{24, 14}, {36, 22}, {42, 44}, {44, 60}};
  // The ragged hem, from right to left. Each step of 5 lowers x / 5 by one, so the parity
  // alternates: x = 44 gives 61, 39 gives 57, 34 gives 61. Another step width would break the
  // zigzag. The points added afterwards climb the left side and close the shape.
  for (int x = 44; x >= 4; x -= 5) body.emplace_back(x, (x / 5) % 2 ? 57 : 61);
  body.emplace_back(4, 60);
  body.emplace_back(6, 44);
  body.emplace_back(12, 22);
  fill_polygon(c, body, cloak);
  fill_polygon(c, {{24, 16}, {36, 22}, {42, 44}, {44, 60}, {30, 60}}, darken(cloak, 22));
  fill_polygon(c, {{14, 24}, {10, 10}, {19, 19}}, horn);
  fill_polygon(c, {{34, 24}, {38, 10}, {29, 19}}, horn);
  fill_ellipse(c, 24, 29, 10, 8, Rgb{36, 22, 56});
  fill_polygon(c, {{16, 27}, {22, 29}, {16, 31}}, eye);
  fill_polygon(c, {{32, 27}, {26, 29}, {32, 31}}, eye);
  // Five teeth side by side from x = 18 to 33, each 3 wide.
  for (int x = 18; x <= 30; x += 3) fill_polygon(c, {{x, 33}, {x + 3, 33}, {x + 1, 36}}, WHITE);
  // the crown
  fill_polygon(c, {{17, 14}, {17, 6}, {20, 10}, {24, 4}, {28, 10}, {31, 6}, {31, 14}}, GOLD);
  c.fill_rect(17, 12, 15, 2, GOLD_SHADE);
  fill_circle(c, 24, 10, 1, RIBBON);
  // claws
  fill_polygon(c, {{8, 42}, {2, 46}, {8, 48}}, horn);
  fill_polygon(c, {{40, 42}, {46, 46}, {40, 48}}, horn);
  outline(c, OUTLINE);
  return c;
}

}  // namespace

// Cells must not overlap, and each pasted picture has to stay inside the 256 x 320 canvas. The
// right-hand column at x = 208 holds 48-pixel pictures and ends exactly at 256.
Canvas make_ptns05() {
  Canvas s(256, 320);
  for (int f = 0; f < 3; ++f) s.paste(burst(f), 48 * f, 0);
  const Rgb sparkle_col[] = {{120, 240, 150}, {255, 130, 70}, {120, 220, 255}, {230, 130, 255}};
  for (int r = 0; r < 4; ++r)
    for (int f = 0; f < 2; ++f) s.paste(sparkle(sparkle_col[r], f), 144 + 32 * f, 32 * r);
  s.paste(skull_cloud(), 208, 0);
  s.paste(hourglass(), 208, 48);
  s.paste(dark_cloud(), 208, 96);
  s.paste(magic_circle(), 208, 144);
  s.paste(item_picture(40), 0, 48);
  s.paste(item_picture(48), 48, 48);
  for (int f = 0; f < 3; ++f) s.paste(flame(f), 96, 48 + 48 * f);
  // Two columns and four rows: direction 1 lands at (0, 96), 2 at (48, 96), 8 at (48, 240). The
  // last row ends at 288, where the aim arrows begin.
  for (int d = 1; d <= 8; ++d) s.paste(flying_arrow(d), (d - 1) % 2 * 48, 96 + 48 * ((d - 1) / 2));
  s.paste(food_hop_picture(20), 144, 128);
  s.paste(food_hop_picture(21), 176, 128);
  s.paste(food_hop_picture(22), 144, 160);
  for (int f = 0; f < 3; ++f) s.paste(ember(f), 96 + 16 * f, 192);
  s.paste(twinkle(0), 144, 192);
  s.paste(twinkle(1), 176, 192);
  s.paste(hina(), 96, 224);
  s.paste(last_boss(), 144, 224);
  // Eight 32-pixel cells fill the full width of the bottom row, in DIR_UNIT order starting with
  // up.
  for (int i = 0; i < 8; ++i) s.paste(aim_arrow(i), 32 * i, 288);
  return s;
}

}  // namespace pack::tiles
