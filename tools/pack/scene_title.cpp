// The logo sequence, the title sheets, the backdrop tiles, the ranking page and the game-over
// pictures.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ids/pictures.h"
#include "pack/dither.h"
#include "pack/scene_kit.h"
#include "pack/scene_lettering.h"
#include "pack/scene_texture.h"
#include "pack/scene_pictures.h"

namespace pack::scene {
namespace {

// Draws `paint` once per wrap offset so a tile of w x h repeats without seams.
Canvas seamless(int w, int h, Rgb ground, const std::function<void(Canvas&, int, int)>& paint) {
  Canvas big(w * 3, h * 3, ground);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) paint(big, i * w, j * h);
  return crop(big, w, h, w, h);
}

void paw(Canvas& c, int x, int y, int r, Rgb col) {
  fill_ellipse(c, x, y + r * 3 / 5, r, r * 3 / 4, col);
  const int t = std::max(1, r * 2 / 5);
  fill_circle(c, x - r * 6 / 5, y - r * 2 / 5, t, col);
  fill_circle(c, x - r / 2, y - r * 6 / 5, t, col);
  fill_circle(c, x + r / 2, y - r * 6 / 5, t, col);
  fill_circle(c, x + r * 6 / 5, y - r * 2 / 5, t, col);
}

void fish(Canvas& c, int x, int y, int s, Rgb col) {
  fill_ellipse(c, x, y, s, s / 2, col);
  fill_polygon(c, {{x + s - 2, y}, {x + s + s / 2, y - s / 2}, {x + s + s / 2, y + s / 2}}, col);
  c.set(x - s / 2, y - 1, Rgb{250, 250, 250});
}

// A four-pointed twinkle, large (15 x 13) or small (9 x 9), centred on (cx, cy).
void twinkle(Canvas& c, int cx, int cy, bool small) {
  static const std::vector<std::pair<char, Rgb>> pal = {
      {'o', Rgb{150, 96, 60}}, {'y', Rgb{255, 214, 96}}, {'w', Rgb{255, 252, 226}}};
  const Canvas big = sprite_from_text({".......o.......",
                                       "......oyo......",
                                       "......oyo......",
                                       ".....oywyo.....",
                                       "...ooywwwyoo...",
                                       "oooyywwwwwyyooo",
                                       "oyywwwwwwwwwyyo",
                                       "oooyywwwwwyyooo",
                                       "...ooywwwyoo...",
                                       ".....oywyo.....",
                                       "......oyo......",
                                       "......oyo......",
                                       ".......o......."},
                                      pal);
  const Canvas little = sprite_from_text({"....o....",
                                          "...oyo...",
                                          "...oyo...",
                                          ".ooywyoo.",
                                          "oyywwwyyo",
                                          ".ooywyoo.",
                                          "...oyo...",
                                          "...oyo...",
                                          "....o...."},
                                         pal);
  const Canvas& t = small ? little : big;
  c.paste(t, cx - t.width() / 2, cy - t.height() / 2);
}

// Check cells of 20 x 16, the cells the opening's tile change swaps one by one.
Canvas check_tile(Rgb a, Rgb b, const std::function<void(Canvas&, int, int)>& motif) {
  Canvas t = seamless(120, 64, a, [&](Canvas& c, int ox, int oy) {
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 6; ++k)
        if ((r + k) % 2) c.fill_rect(ox + 20 * k, oy + 16 * r, 20, 16, b);
    motif(c, ox, oy);
  });
  return t;
}

// --- pictures ------------------------------------------------------------------------------

