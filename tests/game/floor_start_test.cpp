/*
 * Checks what starting an adventure, going down a floor and resuming a saved one load into the
 * surfaces and reset in the shared game state. Each picture the floor start opens is replaced by a
 * solid block of its own colour, so reading one pixel tells which file was drawn there last. Tests
 * that ask what a single step loads clear the surfaces just before it; whatever is still empty
 * afterwards was not loaded. The last two tests plant leftover values first and then check which
 * are reset and which are kept.
 */
#include "dungeon/floor_start.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/random.h"
#include "gfx/effects.h"
#include "fresh_records.h"
#include "gfx/surface.h"
#include "item_tables_fixture.h"
#include "platform/files.h"
#include "play/play_task.h"
#include "play_turn_printers.h"
#include "state/adventure.h"
#include "state/adventure_outcome.h"
#include "state/creature.h"
#include "state/floor_change.h"
#include "state/floor_map.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

struct Picture {
  const char* file;
  int width, height;
};

// Every picture the floor start opens. The four parts of the tile sheet have their real sizes so
// that the order they are drawn in shows where they overlap.
const Picture PICTURES[] = {
    {"ptns03.opx", 544, 144}, {"ptns04.opx", 96, 144},  {"ptns05.opx", 256, 320},
    {"ptns01.opx", 384, 320}, {"floor001.opx", 240, 36}, {"floor002.opx", 240, 36},
    {"floor003.opx", 240, 36}, {"floor004.opx", 240, 36}, {"floor005.opx", 240, 36},
    {"floor006.opx", 240, 36}, {"floor007.opx", 240, 36}, {"fish_001.opx", 120, 64},
    {"fish_002.opx", 120, 64}, {"fish_003.opx", 120, 64}, {"fish_004.opx", 120, 64},
    {"fish_005.opx", 120, 64}, {"fish_006.opx", 120, 64}, {"fish_007.opx", 120, 64},
    {"ptns02.opx", 4, 4},     {"ptns06.opx", 4, 4},     {"ptns07.opx", 4, 4},
    {"ptns08.opx", 4, 4},     {"ptns09.opx", 4, 4},     {"ptns10.opx", 4, 4},
    {"ptns11.opx", 4, 4},     {"ptns12.opx", 4, 4},     {"ptns14.opx", 4, 4},
    {"ptns15.opx", 4, 4},     {"ptns17.opx", 4, 4},     {"ptns18.opx", 4, 4},
    {"ptns19.opx", 4, 4},     {"ptns13.opx", 4, 4},     {"ptns20.opx", 4, 4},
    {"ptns16.opx", 4, 4},
};

