// The first two pieces of the tile sheet: object pictures, icons, markers, the fullness gauge,
// the rain cells and the window frame (ptns03), and the trap pictures (ptns04).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "pack/palette.h"
#include "pack/tile_art.h"

namespace pack::tiles {
namespace {

Canvas icon(const std::vector<const char*>& rows, const std::vector<std::pair<char, Rgb>>& pal) {
  std::vector<std::pair<char, Rgb>> full = pal;
  full.emplace_back('o', OUTLINE);
  full.emplace_back('w', WHITE);
  return sprite_from_text(rows, full);
}

Canvas heart() {
  return icon({"................", "..ooo.....ooo...", ".orrroo..oorrro.", "orwwrrroorrrrrro",
               "orwrrrrrrrrrrrro", "orrrrrrrrrrrrrro", "orrrrrrrrrrrrdro", ".orrrrrrrrrrdro.",
               "..orrrrrrrrddo..", "...orrrrrrddo...", "....orrrrddo....", ".....orrrdo.....",
               "......orro......", ".......oo.......", "................", "................"},
              {{'r', Rgb{236, 60, 80}}, {'d', Rgb{170, 30, 60}}});
}

Canvas coin_icon() {
  return icon({"................", ".....oooooo.....", "...oogggggyoo...", "..ogggwwggggyo..",
               ".oggwggggggggyo.", ".oggwgggddggggo.", "oggggggdggggggyo", "oggggggdddgggyyo",
               "oggggggggdgggyyo", "ogggggggdgggggyo", ".ogggggdddggyyo.", ".oggggggdggyyyo.",
               "..ogggggggyyyo..", "...ooyyyyyyoo...", ".....oooooo.....", "................"},
              {{'g', GOLD}, {'y', GOLD_SHADE}, {'d', Rgb{170, 110, 20}}});
}

// The status icons are read at 1x over a creature's head and in the status bar: each a bold
// silhouette in one colour with a lit top and a shaded lower edge, inside the dark outline.
// Asleep: a big Z, its strokes two pixels thick, and a small one drifting up from it.
Canvas sleep_icon() {
  return icon({"...........oooo.", "..........obbbbo", "...........ooco.", "...........ocoo.",
               "..........obbbbo", ".oooooooooooooo.", "owwwwwwwwwwwo...", "obbbbbbbbbbco...",
               ".oooooobbbco....", "....oobbbco.....", "..oobbbcoo......", ".obbbcoo........",
               "obbbcoooooooo...", "obbbbbbbbbbbo...", "occccccccccco...", ".ooooooooooo...."},
              {{'b', Rgb{140, 190, 255}}, {'c', Rgb{84, 130, 214}}});
}

// Confused: a thick spiral winding two turns in to its middle, shaded along its lower edges.
Canvas confused_icon() {
  return icon({"................", "................", "..oo...ooo......", ".oyYoooyyyoo....",
               "oyyooyyYYYyyo...", "oyyooyYoooYyyo..", "oyyoyyooyooYyo..", "oyyoyyoYyyooyyo.",
               "oyyoYyooyyooyyo.", "oyyooyyyyYooyYo.", "oYyyoYYYYooyyo..", ".oYyyoooooyyYo..",
               "..oYyyyoyyyYo...", "...oYYYyYYYo....", "....oooYooo.....", ".......o........"},
              {{'y', Rgb{255, 220, 60}}, {'Y', Rgb{230, 140, 40}}});
}

// Blind: big dark glasses in a pale frame (it shows on dark floors), a glint on each lens.
Canvas blind_icon() {
  return icon({"................", "................", "................", ".oooooooooooooo.",
               "offffffffffffffo", "owsddddffwsddddo", "osdddddoosdddddo", "odddddqoodddddqo",
               "odddddqoodddddqo", ".oddqqo..oddqqo.", "..oooo....oooo..", "................",
               "................", "................", "................", "................"},
              {{'f', Rgb{214, 220, 236}}, {'s', Rgb{120, 120, 170}}, {'d', Rgb{40, 36, 60}}, {'q', Rgb{70, 66, 104}}});
}

// Slowed: a snail with a big round shell, its spiral wound in from the rim, its head raised on
// two stalked eyes.
Canvas slow_icon() {
  return icon({"................", "....ooooo...o.o.", "...ollssso.owowo", "..olssssssookoko",
               ".ollsSSSSssokoko", "osssSSssSSsskoko", "osssSssssSsskkko", "osssSSSssSsskko.",
               "ossssSSssSsskkko", ".ossssssSSsokkko", ".osssssSSssokkKo", ".ooosSSSsoookkKo",
               "okkkkkkkkkkkkkko", ".oKKKKKKKKKKKKKo", "..ooooooooooooo.", "................"},
              {{'s', Rgb{230, 160, 80}}, {'S', Rgb{150, 90, 40}}, {'l', Rgb{255, 220, 150}},
               {'k', Rgb{176, 224, 120}}, {'K', Rgb{110, 170, 80}}});
}

Canvas poison_icon() {
  return icon({"................", ".......oo.......", "......oppo......", ".....oppppo.....",
               "....opwppppo....", "...oppwpppppo...", "...oppppppppo...", "..opppppppppqo..",
               "..opppppppppqo..", "..oppppppppqqo..", "...oppppppqqo...", "....oppppqqo....",
               ".....oooooo.....", "................", "................", "................"},
              {{'p', Rgb{170, 90, 220}}, {'q', Rgb{110, 50, 160}}});
}

Canvas marker(Rgb col) {
  return icon({"................", "................", ".oooooooooooooo.", ".ocwcccccccccco.",
               "..ocwcccccccdo..", "..occcccccccdo..", "...occcccccdo...", "....occcccdo....",
               ".....occcdo.....", "......ocdo......", ".......oo.......", "................",
               "................", "................", "................", "................"},
              {{'c', col}, {'d', darken(col, 30)}});
}

Canvas trap_marker() {
  return icon({"................", "................", ".oooooooooooooo.", ".orrrrrwwrrrrro.",
               "..orrrrwwrrrro..", "..orrrrwwrrrro..", "...orrrwwrrro...", "....orrrrrro....",
               ".....orwwro.....", "......orro......", ".......oo.......", "................",
               "................", "................", "................", "................"},
              {{'r', Rgb{236, 60, 60}}});
}

// The spark cells of blasts and scattered sparks: a star that shrinks over four cells, with
// broad rays, a white-hot heart and a dark ember rim, so a ring of them reads as a blast even
// over pale sand.
Canvas spark(int k) {
  Canvas c(16, 16);
  const Rgb core = mix(Rgb{255, 255, 230}, Rgb{255, 200, 90}, k * 60);
  const double size[] = {7.5, 6.5, 4.5, 2.5};
  star(c, 8, 8, size[k] * 0.6, size[k] / 2.4, 4, mix(Rgb{250, 188, 94}, Rgb{220, 118, 50}, k * 70), M_PI / 4);
  star(c, 8, 8, size[k], size[k] / 2.6, 4, mix(Rgb{255, 230, 120}, Rgb{240, 140, 60}, k * 70));
  if (k < 3) star(c, 8, 8, size[k] * 0.55, size[k] / 4, 4, core);
  if (k == 0) c.set(8, 8, WHITE);
  outline(c, Rgb{136, 54, 38});
  return c;
}

// Stars circling a fallen creature's head: a tilted ring, its far half thin and dim behind, its
// near half thick and bright in front, three stars riding it at different depths.
Canvas defeated_mark() {
  Canvas c(48, 32);
  const Rgb near_ring{255, 214, 90}, near_lit{255, 246, 190}, far_ring{196, 140, 60};
  auto ring_point = [](double t) {
    return std::pair<double, double>{24 + 17 * std::cos(t), 18 + 5.5 * std::sin(t) - 1.8 * std::cos(t)};
  };
  for (int i = 0; i < 240; ++i) {
    const double t = i * 2 * M_PI / 240;
    auto [x, y] = ring_point(t);
    const int px = static_cast<int>(std::lround(x)), py = static_cast<int>(std::lround(y));
    if (std::sin(t) < 0) {
      c.set(px, py, far_ring);
    } else {
      c.set(px, py, near_ring);
      c.set(px, py + 1, std::cos(t) < -0.2 ? mix(near_ring, far_ring, 120) : near_ring);
      if (std::abs(std::cos(t)) < 0.5) c.set(px, py, near_lit);  // the light catches the front
    }
  }
  const double star_at[] = {0.45 * M_PI, 1.35 * M_PI, 1.95 * M_PI};
  const double size[] = {6.0, 4.6, 5.0};
  for (int k = 0; k < 3; ++k) {
    auto [x, y] = ring_point(star_at[k]);
    const bool front = std::sin(star_at[k]) > 0;
    const Rgb body = front ? Rgb{255, 232, 96} : Rgb{226, 178, 70};
    star(c, x, y - 1, size[k], size[k] * 0.42, 5, shadow_tone(body, 20));
    star(c, x - 0.6, y - 1.6, size[k] * 0.72, size[k] * 0.3, 5, body);
    c.set(static_cast<int>(std::lround(x - 1)), static_cast<int>(std::lround(y - 2)), near_lit);
  }
  outline(c, OUTLINE);
  return c;
}

Canvas ice_cell(int v) {
  Canvas c(16, 16);
  const Rgb ice{200, 236, 255};
  for (int i = 0; i < 3; ++i) {
    double t = i * M_PI / 3 + v * M_PI / 6;
    int dx = static_cast<int>(std::lround(6 * std::cos(t))),
        dy = static_cast<int>(std::lround(6 * std::sin(t)));
    draw_line(c, 8 - dx, 8 - dy, 8 + dx, 8 + dy, ice);
  }
  fill_circle(c, 8, 8, 1, WHITE);
  outline(c, Rgb{60, 90, 150});
  return c;
}

Canvas poison_drop(int v) {
  Canvas c(16, 16);
  const Rgb p{150, 220, 80}, q{170, 90, 220};
  int ox = v ? 1 : 0;
  fill_polygon(c, {{7 + ox, 2}, {11 + ox, 9}, {3 + ox, 9}}, v ? q : p);
  fill_circle(c, 7 + ox, 10, 4, v ? q : p);
  c.set(5 + ox, 9, WHITE);
  outline(c, OUTLINE);
  return c;
}

// The fullness gauge: a fish on a panel; the empty gauge shows its bones at the same place. The
// panel ends at row 35: the dungeon name and the floor number are typed over rows 36..41 of the
// gauge's place, which stay see-through.
constexpr int kGaugeW = 160, kPanelH = 36, kFishY = 17;

Rgb panel_pixel(int x, int y) {
  const int w = kGaugeW, h = kPanelH;
  if (y >= h) return Rgb{};
  int dx = std::min(x, w - 1 - x), dy = std::min(y, h - 1 - y);
  if (dx < 3 && dy < 3 && (3 - dx) * (3 - dx) + (3 - dy) * (3 - dy) > 10) return Rgb{};
  int d = std::min(dx, dy);
  if (dx < 3 && dy < 3) d = std::min(d, 3 - static_cast<int>(std::lround(std::hypot(3 - dx, 3 - dy))) + 0);
  // The same brass moulding as the windows, lit from the top left.
  const bool lit = dy <= dx ? y < h / 2 : x < w / 2;
  if (d < 4) return brass_moulding(d, 4, lit);
  // inner shadow along the top and left, a faint lighter floor of the panel at the bottom
  if (y <= 4 || x <= 4) return Rgb{22, 30, 70};
  return mix(Rgb{40, 54, 112}, Rgb{30, 40, 92}, y * 256 / h);
}

// The fish's outline: a slender body deepest a third of the way back, a pointed snout, a narrow
// tail stock and a forked tail, with a small fin on the back and one under the belly.
double fish_half_depth(int x, bool upper) {
  const double t = (x - 10) / 114.0;
  if (t <= 0 || t > 1) return -1;
  const double depth = (upper ? 10.5 : 11.5) * std::pow(std::sin(M_PI * std::pow(t, 0.62)), 0.75);
  return std::max(depth, 2.5 * t);
}

bool in_fish(int x, int y) {
  const int dy = y - kFishY;
  if (x >= 124 && x <= 150) {  // the forked tail
    const double spread = 2.5 + (x - 124) * 0.5;
    const double notch = (x - 136) * 0.75;
    return std::abs(dy) <= std::min(spread, 13.0) && std::abs(dy) >= notch;
  }
  const double h = fish_half_depth(x, dy < 0);
  if (h < 0) return false;
  if (std::abs(dy) <= h) return true;
  if (dy < 0 && x >= 86 && x <= 100) return -dy <= fish_half_depth(x, true) + (100 - x) * 0.3;  // back fin
  if (dy > 0 && x >= 94 && x <= 104) return dy <= fish_half_depth(x, false) + (104 - x) * 0.25;  // belly fin
  return false;
}

Canvas gauge(bool full) {
  Canvas c(kGaugeW, 42);
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < kGaugeW; ++x) c.set(x, y, panel_pixel(x, y));
  const Rgb back{70, 128, 204}, back_dark{40, 78, 150}, band{150, 196, 236}, belly{236, 242, 250};
  for (int y = 3; y < kPanelH - 3; ++y)
    for (int x = 6; x < 154; ++x) {
      if (!in_fish(x, y)) continue;
      bool edge = !in_fish(x - 1, y) || !in_fish(x + 1, y) || !in_fish(x, y - 1) ||
                  !in_fish(x, y + 1);
      if (!full) {
        c.set(x, y, edge ? Rgb{110, 120, 160} : Rgb{26, 34, 76});
        continue;
      }
      // Dark along the back, blue, then a silver band along the flank and a white belly; the
      // tones meet through an ordered dither, and the lower belly turns a little away from the light.
      const double up = fish_half_depth(std::min(x, 123), true), down = fish_half_depth(std::min(x, 123), false);
      const double v = y < kFishY ? -(kFishY - y) / std::max(up, 1.0) : (y - kFishY) / std::max(down, 1.0);
      const int stage = static_cast<int>(std::floor((v + 1.0) * 6.0 * 16.0));  // 0 .. 191 over the depth
      const int level = std::clamp((stage + bayer4(x, y)) / 16, 0, 12);
      Rgb col = level <= 1 ? back_dark : level <= 4 ? back : level <= 6 ? band : belly;
      if (level >= 11) col = mix(belly, Rgb{176, 192, 222}, 150);
      if (x >= 124 || (y < kFishY && -v > 1.0)) col = level <= 3 ? back_dark : back;  // the tail and fins
      c.set(x, y, edge ? OUTLINE : col);
    }
  if (full) {
    fill_circle(c, 23, 15, 3, WHITE);
    fill_circle(c, 24, 15, 2, INK);
    c.set(23, 14, WHITE);
    // the gill cover: a curve behind the eye
    for (int y = 9; y <= 25; ++y) {
      const int x = 34 + static_cast<int>(std::lround(2.5 * std::sin((y - 9) * M_PI / 16)));
      if (in_fish(x, y) && in_fish(x, y - 1) && in_fish(x, y + 1)) c.set(x, y, darken(back, 30));
    }
    // a wet shine along the back
    for (int x = 44; x <= 84; ++x) c.set(x, kFishY - 6 + (x > 64 ? 1 : 0), lighten(back, 45));
  } else {
    const Rgb bone{236, 232, 220};
    thick_line(c, 38, kFishY, 126, kFishY, 1, bone);
    for (int x = 48; x <= 120; x += 9) {  // ribs reaching most of the way to the skin
      const int up = static_cast<int>(fish_half_depth(x + 4, true)) - 2;
      const int down = static_cast<int>(fish_half_depth(x + 4, false)) - 2;
      draw_line(c, x, kFishY, x + 4, kFishY - up, bone);
      draw_line(c, x, kFishY, x + 4, kFishY + down, bone);
    }
    draw_ellipse(c, 25, kFishY - 1, 11, 9, bone);
    fill_circle(c, 23, kFishY - 3, 3, bone);
    c.set(23, kFishY - 3, INK);
    draw_line(c, 126, kFishY, 147, kFishY - 11, bone);  // the two spines of the forked tail
    draw_line(c, 126, kFishY, 147, kFishY + 11, bone);
  }
  return c;
}

}  // namespace