Canvas sorin() {
  // The maker's badge: a round emblem with a paw, stars above; the name banner crosses its
  // middle during the logo sequence, the word "PRESENTS" sits below it.
  // Pure black at the picture's edges: it is drawn opaque over the black screen.
  Canvas c(256, 168);
  // A faint drift of night cloud behind the badge in the two deepest navies of the ink ramp,
  // thinning out through sparse ordered dots to the screen's black well inside the
  // picture's edge, so it reads as sky, not as a plate.
  const Rgb night[] = {{14, 12, 24}, {26, 22, 46}};
  for (int y = 0; y < 168; ++y)
    for (int x = 0; x < 256; ++x) {
      const double u = (x - 128) / 124.0, v = (y - 78) / 80.0;
      const double fade = std::clamp(1.6 * (1 - std::sqrt(u * u + v * v)), 0.0, 1.0);
      // drawn out sideways, as high thin cloud lies
      const double wisp = fbm(x / 2.5, y * 1.2, 30, 4711);
      const double level = fade * (0.4 + wisp) * 2.8 - 1.0;
      int shade = static_cast<int>(std::floor(level));
      // Just short of the next shade, a few of its dots (at most one in four, never a checker).
      const double f = level - shade;
      if (f > 0.6 && bayer4(x, y) < (f - 0.6) * 10) ++shade;
      shade = std::clamp(shade, -1, 1);
      if (shade >= 0) c.set(x, y, night[shade]);
    }
  // A few dim stars in the night around it, above and below the rows the name banner crosses
  // (a glow behind the badge read as a dark plate: the picture is small on the black screen).
  static constexpr int STARS[][3] = {{64, 12, 1}, {188, 8, 0}, {104, 4, 0}, {150, 18, 0},
                                     {70, 150, 0}, {196, 146, 1}, {36, 128, 0}, {222, 132, 0}};
  for (auto [x, y, big] : STARS) {
    c.set(x, y, Rgb{132, 150, 190});
    if (big)
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) c.set(x + dx, y + dy, Rgb{52, 54, 100});
  }
  // A gold seal with a scalloped rim, a cream face ringed by a fine line, and the paw.
  fill_shape(
      c, 80, -2, 176, 94,
      [](int x, int y) {
        const double dx = x - 128, dy = y - 46;
        const double a = std::atan2(dy, dx);
        return std::sqrt(dx * dx + dy * dy) <= 40 + 2.5 * std::cos(16 * a);
      },
      [](int, int) { return Rgb{246, 196, 96}; }, 3);
  blob(c, 128, 46, 33, 33, Rgb{252, 236, 200}, 0, false);
  draw_ellipse(c, 128, 46, 31, 31, Rgb{214, 150, 80});
  paw(c, 128, 30, 9, kPatch);
  star(c, 40, 26, 10, Rgb{255, 230, 110});
  star(c, 216, 26, 10, Rgb{255, 230, 110});
  star(c, 22, 60, 6, Rgb{200, 220, 255});
  star(c, 234, 60, 6, Rgb{200, 220, 255});
  const LogoStyle st{.unit = 0.22, .pen = 4, .gap = 4, .line = 2, .band = 0, .outer = 0, .close = 0, .depth = 2,
                     .faces = {{Rgb{252, 240, 214}, Rgb{236, 206, 164}, Rgb{200, 150, 110}}},
                     .colours = {.gloss = {255, 252, 240}, .ink = {96, 56, 48}, .band_light = {96, 56, 48},
                                 .band_shade = {96, 56, 48}, .depth_light = {60, 34, 36}, .depth_dark = {60, 34, 36}}};
  const std::u32string word = U"PRESENTS";
  const LogoSize size = logotype_size(word, st);
  logotype(c, word, 128 - size.w / 2, 134, st);
  return c;
}

Canvas tufiru01() {
  // The cat sitting large behind the title sign, which hides her from the chest down: she is
  // drawn without her tail (the tail's side is cleared wherever the mirrored cat has nothing)
  // and nothing is drawn below the sign, so only her head and shoulders show above it.
  Canvas c(360, 322);
  Canvas cat(360, 322), twin(360, 322);
  draw_cat(cat, 180, 284, 260, CatPose::Sit, Face::Open);
  draw_cat(twin, 180, 284, 260, CatPose::Sit, Face::Open, true);
  for (int y = 0; y < 236; ++y)
    for (int x = 0; x < 360; ++x)
      if (x < 180 || twin.get(x, y) != Rgb{}) c.set(x, y, cat.get(x, y));
  // Stars and twinkles round her head; they live here, not on the rippling sign, so they stay
  // crisp.
  star(c, 34, 56, 13, Rgb{255, 226, 104});
  star(c, 326, 78, 11, Rgb{255, 226, 104});
  heart(c, 306, 26, 8, Rgb{250, 120, 150});
  twinkle(c, 66, 18, false);
  twinkle(c, 14, 118, true);
  twinkle(c, 340, 142, true);
  twinkle(c, 296, 118, false);
  return c;
}

// The title's colours: candy letters in a sticker band of warm white, a plum line and a plum
// extrusion that sit on the pink backdrop.
LogoStyle title_style() {
  return {.unit = 0.84, .stretch = 1.28, .pen = 15, .gap = 3, .line = 3, .band = 6, .outer = 2, .notch = 40,
          .depth = 8, .cast = 3,
          .faces = {{{255, 156, 186}, {238, 92, 142}, {184, 52, 108}},
                    {{255, 192, 112}, {246, 140, 62}, {196, 88, 42}},
                    {{255, 234, 118}, {242, 196, 58}, {192, 144, 32}},
                    {{156, 230, 172}, {82, 194, 128}, {40, 146, 98}},
                    {{146, 204, 255}, {84, 142, 238}, {52, 90, 188}}},
          .colours = {.gloss = {255, 250, 238}, .ink = {76, 32, 62}, .band_light = {255, 252, 246},
                      .band_shade = {242, 206, 216}, .depth_light = {190, 92, 132}, .depth_dark = {150, 62, 108}}};
}

