// Reduced screens of the game itself for the staff roll: a dungeon room drawn at full size in
// the map's cell grid, with the status bar, then shrunk.
#include <algorithm>

#include <string>

#include "ids/pictures.h"
#include "pack/scene_kit.h"
#include "pack/tile_art.h"
#include "pack/scene_pictures.h"

namespace pack::scene {
namespace {

// Both the cell pitch and the size of each floor and wall piece cropped in screen(). Objects are
// 48 px high and the cat 64, so they stick out of a 36 px row, which is why screen() depends on
// its drawing order.
constexpr int kCellW = 48, kCellH = 36;

// `base` is the ground line: the body's centre sits 14 px above it. The eyes go 7 px to either
// side of cx, a little above that centre, and come after the body so that it doesn't cover them.
void slime(Canvas& c, int cx, int base, Rgb col) {
  blob(c, cx, base - 14, 20, 14, col, 2);
  fill_circle(c, cx - 7, base - 16, 3, kInk);
  fill_circle(c, cx + 7, base - 16, 3, kInk);
}

// A room as the map view draws it, from the pack's own tiles: the theme's background pattern,
// floor cells, wall tops 36 px above their cell and wall faces where a floor lies south, then the
// objects and figures row by row, and the status bar. `map` rows use '#' wall, '.' floor,
// '>' stairs, 'c' the cat, 'm' a monster, 't' とろろ, 'k' からあげ, 'i' an item, 'x' a chest.
Canvas screen(const std::vector<const char*>& map, int theme, Rgb monster) {
  Canvas c(640, 480);
  const Canvas floor = tiles::make_floor_tiles(theme), back = tiles::make_background_pattern(theme);
  const Canvas objects = tiles::make_ptns03(), player = tiles::make_ptns01();
  // Steps by the pattern's own size, so neither dimension may be zero or the loop never ends.
  for (int y = 0; y < 480; y += back.height())
    for (int x = 0; x < 640; x += back.width()) c.paste(back, x, y, false);
  // Anything outside the map, including past the end of a shorter row, reads as ' ', which is
  // neither rock nor open. Neighbour tests such as r + 1 on the last row therefore need no bounds
  // check of their own.
  auto at = [&](int k, int r) {
    if (r < 0 || r >= static_cast<int>(map.size())) return ' ';
    const char* row = map[static_cast<size_t>(r)];
    return k >= 0 && k < static_cast<int>(std::char_traits<char>::length(row)) ? row[k] : ' ';
  };
  auto rock = [&](int k, int r) { return at(k, r) == '#'; };
  auto open = [&](int k, int r) { return at(k, r) != ' ' && !rock(k, r); };
  // Unlike at(), this indexes the map unchecked, so r must be a valid row.
  auto width = [&](int r) { return static_cast<int>(std::char_traits<char>::length(map[static_cast<size_t>(r)])); };
  // Column 0 starts at x = -8 and column 13 ends at 664, so a 14-column map overhangs the canvas
  // on both sides and only outer wall is cut.
  auto cell_x = [](int k) { return k * kCellW - 8; };
  // Row 0 starts at y = 40, below the hit point bar; nine rows end at 364, above the gauge at 420.
  auto cell_y = [](int r) { return r * kCellH + 40; };
  // All floor goes down before any object. A chest spans y - 7 to y + 41, 5 px into the next row,
  // and floor laid row by row would cut off its foot. A cell with rock to its south gets no floor,
  // since that rock's top lands exactly there.
  for (int r = 0; r < static_cast<int>(map.size()); ++r)
    for (int k = 0; k < width(r); ++k)
      if (open(k, r) && !rock(k, r + 1)) c.paste(crop(floor, 144, 0, kCellW, kCellH), cell_x(k), cell_y(r), false);
  for (int r = 0; r < static_cast<int>(map.size()); ++r)
    for (int k = 0; k < width(r); ++k) {
      const int x = cell_x(k), y = cell_y(r), cx = x + kCellW / 2, base = y + kCellH - 4;
      if (rock(k, r)) {
        // Picks the other wall top by position alone, so a map gives the same picture on every
        // run. `*` binds before `&`: column 7, row 3 gives 21 & 15 = 5 and takes the piece at 192.
        const int variant = (k * r & 15) == 5 ? 192 : 96;
        // Row 0 has no top, as it would start at y = 4, level with the hit point bar.
        if (r > 0) c.paste(crop(floor, variant, 0, kCellW, kCellH), x, y - kCellH, false);
        // Rock with rock to its south needs no face: the southern cell's top covers this spot. In
        // the last row at() gives ' ' below, so the background stays visible.
        if (open(k, r + 1)) c.paste(crop(floor, 48, 0, kCellW, kCellH), x, y, false);
        continue;
      }
      switch (at(k, r)) {
        case '>': c.paste(crop(objects, 144, 48, 48, 48), x, base - 39); break;
        case 'x': c.paste(crop(objects, 0, 0, 48, 48), x, base - 39); break;
        case 'i': c.paste(crop(objects, 144, 0, 48, 48), x, base - 39); break;
        case 'c': c.paste(crop(player, 0, 0, 48, 64), x, base - 58); break;
        case 'm':
          tiles::floor_shadow(c, cx, base - 2, 16, 4);
          slime(c, cx, base - 2, monster);
          break;
        case 't':
          tiles::floor_shadow(c, cx, base - 2, 14, 4);
          draw_tororo(c, cx, base - 2, 40, Face::Open);
          break;
        case 'k':
          tiles::floor_shadow(c, cx, base - 2, 16, 4);
          draw_karaage(c, cx, base - 2, 44, Face::Happy);
          break;
        default: break;
      }
    }
  // The status bar: hit points across the top, the face, the fullness gauge two thirds full.
  c.fill_rect(27, 4, 602, 10, Rgb{90, 30, 40});
  // 420 of 602 px, about 70 percent, painted over the dark full-length bar.
  c.fill_rect(27, 4, 420, 10, Rgb{90, 220, 110});
  draw_rect(c, 26, 3, 604, 12, kWhite);
  c.paste(crop(objects, 240, 64, 16, 16), 6, 1);
  c.paste(tiles::make_face(1), 16, 346);
  // The gauge is joined from two versions 42 px apart in the sheet: 110 px of the upper one and
  // the remaining 50 px of the lower. The same 110 offsets source and target, so the halves meet
  // at x = 570; change all of them together.
  c.paste(crop(objects, 384 + 110, 42, 50, 42), 460 + 110, 420);
  c.paste(crop(objects, 384, 0, 110, 42), 460, 420);
  return c;
}

// Area-averaged reduction to w x h.
Canvas shrink(const Canvas& src, int w, int h) {
  Canvas out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int r = 0, g = 0, b = 0, n = 0;
      // Integer bounds make each block end where the next begins, so a reduction skips or repeats
      // no pixel. From 640 to 400, x = 0 takes column 0, x = 1 takes 1 and 2, x = 2 takes 3. The
      // max keeps at least one column, so n is never zero even when enlarging.
      const int sx0 = x * src.width() / w, sx1 = std::max(sx0 + 1, (x + 1) * src.width() / w);
      const int sy0 = y * src.height() / h, sy1 = std::max(sy0 + 1, (y + 1) * src.height() / h);
      for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx) {
          Rgb p = src.get(sx, sy);
          r += p.r;
          g += p.g;
          b += p.b;
          ++n;
        }
      out.set(x, y, Rgb{static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n)});
    }
  return out;
}

