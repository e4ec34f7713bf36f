// The story pictures: the opening, the three endings, the shop keeper's introduction and the
// staff roll. Each leaves a calm, darker band where its pages are typed without a backing box.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "ids/pictures.h"
#include "pack/jobs.h"
#include "pack/palette.h"
#include "pack/scene_kit.h"
#include "pack/scene_pictures.h"
#include "pack/scene_texture.h"

namespace pack::scene {
namespace {

const Rgb kWallPink{250, 222, 214}, kWallBlue{214, 226, 246};

// The house's rooms are lit by the sun (or, at night, the hall lamp) through a doorway out of
// the picture on the left: its light crosses the back wall as one broad band, and above the
// band's upper edge, a straight line falling to the right from `left_y` to `right_y`, the wall
// lies in the shade of the lintel. One clean cast shadow in place of pools and rings, so the
// lines typed at the top sit on a calm, darker ground.
struct WallShadow {
  int left_y, right_y;
  int painting_x = -1;  // a small framed landscape hung on a wall without a window, at this x
  bool along_ceiling = false;  // no sun on the wall: a soft band `left_y` deep under the ceiling
};

// A small landscape in a wooden frame, its top left corner at (x, y): sky, a hill and the sun.
void painting(Canvas& c, int x, int y, int w, int h) {
  const Rgb wood{178, 126, 84};
  c.fill_rect(x, y, w, h, kLine);
  c.fill_rect(x + 1, y + 1, w - 2, h - 2, wood);
  c.fill_rect(x + 1, y + 1, w - 2, 1, light_tone(wood, 30));
  c.fill_rect(x + 1, y + 1, 1, h - 2, light_tone(wood, 20));
  c.fill_rect(x + 1, y + h - 3, w - 2, 2, shadow_tone(wood, 30));
  c.fill_rect(x + w - 3, y + 1, 2, h - 2, shadow_tone(wood, 24));
  const int ix = x + 5, iy = y + 5, iw = w - 10, ih = h - 10;
  c.fill_rect(ix - 1, iy - 1, iw + 2, ih + 2, shadow_tone(wood, 46));
  c.fill_rect(ix, iy, iw, ih, Rgb{184, 224, 248});
  c.fill_rect(ix, iy, iw, ih / 3, Rgb{150, 204, 240});
  fill_circle(c, ix + iw * 3 / 4, iy + ih / 3, std::max(2, ih / 7), Rgb{255, 222, 146});
  for (int i = 0; i < iw; ++i) {
    const int top = iy + ih * 3 / 5 - static_cast<int>(ih / 5.0 * std::sin(3.14159 * i / iw));
    for (int j = top; j < iy + ih; ++j) c.set(ix + i, j, j == top ? Rgb{164, 212, 146} : Rgb{126, 186, 118});
  }
  // the cord and its nail
  stroke(c, {{x + w * 0.3, y + 1.0}, {x + w * 0.5, y - 8.0}, {x + w * 0.7, y + 1.0}}, 1, 1, kLine);
  c.fill_rect(x + w / 2 - 1, y - 9, 3, 2, Rgb{130, 112, 120});
  // its shadow on the wall below and to the right
  for (int j = y + 2; j < y + h + 3; ++j)
    for (int i = x + w; i < x + w + 3; ++i) c.set(i, j, ramp_step(c.get(i, j), -1));
  for (int i = x + 3; i < x + w + 3; ++i)
    for (int j = y + h; j < y + h + 3; ++j) c.set(i, j, ramp_step(c.get(i, j), -1));
}

Canvas house(int w, int h, int floor_y, Rgb wall, bool night, int win_x, WallShadow shadow) {
  Canvas c(w, h);
  room(c, floor_y, wall, 3, false);
  Canvas glass(1, 1);
  if (win_x >= 0) window_frame(c, win_x, 40, 120, 100, night, &glass);
  constexpr int kPaintingY = 112, kPaintingW = 60, kPaintingH = 46;
  if (shadow.painting_x >= 0) painting(c, shadow.painting_x, kPaintingY, kPaintingW, kPaintingH);
  // At night the whole room is one step down its ramps: a dim, even lamplight.
  if (night)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) c.set(x, y, ramp_step(c.get(x, y), -1));
  // The shade leans cool, toward a dusky violet, as shadow does beside warm light; the colours
  // go to their nearest master shade so the paper's sprigs stay apart from its ground.
  const Rgb dusk{96, 84, 140};
  if (night || shadow.along_ceiling) {
    // No sun crosses the wall: the lamp below leaves only the ceiling's edge in shade, a soft
    // band two steps deep at the top that fades out a step at a time, its lower edge waving
    // gently. It stops above the window, whose frame catches the lamp.
    const int band = shadow.left_y;
    for (int y = 0; y < band + 16; ++y)
      for (int x = 0; x < w; ++x) {
        const double d = y - band * (1.0 + 0.08 * std::sin(x / 47.0) + slow_wander(x, y));
        const int steps = d < -band * 0.45 ? 2 : d < 0 ? 1 : 0;
        if (steps) c.set(x, y, ramp_step(c.get(x, y), -steps));
      }
  } else {
    for (int y = 0; y < floor_y; ++y)
      for (int x = 0; x < w; ++x) {
        // The lintel's edge: it sags a little toward the middle of the wall, as the light of a
        // doorway spreads, and waves with the paper, so no ruled line crosses the room.
        const double t = x / static_cast<double>(std::max(1, w - 1));
        double edge = shadow.left_y + (shadow.right_y - shadow.left_y) * t + 10 * std::sin(3.14159 * t) +
                      40 * slow_wander(x, y);
        // The window's rod and frame stand proud of the wall: where the lintel's shadow crosses
        // them it falls a little lower, a notch as wide as the curtains.
        if (win_x >= 0 && x >= win_x - 18 && x < win_x + 138) edge += 8;
        if (shadow.painting_x >= 0 && x >= shadow.painting_x && x < shadow.painting_x + kPaintingW + 3) edge += 6;
        // the penumbra widens away from the doorway, as a shadow softens far from what casts it
        const double rim = 2 + 5 * t;
        if (y < edge) c.set(x, y, to_master(mix(c.get(x, y), dusk, 120)));
        else if (y < edge + rim) c.set(x, y, to_master(mix(c.get(x, y), dusk, 60)));
      }
  }
  if (win_x >= 0) c.paste(glass, win_x, 40, true);  // the view outside keeps its daylight
  return c;
}

Canvas outdoors(int w, int h, int horizon, Rgb top, Rgb bottom, Rgb ground, uint32_t seed) {
  Canvas c(w, h);
  sky(c, 0, 0, w, horizon + 40, top, bottom, 8);
  // The sun stands beyond the upper left corner: the sky brightens toward it.
  glow(c, 0, 0, w * 3 / 5, Rgb{255, 248, 226}, 70, true);
  cirrus(c, 12, horizon / 2, 5, seed + 2);
  // A low bank of cloud along the horizon, half behind the far ridge.
  cloud_bank(c, horizon - 30, 16, mix(top, bottom, 200), seed + 3);
  // Depth: the farthest ridge pale and blue, a nearer one, then the meadow.
  hills(c, horizon - 22, 34, w / 2 + 90, mix(ground, Rgb{176, 204, 236}, 190), seed + 9);
  hills(c, horizon, 40, w * 2 / 3 + 50, mix(ground, Rgb{150, 190, 230}, 110), seed);
  // Trees along the nearer ridge, small with the distance: crowns of leaf clusters on a trunk.
  for (int k = 0; k < 4; ++k) {
    const int x = static_cast<int>(noise(k, 7, seed) % static_cast<uint32_t>(w));
    const int size = 14 + static_cast<int>(noise(k, 8, seed) % 10);
    const Rgb leaf = mix(ground, Rgb{40, 90, 70}, 120), bark = mix(leaf, Rgb{110, 80, 70}, 150);
    const int r = size / 2, cy = horizon - 8 - r / 2;
    const uint32_t ts = seed * 31 + static_cast<uint32_t>(k);
    fill_shape(
        c, x - r - 4, cy - r - 4, x + r + 4, horizon - 2,
        [=](int px, int py) {
          const double d = std::hypot((px - x) / 1.1, py - (cy - r / 4)) / r;
          return d < 0.95 + (value_noise(px, py, 3, ts) - 0.5) * 0.5 ||
                 (std::abs(px - x) <= std::max(1, r / 5) && py > cy && py <= horizon - 2);
        },
        [=](int px, int py) {
          if (py > cy + r * 2 / 3 && std::abs(px - x) <= std::max(1, r / 5)) return bark;
          const double lit = -((px - x) * 0.6 + (py - cy) * 0.8) / r + (value_noise(px, py, 2.5, ts + 1) - 0.5) * 0.8;
          return lit > 0.45 ? light_tone(leaf, 22) : lit < -0.45 ? shadow_tone(leaf, 20) : leaf;
        },
        1);
  }
  hills(c, horizon + 30, 30, w / 2 + 30, ground, seed + 5);
  meadow_tufts(c, 0, horizon + 44, w, h - horizon - 44, seed + 17);
  // Small flowers scattered over the near meadow, thicker toward the front.
  const Rgb petals[] = {{252, 236, 244}, {250, 200, 90}, {246, 150, 180}};
  for (int k = 0; k < w * (h - horizon) / 900; ++k) {
    const int x = static_cast<int>(noise(k, 11, seed) % static_cast<uint32_t>(w));
    const int y = horizon + 60 + static_cast<int>(noise(k, 12, seed) % static_cast<uint32_t>(std::max(1, h - horizon - 60)));
    const Rgb below = c.get(x, y);
    if (below == Rgb{} || below.b > below.g) continue;  // only on grass
    const Rgb col = petals[k % 3];
    c.set(x, y, col);
    c.set(x + 1, y, col);
    c.set(x, y + 1, darken(col, 20));
    c.set(x + 1, y + 1, darken(below, 25));
  }
  // A few clouds drifting high up.
  for (int k = 0; k < 2; ++k)
    cloud(c, static_cast<int>(noise(k, 13, seed) % static_cast<uint32_t>(w)), 30 + static_cast<int>(noise(k, 14, seed) % 40),
          16 + static_cast<int>(noise(k, 15, seed) % 12));
  return c;
}

// A dungeon room lit by wall torches at the given places (by default at a sixth, a half and five
// sixths of the width): stone courses, flagstones, and the dark closing in away from the flames.
Canvas dungeon(int w, int h, int floor_y, Rgb stone, uint32_t seed, std::vector<int> torches = {}) {
  Canvas c(w, h);
  const bool cool = stone.b > stone.g;  // the last dungeon's violet stone grows little moss
  std::vector<int> courses;
  masonry(c, 0, 0, w, floor_y, stone, seed, cool ? 70 : 170, &courses);
  flagstones(c, 0, floor_y, w, h - floor_y, shadow_tone(stone, 12), seed + 1);
  // The torchlight reaches the floor dimly: every flag one step down its ramp.
  for (int y = floor_y; y < h; ++y)
    for (int x = 0; x < w; ++x) c.set(x, y, ramp_step(c.get(x, y), -1));
  // A contact shadow where the wall meets the floor.
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < w; ++i) c.set(i, floor_y + j, mix(c.get(i, floor_y + j), Rgb{30, 24, 44}, 120 - j * 12));
  if (torches.empty())
    for (int x = w / 6; x < w; x += w / 3) torches.push_back(x);
  const int ty = floor_y / 2 - 14;
  // The torches light the courses they hang on; the wall above them sinks into the dark course
  // by course, one step down the stones' ramps two courses up and two steps four courses up,
  // so the shade follows the joints instead of ringing the flames.
  int torch_course = 0;
  for (size_t k = 0; k < courses.size(); ++k)
    if (courses[k] <= ty) torch_course = static_cast<int>(k);
  for (size_t k = 0; k < courses.size(); ++k) {
    const int above = torch_course - static_cast<int>(k), steps = above >= 4 ? 2 : above >= 2 ? 1 : 0;
    if (!steps) continue;
    const int bottom = k + 1 < courses.size() ? courses[k + 1] : floor_y;
    for (int y = std::max(0, courses[k]); y < std::min(bottom, floor_y); ++y)
      for (int x = 0; x < w; ++x) c.set(x, y, ramp_step(c.get(x, y), -steps));
  }
  for (int x : torches) {
    glow(c, x, ty + 4, 26, Rgb{255, 200, 120});  // a warm halo at the flame only
    wall_torch(c, x, ty, seed + static_cast<uint32_t>(x));
  }
  return c;
}