Canvas n_title1() {
  Canvas c(600, 280);
  const std::u32string name = U"ぽるてぃか";
  const LogoStyle st = title_style();
  const LogoSize size = logotype_size(name, st);
  // The word's foot stays well clear of the menu window the game draws from picture row 248.
  logotype(c, name, (600 - size.w) / 2, 236 - size.h, st);
  even_edges(c);
  even_edges(c);
  // Her forepaws rest on the sign's top edge, just below her chin.
  for (int px : {262, 338}) {
    int edge = 0;
    while (edge < 280 && c.get(px, edge) == Rgb{}) ++edge;
    blob(c, px, edge + 4, 13, 8, kFur, 2);
    c.fill_rect(px - 4, edge + 7, 1, 4, kLine);
    c.fill_rect(px + 4, edge + 7, 1, 4, kLine);
  }
  return c;
}

// A line of chalk that has been half rubbed out: the stroke along the smooth curve through
// `pts`, broken where a slow noise says the eraser passed.
void chalk_line(Canvas& c, const Points& pts, Rgb col, uint32_t seed) {
  Canvas mark(c.width(), c.height());
  stroke(mark, pts, 1.6, 2.0, kWhite);
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (mark.get(x, y) == kWhite && value_noise(x, y, 9, seed) > 0.2) c.set(x, y, col);
}

void chalk_doodles(Canvas& c, Rgb col) {
  uint32_t seed = 400;
  auto line = [&](const Points& pts) { chalk_line(c, pts, col, seed++); };
  // a cat's face: the round head, two ears, eyes, a nose and whiskers
  Points head;
  for (int k = 0; k <= 16; ++k) {
    const double a = k * 6.2831853 / 16;
    head.push_back({300 + 24 * std::cos(a), 212 + 20 * std::sin(a)});
  }
  line(head);
  line({{282, 198}, {284, 180}, {294, 193}});
  line({{306, 193}, {316, 180}, {318, 198}});
  line({{291, 208}, {292, 210}});
  line({{309, 208}, {310, 210}});
  line({{298, 217}, {300, 219}, {302, 217}});
  for (int side : {-1, 1}) {
    line({{300 + side * 10.0, 219}, {300 + side * 34.0, 214}});
    line({{300 + side * 10.0, 222}, {300 + side * 33.0, 225}});
  }
  // a fish's bones: head, spine, ribs, tail
  line({{404, 318}, {412, 310}, {420, 318}, {412, 326}, {404, 318}});
  line({{420, 318}, {476, 318}});
  for (int k = 0; k < 4; ++k) line({{430 + k * 12.0, 308}, {436 + k * 12.0, 318}, {430 + k * 12.0, 328}});
  line({{476, 318}, {490, 306}, {488, 330}, {476, 318}});
  // noughts and crosses
  line({{96, 236}, {96, 280}});
  line({{112, 236}, {112, 280}});
  line({{82, 251}, {126, 251}});
  line({{82, 266}, {126, 266}});
  line({{86, 240}, {92, 247}});
  line({{92, 240}, {86, 247}});
  line({{101, 255}, {108, 262}});
  line({{108, 255}, {101, 262}});
  Points ring;
  for (int k = 0; k <= 10; ++k) ring.push_back({119 + 4 * std::cos(k * 0.628), 243 + 4 * std::sin(k * 0.628)});
  line(ring);
  // tally marks: two full gates of five and a third begun
  for (int g = 0; g < 3; ++g) {
    const double x0 = 40 + g * 34;
    for (int k = 0; k < (g < 2 ? 4 : 2); ++k) line({{x0 + k * 6, 352}, {x0 + k * 6 + 1, 374}});
    if (g < 2) line({{x0 - 4, 370}, {x0 + 24, 356}});
  }
  // a heart, a five-pointed star and a sun
  line({{210, 86}, {198, 74}, {200, 64}, {210, 68}, {220, 64}, {222, 74}, {210, 86}});
  Points star_pts;
  for (int k = 0; k <= 5; ++k) {
    const double a = -1.5708 + k * 2 * 6.2831853 / 5;
    star_pts.push_back({478 + 16 * std::cos(a), 146 + 16 * std::sin(a)});
    star_pts.push_back(star_pts.back());
  }
  line(star_pts);
  Points sun;
  for (int k = 0; k <= 12; ++k) sun.push_back({364 + 9 * std::cos(k * 0.5236), 122 + 9 * std::sin(k * 0.5236)});
  line(sun);
  for (int k = 0; k < 8; ++k) {
    const double a = k * 0.7854 + 0.3;
    line({{364 + 14 * std::cos(a), 122 + 14 * std::sin(a)}, {364 + 20 * std::cos(a), 122 + 20 * std::sin(a)}});
  }
}

