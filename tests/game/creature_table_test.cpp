/*
 * Checks how creatures are chosen, placed, marked, cleared, saved and given their texts again.
 * Most tests fill the shared creature_table and terrain_grid by hand, call one function and read
 * the tables back, so each prepares the slots and cells it depends on. A slot is free when its x
 * is -1, and slot n appears on the map as occupant n + 2. The last test checks the monster
 * templates themselves.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "gfx/sjis.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/le_bytes.h"
#include "state/player_record.h"

namespace {

void empty_table() {
  for (Creature& c : creature_table) c = Creature{};
}

TEST(KindForFloor, WindowOfFourPositionsMovesEveryThreeFloors) {
  // The window starts at (floor - 1) / 3, so floor 27 gives 8 to 11 and floor 28 gives 9 to 12.
  // Deeper floors stay at 9, and floors of zero or below are treated like the first.
  struct Case {
    int floor, low, high;
  } cases[] = {{1, 0, 3}, {3, 0, 3}, {4, 1, 4}, {27, 8, 11}, {28, 9, 12}, {60, 9, 12}, {0, 0, 3}, {-9, 0, 3}};
  seed_random(1);
  for (const Case& c : cases) {
    int low = 99, high = -1;
    // With four equally likely positions, 200 draws practically always meet both ends of the
    // window.
    for (int n = 0; n < 200; ++n) {
      int p = kind_for_floor(c.floor);
      low = std::min(low, p), high = std::max(high, p);
    }
    EXPECT_EQ(low, c.low) << "floor " << c.floor;
    EXPECT_EQ(high, c.high) << "floor " << c.floor;
  }
}

TEST(SpawnCreature, FacingThenStatusAndTheAnsashiException) {
  terrain_grid.fill(2);
  int asleep = 0;
  for (int n = 0; n < 500; ++n) {
    empty_table();
    // Seeding also restarts the draw count, which is why the checks below can compare it with 1
    // and 2 outright.
    seed_random(1000 + n);
    spawn_creature(4, 5, 7, n % 2 ? 9 : 2);
    const Creature& c = creature_table[7];
    EXPECT_EQ(occupant_of(terrain_grid[cell_index(4, 5)]), 9);
    EXPECT_EQ(c.x, 4);
    EXPECT_EQ(c.y, 5);
    // The facing is stored as a sheet offset, a multiple of the 48 pixel frame width below eight
    // frames.
    EXPECT_EQ(c.sprite_x % 48, 0);
    EXPECT_LT(c.sprite_x, 8 * 48);
    if (n % 2) {  // position 9, "アンサシ": one draw only, always normal
      EXPECT_EQ(random_draw_count(), 1u);
      EXPECT_EQ(c.status, STATUS_NORMAL);
      EXPECT_EQ(c.status_counter, 0);
    } else {
      EXPECT_EQ(random_draw_count(), 2u);
      EXPECT_TRUE(c.status == 0 || c.status == 1 || c.status == 4 || c.status == 5 || c.status == 7);
      EXPECT_EQ(c.status_counter, c.status == STATUS_ASLEEP ? 100 : 0);
      asleep += c.status == STATUS_ASLEEP;
    }
    // Takes the occupant mark away again and leaves the bare region 2 for the next spawn.
    terrain_grid[cell_index(4, 5)] = 2;
  }
  EXPECT_GT(asleep, 25);  // about one in five of 250
  EXPECT_LT(asleep, 80);
}

TEST(CreatureTable, FreeSlotsAndClearing) {
  for (Creature& c : creature_table) c.x = 3;
  EXPECT_EQ(find_free_slot(), -1);
  creature_table[3].x = -1;
  creature_table[17].x = -1;
  // Slots 3 and 17 are both free; the higher one is returned.
  EXPECT_EQ(find_free_slot(), 17);

  empty_table();
  Creature partner = special_kind(MONSTER_PARTNER);
  partner.x = 2, partner.y = 2, partner.poisoned = 1;
  creature_table[6] = partner;
  creature_table[8] = monster_kinds[3];
  creature_table[8].x = 9;
  creature_table[8].poisoned = 1;
  // The living partner keeps its slot with position and poison, while the ordinary monster beside
  // it loses x, hp and poison.
  clear_creatures(true);
  EXPECT_EQ(creature_table[6].x, 2);
  EXPECT_EQ(creature_table[6].poisoned, 1);
  EXPECT_EQ(creature_table[8].x, -1);
  EXPECT_EQ(creature_table[8].hp, 0);
  EXPECT_EQ(creature_table[8].poisoned, 0);
  EXPECT_EQ(creature_table[8].kind, 3);  // other fields keep their old values
  creature_table[6].hp = 0;             // a dead partner is freed as well
  clear_creatures(true);
  EXPECT_EQ(creature_table[6].x, -1);
}

TEST(CreatureTable, MarksAndRegionsOfOccupants) {
  empty_table();
  terrain_grid.fill(0);
  terrain_grid[cell_index(5, 6)] = 7;
  terrain_grid[cell_index(1, 1)] = 1;
  creature_table[4].x = 5, creature_table[4].y = 6, creature_table[4].hp = 0;  // dead, still there
  set_creature_mark(4, 6);
  // A cell holds occupant * 256 + region, so occupant 6 in region 7 gives 1543. Clearing the mark
  // must bring back the plain 7.
  EXPECT_EQ(terrain_grid[cell_index(5, 6)], 6 * 256 + 7);
  EXPECT_EQ(occupant_region(6), 7);
  set_creature_mark(4, 0);
  EXPECT_EQ(terrain_grid[cell_index(5, 6)], 7);
  player.x = 1, player.y = 1;
  EXPECT_EQ(occupant_region(OCCUPANT_PLAYER), 1);
  // Occupants that stand for no creature, such as 0 and 200, have region 0, the value of a cell
  // outside rooms and corridors.
  EXPECT_EQ(occupant_region(0), 0);
  EXPECT_EQ(occupant_region(200), 0);
  creature_table[0].x = 77;  // a position no grid has, as a bad save could hold
  EXPECT_EQ(occupant_region(2), 0);
  set_creature_mark(0, 2);  // ignored, nothing written outside the grid
}

TEST(CreatureRecord, EncodesTwentyFiveLittleEndianFields) {
  Creature c = monster_kinds[2];
  // Negative and many-byte values are chosen to show sign and byte order. The last of the 25
  // fields starts at byte 96, where 0x01020304 must begin with 0x04.
  c.x = 3, c.y = -1, c.anim_frame = 0x01020304, c.status = 7;
  CreatureBytes b = encode_creature(c);
  // A pointer would mean nothing in another run, so only the kind is saved and decoding finds the
  // name from it.
  EXPECT_EQ(get_i32(&b[0]), 0);  // the texts are stored as 0
  EXPECT_EQ(get_i32(&b[4]), 0);
  EXPECT_EQ(get_i32(&b[8]), 15);   // hp
  EXPECT_EQ(get_i32(&b[16]), 3);   // x
  EXPECT_EQ(get_i32(&b[20]), -1);  // y
  EXPECT_EQ(get_i32(&b[56]), 3);   // surface
  EXPECT_EQ(get_i32(&b[80]), 7);   // status
  EXPECT_EQ(get_i32(&b[88]), 1);   // kind
  EXPECT_EQ(b[96], 0x04);
  EXPECT_EQ(b[99], 0x01);
  Creature d = decode_creature(b.data());
  EXPECT_EQ(encode_creature(d), b);
  EXPECT_STREQ(d.name, sj("クラゲン"));  // kind 1 sits at position 2
}

TEST(CreatureRecord, RelinkTakesTheTemplateOfTheStoredKind) {
  empty_table();
  // Kinds that match no template, such as 55 and -4, fall back to the first monster instead of
  // leaving the name null.
  struct Case {
    int kind;
    const char* name;
  } cases[] = {{1, "クラゲン"}, {2, "キノコン"}, {12, "ブレーカ"}, {96, "らすぼす"},
               {99, "とろろ"},  {55, "スライム"}, {-4, "スライム"}};
  for (int i = 0; i < 7; ++i) {
    creature_table[i].x = 1;
    creature_table[i].kind = cases[i].kind;
    creature_table[i].name = nullptr;
  }
  creature_table[7].name = nullptr;  // a free slot is left alone
  relink_creature_texts();
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(creature_table[i].name, sj(cases[i].name)) << cases[i].kind;
  EXPECT_EQ(creature_table[7].name, nullptr);
  EXPECT_STREQ(creature_table[4].sheet_file, "ptns13.opx");
}

TEST(MonsterKinds, FourConsecutivePositionsNeverShareASurfaceHalf) {
  // Four neighbouring positions are just what kind_for_floor() can return for one floor. Two kinds
  // sharing both surface and sprite row would overwrite or show each other's pictures there.
  for (int w = 0; w + 3 < MONSTER_KIND_COUNT; ++w)
    for (int a = w; a < w + 4; ++a)
      for (int b = a + 1; b < w + 4; ++b)
        EXPECT_FALSE(monster_kinds[a].surface == monster_kinds[b].surface &&
                     monster_kinds[a].sprite_y == monster_kinds[b].sprite_y)
            << a << " and " << b;
  for (const MonsterKind& k : monster_kinds) {
    EXPECT_EQ(k.hp, k.max_hp);
    // Templates carry the x of a free slot, so a copy counts as occupied only once it is given a
    // position.
    EXPECT_EQ(k.x, -1);
    EXPECT_EQ(k.frame_width, 48);
  }
}

}  // namespace
