// preview_pack --data DIR --out DIR: PNG contact sheets of the off-screen surfaces as the game fills
// them from a pack (the dungeon tile sheet with each theme, the monster sheets of every monster
// window, the special sheets, the title sheets). Each sheet is written twice: as the game sees it,
// and with every rectangle the game reads outlined and numbered; "legend.txt" names the numbers.
// With --story, it also plays the shop keeper's introduction, the three endings and the staff roll
// headless and writes the screen each time a page stands still ("story/NAME_NN.png"), so the typed
// texts can be judged on their pictures.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "app/input_sampling.h"
#include "app/screenshot.h"
#include "app/tasks.h"
#include "base/random.h"
#include "dungeon/floor_start.h"
#include "gfx/image.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "pack/tile_layout.h"
#include "platform/files.h"
#include "platform/headless_backend.h"
#include "play/play_task.h"
#include "scenes/adventure_end.h"
#include "scenes/end_screens.h"
#include "scenes/scene_machine.h"
#include "scenes/scene_state.h"
#include "state/adventure_outcome.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

struct Rect {
  int x, y, w, h;
  std::string what;
};

// A picture of one or more surfaces side by side, in 16-bit display pixels.
struct Sheet {
  int w, h;
  std::vector<uint16_t> px;
  Sheet(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height) {}
  void put(int x, int y, uint16_t v) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y) * w + x] = v;
  }
  void copy_surface(int k, int ox) {
    const uint16_t* s = surface_pixels(k);
    for (int y = 0; y < SURFACE_HEIGHT; ++y)
      for (int x = 0; x < SURFACE_WIDTH; ++x) put(ox + x, y, s[y * SURFACE_WIDTH + x]);
  }
};

bool write_png(const std::string& path, const Sheet& s) {
  std::string error;
  return ::write_png(
      path, s.w, s.h, 3,
      [&](int y, uint8_t* row) {
        for (int x = 0; x < s.w; ++x) {
          const auto c = rgb888(s.px[static_cast<size_t>(y) * s.w + x], true);
          std::memcpy(&row[static_cast<size_t>(x) * 3], c.data(), 3);
        }
      },
      error);
}

// 3 x 5 digits for the rectangle numbers.
const char* const DIGITS[10] = {"111101101101111", "010110010010111", "111001111100111",
                                "111001111001111", "101101111001001", "111100111001111",
                                "111100111101111", "111001001001001", "111101111101111",
                                "111101111001111"};

void draw_number(Sheet& s, int x, int y, int n) {
  std::string t = std::to_string(n);
  int w = 4 * static_cast<int>(t.size()) + 1;
  for (int j = 0; j < 7; ++j)
    for (int i = 0; i < w; ++i) s.put(x + i, y + j, 0x0000);
  for (size_t d = 0; d < t.size(); ++d)
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < 3; ++i)
        if (DIGITS[t[d] - '0'][j * 3 + i] == '1') s.put(x + 1 + 4 * static_cast<int>(d) + i, y + 1 + j, 0xFFE0);
}

// Outlines alternate magenta and green so they show on every colour.
void outline_rects(Sheet& s, const std::vector<Rect>& rects, int ox) {
  for (const Rect& r : rects) {
    for (int i = 0; i < r.w; ++i) {
      uint16_t c = (i / 2) % 2 ? 0xF81F : 0x07E0;
      s.put(ox + r.x + i, r.y, c);
      s.put(ox + r.x + i, r.y + r.h - 1, c);
    }
    for (int j = 0; j < r.h; ++j) {
      uint16_t c = (j / 2) % 2 ? 0xF81F : 0x07E0;
      s.put(ox + r.x, r.y + j, c);
      s.put(ox + r.x + r.w - 1, r.y + j, c);
    }
  }
  for (size_t n = 0; n < rects.size(); ++n) draw_number(s, ox + rects[n].x + 1, rects[n].y + 1, static_cast<int>(n));
}

std::string out_dir;
FILE* legend = nullptr;
int missing = 0;

void load(int k, int x, int y, const std::string& name) {
  lock_surface(k);
  if (!draw_image16_file(x, y, name.c_str())) {
    std::fprintf(stderr, "preview_pack: %s is missing or does not fit\n", name.c_str());
    ++missing;
  }
  unlock_surface(k);
}

void clear_surface(int k) { std::memset(surface_pixels(k), 0, 2u * SURFACE_WIDTH * SURFACE_HEIGHT); }