Canvas tufiru02(const std::u32string& word) {
  Canvas c(540, 480);
  // A chalkboard whose writing area (8 ... 527, 12 ... 387) holds nothing but faint rules and a
  // little chalk dust. It runs the page's whole width, so the band the game lays under the new
  // run's line (540 wide) ends on the board's own edge; a wooden frame round it, a ledge below,
  // a dark line all round.
  const Rgb board{34, 76, 66}, rule{48, 98, 82}, wipe{48, 98, 82}, chalk_ghost{66, 122, 100}, wood{188, 142, 96};
  c.fill_rect(0, 0, 540, 400, board);
  // Old chalk wiped off in broad sweeps: each sweep a flat smear one shade up the slate's ramp
  // (the painted rules vanish under it), crossed by short streaks the eraser left along its path.
  struct Sweep {
    int x0, x1, y0;
    double phase;
  };
  const Sweep sweeps[] = {{40, 300, 110, 0.0}, {250, 520, 250, 2.1}, {20, 200, 330, 4.0}, {330, 500, 52, 5.2}};
  auto sweep_mid = [](const Sweep& w, double x) { return w.y0 + 16 * std::sin(x / 47.0 + w.phase) + 6 * std::sin(x / 17.0 + 2 * w.phase); };
  auto sweep_half = [](const Sweep& w, double x) {
    const double t = (x - w.x0) / double(w.x1 - w.x0);
    return (9 + 5 * std::sin(x / 29.0 + w.phase)) * std::sin(t * 3.14159);
  };
  std::vector<bool> smeared(540 * 400, false);
  for (const Sweep& w : sweeps)
    for (int x = w.x0 - 10; x < w.x1 + 10; ++x) {
      // a band as wide as the eraser, its ends blunt where the stroke began and lifted off
      const double along = std::min(x - (w.x0 - 10), w.x1 + 10 - x) / 18.0;
      const double half = 15 * std::min(1.0, std::sqrt(std::max(0.0, along)));
      const double mid = sweep_mid(w, x);
      for (int y = static_cast<int>(std::ceil(mid - half)); y <= static_cast<int>(mid + half); ++y) {
        if (y < 12 || y >= 388) continue;
        // the felt leaves streaks along its path: noise drawn out along the sweep, thin across it
        const double across = y - mid;
        const double streaks = value_noise(x / 9.0, across * 1.3, 1.0, 400 + static_cast<uint32_t>(w.y0));
        const double edge = std::abs(across) / std::max(1.0, half);
        if (streaks > 0.35 + 0.4 * edge * edge) {
          c.set(x, y, wipe);
          smeared[static_cast<size_t>(y * 540 + x)] = true;
        }
      }
    }
  int streak = 0;
  for (const Sweep& w : sweeps)
    for (int x = w.x0; x < w.x1; x += 3) {
      const double mid = sweep_mid(w, x), half = sweep_half(w, x);
      for (int y = static_cast<int>(mid - half); y <= static_cast<int>(mid + half); y += 2) {
        const uint32_t r = noise(x, y, 95 + streak++ % 3);
        if (r % 100 >= 14) continue;
        const int len = 2 + static_cast<int>(r / 100 % 5);
        const double slope = 16 / 47.0 * std::cos(x / 47.0 + w.phase);
        for (int k = 0; k < len; ++k) c.set(x + k, y + static_cast<int>(std::lround(k * slope)), chalk_ghost);
      }
    }
  // Chalk dust left on the slate: small soft clusters, here and there, of the slate's lighter
  // shades, thicker near the wiped bands, never in rows.
  for (int k = 0; k < 90; ++k) {
    const int cx = 12 + static_cast<int>(noise(k, 1, 97) % 516), cy = 12 + static_cast<int>(noise(k, 2, 97) % 372);
    const int n = 2 + static_cast<int>(noise(k, 3, 97) % 5);
    for (int m = 0; m < n; ++m) {
      const uint32_t r = noise(k, 10 + m, 97);
      const int x = cx + static_cast<int>(r % 7) - 3, y = cy + static_cast<int>(r / 7 % 3) - 1;
      c.set(x, y, m == 0 && r % 2 == 0 ? chalk_ghost : c.get(x, y) == wipe ? chalk_ghost : wipe);
    }
  }
  for (int r = 0; r < 15; ++r)
    for (int x = 8; x < 532; ++x)
      if (!smeared[static_cast<size_t>((36 + 24 * r) * 540 + x)]) c.set(x, 36 + 24 * r, rule);
  // Column guides ruled in chalk between the place, the result, the dungeon and floor, and the
  // money, dotted as a chalk stick drawn along a ruler leaves them, a step brighter than the
  // rules so an empty board reads as one laid out for names.
  for (int x : {40, 300, 376})
    for (int y = 14; y < 386; ++y)
      if (y % 3 != 2 && !smeared[static_cast<size_t>(y * 540 + x)]) c.set(x, y, chalk_ghost);
  // Doodles half rubbed out, in faint chalk: a cat's face, a fish's bones, a game of noughts and
  // crosses, tally marks, a heart, a star, a sun. They sit under the typed lines at the
  // slate's lowest contrast, so the results read over them.
  chalk_doodles(c, chalk_ghost);
  // Dust gathered along the foot of the slate, above the tray.
  for (int x = 10; x < 530; ++x) {
    const uint32_t r = noise(x, 3, 99);
    if (r % 5 < 2) c.set(x, 387, chalk_ghost);
    if (r % 11 == 0) c.set(x, 386, chalk_ghost);
  }
  // The wooden frame: rails as thick as the writing area leaves room for (eight pixels at the
  // sides, eleven at the top), each bevelled: a lit outer face, the flat, a shaded inner face
  // and its shadow on the slate, the rails mitred at the corners.
  const Rgb lit{218, 180, 132}, shade{124, 80, 54}, deep{92, 56, 44}, slate_shadow{24, 56, 52};
  auto rail_tone = [&](int d, int width) {  // d pixels in from the frame's outer edge
    if (d == 0) return kLine;
    if (d <= 2) return lit;
    if (d == width - 2) return shade;
    if (d == width - 1) return deep;
    return wood;
  };
  for (int y = 0; y < 388; ++y)
    for (int x = 0; x < 540; ++x) {
      const int dl = x, dr = 539 - x, dt = y;
      const int side = std::min(dl, dr);
      if (side >= 8 && dt >= 11) continue;
      // the mitre: a pixel belongs to the rail it lies nearer to, in rail widths
      const bool top = dt < 11 && (side >= 8 || dt * 8 < side * 11);
      Rgb col = top ? rail_tone(dt, 11) : rail_tone(side, 8);
      if (top && dt >= 1 && dt * 8 == side * 11 - 4) col = shade;  // the mitre's joint
      c.set(x, y, col);
    }
  for (int x = 8; x < 532; ++x) c.set(x, 11, slate_shadow);
  for (int y = 11; y < 388; ++y) c.set(8, y, slate_shadow);
  for (int y = 11; y < 388; ++y)
    for (int side = 0; side < 2; ++side)
      if (noise(y / 9, side, 98) % 7 == 0) c.set(side ? 535 : 4, y, shade);  // grain on the side rails
  // The chalk tray under the board: the slate's shadow, the tray's back lip, a deep groove with
  // chalk and a felt eraser lying in it, the lit front lip, the front board.
  c.fill_rect(0, 388, 540, 1, slate_shadow);
  c.fill_rect(0, 389, 540, 1, lit);
  c.fill_rect(0, 390, 540, 3, deep);
  c.fill_rect(0, 393, 540, 1, shade);
  c.fill_rect(0, 394, 540, 1, lit);
  c.fill_rect(0, 395, 540, 3, wood);
  c.fill_rect(0, 398, 540, 1, shade);
  c.fill_rect(0, 399, 540, 1, kLine);
  c.fill_rect(0, 389, 1, 10, kLine);
  c.fill_rect(539, 389, 1, 10, kLine);
  // chalk: a long white stick, a short pink one, a stub
  c.fill_rect(120, 390, 16, 3, Rgb{250, 236, 214});
  c.fill_rect(120, 392, 16, 1, Rgb{208, 168, 146});
  c.fill_rect(142, 390, 7, 3, Rgb{250, 200, 210});
  c.fill_rect(142, 392, 7, 1, Rgb{200, 150, 160});
  c.fill_rect(236, 391, 4, 2, Rgb{250, 236, 214});
  // the eraser: a wooden back over grey felt
  c.fill_rect(300, 388, 26, 3, Rgb{156, 108, 70});
  c.fill_rect(300, 388, 26, 1, lit);
  c.fill_rect(300, 391, 26, 2, Rgb{138, 140, 156});
  c.fill_rect(300, 392, 26, 1, Rgb{108, 110, 128});
  // Below: the title word and the cat with her paws on the ledge.
  c.fill_rect(0, 400, 540, 80, Rgb{});
  // The page's name on a small sign in the title's colours.
  LogoStyle st = title_style();
  st.unit = 0.36;
  st.stretch = 1.08;
  st.pen = 8;
  st.gap = 1;
  st.line = 2;
  st.band = 3;
  st.outer = 1;
  st.notch = 10;
  st.close = 6;
  st.depth = 4;
  st.cast = 2;
  // Clear of the prompt box the game draws from picture column 206.
  st = fitted(word, st, 190, 74);
  logotype(c, word, 10, 412, st);
  // Her ears stay below the writing area; only the head peeks over the bottom edge.
  // Her forelegs reach up behind her head to the paws that hold the ledge.
  blob(c, 396, 426, 9, 24, kFur, 2);
  blob(c, 484, 426, 9, 24, kFur, 2);
  draw_cat(c, 440, 529, 130, CatPose::Sit, Face::Happy);
  c.fill_rect(372, 388, 22, 5, kWhite);
  c.fill_rect(372, 392, 22, 1, Rgb{200, 196, 190});
  for (int side : {-1, 1}) {
    const int px = 440 + side * 50;
    blob(c, px, 401, 12, 8, kFur, 2);
    // Toes: two short creases on the front of each paw.
    c.fill_rect(px - 4, 404, 1, 4, kLine);
    c.fill_rect(px + 4, 404, 1, 4, kLine);
  }
  return c;
}

