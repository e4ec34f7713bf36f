/*
 * Checks how an adventure is written to a book's save file and read back, and how the eight-byte
 * book file tracks the books. make_game_state() fills the globals, encode_save() turns them into
 * bytes, and scramble_game_state() overwrites them so that a load has something to restore.
 * player.book_index picks the save file; both helpers replace the player record, so a test that
 * wants a certain book sets the index after calling them.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/tasks.h"
#include "play/play_task.h"
#include "save/book_file.h"
#include "save/save_file.h"
#include "save_fixture.h"
#include "state/adventure.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/item_data.h"
#include "state/le_bytes.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

using savetest::SaveDir;

// A game state with something distinct in every block.
void make_game_state() {
  adventure.camera_x = 123;
  adventure.camera_y = -7;
  player = PlayerRecord{};
  player.hp = 31;
  player.max_hp = 40;
  player.fullness = 5000;
  player.max_fullness = 10000;
  player.x = 12;
  player.y = 34;
  player.bag[3] = {21, 2, 0, 1};
  player.pot_contents[17] = {7, -1, 1, 0};
  player.money = 987654;
  player.floor = 17;
  player.book_index = 2;
  player.dungeon = 1;
  for (Creature& c : creature_table) c = Creature{};
  for (int s = 0; s < 5; ++s) {
    Creature& c = creature_table[s];
    c = kind_template(monster_kinds[s].kind);
    c.x = 10 + s;
    c.y = 20;
    c.hp = 3 + s;
  }
  for (int i = 0; i < MAP_CELLS; ++i) {
    // Seven bits leave the high byte clear for the occupants added below.
    terrain_grid[i] = static_cast<uint16_t>((i * 7) & 0x7F);
    // The cast wraps from cell 2115 on: 2115 * 31 = 65565 is stored as 29.
    object_grid[i] = static_cast<uint16_t>(i * 31);
  }
  // A cell's high byte names who stands there, so these two cells must match the positions given
  // to creature slot 0 and the cat above.
  terrain_grid[cell_index(10, 20)] |= (OCCUPANT_FIRST_CREATURE + 0) << 8;
  terrain_grid[cell_index(12, 34)] |= OCCUPANT_PLAYER << 8;
  unidentified_name_table()[0] = 'Q';
  adventure.floor_lit = 1;
  adventure.shop_intro_pending = 0;
}

// Gives every block other values than make_game_state() does, so that a block left out by a load
// would show up in the comparison.
void scramble_game_state() {
  adventure.camera_x = adventure.camera_y = 0;
  player = PlayerRecord{};
  for (Creature& c : creature_table) c = Creature{};
  terrain_grid.fill(0);
  object_grid.fill(0);
  unidentified_name_table()[0] = 'Z';
  adventure.floor_lit = 0;
  adventure.shop_intro_pending = 1;
}

// The offsets follow from the sizes: two camera ints end at 8, the 2424-byte player at 2432, 40
// creatures of 100 bytes at 6432, then 2500 two-byte cells each of terrain and objects at 11432
// and 16432. The name table ends at 17350, and two ints close the file.
TEST_F(SaveDir, TheSaveFileHoldsItsNineBlocksAtTheirOffsets) {
  make_game_state();
  const platform::Bytes b = encode_save();
  ASSERT_EQ(b.size(), 17358u);
  EXPECT_EQ(get_i32(&b[0]), 123);
  EXPECT_EQ(get_i32(&b[4]), -7);
  EXPECT_EQ(get_i32(&b[8]), 31);                      // player hp
  EXPECT_EQ(get_i32(&b[8 + 2420]), 1);                // player dungeon, the record's last field
  EXPECT_EQ(get_i32(&b[2432 + 8]), creature_table[0].hp);
  EXPECT_EQ(get_i32(&b[2432 + 4 * 100 + 16]), 14);    // slot 4's x
  EXPECT_EQ(get_u16(&b[6432 + 2 * 5]), terrain_grid[5]);
  EXPECT_EQ(get_u16(&b[11432 + 2 * 2499]), object_grid[2499]);
  EXPECT_EQ(b[16432], 'Q');
  EXPECT_EQ(get_i32(&b[17350]), 1);
  EXPECT_EQ(get_i32(&b[17354]), 0);
}

TEST_F(SaveDir, ASavedGameLoadsBackIdenticalWithItsCreatureNames) {
  make_game_state();
  save_adventure();
  ASSERT_TRUE(exists_in_save_dir("savedat3.dat"));  // book 2
  const platform::Bytes saved = encode_save();
  const std::string name0 = creature_table[0].name;
  scramble_game_state();
  player.book_index = 2;
  ASSERT_TRUE(load_adventure());
  EXPECT_EQ(encode_save(), saved);
  EXPECT_EQ(player.bag[3], (ItemInstance{21, 2, 0, 1}));
  EXPECT_EQ(std::string(creature_table[0].name), name0);
  EXPECT_EQ(adventure.camera_x, 123);
  EXPECT_EQ(adventure.shop_intro_pending, 0);
}

// Each case spoils a valid save in its own way. Offsets are block start plus field: 8 + 4 is the
// player's max_hp, and 6432 + 1 is the high byte of cell 0, its occupant.
TEST_F(SaveDir, AnUnplayableSaveFileIsRefusedAndChangesNothing) {
  struct Case {
    const char* what;
    void (*spoil)(platform::Bytes&);
  } cases[] = {
      {"the blank of zeros", [](platform::Bytes& b) { std::fill(b.begin(), b.end(), 0); }},
      {"one byte short", [](platform::Bytes& b) { b.pop_back(); }},
      {"empty", [](platform::Bytes& b) { b.clear(); }},
      {"one byte long", [](platform::Bytes& b) { b.push_back(0); }},
      {"max_hp 0", [](platform::Bytes& b) { put_i32(&b[8 + 4], 0); }},
      {"max_fullness 0", [](platform::Bytes& b) { put_i32(&b[8 + 12], 0); }},
      {"the cat off the floor", [](platform::Bytes& b) { put_i32(&b[8 + 16], 50); }},
      {"a dungeon beyond the last", [](platform::Bytes& b) { put_i32(&b[8 + 2420], 3); }},
      {"a creature off the floor", [](platform::Bytes& b) { put_i32(&b[2432 + 16 + 4], -2); }},
      {"an occupant past the table", [](platform::Bytes& b) { b[6432 + 1] = 42; }},
      {"more hit points than their most", [](platform::Bytes& b) { put_i32(&b[8], 41); }},
      {"hit points that overflow", [](platform::Bytes& b) {
         // Here hp does not exceed max_hp, so comparing the two is not enough to refuse the file.
         put_i32(&b[8], INT32_MAX);
         put_i32(&b[8 + 4], INT32_MAX);
       }},
      {"a camera far out", [](platform::Bytes& b) { put_i32(&b[0], -2000000000); }},
      {"a step offset far out", [](platform::Bytes& b) { put_i32(&b[8 + 40], 1 << 30); }},
      {"an item kind past the table", [](platform::Bytes& b) { put_i32(&b[8 + 56], 54); }},
      {"a floor of rock", [](platform::Bytes& b) {
         for (int i = 0; i < MAP_CELLS; ++i) put_u16(&b[6432 + 2 * i], 0);
       }},
      {"too few walkable cells for a warp to find one free", [](platform::Bytes& b) {
         // Leaves 31 walkable cells, 0 to 29 and the cat's own, so the refusal cannot come from
         // the cat standing in rock.
         for (int i = 0; i < MAP_CELLS; ++i)
           put_u16(&b[6432 + 2 * i], i < 30 || i == cell_index(12, 34) ? 1 : 0);
       }},
  };
  for (const Case& c : cases) {
    make_game_state();
    platform::Bytes b = encode_save();
    c.spoil(b);
    write("savedat3.dat", b);
    scramble_game_state();
    player.book_index = 2;
    // Taken after the scramble: a refused load must leave exactly this state, with no block half
    // read.
    const platform::Bytes before = encode_save();
    EXPECT_FALSE(load_adventure()) << c.what;
    EXPECT_EQ(encode_save(), before) << c.what;
  }
  player.book_index = 1;  // no file at all
  EXPECT_FALSE(load_adventure());
  player.book_index = 7;  // no such book
  EXPECT_FALSE(load_adventure());
}

TEST_F(SaveDir, TheBookFileIsRewrittenWholeWithOneByteChanged) {
  EXPECT_EQ(read_book_file(), BookBytes{});  // missing: eight zeros
  write("is_begun.dat", platform::Bytes(8, 0));
  set_book_byte(5, 2);
  EXPECT_EQ(read("is_begun.dat"), (platform::Bytes{0, 0, 0, 0, 0, 2, 0, 0}));
  write("is_begun.dat", {2, 1});  // short: the rest reads as 0 and is written back
  set_book_byte(7, 1);
  EXPECT_EQ(read("is_begun.dat"), (platform::Bytes{2, 1, 0, 0, 0, 0, 0, 1}));
  set_book_byte(8, 9);  // no such byte
  set_book_byte(-1, 9);
  EXPECT_EQ(read("is_begun.dat").size(), 8u);
  // Bytes 0 to 3 are the books' states, 4 to 7 their dungeons. Values out of range read as 0:
  // state 255 as empty, dungeon 9 as dungeon 0.
  write("is_begun.dat", {255, 2, 1, 0, 9, 2, 1, 0});
  EXPECT_EQ(book_state(0), BOOK_EMPTY);
  EXPECT_EQ(book_state(1), BOOK_IN_PROGRESS);
  EXPECT_EQ(book_dungeon(0), 0);
  EXPECT_EQ(book_dungeon(1), 2);
  // The file's number is one above the book's, as savedat0.dat is the blank; a book past 3 gets an
  // empty name.
  EXPECT_EQ(save_file_name(2), "savedat3.dat");
  EXPECT_EQ(save_file_name(4), "");
}

TEST_F(SaveDir, ErasingABookCopiesTheBlankAndEmptiesOnlyItsBytes) {
  write("is_begun.dat", {2, 1, 2, 1, 1, 2, 1, 2});
  make_game_state();
  save_adventure();  // book 2
  erase_book(2);
  EXPECT_EQ(read("is_begun.dat"), (platform::Bytes{2, 1, 0, 1, 1, 2, 0, 2}));
  const auto blank = platform::read_file("savedat0.dat");
  // If the blank cannot be read, the book's file must read as empty too, not as the old save.
  EXPECT_EQ(read("savedat3.dat"), blank.value_or(platform::Bytes{}));
}

// The exit saves the current book's adventure between turns. A book still marked ended or empty
// while its adventure runs (the adventure's first save failed at its start) is marked in progress
// together with that save.
TEST_F(SaveDir, TheExitSavesTheCurrentBookBetweenTurns) {
  struct Case {
    // Saving needs a current book, so not -1, and step_frame 0, which means no turn is under way.
    // The last three cases differ only in the book's state byte, which must not stop the save.
    int book, step, state;
    bool saves;
  } cases[] = {{-1, 0, 2, false}, {1, 1, 2, false}, {1, 0, 1, true}, {1, 0, 0, true}, {1, 0, 2, true}};
  for (const Case& c : cases) {
    // Remove the previous case's file, or a case that must not save would still find one.
    std::filesystem::remove(dir_ / "savedat2.dat");
    make_game_state();
    player.book_index = 1;
    write("is_begun.dat", {0, static_cast<uint8_t>(c.state), 0, 0, 0, 0, 0, 0});
    program.current_book = c.book;
    play_turn.step_frame = c.step;
    save_on_exit();
    EXPECT_EQ(exists_in_save_dir("savedat2.dat"), c.saves) << c.book << " " << c.step << " " << c.state;
    EXPECT_EQ(book_state(1), c.saves ? BOOK_IN_PROGRESS : c.state);
  }
  program.current_book = -1;
  play_turn.step_frame = 0;
}

}  // namespace