// Writes NAME.png and NAME_rects.png from the surfaces given (side by side) and their rectangles.
void emit(const std::string& name, const std::vector<int>& surfaces,
          const std::vector<std::vector<Rect>>& rects) {
  Sheet s(SURFACE_WIDTH * static_cast<int>(surfaces.size()), SURFACE_HEIGHT);
  for (size_t i = 0; i < surfaces.size(); ++i) s.copy_surface(surfaces[i], SURFACE_WIDTH * static_cast<int>(i));
  write_png(out_dir + "/" + name + ".png", s);
  std::fprintf(legend, "%s_rects.png\n", name.c_str());
  for (size_t i = 0; i < surfaces.size(); ++i) {
    outline_rects(s, rects[i], SURFACE_WIDTH * static_cast<int>(i));
    for (size_t n = 0; n < rects[i].size(); ++n) {
      const Rect& r = rects[i][n];
      std::fprintf(legend, "  surface %d #%zu (%d, %d, %d, %d) %s\n", surfaces[i], n, r.x, r.y, r.w,
                   r.h, r.what.c_str());
    }
  }
  write_png(out_dir + "/" + name + "_rects.png", s);
}

struct SheetPlace {
  const char* file;
  int surface, y;
  std::vector<int> rows;  // surface rows of the frames the kind uses
};

// The thirteen monster positions: their file, surface and half, and the rows the game reads.
const SheetPlace MONSTERS[13] = {
    {"ptns02.opx", 2, 0, {0, 48, 96}},        {"ptns07.opx", 2, 192, {192, 256, 320, 384}},
    {"ptns06.opx", 3, 0, {0, 48, 96}},        {"ptns08.opx", 3, 192, {192, 256, 320, 384}},
    {"ptns10.opx", 4, 0, {0, 48, 96, 144}},   {"ptns11.opx", 4, 192, {192, 256, 320, 384}},
    {"ptns09.opx", 2, 0, {0, 48, 96, 144}},   {"ptns12.opx", 2, 192, {192, 256, 320, 384}},
    {"ptns14.opx", 3, 0, {0, 48, 96}},        {"ptns15.opx", 3, 192, {192, 256, 320, 384}},
    {"ptns17.opx", 4, 0, {0, 48}},            {"ptns18.opx", 4, 192, {192, 256, 320, 384}},
    {"ptns19.opx", 2, 192, {192, 256, 320, 384}}};

void frame_rects(std::vector<Rect>& out, const std::vector<int>& rows, int x0, int columns,
                 const std::string& what) {
  for (int y : rows)
    for (int c = 0; c < columns; ++c)
      out.push_back({x0 + 48 * c, y, 48, y >= 192 ? 64 : 48, what + " row " + std::to_string(y)});
}

void tile_sheets() {
  for (int theme = 1; theme <= 7; ++theme) {
    clear_surface(1);
    load(1, 0, 0, "ptns03.opx");
    load(1, 544, 0, "ptns04.opx");
    load(1, 384, 160, "ptns05.opx");
    load(1, 0, 160, "ptns01.opx");
    load(1, 0, 96, "floor00" + std::to_string(theme) + ".opx");
    load(1, 240, 80, "fish_00" + std::to_string(theme) + ".opx");
    std::vector<Rect> reads;
    for (const auto& r : pack::tiles::surface1_reads()) reads.push_back({r.x, r.y, r.w, r.h, r.what});
    emit("surface1_theme" + std::to_string(theme), {1}, {reads});
  }
}

void monster_windows() {
  for (int w = 0; w <= 9; ++w) {
    for (int k : {2, 3, 4}) clear_surface(k);
    std::vector<std::vector<Rect>> rects(3);
    for (int p = w; p < w + 4; ++p) {
      const SheetPlace& m = MONSTERS[p];
      load(m.surface, 0, m.y, m.file);
      frame_rects(rects[m.surface - 2], m.rows, 0, 8, m.file);
    }
    // the status face shares surface 2
    load(2, 384, 0, "nface1.opx");
    rects[0].push_back({384, 0, 124, 120, "face"});
    emit("monster_window" + std::to_string(w), {2, 3, 4}, rects);
  }
}

void special_sheets() {
  const char* partners[] = {"ptns13.opx", "ptns13_2.opx", "ptns13_3.opx"};
  for (int g = 0; g < 3; ++g) {
    clear_surface(5);
    load(5, 0, 0, partners[g]);
    load(5, 384, 0, "ptns20.opx");
    load(5, 0, 192, "ptns16.opx");
    std::vector<Rect> r;
    frame_rects(r, {0, 48, 96}, 0, 8, partners[g]);
    r.push_back({384, 0, 48, 64, "shop keeper A"});
    r.push_back({384, 64, 48, 64, "shop keeper B"});
    frame_rects(r, {192, 256, 320, 384}, 0, 8, "ptns16.opx");
    emit(std::string("surface5_partner") + std::to_string(2 - g), {5}, {r});
  }
  for (int f = 1; f <= 5; ++f) {
    clear_surface(2);
    load(2, 384, 0, "nface" + std::to_string(f) + ".opx");
    emit("face" + std::to_string(f), {2}, {{{384, 0, 124, 120, "face"}}});
  }
}