Canvas make_ptns03() {
  Canvas s(544, 144);
  const int kinds[][3] = {{3, 0, 0},    {4, 48, 0},   {20, 96, 0},  {21, 144, 0},
                          {22, 192, 0}, {13, 240, 0}, {23, 288, 0}, {42, 336, 0},
                          {5, 0, 48},   {10, 48, 48}, {1, 96, 48},  {2, 144, 48},
                          {26, 384, 96}, {35, 480, 96}};
  for (auto& k : kinds) s.paste(item_picture(k[0]), k[1], k[2]);
  s.paste(gauge(true), 384, 0, false);
  s.paste(gauge(false), 384, 42, false);
  s.paste(marker(Rgb{255, 220, 60}), 256, 48);
  for (int k = 0; k < 4; ++k) s.paste(spark(k), 272 + 16 * (k % 2), 48 + 16 * (k / 2));
  s.paste(defeated_mark(), 304, 48);
  s.paste(sleep_icon(), 352, 48);
  s.paste(slow_icon(), 368, 48);
  s.paste(confused_icon(), 352, 64);
  s.paste(blind_icon(), 368, 64);
  s.paste(heart(), 240, 64);
  s.paste(coin_icon(), 256, 64);
  s.paste(ice_cell(0), 368, 80);
  s.paste(ice_cell(1), 368, 96);
  s.paste(poison_drop(0), 368, 112);
  s.paste(poison_drop(1), 368, 128);
  s.paste(window_frame(), 432, 96, false);
  s.paste(poison_icon(), 528, 96);
  s.paste(trap_marker(), 528, 112);
  // The darkness overlay, drawn keyed over every floor sub-cell out of sight. It leaves nothing
  // see-through, since floor showing through holes reads as static (and a sparse screen of holes
  // as coloured specks on the brighter floors): the remembered ground lies in an even shade, a
  // fine weave of two deep navies (too close in value to read as a pattern at 1x, a soft cloth at
  // 2x), a step above black so it reads as shade rather than a hole. The weave's period divides
  // the 16 x 12 cell and every cell lands on even screen coordinates, so neighbouring cells join
  // without a seam or grid.
  const Rgb navy{26, 22, 46}, dusk{38, 36, 72};
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) s.set(528 + x, 128 + y, (x + y) % 2 ? navy : dusk);
  return s;
}

Canvas make_ptns04() {
  Canvas s(96, 144);
  const int traps[][3] = {{29, 0, 0}, {30, 48, 0}, {31, 0, 48}, {32, 48, 48}, {33, 0, 96},
                          {34, 48, 96}};
  for (auto& t : traps) s.paste(item_picture(t[0]), t[1], t[2]);
  return s;
}

}  // namespace pack::tiles