// --- the opening ----------------------------------------------------------------------------

Canvas opg01() {  // つふぃる asleep on ひなちゃん's lap
  Canvas c = house(428, 400, 300, kWallPink, false, 280, {100, 150});
  // A sofa, Hina sitting at its right: the staff roll types a credit over the picture at
  // (94, 192), which falls on the sofa's plain back at her side, and names from x 378, which
  // fall on the wall past the sofa's arm and the cat's tail.
  sofa(c, 64, 190, 350, 310, Rgb{150, 190, 230});
  draw_hina(c, 240, 300, 250, Face::Happy, true);
  draw_cat(c, 296, 252, 110, CatPose::Curl, Face::Sleep);
  heart(c, 160, 150, 10, Rgb{250, 120, 150});
  heart(c, 136, 128, 7, Rgb{250, 150, 170});
  frame_panel(c);
  return c;
}

Canvas opg02() {  // lately ひなちゃん is always busy; つふぃる waits alone
  Canvas c = house(504, 400, 290, kWallBlue, false, 330, {86, 150});
  ground_shadow(c, 140, 290, 34);
  draw_hina(c, 140, 290, 170, Face::Closed, false);
  table(c, 40, 240, 200, 90);
  for (int k = 0; k < 4; ++k)
    poly(c, {{60 + k * 30, 226 - k * 3}, {86 + k * 30, 226 - k * 3}, {86 + k * 30, 240}, {60 + k * 30, 240}},
         k % 2 ? Rgb{230, 110, 110} : Rgb{110, 170, 230}, 2, false);
  ground_shadow(c, 384, 360, 84);
  draw_cat(c, 380, 360, 150, CatPose::Lie, Face::Sad);  // lying by the wall, chin on her paws
  frame_panel(c);
  return c;
}