// The frame is drawn after the reduction, so its measures stay the same at either output size.
Canvas framed(const Canvas& full, int w, int h) {
  Canvas c = shrink(full, w, h);
  frame_panel(c, 2, 8);
  return c;
}

}  // namespace

// Each map is 14 by 9 cells, the size screen()'s offsets fit. Both output sizes keep the 4:3 shape
// of 640 x 480; shrink() would distort any other.
std::vector<Picture> game_screens() {
  std::vector<Picture> out;
  out.push_back({PICTURE_GAMESC01.name, framed(screen({"##############",
                                                "#....#########",
                                                "#..i.....m...#",
                                                "#............#",
                                                "##....c......#",
                                                "##.........>.#",
                                                "#...m.....####",
                                                "#.........####",
                                                "##############"},
                                               3, Rgb{110, 200, 100}),
                                        400, 300)});
  out.push_back({PICTURE_GAMESC02.name, framed(screen({"##############",
                                                "#....####....#",
                                                "#.x..####..m.#",
                                                "#.....tc.....#",
                                                "#............#",
                                                "#....####..i.#",
                                                "#....####....#",
                                                "#....####..m.#",
                                                "##############"},
                                               2, Rgb{230, 120, 200}),
                                        400, 300)});
  out.push_back({PICTURE_GAMESC03.name, framed(screen({"##############",
                                                "#######......#",
                                                "###..i.i...###",
                                                "#....i...i...#",
                                                "#.....k..c...#",
                                                "#..i.........#",
                                                "#.....i.i....#",
                                                "####.........#",
                                                "##############"},
                                               1, Rgb{110, 200, 100}),
                                        400, 300)});
  // At 320 x 240 every output pixel averages an exact 2 x 2 block.
  out.push_back({PICTURE_GAMESC04.name, framed(screen({"##############",
                                                "#.....#......#",
                                                "#.m...#...m..#",
                                                "#.....#......#",
                                                "#..........c.#",
                                                "#.m.....t....#",
                                                "#.....#....>.#",
                                                "#..m..#......#",
                                                "##############"},
                                               7, Rgb{250, 150, 80}),
                                        320, 240)});
  return out;
}

}  // namespace pack::scene