// Darkness gathering toward the top: four flat steps toward `dark`, their borders one clean arch
// each, so the shade reads as one cast shape and not as a ruled line or a ragged blot.
void fall_into_dark(Canvas& c, int y0, int y1, Rgb dark) {
  for (int y = 0; y < y1; ++y)
    for (int x = 0; x < c.width(); ++x) {
      const double t = y < y0 ? 1.0 : 1.0 - double(y - y0) / (y1 - y0);
      // one clean arch: the dark comes lower at the sides, as the light from the floor's pool
      // reaches highest up the middle of the wall
      const double arch = 0.9 * (1 - std::sin(M_PI * (x + 0.5) / c.width()));
      const int band = std::clamp(static_cast<int>(t * 4 + arch), 0, 4);
      if (band) c.set(x, y, mix(c.get(x, y), dark, 60 * band));
    }
}

Canvas gameover() {
  Canvas c(352, 320);
  // The dungeon's back wall of dressed stone, lost in the dark above, over a floor of flagstones.
  masonry(c, 0, 0, 352, 204, Rgb{86, 76, 112}, 91, 0);
  c.fill_rect(0, 200, 352, 4, Rgb{44, 36, 62});
  flagstones(c, 0, 204, 352, 116, Rgb{112, 102, 124}, 93);
  fall_into_dark(c, 70, 196, Rgb{26, 20, 46});
  // A pool of pale light on the floor where she lies, the rest falling into the dark.
  glow(c, 190, 262, 150, Rgb{220, 210, 255}, 70);
  ground_shadow(c, 196, 282, 86);
  draw_cat(c, 196, 282, 150, CatPose::Lie, Face::Dizzy);
  // Stars circling over her head, the far ones smaller and dimmer, none in front of another.
  for (int k = 0; k < 5; ++k) {
    const double a = 0.314 + k * 1.2566;
    const bool near = std::sin(a) > 0;
    star(c, 142 + static_cast<int>(std::lround(46 * std::cos(a))), 178 + static_cast<int>(std::lround(8 * std::sin(a))),
         near ? 7 : 5, near ? Rgb{255, 230, 110} : Rgb{220, 200, 120});
  }
  bundle(c, 300, 270, 40);
  calm_band(c, 20, 292, 312, 26, 90);
  vignette(c, 80);
  frame_panel(c);
  return c;
}