Canvas opg03() {  // one day she is gone, and a strange staircase has appeared
  Canvas c = house(500, 400, 250, kWallPink, true, 60, {34, 34});
  stair_hole(c, 330, 270, 150, 90);
  ground_shadow(c, 146, 360, 58);
  draw_cat(c, 140, 360, 150, CatPose::Sit, Face::Surprised);
  for (int k = 0; k < 3; ++k) {  // startle marks radiating from above the cat's head, thinning at both ends
    const double a = -1.15 + 0.42 * k, r0 = 26, r1 = 44 - 4 * (k == 1);
    stroke(c, {{196 + r0 * std::cos(a), 196 + r0 * std::sin(a)}, {196 + r1 * std::cos(a), 196 + r1 * std::sin(a)}}, 1.5, 4.5,
           kLine);
  }
  frame_panel(c);
  return c;
}

Canvas opg04() {  // so she sets off to look for her
  Canvas c = house(456, 400, 230, kWallPink, true, 300, {34, 34});
  stair_hole(c, 150, 250, 160, 90);
  ground_shadow(c, 330, 330, 72);
  draw_cat(c, 330, 330, 170, CatPose::Walk, Face::Open, true);  // on her way
  star(c, 420, 90, 12, Rgb{255, 230, 100});
  frame_panel(c);
  return c;
}

