// Reduced screens of the game itself for the staff roll: a dungeon room drawn at full size in
// the map's cell grid, with the status bar, then shrunk.
#include <algorithm>

#include "pack/scene_kit.h"
#include "pack/scene_pictures.h"

namespace pack::scene {
namespace {

constexpr int kCellW = 48, kCellH = 36;

void slime(Canvas& c, int cx, int base, Rgb col) {
  blob(c, cx, base - 14, 20, 14, col, 2);
  fill_circle(c, cx - 7, base - 16, 3, kInk);
  fill_circle(c, cx + 7, base - 16, 3, kInk);
}

// A room of floor cells inside walls; `map` rows use '#' wall, '.' floor, '>' stairs,
// 'c' the cat, 'm' a monster, 't' とろろ, 'k' からあげ, 'i' an item, 'x' a chest.
Canvas screen(const std::vector<const char*>& map, Rgb floor, Rgb wall, Rgb monster, uint32_t seed) {
  Canvas c(640, 480, Rgb{20, 18, 30});
  for (size_t r = 0; r < map.size(); ++r)
    for (int k = 0; map[r][k]; ++k) {
      const int x = k * kCellW - 8, y = static_cast<int>(r) * kCellH + 16;
      const char ch = map[r][k];
      if (ch == ' ') continue;
      if (ch == '#') {
        stone_wall(c, x, y, kCellW, kCellH, wall, seed + r);
        c.fill_rect(x, y, kCellW, 6, lighten(wall, 20));
        continue;
      }
      stone_floor(c, x, y, kCellW, kCellH, floor, seed);
      draw_rect(c, x, y, kCellW, kCellH, darken(floor, 12));
    }
  for (size_t r = 0; r < map.size(); ++r)
    for (int k = 0; map[r][k]; ++k) {
      const int cx = k * kCellW - 8 + kCellW / 2, base = static_cast<int>(r) * kCellH + 16 + kCellH - 2;
      switch (map[r][k]) {
        case '>':
          for (int s = 0; s < 4; ++s)
            c.fill_rect(cx - 18 + s * 3, base - 30 + s * 7, 36 - s * 6, 6, mix(Rgb{210, 200, 190}, Rgb{60, 50, 70}, s * 64));
          break;
        case 'c': draw_cat(c, cx, base, 46, CatPose::Sit, Face::Open); break;
        case 'm': slime(c, cx, base, monster); break;
        case 't': draw_tororo(c, cx, base, 40, Face::Open); break;
        case 'k': draw_karaage(c, cx, base, 44, Face::Happy); break;
        case 'i': rice_ball(c, cx, base - 10, 18); break;
        case 'x':
          poly(c, {{cx - 16, base - 22}, {cx + 16, base - 22}, {cx + 16, base}, {cx - 16, base}}, Rgb{200, 130, 60}, 2);
          c.fill_rect(cx - 16, base - 14, 32, 3, Rgb{250, 210, 70});
          break;
        default: break;
      }
    }
  // Status bar: hit points across the top, the face, the mini-map and the fullness fish.
  c.fill_rect(27, 4, 602, 10, Rgb{90, 30, 40});
  c.fill_rect(27, 4, 420, 10, Rgb{90, 220, 110});
  draw_rect(c, 26, 3, 604, 12, kWhite);
  c.fill_rect(16, 346, 124, 120, Rgb{60, 70, 150});
  draw_rect(c, 16, 346, 124, 120, kWhite);
  Canvas face(124, 120);
  draw_cat(face, 62, 200, 170, CatPose::Sit, Face::Happy);
  c.paste(face, 16, 346);
  // The mini-map: a few explored rooms joined by corridors, the cat as a yellow dot.
  const Rgb map_col{90, 140, 230};
  for (int k = 0; k < 4; ++k) {
    const int rx = 490 + (k % 2) * 80 + static_cast<int>(noise(k, 0, seed) % 12);
    const int ry = 252 + (k / 2) * 76 + static_cast<int>(noise(k, 1, seed) % 10);
    draw_rect(c, rx, ry, 44, 36, map_col);
    draw_rect(c, rx + 1, ry + 1, 42, 34, map_col);
  }
  c.fill_rect(534, 270, 40, 2, map_col);
  c.fill_rect(512, 288, 2, 44, map_col);
  c.fill_rect(598, 288, 2, 44, map_col);
  c.fill_rect(510, 268, 6, 6, Rgb{250, 220, 90});
  Canvas gauge(160, 42);
  fill_ellipse(gauge, 70, 20, 66, 18, Rgb{120, 200, 250});
  fill_polygon(gauge, {{130, 20}, {158, 4}, {158, 36}}, Rgb{120, 200, 250});
  outline(gauge, kWhite);
  c.paste(gauge, 460, 420);
  return c;
}

// Area-averaged reduction to w x h.
Canvas shrink(const Canvas& src, int w, int h) {
  Canvas out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int r = 0, g = 0, b = 0, n = 0;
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

Canvas framed(const Canvas& full, int w, int h) {
  Canvas c = shrink(full, w, h);
  frame_panel(c, 2, 8);
  return c;
}

}  // namespace

std::vector<Picture> game_screens() {
  const Rgb stone{150, 140, 130}, moss{120, 150, 110}, dusk{130, 110, 150};
  std::vector<Picture> out;
  out.push_back({"gamesc01.opx", framed(screen({"##############",
                                                "#............#",
                                                "#..i.....m...#",
                                                "#............#",
                                                "#.....c......#",
                                                "#..........>.#",
                                                "#...m........#",
                                                "#............#",
                                                "##############"},
                                               Rgb{200, 180, 150}, stone, Rgb{110, 200, 100}, 1),
                                        400, 300)});
  out.push_back({"gamesc02.opx", framed(screen({"##############",
                                                "#....####....#",
                                                "#.x..####..m.#",
                                                "#............#",
                                                "#....tc......#",
                                                "#....####..i.#",
                                                "#....####....#",
                                                "#....####..m.#",
                                                "##############"},
                                               Rgb{170, 190, 150}, moss, Rgb{230, 120, 200}, 2),
                                        400, 300)});
  out.push_back({"gamesc03.opx", framed(screen({"##############",
                                                "#............#",
                                                "#..i.i.i.i...#",
                                                "#............#",
                                                "#.....k..c...#",
                                                "#............#",
                                                "#..i.i.i.i...#",
                                                "#............#",
                                                "##############"},
                                               Rgb{210, 190, 160}, stone, Rgb{110, 200, 100}, 3),
                                        400, 300)});
  out.push_back({"gamesc04.opx", framed(screen({"##############",
                                                "#.....#......#",
                                                "#.m...#...m..#",
                                                "#.....#......#",
                                                "#..........c.#",
                                                "#.m.....t....#",
                                                "#.....#....>.#",
                                                "#..m..#......#",
                                                "##############"},
                                               Rgb{180, 170, 200}, dusk, Rgb{250, 150, 80}, 4),
                                        320, 240)});
  return out;
}

}  // namespace pack::scene