Canvas logo_g_o(const std::u32string& word) {
  // The same sign as the title's, in the cold colours of defeat.
  Canvas c(568, 136);
  LogoStyle st{.unit = 1.0, .pen = 16, .gap = 2, .line = 3, .band = 5, .outer = 2, .notch = 14, .close = 10,
               .depth = 7, .cast = 3, .faces = {{{214, 220, 255}, {140, 142, 236}, {90, 84, 186}}},
               .colours = {.gloss = {246, 248, 255}, .ink = {34, 26, 70}, .band_light = {236, 234, 252},
                           .band_shade = {196, 190, 230}, .depth_light = {88, 70, 150}, .depth_dark = {60, 46, 112}}};
  st = fitted(word, st, 560, 132);
  const LogoSize size = logotype_size(word, st);
  logotype(c, word, (568 - size.w) / 2, (136 - size.h) / 2, st);
  return c;
}

}  // namespace

std::vector<Picture> title_pictures() {
  std::vector<Picture> out;
  auto add = [&](const char* name, Canvas c) { out.push_back({name, std::move(c)}); };
  add(PICTURE_SORIN.name, sorin());
  add(PICTURE_TUFIRU01.name, tufiru01());
  add(PICTURE_N_TITLE1.name, n_title1());
  add(PICTURE_N_TITLE3.name, check_tile(Rgb{70, 96, 170}, Rgb{80, 110, 186}, [](Canvas& c, int ox, int oy) {
        star(c, ox + 30, oy + 24, 9, Rgb{255, 220, 90});
        star(c, ox + 90, oy + 56, 6, Rgb{250, 250, 200});
      }));
  add(PICTURE_N_TITLE4.name, check_tile(Rgb{252, 232, 214}, Rgb{250, 214, 200}, [](Canvas& c, int ox, int oy) {
        heart(c, ox + 30, oy + 24, 6, Rgb{246, 150, 170});
        paw(c, ox + 90, oy + 52, 5, Rgb{236, 180, 150});
      }));
  add(PICTURE_N_TITLE5.name, check_tile(Rgb{50, 50, 110}, Rgb{62, 58, 126}, [](Canvas& c, int ox, int oy) {
        star(c, ox + 30, oy + 24, 7, Rgb{255, 230, 120});
        moon(c, ox + 90, oy + 50, 8);
      }));
  add(PICTURE_TUFIRU02.name, tufiru02(U"らんきんぐ"));
  add(PICTURE_GAMEOVER.name, gameover());
  add(PICTURE_LOGO_G_O.name, logo_g_o(U"ゲームオーバー"));
  // The signs a player reads, lettered again in English.
  add(PICTURE_TUFIRU02_EN.name, tufiru02(U"RANKING"));
  add(PICTURE_LOGO_G_O_EN.name, logo_g_o(U"GAME OVER"));
  // The illustrations take the pixel-art finish; the small wrapping tiles and the lettering
  // keep their flat colours.
  for (auto& p : out)
    if (p.name == PICTURE_TUFIRU01.name || p.name == PICTURE_GAMEOVER.name) pixel_finish(p.canvas);
  for (auto& p : out)
    if (p.name == PICTURE_N_TITLE3.name || p.name == PICTURE_N_TITLE4.name || p.name == PICTURE_N_TITLE5.name)
      for (int y = 0; y < p.canvas.height(); ++y)
        for (int x = 0; x < p.canvas.width(); ++x)
          if (p.canvas.get(x, y) == Rgb{}) p.canvas.set(x, y, kInk);
  return out;
}