Canvas opg05() {  // the cat meows at mother until she answers
  Canvas c = house(416, 400, 300, kWallBlue, false, -1, {84, 150, 236});
  ground_shadow(c, 100, 330, 64);
  draw_mother(c, 100, 330, 306, Face::Surprised);  // standing back, so the lines below fall on the floor
  ground_shadow(c, 300, 318, 50);
  draw_cat(c, 300, 318, 140, CatPose::Raise, Face::Surprised, true);
  for (int k = 0; k < 3; ++k) {
    stroke(c, {{232.0 - k * 14, 200.0 - k * 20}, {225.0 - k * 14, 195.5 - k * 20}, {218.0 - k * 14, 190.0 - k * 20}}, 1.5,
           4.5, kLine);
    star(c, 360 - k * 22, 220 - k * 16, 6, Rgb{255, 220, 90});
  }
  frame_panel(c);
  return c;
}

Canvas opg07_08(bool second) {
  Canvas c = house(432, 480, 340, kWallBlue, false, second ? -1 : 280, {110, 180});
  if (!second) {  // mother thinks it over, a travelling bundle in her hands
    ground_shadow(c, 160, 470, 80);
    draw_mother(c, 160, 470, 420, Face::Closed);
    bundle(c, 220, 300, 80);
    ground_shadow(c, 326, 460, 54);
    draw_cat(c, 330, 460, 140, CatPose::Sit, Face::Open, true);
  } else {  // she gives in and ties the bundle on the cat
    ground_shadow(c, 110, 470, 80);
    draw_mother(c, 110, 470, 420, Face::Happy, true);
    draw_cat(c, 270, 300, 200, CatPose::Raise, Face::Happy);
    bundle(c, 350, 220, 90);
    heart(c, 370, 80, 12, Rgb{250, 120, 150});
  }
  frame_panel(c);
  return c;
}

Canvas opg06_scene(Face face) {  // a contented ぐふー with a rice ball
  // The cat's eyes must fall inside (68, 60, 120, 88), where the blinking overlay is drawn.
  Canvas c = house(456, 400, 200, kWallPink, false, 300, {56, 120});
  stair_hole(c, 360, 290, 120, 70);
  blob(c, 128, 244, 110, 18, Rgb{236, 120, 150}, 3);
  bundle(c, 300, 222, 70);
  draw_cat(c, 128, 245, 220, CatPose::Sit, face);
  rice_ball(c, 226, 236, 40);
  heart(c, 240, 60, 12, Rgb{250, 120, 150});
  frame_panel(c);
  return c;
}

// --- the endings ---------------------------------------------------------------------------
// Each ending picture has the largest size that stays on the screen where it is drawn; its pages
// are typed with a backing box, and the figures keep clear of the places the lines fall on.

Canvas opg10() {  // the handkerchief on the dungeon floor (at (184, 75))
  constexpr PictureFile z = PICTURE_N_OPG10;
  Canvas c = dungeon(z.w, z.h, 250, Rgb{150, 140, 130}, 21);
  ground_shadow(c, 190, 268, 70);
  handkerchief(c, 190, 240, 110);
  ground_shadow(c, 312, 262, 60);
  draw_cat(c, 312, 262, 170, CatPose::Walk, Face::Surprised, true);  // stopped short by it
  for (int k = 0; k < 3; ++k) star(c, 250 + k * 22, 150 - k * 18, 6 - k, Rgb{255, 236, 140});
  frame_panel(c);
  return c;
}

Canvas opg11() {  // a message addressed to つふぃる (at (156, 80))
  constexpr PictureFile z = PICTURE_N_OPG11;
  Canvas c = house(z.w, z.h, 236, kWallPink, false, -1, {40, 40, -1, true});
  table(c, 20, 196, 328, 60);
  letter(c, 150, 130, 200);
  ground_shadow(c, 215, 236, 60);
  draw_cat(c, 215, 236, 150, CatPose::Lie, Face::Surprised, true);  // reading it, chin on her paws
  heart(c, 60, 60, 12, Rgb{250, 120, 150});
  frame_panel(c);
  return c;
}