void title_sheets() {
  clear_surface(1);
  clear_surface(2);
  load(1, 0, 0, "tufiru01.opx");
  lock_surface(1);
  if (auto bmp = load_file_bytes("n_title2.bmp"))
    draw_bitmap4(360, 416, *bmp, 0, 0, 120, 64);
  else
    ++missing, std::fprintf(stderr, "preview_pack: n_title2.bmp is missing\n");
  unlock_surface(1);
  load(1, 480, 0, "n_title3.opx");
  load(2, 0, 0, "n_title1.opx");
  load(2, 384, 416, "n_title4.opx");
  emit("title_sheets", {1, 2},
       {{{0, 0, 360, 322, "title cat"}, {360, 0, 120, 64, "title tile"}, {480, 0, 120, 64, "ranking tile"}},
        {{0, 0, 600, 280, "title logo"}, {384, 416, 120, 64, "opening tile"}}});
}


// A small room drawn the way the map view layers its pictures (floor, then row by row objects,
// wall tops, wall fronts and the cat), to judge a theme as the player sees it.
void map_mocks() {
  const char* grid[] = {"             ", " ########### ", " #.........# ", " #..C...$..# ",
                        " #.........# ", " #...@..f..# ", " #..T......##", " #.....S....,",
                        " #.........##", " #.w...p...# ", " ########### ", "             "};
  const int rows = 12, cols = 13;
  auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= cols || y >= rows ? ' ' : grid[y][x]; };
  auto rock = [&](char ch) { return ch == '#'; };
  auto seen = [&](char ch) { return ch != ' '; };
  for (int theme = 1; theme <= 7; ++theme) {
    load(1, 0, 0, "ptns03.opx");
    load(1, 544, 0, "ptns04.opx");
    load(1, 384, 160, "ptns05.opx");
    load(1, 0, 160, "ptns01.opx");
    load(1, 0, 96, "floor00" + std::to_string(theme) + ".opx");
    load(1, 240, 80, "fish_00" + std::to_string(theme) + ".opx");
    lock_surface(SURFACE_BACK);
    for (int y = 0; y < 480; y += 64)
      for (int x = 0; x < 640; x += 120) blit_keyed_clipped(x, y, 1, 240, 80, 120, 64);
    for (int cy = 0; cy < rows; ++cy)
      for (int cx = 0; cx < cols; ++cx) {
        char ch = at(cx, cy), below = at(cx, cy + 1);
        if (seen(ch) && !rock(ch) && !rock(below))
          blit_keyed(48 * cx, 36 * cy + 12, 1, ch == ',' ? 0 : 144, 96, 48, 36);
      }
    for (int cy = 0; cy < rows; ++cy)
      for (int cx = 0; cx < cols; ++cx) {
        char ch = at(cx, cy);
        int X = 48 * cx, Y = 36 * cy + 12 + 24;
        const struct { char ch; int sx, sy; } objects[] = {
            {'C', 0, 0}, {'$', 48, 0}, {'f', 96, 0}, {'T', 544, 0}, {'S', 144, 48}, {'w', 0, 48}, {'p', 384, 96}};
        for (auto& o : objects)
          if (o.ch == ch) {
            blit_keyed(X, Y - 39, 1, o.sx, o.sy, 48, 48);
            if (ch != 'T') blit_keyed(X + 16, Y - 55, 1, 256, 48, 16, 16);
            else blit_keyed(X + 16, Y - 55, 1, 528, 112, 16, 16);
          }
        if (rock(ch)) {
          int v = (cx * cy & 15) == 5 ? 96 : 0;
          if (cy > 0) blit_keyed(X, Y - 24 - 36, 1, 96 + v, 96, 48, 36);
          char below = at(cx, cy + 1);
          if (seen(below) && !rock(below)) blit_keyed(X, Y - 24, 1, 48, 96, 48, 36);
        }
        if (ch == '@') blit_keyed(X, Y + 12 - 64 + 9 - 12, 1, 0, 160, 48, 64);
      }
    unlock_surface(SURFACE_BACK);
    emit("map_theme" + std::to_string(theme), {SURFACE_BACK}, {{}});
  }
}