// --- 16-colour bitmaps ------------------------------------------------------------------------

namespace {

Canvas velumar(const std::vector<Rgb>& pal) {
  // The name on a red ribbon banner with folded ends.
  Canvas c(320, 72);
  const Rgb red = pal[2], red_dark = pal[3], red_light = pal[4], line = pal[1];
  fill_polygon(c, {{0, 14}, {30, 14}, {30, 66}, {0, 66}, {12, 40}}, red_dark);
  fill_polygon(c, {{319, 14}, {290, 14}, {290, 66}, {319, 66}, {307, 40}}, red_dark);
  c.fill_rect(20, 6, 280, 54, red);
  c.fill_rect(20, 6, 280, 6, red_light);
  c.fill_rect(20, 52, 280, 8, red_dark);
  outline(c, line);
  outline(c, line);
  // Stitched seams along both edges of the ribbon.
  for (int x = 24; x < 296; x += 6) {
    c.fill_rect(x, 14, 3, 1, red_light);
    c.fill_rect(x, 50, 3, 1, red_dark);
  }
  // The name in the logotype's capitals, cream on the ribbon with a dark drop below.
  const LogoStyle st{.unit = 0.36, .stretch = 1.05, .pen = 6, .gap = 4, .line = 2, .band = 0, .outer = 0, .close = 0,
                     .depth = 3, .faces = {{pal[5], pal[6], pal[9]}},
                     .colours = {.gloss = pal[8], .ink = line, .band_light = line, .band_shade = line,
                                 .depth_light = pal[10], .depth_dark = pal[10]}};
  const std::u32string name = U"PORUTIKA";
  const LogoSize size = logotype_size(name, st);
  logotype(c, name, (320 - size.w) / 2, 33 - size.h / 2, st);
  // Gold studs at the ends.
  fill_circle(c, 26, 34, 3, pal[7]);
  fill_circle(c, 294, 34, 3, pal[7]);
  return c;
}

// The walker: a small cat, side view, 32 x 32 per frame.
const std::vector<std::pair<char, Rgb>> kWalkPalette = {
    {'o', kLine}, {'w', kFur}, {'s', Rgb{220, 196, 170}}, {'p', kPatch}, {'r', kRibbon},
    {'e', kEye},  {'n', kNose}, {'k', Rgb{250, 200, 210}}};

std::vector<const char*> walk_body() {
  return {
      "................................",
      "................................",
      "................................",
      "................................",
      "................................",
      "................................",
      "................................",
      "...o.....o......................",
      "..opo...owo.....................",
      "..oppo.owwo...............oo....",
      ".oppppowwwwo.............owpo...",
      ".oppwwwwwwwo.............owpo...",
      "owwwwwwwwwwwo............owpo...",
      "owweowwweowwo...........owppo...",
      "owweowwweowwo...........owpo....",
      "owwwwwnwwwwwo..........owppo....",
      ".owwwwwwwwwwo.........owppo.....",
      "..oowwwwwwoorroooooooowppo......",
      "....oorrrrrowwwwwwpppppppo......",
      ".....owrrwwwwwwwwwpppppppo......",
      ".....owwwwwwwwwwwwwppppppo......",
      ".....owwwwwwwwwwwwwwpppppo......",
      ".....owssssssssssssssssswo......",
      "......owwwwwwwwwwwwwwwwwo.......",
  };
}

Canvas walk_frame(int phase) {
  std::vector<const char*> rows = walk_body();
  if (phase == 0) {
    rows.push_back("......owwoowwooooowwoowwo.......");
    rows.push_back(".....owwo..owo....owo..owo......");
    rows.push_back(".....owwo...owo..owo....owo.....");
    rows.push_back(".....oooo...ooo..ooo....ooo.....");
  } else {
    rows.push_back("......owwooowooooowwooowo.......");
    rows.push_back("......owwo.owo....owo.owo.......");
    rows.push_back("......owwo.owo....owo.owo.......");
    rows.push_back("......oooo.ooo....ooo.ooo.......");
  }
  while (rows.size() < 32) rows.insert(rows.begin(), "................................");
  Canvas c = sprite_from_text(rows, kWalkPalette);
  if (phase == 1) {  // a one-pixel bob on the second step
    Canvas b(32, 32);
    b.paste(crop(c, 0, 0, 32, 31), 0, 1);
    b.paste(crop(c, 0, 28, 32, 4), 0, 28);
    return b;
  }
  return c;
}

Canvas sit_frame(bool blink) {
  std::vector<const char*> rows = {
      "................................",
      "................................",
      "................................",
      "................................",
      "................................",
      "................................",
      "..........o.........o...........",
      ".........opo.......owo..........",
      ".........oppo.....owwo..........",
      "........oppppooooowwwwo.........",
      "........oppppwwwwwwwwwo.........",
      ".......owwwwwwwwwwwwwwwo........",
      ".......owwwwwwwwwwwwwwwo........",
      "......owwweeowwwwoeewwwwo.......",
      "......owwweeowwwwoeewwwwo.......",
      "......owwwwwwwwnwwwwwwwwo.......",
      "......okkwwwwwoooowwwwkkwo......",
      ".......owwwwwwwwwwwwwwwwo.......",
      "........oowwwwrrrwwwwwoo........",
      "..........oorrrrrrrooo.......oo.",
      "..........owrrwwwwwwwo......owpo",
      ".........owwwwwwwwwppwo.....owpo",
      ".........owwwwwwwwwpppwo...owppo",
      "........owwwwwwwwwwpppwwo.owppo.",
      "........owwwwwwwwwwwppwwoowppo..",
      "........owwwwwwwwwwwwwwwwwppo...",
      "........owwwwwwwwwwwwwwwwppo....",
      "........owwsswwwwwwsswwwwoo.....",
      "........owwoowwwwwwoowwwo.......",
      ".........ooo.oooooo.ooo.........",
      "................................",
      "................................",
  };
  if (blink) {
    rows[13] = "......owwwwwwwwwwwwwwwwwo.......";
    rows[14] = "......owwooowwwwoooowwwwo.......";
  }
  return sprite_from_text(rows, kWalkPalette);
}

Canvas olvanto() {
  Canvas c(224, 32);
  Canvas left0 = walk_frame(0), left1 = walk_frame(1);
  c.paste(left0, 0, 0);
  c.paste(left1, 32, 0);
  c.paste(mirror(left0), 64, 0);
  c.paste(mirror(left1), 96, 0);
  c.paste(sit_frame(false), 128, 0);
  c.paste(sit_frame(true), 160, 0);
  // The trail mark: a small paw print.
  Canvas print(32, 32);
  paw(print, 16, 20, 4, Rgb{250, 200, 160});
  c.paste(print, 192, 0);
  return c;
}

Canvas n_title2(const std::vector<Rgb>& pal) {
  return seamless(120, 64, pal[0], [&](Canvas& c, int ox, int oy) {
    // Diagonal stripes whose period divides the tile both ways, then paw prints and fish.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 120; ++x)
        if ((8 * x + 15 * y) % 240 < 100) c.set(ox + x, oy + y, pal[1]);
    paw(c, ox + 30, oy + 20, 5, pal[2]);
    paw(c, ox + 90, oy + 52, 5, pal[2]);
    fish(c, ox + 86, oy + 16, 8, pal[3]);
    fish(c, ox + 26, oy + 50, 8, pal[4]);
  });
}

}  // namespace