Canvas opg12() {  // someone calls: とろろ peeks in (at (80, 191))
  constexpr PictureFile z = PICTURE_N_OPG12;
  Canvas c = dungeon(z.w, z.h, 140, Rgb{140, 150, 140}, 23);
  ground_shadow(c, 112, 196, 48);
  draw_cat(c, 112, 196, 150, CatPose::Walk, Face::Surprised, true);  // halted on her way, looking back
  ground_shadow(c, 470, 280, 60);
  draw_tororo(c, 470, 280, 160, Face::Open);
  for (int k = 0; k < 3; ++k) star(c, 380 + k * 16, 60 + k * 14, 5, Rgb{255, 230, 120});
  frame_panel(c);
  return c;
}

Canvas opg13() {  // the cat and とろろ meet; "sorry…" (at (78, 78))
  constexpr PictureFile z = PICTURE_N_OPG13;
  Canvas c = outdoors(z.w, z.h, 200, Rgb{120, 180, 250}, Rgb{210, 236, 255}, Rgb{120, 196, 110}, 31);
  cloud(c, 420, 60, 44);
  cloud(c, 250, 100, 26);
  grass(c, 0, 360, z.w, 42, Rgb{110, 186, 100}, 33);
  ground_shadow(c, 140, 392, 70);
  draw_cat(c, 140, 392, 200, CatPose::Sit, Face::Happy);
  ground_shadow(c, 400, 290, 60);
  draw_tororo(c, 400, 290, 160, Face::Sad);
  heart(c, 270, 180, 12, Rgb{250, 120, 150});
  frame_panel(c);
  return c;
}

Canvas opg14() {  // the totem mountain in the distance (at (120, 25))
  constexpr PictureFile z = PICTURE_N_OPG14;
  Canvas c = outdoors(z.w, z.h, 300, Rgb{110, 170, 246}, Rgb{250, 214, 190}, Rgb{110, 180, 100}, 37);
  totem_mountain(c, 370, 318, 250);
  cloud(c, 430, 150, 40);
  cloud(c, 230, 60, 30);
  // The staff roll types its credit over the sky here, without a box: a big pale cloud under it.
  cloud(c, 92, 160, 130);
  ground_shadow(c, 84, 436, 44);
  draw_cat(c, 84, 436, 110, CatPose::Walk, Face::Open, true);  // toward the mountain
  ground_shadow(c, 448, 436, 40);
  draw_tororo(c, 448, 436, 90, Face::Happy);
  frame_panel(c);
  return c;
}

Canvas opg18() {  // not here either: the empty mountain top (at (200, 120))
  constexpr PictureFile z = PICTURE_N_OPG18;
  Canvas c(z.w, z.h);
  sky(c, 0, 0, z.w, z.h, Rgb{100, 150, 230}, Rgb{220, 226, 250}, 8);
  cloud(c, 300, 60, 30);
  cloud(c, 80, 130, 22);
  cirrus(c, 16, 150, 6, 18);
  cloud_bank(c, 250, 18, Rgb{214, 220, 248}, 19);
  far_peaks(c, 262, 50, Rgb{200, 210, 244}, 20);
  snowfield(c, {{0, 290}, {150, 250}, {300, 256}, {z.w, 280}}, 21);
  totem_pole(c, 360, 290, 40, 170);
  ground_shadow(c, 190, 330, 60);
  draw_cat(c, 190, 330, 170, CatPose::Lie, Face::Sad);
  frame_panel(c);
  return c;
}

Canvas opg17() {  // とろろ smells ひなちゃん (at (32, 40))
  constexpr PictureFile z = PICTURE_N_OPG17;
  Canvas c = outdoors(z.w, z.h, 220, Rgb{120, 170, 240}, Rgb{230, 226, 250}, Rgb{130, 186, 120}, 41);
  grass(c, 0, 380, z.w, 60, Rgb{116, 176, 108}, 43);
  totem_pole(c, 530, 380, 44, 230);
  ground_shadow(c, 120, 282, 56);
  draw_tororo(c, 120, 282, 160, Face::Closed);
  ground_shadow(c, 290, 284, 50);
  draw_cat(c, 290, 284, 150, CatPose::Sit, Face::Surprised);
  // A wavy trail of scent drifting to the right.
  for (int k = 0; k < 3; ++k)
    for (int x = 200; x < 500; ++x) {
      int y = 110 + k * 22 + static_cast<int>(10 * std::sin(x * 0.05 + k));
      c.fill_rect(x, y, 2, 3, mix(Rgb{250, 190, 220}, Rgb{255, 255, 255}, (x % 40) * 3));
    }
  heart(c, 500, 110, 10, Rgb{250, 120, 150});
  frame_panel(c);
  return c;
}

