// The first frame of a seeded new adventure drawn with the default pack, checked against the
// shapes the map view must draw; the frame is also written as a PNG beside the pack to look at.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/screenshot.h"
#include "base/random.h"
#include "dungeon/floor_start.h"
#include "dungeon/map_view.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/files.h"
#include "state/adventure.h"
#include "state/creature.h"
#include "state/dungeon_view.h"
#include "state/floor_map.h"
#include "state/item_data.h"
#include "state/player_record.h"

namespace {

struct Rect {
  int x0, y0, x1, y1;
  bool holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// What the status bar draws over the map.
const Rect STATUS_BAR[] = {
    {27, 4, 629, 14},     {6, 1, 22, 57},      {38, 21, 166, 37},  {16, 346, 140, 466},
    {460, 420, 620, 462}, {487, 247, 637, 397}, {420, 456, 612, 472},
};

bool under_status_bar(int x, int y) {
  for (const Rect& r : STATUS_BAR)
    if (r.holds(x, y)) return true;
  return false;
}

class FirstFrame : public testing::Test {
 protected:
  void SetUp() override {
    previous_dir_ = platform::data_dir();
    platform::set_data_dir(PK_PACK_DIR);
    if (!platform::read_file("ptns01.opx")) GTEST_SKIP() << "the asset pack has not been built";
    ASSERT_EQ(load_item_tables(), "");
    ASSERT_TRUE(load_font_sheet());
  }
  void TearDown() override { platform::set_data_dir(previous_dir_); }

  uint16_t screen(int x, int y) const { return screen_[y * SURFACE_WIDTH + x]; }
  static uint16_t sheet(int k, int x, int y) { return surface_pixels(k)[y * SURFACE_WIDTH + x]; }

  static int cell_x(int cx) { return 16 * (3 * cx - adventure.camera_x + 18); }
  static int cell_y(int cy) { return 12 * (3 * cy - adventure.camera_y + 19); }
  static bool on_screen(int cx, int cy) {
    return cell_x(cx) >= 0 && cell_x(cx) + 48 <= SURFACE_WIDTH && cell_y(cy) >= 0 &&
           cell_y(cy) + 36 <= SURFACE_HEIGHT;
  }
  static uint16_t terrain(int x, int y) { return in_map(x, y) ? terrain_grid[cell_index(x, y)] : 0; }
  static bool shown(int x, int y) { return terrain(x, y) & TERRAIN_EXPLORED; }
  // Nothing stands or lies here that could be drawn up into the cell above.
  static bool empty(int x, int y) {
    return !in_map(x, y) || (terrain(x, y) < 256 && object_grid[cell_index(x, y)] == 0);
  }

  // Draws the first frame of the first seed whose start cell has an empty floor cell south of it,
  // so that nothing of the next row covers the cat.
  void draw_first_frame() {
    for (uint32_t seed = 1; seed < 200; ++seed) {
      seed_random(seed);
      reset_surfaces();
      player.dungeon = 0;
      player.book_index = 0;
      begin_adventure_floor();
      const int x = player.x, y = player.y;
      if (region_at(x, y + 1) != REGION_ROCK && empty(x - 1, y + 1) && empty(x, y + 1) &&
          empty(x + 1, y + 1))
        break;
    }
    lock_surface(2);
    draw_image16_file(384, 0, "nface1.opx");
    unlock_surface(2);
    dungeon_view.map_anim_counter = 0;
    dungeon_view.minimap_blink = 0;
    dungeon_view.shown_fullness = 160;
    dungeon_view.shown_damage = 100;
    scroll_x0_ = dungeon_view.scroll_x;
    scroll_y0_ = dungeon_view.scroll_y;
    draw_play_screen();
    unlock_surface(SURFACE_BACK);
    const uint16_t* back = surface_pixels(SURFACE_BACK);
    screen_.assign(back, back + SURFACE_WIDTH * SURFACE_HEIGHT);
    std::string error;
    const std::string png = std::string(PK_PACK_DIR) + "/../screenshot_first_frame.png";
    EXPECT_TRUE(write_screenshot(png, screen_.data(), SURFACE_WIDTH, ::screen.is565, error)) << error;
  }

