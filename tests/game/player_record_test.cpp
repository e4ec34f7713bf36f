/*
 * Checks the byte layout of the encoded player record, the flat index over all carried items, and
 * the state in which an adventure begins. The layout test works on a local record that it encodes,
 * decodes and encodes again; the others use the global player. Before begin_adventure_player() is
 * called, fixture::install() must have filled the item tables, because the call shuffles names in
 * them with the random generator.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/random.h"
#include "item_tables_fixture.h"
#include "state/item_data.h"
#include "state/le_bytes.h"
#include "dungeon/floor_start.h"
#include "state/player_record.h"

namespace {

TEST(PlayerRecord, FieldsSitAtTheirSaveFileOffsets) {
  PlayerRecord p;
  p.hp = 1, p.bob = -3, p.strength = 12, p.dungeon = 2, p.book_index = 3;
  p.bag[0] = {21, 0, 1, 0};
  p.bag[15].equipped = 1;
  p.pot_contents[127].kind = 40;
  p.floor_item = {5, -1, 0, 1};
  PlayerBytes b = encode_player(p);
  // An item takes 16 bytes, four 32-bit fields with equipped at +12. The bag starts at 56, so the
  // pots follow at 56 + 16 * 16 = 312, the floor item at 312 + 128 * 16 = 2360 and strength at
  // 2376.
  struct Case {
    int offset, value;
  } cases[] = {{0, 1}, {52, -3}, {56, 21}, {56 + 8, 1}, {56 + 15 * 16 + 12, 1},
               {312 + 127 * 16, 40}, {2360, 5}, {2364, -1}, {2372, 1}, {2376, 12},
               {2416, 3}, {2420, 2}};
  for (auto [offset, value] : cases) EXPECT_EQ(get_i32(&b[offset]), value) << offset;
  PlayerRecord q = decode_player(b.data());
  EXPECT_EQ(encode_player(q), b);
  EXPECT_EQ(q.floor_item, p.floor_item);
}

// Indices 0 to 15 are the bag, 16 to 143 the 128 pot entries, and 144 the floor item.
TEST(PlayerRecord, ItemIndexCoversBagPotsAndFloorItem) {
  EXPECT_EQ(&item_at(0), &player.bag[0]);
  EXPECT_EQ(&item_at(15), &player.bag[15]);
  EXPECT_EQ(&item_at(16), &player.pot_contents[0]);
  EXPECT_EQ(&item_at(143), &player.pot_contents[127]);
  EXPECT_EQ(&item_at(144), &player.floor_item);
  item_at(145).kind = 9;  // a scratch item, reset on every bad index
  EXPECT_EQ(item_at(-1), EMPTY_ITEM);
}

TEST(BeginAdventurePlayer, StartValuesAndTheBagOfEachDungeon) {
  ASSERT_EQ(fixture::install(), "");
  for (int dungeon = 0; dungeon < 3; ++dungeon) {
    player = PlayerRecord{};
    player.dungeon = dungeon;
    player.book_index = 2;
    // Leftovers of an earlier adventure: the money and the item in slot 5 must be gone afterwards,
    // while book and dungeon stay.
    player.money = 99;
    player.bag[5] = {7, 1, 1, 1};
    begin_adventure_player(12, 34);
    EXPECT_EQ(player.hp, 50);
    EXPECT_EQ(player.max_fullness, 10000);
    EXPECT_EQ(player.x, 12);
    EXPECT_EQ(player.y, 34);
    EXPECT_EQ(player.pose, 160);
    EXPECT_EQ(player.frame_height, 64);
    EXPECT_EQ(player.strength, 12);
    EXPECT_EQ(player.level, 1);
    EXPECT_EQ(player.floor, 1);
    EXPECT_EQ(player.money, 0);
    EXPECT_EQ(player.book_index, 2);
    EXPECT_EQ(player.dungeon, dungeon);
    EXPECT_EQ(player.bag[0], (ItemInstance{21, 0, 1, 0}));
    EXPECT_EQ(player.bag[1], (dungeon == 0 ? EMPTY_ITEM : ItemInstance{49, 0, 1, 0}));
    for (int s = 2; s < BAG_SLOTS; ++s) EXPECT_EQ(player.bag[s], EMPTY_ITEM);
  }
}

TEST(BeginAdventurePlayer, ShufflesOnlyDrinkAndChantNames) {
  ASSERT_EQ(fixture::install(), "");
  std::set<std::string> drinks_before;
  for (int k = 0; k < ITEM_KIND_COUNT; ++k)
    if (item_category(k) == CATEGORY_DRINK) drinks_before.insert(unidentified_name(k));
  bool moved = false;
  // A shuffle can happen to leave names in place, so three seeds are tried and a single moved
  // chant name is enough. The names are not reinstalled in between, so each shuffle starts from
  // the result of the last.
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    seed_random(seed);
    begin_adventure_player(1, 1);
    std::set<std::string> drinks;
    for (int k = 0; k < ITEM_KIND_COUNT; ++k) {
      int cat = item_category(k);
      std::string name = unidentified_name(k);
      if (cat == CATEGORY_DRINK) drinks.insert(name);
      else if (cat != CATEGORY_CHANT) EXPECT_EQ(name, "U" + std::to_string(k));
      else moved |= name != "U" + std::to_string(k);
    }
    EXPECT_EQ(drinks, drinks_before);  // names move among drinks, none is lost
  }
  EXPECT_TRUE(moved);
}

}  // namespace