Canvas opg15() {  // what is this? the gate of the last dungeon (at (120, 52))
  constexpr PictureFile z = PICTURE_N_OPG15;
  Canvas c(z.w, z.h);
  sky(c, 0, 0, z.w, z.h, Rgb{60, 40, 100}, Rgb{190, 120, 150}, 8);
  stars(c, 0, 0, z.w, 170, 50, 15);
  moon(c, 90, 70, 22);
  far_peaks(c, 262, 60, Rgb{120, 90, 140}, 14);
  rocky_ground(c, 270, 258, Rgb{96, 84, 104}, 15);
  dark_castle(c, 300, 272, 230);
  ground_shadow(c, 392, 404, 56);
  draw_cat(c, 392, 404, 150, CatPose::Walk, Face::Surprised, true);  // stopped in mid-stride
  frame_panel(c);
  return c;
}

Canvas opg16() {  // beyond here: the way into the last dungeon (at (144, 40))
  constexpr PictureFile z = PICTURE_N_OPG16;
  Canvas c(z.w, z.h);
  sky(c, 0, 0, z.w, z.h, Rgb{40, 30, 80}, Rgb{120, 80, 130}, 8);
  stars(c, 0, 0, z.w, 170, 40, 17);
  far_peaks(c, 270, 70, Rgb{96, 72, 120}, 16);
  rocky_ground(c, 270, 270, Rgb{86, 76, 100}, 17);
  cave_gate(c, 300, 280, 200, 230);
  trodden_path(c, 280, 272, 328, 440, 200, 420, Rgb{150, 130, 120}, 18);
  ground_shadow(c, 316, 420, 50);
  draw_cat(c, 316, 420, 140, CatPose::Walk, Face::Open);  // on her way in
  ground_shadow(c, 430, 420, 44);
  draw_tororo(c, 430, 420, 110, Face::Open);
  frame_panel(c);
  return c;
}

Canvas nnnn02() {  // ひなちゃん plays a board game with らすぼす (at (160, 60))
  constexpr PictureFile z = PICTURE_NNNN02;
  Canvas c = dungeon(z.w, z.h, 250, Rgb{110, 90, 130}, 51, {120});
  // The two sit close over the board on the right; the lines of the second page fall on the
  // calm wall and floor to their left.
  ground_shadow(c, 390, 404, 88);
  draw_lastboss(c, 390, 404, 220, Face::Surprised);
  ground_shadow(c, 292, 408, 54);
  draw_hina(c, 292, 408, 170, Face::Happy, true);
  board_game(c, 290, 366, 120, 48);
  frame_panel(c);
  return c;
}

Canvas nnnn03() {  // together again (at (132, 40))
  constexpr PictureFile z = PICTURE_NNNN03;
  Canvas c(z.w, z.h);
  sky(c, 0, 0, z.w, z.h, Rgb{250, 210, 230}, Rgb{250, 240, 210}, 8);
  sunbeams(c, 0, 0, z.w, z.h, -60, -60, Rgb{255, 250, 230}, 62);
  cloud_bank(c, 372, 26, Rgb{250, 232, 220}, 63);
  hills(c, 392, 16, 420, Rgb{150, 200, 120}, 64);
  grass(c, 0, 418, z.w, 22, Rgb{130, 190, 110}, 65);
  for (int k = 0; k < 9; ++k)
    heart(c, 250 + static_cast<int>(noise(k, 1, 61) % 240), 24 + static_cast<int>(noise(k, 2, 61) % 130),
          8 + k % 3 * 3, Rgb{250, 130, 160});
  ground_shadow(c, 370, 432, 80);
  draw_hina(c, 370, 432, 330, Face::Happy, false, true);
  ground_shadow(c, 140, 432, 70);
  draw_cat(c, 140, 432, 200, CatPose::Raise, Face::Happy);
  frame_panel(c);
  return c;
}

Canvas nnnn01() {  // back home: hamburger steak for dinner (at (112, 0))
  constexpr PictureFile z = PICTURE_NNNN01;
  Canvas c = house(z.w, z.h, 300, kWallPink, true, 330, {34, 34});
  draw_hina(c, 400, 330, 210, Face::Happy, false);
  draw_tororo(c, 250, 306, 100, Face::Happy);
  table(c, 180, 300, 340, 90);
  hamburger_plate(c, 290, 290, 56);
  hamburger_plate(c, 420, 290, 56);
  ground_shadow(c, 100, 470, 60);
  draw_cat(c, 100, 470, 170, CatPose::Raise, Face::Happy);
  frame_panel(c);
  return c;
}

// --- the shop keeper's introduction (two halves of one scene) -------------------------------

// Where the two pictures of a pair meet: the left one is 192 wide, the right one fills the rest
// of the 448-wide scene.
constexpr int kShopJoin = 192;