  std::vector<uint16_t> screen_;
  int scroll_x0_ = 0, scroll_y0_ = 0;
  std::string previous_dir_;
};

TEST_F(FirstFrame, MapShapesAndStatusBarPieces) {
  draw_first_frame();
  ASSERT_EQ(adventure.camera_x, 3 * player.x);
  ASSERT_EQ(adventure.camera_y, 3 * player.y);

  // The cat's standing frame, facing down, on her cell at the camera.
  int cat_pixels = 0, cat_wrong = 0;
  for (int j = 0; j < 64; ++j)
    for (int i = 0; i < 48; ++i) {
      const uint16_t c = sheet(1, player.facing + i, player.pose + j);
      if (c == 0) continue;
      ++cat_pixels;
      cat_wrong += screen(288 + i, 228 + 24 - 64 + 9 + j) != c;
    }
  EXPECT_GT(cat_pixels, 500);
  EXPECT_EQ(cat_wrong, 0);

  int floors = 0, faces = 0, tops = 0, backgrounds = 0, wrong = 0;
  auto expect_at = [&](int x, int y, uint16_t expected, int& counter) {
    if (under_status_bar(x, y) || expected == 0) return;
    ++counter;
    if (screen(x, y) != expected) {
      ++wrong;
      ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
    }
  };
  for (int cy = player.y - 7; cy <= player.y + 7; ++cy) {
    for (int cx = player.x - 7; cx <= player.x + 7; ++cx) {
      if (!on_screen(cx, cy)) continue;
      SCOPED_TRACE(testing::Message() << "cell " << cx << ", " << cy);
      const int X = cell_x(cx), Y = cell_y(cy);
      const int region = region_of(terrain(cx, cy));
      const bool rock_below = shown(cx, cy + 1) && region_of(terrain(cx, cy + 1)) == REGION_ROCK;
      if (!shown(cx, cy)) {
        if (!shown(cx, cy + 1)) {
          const int px = X + 8, py = Y + 6;
          expect_at(px, py,
                    sheet(1, 240 + (px + scroll_x0_) % 120, 80 + (py - scroll_y0_ + 63) % 64),
                    backgrounds);
        }
        continue;
      }
      if (region != REGION_ROCK) {
        if (!rock_below && empty(cx, cy) && empty(cx, cy + 1))
          expect_at(X + 8, Y + 6, sheet(1, (region == REGION_CORRIDOR ? 0 : 144) + 8, 96 + 6), floors);
        continue;
      }
      // A rock cell: its top over the cell north of it, its face in its own cell when floor the
      // cat has seen lies south of it.
      const int variant = ((cx * cy) & 15) == 5 ? 96 : 0;
      if (cy - 1 >= 0 && on_screen(cx, cy - 1))
        expect_at(X + 8, Y - 36 + 6, sheet(1, 96 + variant + 8, 96 + 6), tops);
      if (shown(cx, cy + 1) && !rock_below && empty(cx, cy + 1))
        expect_at(X + 8, Y + 18, sheet(1, 48 + 8, 96 + 18), faces);
    }
  }
  EXPECT_GT(floors, 5);
  EXPECT_GT(faces, 2);
  EXPECT_GT(tops, 5);
  EXPECT_GT(backgrounds, 10);
  EXPECT_EQ(wrong, 0);

  // The status bar: icons, face, full gauge, the bar's frame, the cat on the mini-map.
  struct Piece {
    int k, sx, sy, w, h, x, y;
    const char* what;
  } pieces[] = {
      {1, 240, 64, 16, 16, 6, 1, "hit-point icon"},
      {1, 256, 64, 16, 16, 6, 21, "money icon"},
      {2, 384, 0, 124, 120, 16, 346, "face"},
      {1, 384, 0, 160, 36, 460, 420, "full gauge above the text row"},
  };
  for (const Piece& p : pieces) {
    int drawn = 0, off = 0;
    for (int j = 0; j < p.h; ++j)
      for (int i = 0; i < p.w; ++i) {
        const uint16_t c = sheet(p.k, p.sx + i, p.sy + j);
        if (c == 0) continue;
        ++drawn;
        off += screen(p.x + i, p.y + j) != c;
      }
    EXPECT_GT(drawn, 0) << p.what;
    EXPECT_EQ(off, 0) << p.what;
  }
  lock_surface(SURFACE_BACK);
  fill_rect(0, 0, 1, 1, 0x7FFF);
  const uint16_t white = sheet(SURFACE_BACK, 0, 0);
  EXPECT_EQ(screen(27, 4), white);
  EXPECT_EQ(screen(628, 13), white);
  EXPECT_EQ(screen(487 + 3 * player.x + 1, 247 + 3 * player.y + 1), white);

  // The texts, drawn alone on a cleared surface, must show on the frame pixel for pixel.
  lock_surface(5);
  clear_locked_surface();
  draw_text(420, 456, dungeon_name(0));
  draw_number(548, 456, 1, 2);
  draw_text(580, 456, sj("かい"));
  draw_number(38, 21, 0, 8);
  int text_pixels = 0, text_off = 0;
  for (int y = 0; y < SURFACE_HEIGHT; ++y)
    for (int x = 0; x < SURFACE_WIDTH; ++x)
      if (const uint16_t c = sheet(5, x, y)) {
        ++text_pixels;
        text_off += screen(x, y) != c;
      }
  EXPECT_GT(text_pixels, 100);
  EXPECT_EQ(text_off, 0);
}

}  // namespace