// A data directory of solid pictures, one colour per file, and the item tables of the fixture.
class FloorStart : public testing::Test {
 protected:
  void SetUp() override {
    // The data directory is shared by the whole process, so it is remembered here and put back in
    // TearDown for the tests that follow.
    previous_dir_ = platform::data_dir();
    dir_ = std::filesystem::temp_directory_path() /
           ("porutika_floor_start_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    // Colours count up from 0x0101 to 0x0122 for the 34 pictures. None is 0, which is kept for an
    // empty pixel.
    uint16_t colour = 0x0100;
    for (const Picture& p : PICTURES) {
      colour_[p.file] = ++colour;
      // The file is a four-byte header, width then height with the low byte first, followed by one
      // 16-bit pixel after another in the same byte order. A width of 544 is written as 0x20 0x02.
      std::vector<uint8_t> bytes{static_cast<uint8_t>(p.width), static_cast<uint8_t>(p.width >> 8),
                                 static_cast<uint8_t>(p.height), static_cast<uint8_t>(p.height >> 8)};
      for (int i = 0; i < p.width * p.height; ++i) {
        bytes.push_back(static_cast<uint8_t>(colour));
        bytes.push_back(static_cast<uint8_t>(colour >> 8));
      }
      std::ofstream(dir_ / p.file, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    fixture::reset_records();
    platform::set_data_dir(dir_.string());
    ASSERT_EQ(fixture::install(), "");
    // Leaves every pixel 0, so that a test can tell a place never drawn from one drawn by an
    // earlier test.
    reset_surfaces();
  }
  void TearDown() override {
    platform::set_data_dir(previous_dir_);
    std::filesystem::remove_all(dir_);
  }

  // The file whose colour lies at (x, y) of surface k, "" for an empty pixel.
  std::string file_at(int k, int x, int y) const {
    // Pixels are stored row by row, so y counts whole surface widths.
    const uint16_t c = surface_pixels(k)[y * SURFACE_WIDTH + x];
    for (const auto& [file, colour] : colour_)
      if (colour == c) return file;
    // A colour that is neither 0 nor in the map gives \"?\", so wrongly decoded pixels can't pass
    // for an empty place.
    return c == 0 ? "" : "?";
  }

  // The monster sheets in the six surface halves, in the order (2, 0), (2, 192), (3, 0), ...
  std::vector<std::string> monster_halves() const {
    // Surfaces 2 to 4 hold two sheets each, one from the top and one from row 192; one pixel in
    // each half is enough because the pictures are solid.
    std::vector<std::string> files;
    for (int k = 2; k <= 4; ++k)
      for (int y : {0, 192}) files.push_back(file_at(k, 0, y));
    return files;
  }
  // The three special sheets share surface 5: top left, right from column 384, and below from row
  // 192.
  std::vector<std::string> special_sheets() const {
    return {file_at(5, 0, 0), file_at(5, 384, 0), file_at(5, 0, 192)};
  }

  // The seed and the dungeon must be set before the call, since the floor is generated inside it
  // from both. The floor number needs no setting; a new adventure begins on floor 1.
  void start_adventure(int dungeon, uint32_t seed = 7) {
    seed_random(seed);
    player.dungeon = dungeon;
    begin_adventure_floor();
  }

  std::filesystem::path dir_;
  std::string previous_dir_;
  // Filled in SetUp while the pictures are written; file_at searches it by colour to get back from
  // a pixel to a name.
  std::map<std::string, uint16_t> colour_;
};

// The probes sit on the corners of the parts: ptns01.opx, 384 by 320 at (0, 160), ends at (383,
// 479). The theme pictures lie over ptns03.opx, which covers rows 0 to 143, so they show only if
// they are drawn after it.
TEST_F(FloorStart, TheTileSheetIsFilledInOrderWithTheFirstTheme) {
  start_adventure(0);
  struct Case {
    int x, y;
    const char* file;
  } cases[] = {
      {0, 0, "ptns03.opx"},     {543, 143, "ptns03.opx"},   {544, 0, "ptns04.opx"},
      {384, 160, "ptns05.opx"}, {0, 160, "ptns01.opx"},     {383, 479, "ptns01.opx"},
      {0, 96, "floor001.opx"},  {239, 131, "floor001.opx"}, {240, 80, "fish_001.opx"},
      {359, 143, "fish_001.opx"},
  };
  for (const Case& c : cases) EXPECT_EQ(file_at(1, c.x, c.y), c.file) << c.x << "," << c.y;
}

// Four monster sheets are loaded at a time, each in a fixed half, and the window moves with depth:
// by floor 4 ptns02.opx is out and ptns10.opx is in. Past the last window it stays put, so floor
// 99 gives the same as floor 29. The special sheets are loaded in dungeons 1 and 2 but not in
// dungeon 0.
TEST_F(FloorStart, SheetWindowAndSpecialSheetsPerDungeonAndFloor) {
  struct Case {
    int dungeon, floor;
    std::vector<std::string> halves;
    bool specials;
  } cases[] = {
      {0, 1, {"ptns02.opx", "ptns07.opx", "ptns06.opx", "ptns08.opx", "", ""}, false},
      {1, 4, {"", "ptns07.opx", "ptns06.opx", "ptns08.opx", "ptns10.opx", ""}, true},
      {2, 29, {"", "ptns19.opx", "", "ptns15.opx", "ptns17.opx", "ptns18.opx"}, true},
      {2, 99, {"", "ptns19.opx", "", "ptns15.opx", "ptns17.opx", "ptns18.opx"}, true},
      // A floor number no adventure reaches (a damaged save) still loads the first window.
      {0, -4, {"ptns02.opx", "ptns07.opx", "ptns06.opx", "ptns08.opx", "", ""}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dungeon << ":" << c.floor);
    // Sheets of the previous case would otherwise still fill the halves that this case expects to
    // be empty.
    reset_surfaces();
    player.dungeon = c.dungeon;
    player.floor = c.floor;
    load_floor_sheets();
    EXPECT_EQ(monster_halves(), c.halves);
    std::vector<std::string> none{"", "", ""};
    std::vector<std::string> specials{"ptns13.opx", "ptns20.opx", "ptns16.opx"};
    EXPECT_EQ(special_sheets(), c.specials ? specials : none);
  }
}

// Most steps load nothing. Going from 3 to 4 brings in just ptns10.opx, the sheet the window gains
// there, and the theme pictures are read again only when the theme changes, as from 5 to 6 and
// from 30 to 31.
TEST_F(FloorStart, GoingDownLoadsOnlyTheSheetThatEntersTheWindowAndTheNewTheme) {
  struct Case {
    int from;
    std::vector<std::string> halves;
    const char* theme;
  } cases[] = {
      {1, {"", "", "", "", "", ""}, ""},
      {3, {"", "", "", "", "ptns10.opx", ""}, ""},
      {4, {"", "", "", "", "", ""}, ""},
      {5, {"", "", "", "", "", ""}, "2"},
      {6, {"", "", "", "", "", "ptns11.opx"}, ""},
      {9, {"ptns09.opx", "", "", "", "", ""}, ""},
      {27, {"", "ptns19.opx", "", "", "", ""}, ""},
      {28, {"", "", "", "", "", ""}, ""},
      {30, {"", "", "", "", "", ""}, "7"},
      {31, {"", "", "", "", "", ""}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "floor " << c.from << " to " << c.from + 1);
    start_adventure(0);
    // The floor number is set by hand, past the last floor of dungeon 0 in some cases, so that the
    // whole range of windows and themes can be tried from one adventure.
    player.floor = c.from;
    // Wipes what the start of the adventure drew, so that only what next_floor loads can be seen.
    reset_surfaces();
    next_floor();
    EXPECT_EQ(player.floor, c.from + 1);
    EXPECT_EQ(monster_halves(), c.halves);
    std::string theme = c.theme;
    EXPECT_EQ(file_at(1, 0, 96), theme.empty() ? "" : "floor00" + theme + ".opx");
    EXPECT_EQ(file_at(1, 240, 80), theme.empty() ? "" : "fish_00" + theme + ".opx");
    EXPECT_EQ(special_sheets(), (std::vector<std::string>{"", "", ""}));
  }
}

// Five floors share a theme and the result is held between 1 and 7: floor 8 gives 7 / 5 + 1 = 2 in
// whole numbers, floor 31 gives 7, and floors below 1 give 1.
TEST_F(FloorStart, ThemePerFloor) {
  struct Case {
    int floor, theme;
  } cases[] = {{1, 1}, {5, 1}, {6, 2}, {8, 2}, {25, 5}, {26, 6}, {30, 6}, {31, 7}, {99, 7}, {0, 1}, {-9, 1}};
  for (const Case& c : cases) EXPECT_EQ(floor_theme(c.floor), c.theme) << c.floor;
  player.floor = 8;  // a game saved on floor 8 and resumed
  load_floor_theme();
  EXPECT_EQ(file_at(1, 0, 96), "floor002.opx");
  EXPECT_EQ(file_at(1, 240, 80), "fish_002.opx");
}

TEST_F(FloorStart, ANewAdventureStartsOnTheEntranceWithFreshState) {
  // Leftovers of an earlier adventure.
  message_pager.message_frames = 12;
  play_turn.level_up_show = 1;
  adventure_outcome.won = 1;
  adventure.floor_lit = 1;
  adventure.shop_intro_pending = 0;
  floor_change.last_arrival_x = floor_change.last_arrival_y = 5;
  floor_change.last_region = 3;
  player.money = 900;
  player.hp = 3;
  // A page is made by filling the line buffer and then adding it, which leaves one page in use for
  // the new adventure to drop.
  std::snprintf(message_pager.page_line, sizeof message_pager.page_line, "x");
  add_page();
  message_pager.pages_pending = 1;

  start_adventure(0);
  EXPECT_EQ(player.floor, 1);
  EXPECT_EQ(player.hp, 50);
  EXPECT_EQ(player.money, 0);
  EXPECT_EQ(player.bag[0].kind, 21);
  // Stops the test here if the cat is off the map, because her position is used as a grid index
  // next.
  ASSERT_TRUE(in_map(player.x, player.y));
  const uint16_t start = terrain_grid[cell_index(player.x, player.y)];
  EXPECT_EQ(occupant_of(start), OCCUPANT_PLAYER);
  EXPECT_TRUE(start & TERRAIN_EXPLORED);
  EXPECT_EQ(word_kind(object_grid[cell_index(player.x, player.y)]), OBJ_ENTRANCE);
  // The camera counts in thirds of a cell, so it starts exactly on the cat at three times her
  // cell.
  EXPECT_EQ(adventure.camera_x, 3 * player.x);
  EXPECT_EQ(adventure.camera_y, 3 * player.y);
  EXPECT_EQ(message_pager.message_frames, 0);
  EXPECT_EQ(play_turn.level_up_show, 0);
  EXPECT_EQ(adventure_outcome.won, 0);
  EXPECT_EQ(adventure.floor_lit, 0);
  EXPECT_EQ(adventure.shop_intro_pending, 1);
  // Minus one is no cell of the map, so the last arrival matches nothing on the new floor.
  EXPECT_EQ(floor_change.last_arrival_x, -1);
  EXPECT_EQ(floor_change.last_arrival_y, -1);
  EXPECT_EQ(floor_change.last_region, 0);
  EXPECT_EQ(message_pager.pages_pending, 0);
  EXPECT_EQ(message_pager.pages_used, 0);
  EXPECT_EQ(effects.spark_timer, -1);
}

// Money, health and the partner belong to the adventure and survive the stairs; pose, walk
// counters, floor light, message time and last arrival belong to the floor and start again.
TEST_F(FloorStart, GoingDownKeepsTheCatAndPartnerAndStartsTheIntro) {
  start_adventure(1, 11);
  // Dungeon 1 gives the cat a partner in slot 0; without one the checks at the end would mean
  // nothing.
  ASSERT_EQ(creature_table[0].kind, MONSTER_PARTNER);
  player.money = 321;
  player.hp = 17;
  player.facing = 96;
  player.pose = POSE_STRIKING;
  play_turn.walk_counter = 40;
  play_turn.step_frame = 2;
  adventure.floor_lit = 1;
  message_pager.message_frames = 9;
  floor_change.last_arrival_x = 4;
  play_turn.play_state = PLAY_WALK;
  // A value left from an earlier wipe; the intro has to begin its count at 0.
  floor_change.wipe_counter = 30;

  next_floor();
  EXPECT_EQ(player.floor, 2);
  EXPECT_EQ(player.money, 321);
  EXPECT_EQ(player.hp, 17);
  EXPECT_EQ(player.facing, 0);
  EXPECT_EQ(player.pose, POSE_STANDING);
  EXPECT_EQ(play_turn.walk_counter, 0);
  EXPECT_EQ(play_turn.step_frame, 0);
  EXPECT_EQ(adventure.floor_lit, 0);
  EXPECT_EQ(message_pager.message_frames, 0);
  EXPECT_EQ(floor_change.last_arrival_x, -1);
  EXPECT_EQ(play_turn.play_state, PLAY_FLOOR_INTRO);
  EXPECT_EQ(floor_change.wipe_counter, 0);
  EXPECT_EQ(occupant_of(terrain_grid[cell_index(player.x, player.y)]), OCCUPANT_PLAYER);
  EXPECT_EQ(word_kind(object_grid[cell_index(player.x, player.y)]), OBJ_ENTRANCE);
  EXPECT_EQ(adventure.camera_x, 3 * player.x);
  EXPECT_EQ(adventure.camera_y, 3 * player.y);
  const Creature& partner = creature_table[0];
  EXPECT_EQ(partner.kind, MONSTER_PARTNER);
  EXPECT_GT(partner.hp, 0);
  // The partner is placed anew beside the cat on the next floor, at most one cell away along each
  // axis, so a diagonal neighbour counts too.
  EXPECT_LE(std::abs(partner.x - player.x), 1);
  EXPECT_LE(std::abs(partner.y - player.y), 1);
}

}  // namespace