// A squared timber post from the top of the picture to the floor at `floor_y`, centred on the
// join `x`: lit on its left face, shaded on its right, with a hook for the flags' string and a
// stone footing.
void arcade_post(Canvas& c, int x, int floor_y) {
  const Rgb wood{156, 108, 70}, lit{188, 142, 96}, shade{124, 80, 54};
  const int x0 = x - 6, x1 = x + 6;  // the post covers x0 ... x1 - 1
  for (int y = 0; y < floor_y + 2; ++y)
    for (int i = x0; i < x1; ++i) {
      const int d = i - x0;
      Rgb p = d == 0 || d == x1 - x0 - 1 ? kLine : d <= 2 ? lit : d >= x1 - x0 - 4 ? shade : wood;
      // grain: long thin streaks that wander a pixel now and then
      if (d >= 3 && d <= 7 && (noise(d, (y + d * 37) / 23, 501) % 5 == 0)) p = shade;
      c.set(i, y, p);
    }
  // the post's shadow on the wall to its right
  for (int y = 0; y < floor_y; ++y)
    for (int i = x1; i < x1 + 3; ++i) c.set(i, y, ramp_step(c.get(i, y), -1));
  // the iron hook the flags hang from
  c.fill_rect(x - 3, 56, 6, 4, Rgb{70, 58, 72});
  c.fill_rect(x - 3, 56, 6, 1, Rgb{130, 112, 120});
  // the stone footing
  c.fill_rect(x0 - 3, floor_y - 4, x1 - x0 + 6, 10, kLine);
  c.fill_rect(x0 - 2, floor_y - 3, x1 - x0 + 4, 8, Rgb{150, 140, 130});
  c.fill_rect(x0 - 2, floor_y - 3, x1 - x0 + 4, 2, Rgb{190, 180, 168});
  c.fill_rect(x0 - 2, floor_y + 3, x1 - x0 + 4, 2, Rgb{110, 100, 96});
}

Canvas shop_half(int w, int h, bool right, bool second) {
  // Both halves come from one scene so the pair lines up at the seam.
  const int full_w = 448;
  Canvas s(full_w, h);
  stone_wall(s, 0, 0, full_w, h - 90, Rgb{170, 150, 130}, 71);
  stone_floor(s, 0, h - 90, full_w, 90, Rgb{150, 130, 110}, 72);
  for (int j = 0; j < 10; ++j)
    for (int i = 0; i < full_w; ++i) s.set(i, h - 90 + j, mix(s.get(i, h - 90 + j), Rgb{30, 24, 44}, 110 - j * 11));
  // A lantern's warm light over the stall, and a string of little flags across the wall, below
  // the corner where the greeting is typed.
  // A timber post of the market's arcade stands where the two halves meet, the flags strung
  // from it to either side.
  const int post = kShopJoin;
  arcade_post(s, post, h - 90);
  const Lamp lantern{330, h - 300, 300};
  lamp_light(s, &lantern, 1, 90);
  glow(s, 330, h - 300, 170, Rgb{255, 214, 140}, 80);
  const Rgb flags[] = {{230, 80, 90}, {250, 200, 80}, {90, 170, 230}, {120, 200, 110}};
  auto sag = [&](double x) {
    const double a = x < post ? 0 : post, b = x < post ? post : full_w;
    return 10 * std::sin(3.14159 * (x - a) / (b - a));
  };
  for (int x = 0; x < full_w; ++x)
    if (std::abs(x - post) > 6) s.set(x, 59 + static_cast<int>(sag(x)), Rgb{90, 60, 50});
  int k = 0;
  for (int x : {14, 48, 82, 116, 150, 210, 244, 278, 312, 346, 380, 414}) {
    const int y = 60 + static_cast<int>(sag(x + 10));
    poly(s, {{x, y}, {x + 20, y + 1}, {x + 10, y + 18}}, flags[k++ % 4], 1);
  }
  shop_stall(s, 220, h - 300, 220, 250);
  if (!second) {
    draw_cat(s, 100, h - 16, 150, CatPose::Sit, Face::Open, true);
    draw_karaage(s, 330, h - 40, 170, Face::Happy);
  } else {
    draw_cat(s, 100, h - 16, 150, CatPose::Raise, Face::Surprised, true);
    draw_karaage(s, 320, h - 30, 200, Face::Wink);
  }
  frame_panel(s);
  pixel_finish(s);  // before the cut, so both halves share one finish
  Canvas c = crop(s, right ? full_w - w : 0, 0, w, h);
  return c;
}

// --- staff roll -----------------------------------------------------------------------------

Canvas tufied01() {
  Canvas c(344, 480);
  sky(c, 0, 0, 344, 480, Rgb{250, 214, 160}, Rgb{250, 160, 150}, 8);
  sunbeams(c, 0, 0, 344, 480, -40, -40, Rgb{255, 240, 200}, 80, true);
  stars(c, 0, 0, 344, 300, 20, 81);
  cloud_bank(c, 400, 30, Rgb{250, 176, 156}, 84);
  hills(c, 420, 14, 300, Rgb{150, 180, 110}, 85);
  draw_cat(c, 180, 440, 300, CatPose::Sit, Face::Happy);
  frame_panel(c);
  return c;
}