std::vector<Bitmap> title_bitmaps() {
  std::vector<Bitmap> out;
  std::vector<Rgb> banner_pal = {Rgb{},          kLine,          Rgb{212, 52, 70}, Rgb{156, 30, 52},
                                 Rgb{240, 110, 120}, Rgb{252, 240, 214}, Rgb{236, 196, 150}, Rgb{250, 210, 70},
                                 Rgb{255, 252, 240}, Rgb{206, 150, 112}, Rgb{112, 18, 40}};
  out.push_back({PICTURE_VELUMAR.name, velumar(banner_pal), banner_pal});
  std::vector<Rgb> walk_pal = {Rgb{}};
  for (auto& [k, col] : kWalkPalette) walk_pal.push_back(col);
  walk_pal.push_back(Rgb{250, 200, 160});
  out.push_back({PICTURE_OLVANTO.name, olvanto(), walk_pal});
  // The title tile is the lowest layer: every entry is opaque, none below 8 in all channels.
  // The fish and paws a shade paler than full colour: the menus' translucent windows lie over
  // this tile, and the letters typed in them must stay the loudest thing there.
  std::vector<Rgb> tile_pal = {Rgb{252, 230, 220}, Rgb{250, 216, 210}, Rgb{244, 196, 186}, Rgb{184, 224, 248},
                               Rgb{255, 222, 146}, Rgb{250, 250, 250}};
  out.push_back({PICTURE_N_TITLE2.name, n_title2(tile_pal), tile_pal});
  return out;
}

}  // namespace pack::scene