// Runs `task` frame by frame; whenever its step has stood still for a while (a typed page waiting
// for its key, a held credit page) the screen is written once and the confirm key is pressed.
void shoot_story(const std::string& name, FrameTask task, const std::function<int()>& step,
                 const std::function<bool()>& done, int max_shots = 99, int still_frames = 55) {
  install_task(0, task);
  int still = 0, shots = 0, last = -1;
  bool press = false;
  for (int frame = 0; frame < 20000 && !done() && shots < max_shots; ++frame) {
    set_frame_input(0);
    read_input_edge();
    set_frame_input(press ? INPUT_A : 0);
    press = false;
    frame_tick();
    const int now = step();
    still = now == last ? still + 1 : 0;
    last = now;
    if (still == still_frames) {
      char file[64];
      std::snprintf(file, sizeof file, "/story/%s_%02d.png", name.c_str(), shots++);
      std::string error;
      if (!write_screenshot(out_dir + file, visible_pixels(), SURFACE_WIDTH, true, error))
        std::fprintf(stderr, "preview_pack: %s\n", error.c_str());
      press = true;
    }
  }
}

void story_shots() {
  std::filesystem::create_directories(out_dir + "/story");
  std::filesystem::path saves = std::filesystem::temp_directory_path() / "preview_pack_saves";
  std::filesystem::create_directories(saves);
  platform::set_save_dir(saves.string());
  platform::set_backend(std::make_unique<platform::HeadlessBackend>());
  load_font_sheet();
  reset_input();
  seed_random(3);
  program.current_book = -1;
  prepare_title_sheets();
  player.dungeon = 0;
  begin_adventure_floor();
  prepare_shop_intro();
  set_play_state(PLAY_SHOP_INTRO);
  shoot_story("shop", play_task, [] { return static_cast<int>(play_turn.play_state); },
              [] { return !in_shop_intro(play_turn.play_state); });
  // The game over and the ranking page that follows it.
  adventure_outcome.end_cause =
      "\x82\xA8\x82\xC8\x82\xA9\x82\xAA\x82\xB7\x82\xA2\x82\xBD";  // おなかがすいた
  player.money = 1234;
  set_play_state(PLAY_WALK);
  program.current_book = -1;
  end_adventure();
  shoot_story("game_over", game_over_task, [] { return 0; }, [] { return installed_task(0) != game_over_task; }, 1, 60);
  set_frame_input(INPUT_A);
  for (int i = 0; i < 100 && installed_task(0) == game_over_task; ++i) frame_tick();
  shoot_story("ranking", scene_task, [] { return 0; }, [] { return false; }, 1, 240);
  const struct { const char* name; int dungeon, step, last; } endings[] = {
      {"ending1", 0, 0, 23}, {"ending2", 1, 100, 116}, {"ending3", 2, 200, 267}};
  for (const auto& e : endings) {
    player.dungeon = e.dungeon;
    begin_adventure_floor();
    // The endings are laid over the dungeon view of the victory, kept in surface 3.
    install_task(0, play_task);
    set_play_state(PLAY_WALK);
    frame_tick();
    capture_screen(3);
    // As after the ranking page: the title sheets, with the won dungeon's theme over them.
    prepare_title_sheets();
    load_floor_theme();
    program.current_book = -1;
    scene_machine.practice_run = true;
    scene_machine.scene_state = SCENE_ENDING;
    scene_machine.scene_step = e.step;
    scene_machine.scene_counter = 47;
    const int last = e.last;
    shoot_story(e.name, scene_task, [] { return scene_machine.scene_step; }, [last] {
      return scene_machine.scene_step >= last || installed_task(0) != scene_task;
    });
  }
  std::filesystem::remove_all(saves);
}
}  // namespace

int main(int argc, char** argv) {
  std::string data;
  bool story = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--story"))
      story = true;
    else if (!std::strcmp(argv[i], "--data") && i + 1 < argc)
      data = argv[++i];
    else if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
      out_dir = argv[++i];
    else {
      std::fprintf(stderr, "usage: preview_pack --data DIR --out DIR [--story]\n");
      return 2;
    }
  }
  if (data.empty() || out_dir.empty()) {
    std::fprintf(stderr, "usage: preview_pack --data DIR --out DIR [--story]\n");
    return 2;
  }
  platform::set_data_dir(data);
  std::error_code made;
  std::filesystem::create_directories(out_dir, made);
  legend = std::fopen((out_dir + "/legend.txt").c_str(), "w");
  if (!legend) {
    std::fprintf(stderr, "preview_pack: cannot write into %s\n", out_dir.c_str());
    return 1;
  }
  reset_surfaces();
  tile_sheets();
  monster_windows();
  special_sheets();
  title_sheets();
  map_mocks();
  std::fclose(legend);
  if (story) story_shots();
  std::printf("preview_pack: sheets written to %s (%d pictures missing)\n", out_dir.c_str(), missing);
  return missing ? 1 : 0;
}