Canvas tufied02() {
  Canvas c(360, 360);
  sky(c, 0, 0, 360, 360, Rgb{180, 220, 250}, Rgb{236, 246, 255}, 6);
  cirrus(c, 10, 120, 4, 88);
  cloud(c, 70, 70, 34);
  cloud(c, 290, 40, 22);
  cloud_bank(c, 262, 20, Rgb{226, 240, 254}, 86);
  hills(c, 286, 22, 260, Rgb{150, 200, 150}, 87);
  grass(c, 0, 290, 360, 70, Rgb{120, 196, 110}, 82);
  draw_tororo(c, 250, 340, 150, Face::Happy);
  draw_cat(c, 120, 340, 200, CatPose::Sit, Face::Wink);
  frame_panel(c);
  return c;
}

Canvas tufied03() {
  Canvas c = outdoors(432, 300, 180, Rgb{250, 190, 140}, Rgb{250, 236, 200}, Rgb{130, 190, 110}, 83);
  draw_hina(c, 216, 292, 220, Face::Happy, false);
  draw_cat(c, 90, 292, 130, CatPose::Raise, Face::Happy);
  draw_tororo(c, 340, 292, 110, Face::Happy);
  frame_panel(c);
  return c;
}

Canvas tufied04() {  // a tower of friends
  // Each friend a size smaller than the strip is wide, so the tower stands clear of the frame
  // with sky round it, on a tuft of meadow.
  Canvas c(96, 400);
  sky(c, 0, 0, 96, 400, Rgb{120, 160, 240}, Rgb{250, 220, 230}, 8);
  cloud(c, 22, 150, 14);
  cloud(c, 76, 270, 11);
  cloud(c, 70, 70, 9);
  grass(c, 0, 384, 96, 16, Rgb{130, 190, 110}, 89);
  ground_shadow(c, 48, 392, 27);
  draw_karaage(c, 48, 392, 64, Face::Happy);
  draw_tororo(c, 48, 336, 62, Face::Happy);
  draw_lastboss(c, 48, 283, 60, Face::Happy);
  draw_cat(c, 48, 228, 72, CatPose::Raise, Face::Happy);
  star(c, 48, 92, 10, Rgb{255, 230, 90});
  star(c, 24, 126, 4, Rgb{255, 240, 170});
  star(c, 74, 140, 3, Rgb{255, 240, 170});
  frame_panel(c, 2, 10);
  return c;
}

}  // namespace

std::vector<Picture> story_pictures() {
  std::vector<Picture> out;
  std::vector<size_t> to_finish;  // finished side by side once every picture is drawn
  auto done = [&](const char* name, Canvas c) { out.push_back({name, std::move(c)}); };
  auto add = [&](const char* name, Canvas c) {
    to_finish.push_back(out.size());
    done(name, std::move(c));
  };
  add(PICTURE_N_OPG01.name, opg01());
  add(PICTURE_N_OPG02.name, opg02());
  add(PICTURE_N_OPG03.name, opg03());
  add(PICTURE_N_OPG04.name, opg04());
  add(PICTURE_N_OPG05.name, opg05());
  add(PICTURE_N_OPG08.name, opg07_08(false));
  add(PICTURE_N_OPG07.name, opg07_08(true));
  // The blinking overlay is the same scene with the eyes shut, cut to where it is drawn: both
  // keep to the master palette, so it matches the open-eyed scene pixel for pixel.
  Canvas open = opg06_scene(Face::Open), shut = opg06_scene(Face::Happy);
  pixel_finish(open);
  pixel_finish(shut);
  done(PICTURE_N_OPG06.name, std::move(open));
  done(PICTURE_N_OPG09.name, crop(shut, 68, 60, 120, 88));
  add(PICTURE_N_OPG10.name, opg10());
  add(PICTURE_N_OPG11.name, opg11());
  add(PICTURE_N_OPG12.name, opg12());
  add(PICTURE_N_OPG13.name, opg13());
  add(PICTURE_N_OPG14.name, opg14());
  add(PICTURE_N_OPG15.name, opg15());
  add(PICTURE_N_OPG16.name, opg16());
  add(PICTURE_N_OPG17.name, opg17());
  add(PICTURE_N_OPG18.name, opg18());
  add(PICTURE_NNNN01.name, nnnn01());
  add(PICTURE_NNNN02.name, nnnn02());
  add(PICTURE_NNNN03.name, nnnn03());
  done(PICTURE_N02_01.name, shop_half(192, 400, false, false));
  done(PICTURE_N02_02.name, shop_half(256, 400, true, false));
  done(PICTURE_N01_01.name, shop_half(192, 360, false, true));
  done(PICTURE_N01_02.name, shop_half(256, 360, true, true));
  add(PICTURE_TUFIED01.name, tufied01());
  add(PICTURE_TUFIED02.name, tufied02());
  add(PICTURE_TUFIED03.name, tufied03());
  add(PICTURE_TUFIED04.name, tufied04());
  std::vector<std::function<void()>> finishing;
  for (size_t i : to_finish) finishing.push_back([&out, i] { pixel_finish(out[i].canvas); });
  run_jobs(finishing);
  return out;
}

}  // namespace pack::scene
