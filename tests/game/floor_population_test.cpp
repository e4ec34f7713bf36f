/*
 * Checks what is placed on a floor once its terrain exists: entrance, stairs, story objects,
 * items, traps, the partner and the monsters. A helper seeds the generator, clears the creature
 * table, generates the terrain and populates it, then returns the entrance cell. The tests then
 * read three shared globals that must agree with each other: the terrain grid with its occupant
 * marks, the object grid and the creature table. Two last tests roll single items and check their
 * flags, magnitudes and number of random draws.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/random.h"
#include "dungeon/floor_generator.h"
#include "dungeon/floor_population.h"
#include "item_tables_fixture.h"
#include "state/creature.h"
#include "state/item_data.h"
#include "state/player_record.h"

namespace {

// The steps depend on each other. The tier is asked for without arguments, so dungeon and floor
// are set first; the table is cleared before new creatures go in; and population needs the
// finished terrain. The result is the entrance cell, where the player will stand.
StartCell build(int dungeon, int floor, uint32_t seed, bool keep_partner = false) {
  EXPECT_EQ(fixture::install(), "");
  seed_random(seed);
  player.dungeon = dungeon;
  player.floor = floor;
  int tier = item_tier();
  clear_creatures(keep_partner);
  terrain_grid = generate_terrain(tier);
  return populate_floor(tier);
}

int count_kind(int kind) {
  return static_cast<int>(std::count_if(object_grid.begin(), object_grid.end(),
                                        [&](uint16_t w) { return word_kind(w) == kind; }));
}

// A slot is free when x is -1. Its kind may be left over from an earlier creature, so kind alone
// does not show that a slot is in use.
int used_slots() {
  return static_cast<int>(std::count_if(creature_table.begin(), creature_table.end(),
                                        [](const Creature& c) { return c.x != -1; }));
}

TEST(FloorPopulation, StoryObjectsAndStairsOnTheSpecialFloors) {
  struct Case {
    // Stairs are missing from the last floor of each dungeon, 10, 21 and 31, and are present one
    // floor above it. The handkerchief belongs to the first dungeon from floor 10 on; floor 12
    // lies past its end but follows the same rule.
    int dungeon, floor, stairs, handkerchief;
  } cases[] = {{0, 9, 1, 0}, {0, 10, 0, 1}, {0, 12, 0, 1}, {1, 20, 1, 0},
               {1, 21, 0, 0}, {2, 30, 1, 0}, {2, 31, 0, 0}};
  for (const Case& c : cases) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(testing::Message() << c.dungeon << ":" << c.floor << " seed " << seed);
      build(c.dungeon, c.floor, seed);
      EXPECT_EQ(count_kind(OBJ_STAIRS), c.stairs);
      EXPECT_EQ(count_kind(OBJ_HANDKERCHIEF), c.handkerchief);
      EXPECT_EQ(count_kind(OBJ_ENTRANCE), 1);
    }
  }
}

TEST(FloorPopulation, SlotOrderPartnerSpecialsMonstersThenHouseFromTheTop) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    StartCell s = build(2, 30, seed);
    const Creature& partner = creature_table[0];
    EXPECT_EQ(partner.kind, MONSTER_PARTNER);
    EXPECT_LE(std::abs(partner.x - s.x), 1);
    EXPECT_LE(std::abs(partner.y - s.y), 1);
    // The two checks above also accept the entrance cell itself, so it is excluded here.
    EXPECT_FALSE(partner.x == s.x && partner.y == s.y);
    EXPECT_EQ(creature_table[1].kind, MONSTER_SHOPKEEPER);
    // Ordinary monsters fill upward from slot 2 without gaps; the house fills down from 39.
    int s_up = 2;
    while (s_up < CREATURE_SLOTS && creature_table[s_up].x != -1) {
      EXPECT_LT(creature_table[s_up].kind, 13);
      ++s_up;
    }
    // The upward run ended at the first free slot, so a creature found beyond it must come from
    // the downward fill and has to stand inside the house.
    for (int i = s_up; i < CREATURE_SLOTS; ++i) {
      const Creature& c = creature_table[i];
      if (c.x == -1) continue;
      EXPECT_EQ(region_at(c.x, c.y), REGION_MONSTER_HOUSE) << "slot " << i;
    }
    // Every creature is marked on its own cell.
    for (int i = 0; i < CREATURE_SLOTS; ++i) {
      const Creature& c = creature_table[i];
      if (c.x != -1) {
        // The mark is the slot number plus 2, since 0 means nobody and 1 is the player. Slot 0 is
        // marked 2 and slot 39 is marked 41.
        EXPECT_EQ(occupant_of(terrain_grid[cell_index(c.x, c.y)]), i + 2);
      }
    }
  }
}

TEST(FloorPopulation, ArenaHasTheBossPairAndAFullTable) {
  for (uint32_t seed = 1; seed <= 5; ++seed) {
    build(2, 31, seed);
    EXPECT_EQ(creature_table[0].kind, MONSTER_PARTNER);
    EXPECT_EQ(creature_table[1].kind, MONSTER_LAST_BOSS);
    EXPECT_EQ(creature_table[2].kind, MONSTER_HINA);
    EXPECT_EQ(creature_table[2].x, creature_table[1].x);
    EXPECT_EQ(creature_table[2].y, creature_table[1].y + 1);
    // The arena leaves no free slot: the partner, the boss pair and ordinary placement together
    // use the whole table.
    EXPECT_EQ(used_slots(), CREATURE_SLOTS);
    EXPECT_EQ(count_kind(OBJ_STAIRS), 0);
  }
  // The door monster guards the second dungeon from floor 21.
  build(1, 21, 4);
  EXPECT_EQ(creature_table[1].kind, MONSTER_DOOR);
}

TEST(FloorPopulation, NothingStandsOnTheEntranceAndItemsLieInRooms) {
  for (int dungeon = 0; dungeon < 3; ++dungeon) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      // The floor runs through 1 to 25: seed 1 gives floor 2, seed 24 gives floor 25 and seed 25
      // gives floor 1.
      StartCell s = build(dungeon, 1 + seed % 25, seed);
      EXPECT_EQ(object_grid[cell_index(s.x, s.y)], OBJ_ENTRANCE);
      // Occupant marks start at 256, so a smaller value means no creature stands here. The player
      // is not marked yet either; population leaves that to its caller.
      EXPECT_LT(terrain_grid[cell_index(s.x, s.y)], 256);
      for (int i = 0; i < MAP_CELLS; ++i) {
        uint16_t w = object_grid[i];
        if (w == 0) continue;
        int kind = word_kind(w);
        bool trap = kind >= TRAP_MINE && kind <= TRAP_MULTIPLY;
        // Traps may lie in corridors, region 1, but everything else must be in a room, region 2 or
        // higher.
        EXPECT_GE(region_of(terrain_grid[i]), trap ? 1 : 2) << "kind " << kind;
        if (trap) {
          EXPECT_TRUE(w & ITEM_HIDDEN);
        }
        // The flags open up by dungeon: none of these in the first, unidentified items in the
        // second, and both allowed in the third.
        if (dungeon == 0) {
          EXPECT_FALSE(w & (ITEM_UNIDENTIFIED | ITEM_NEGATIVE));
        }
        if (dungeon == 1) {
          EXPECT_FALSE(w & ITEM_NEGATIVE);
        }
      }
    }
  }
}

TEST(FloorPopulation, LivingPartnerMovesToSlotZero) {
  build(1, 3, 11);
  creature_table[0].x = -1;  // pretend the partner sat in slot 6 on the last floor
  Creature partner = special_kind(MONSTER_PARTNER);
  // Level 7 is how the test later recognises this partner rather than a newly made one.
  partner.x = 5, partner.y = 5, partner.level = 7, partner.hp = 12;
  creature_table[6] = partner;
  clear_creatures(true);
  // Dungeon 1 and floor 3 are still set from the build above, so seeding is enough here.
  seed_random(12);
  terrain_grid = generate_terrain(1);
  StartCell s = populate_floor(1);
  EXPECT_EQ(creature_table[0].kind, MONSTER_PARTNER);
  EXPECT_EQ(creature_table[0].level, 7);
  EXPECT_LE(std::abs(creature_table[0].x - s.x), 1);
  // Slot 6 may be free or reused by another monster. What must not happen is a second living
  // partner there, so kind and x are tested together.
  EXPECT_EQ(creature_table[6].kind == MONSTER_PARTNER && creature_table[6].x != -1, false);
}

TEST(FloorPopulation, BoxedInEntranceStillGetsThePartnerNearby) {
  // Three room cells: a pair and one apart. Whenever the entrance has no free neighbour the
  // partner goes to the nearest free room cell instead of drawing forever.
  EXPECT_EQ(fixture::install(), "");
  player.dungeon = 1;
  player.floor = 2;
  int apart = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    clear_creatures(false);
    terrain_grid.fill(0);
    // Cells 10 and 11 form the pair and 14 stands alone, all in row 10. With the entrance on 14
    // the nearest other cell is 11, three away, which is the case the test wants to reach.
    terrain_grid[cell_index(10, 10)] = terrain_grid[cell_index(11, 10)] = 2;
    terrain_grid[cell_index(14, 10)] = 3;
    seed_random(seed);
    StartCell s = populate_floor(1);
    const Creature& p = creature_table[0];
    ASSERT_EQ(p.kind, MONSTER_PARTNER);
    if (p.x == -1) continue;  // every other cell was taken by the scatter: no room at all
    EXPECT_EQ(p.y, 10);
    EXPECT_NE(p.x, s.x);
    EXPECT_EQ(object_grid[cell_index(p.x, p.y)], 0);
    apart += std::abs(p.x - s.x) > 1;
  }
  // At least one seed must have used the distant fallback, or the loop would have shown nothing
  // about it.
  EXPECT_GT(apart, 0);
}

TEST(FloorPopulation, WanderingMonsterNeverInThePlayersRegion) {
  build(1, 5, 21);
  clear_creatures(false);
  // The table was just emptied, so the occupant marks in the high byte are removed too. Otherwise
  // cells would look taken by creatures that no longer exist.
  for (int i = 0; i < MAP_CELLS; ++i) terrain_grid[i] &= 0x00FF;
  // Stand in some room and try many times.
  int px = -1, py = -1;
  for (int i = 0; i < MAP_CELLS && px < 0; ++i)
    if (region_of(terrain_grid[i]) >= 2) px = i % MAP_WIDTH, py = i / MAP_WIDTH;
  int region = region_at(px, py);
  // There are more calls than slots, so the run can also meet a full table.
  for (int n = 0; n < 300; ++n) spawn_wandering_monster(px, py);
  EXPECT_GT(used_slots(), 0);
  for (const Creature& c : creature_table)
    if (c.x != -1) {
      EXPECT_NE(region_at(c.x, c.y), region);
    }
  EXPECT_LE(used_slots(), CREATURE_SLOTS);
}

TEST(RollItemWord, MagnitudesFollowTheCategory) {
  EXPECT_EQ(fixture::install(), "");
  for (int dungeon = 0; dungeon < 3; ++dungeon) {
    player.dungeon = dungeon;
    seed_random(5);
    for (int n = 0; n < 3000; ++n) {
      // Tiers cycle through 1 to 7, which gives each of them over 400 of the 3000 rolls.
      int tier = 1 + n % 7;
      ItemWord w = roll_item_word(tier);
      int kind = word_kind(w), m = word_magnitude(w);
      switch (item_category(kind)) {
        case CATEGORY_POT: EXPECT_TRUE(m == 4 || m == 6 || m == 8); break;
        case CATEGORY_MISSILE: EXPECT_GE(m, 1); break;
        case CATEGORY_WEAPON:
        case CATEGORY_SHIELD:
          EXPECT_LE(m, dungeon == 2 ? 1 : 0);
          // On weapons and shields magnitude 1 and the negative flag come together or not at all;
          // outside the third dungeon the line above already forces 0.
          EXPECT_EQ(m == 1, (w & ITEM_NEGATIVE) != 0);
          break;
        default: break;
      }
      if (kind == KIND_IDENTIFY_CHANT || item_category(kind) == CATEGORY_FOOD || dungeon == 0) {
        EXPECT_FALSE(w & ITEM_UNIDENTIFIED);
      }
      if (dungeon < 2 && tier <= 5) {  // the last tiers list kind 53 themselves
        EXPECT_FALSE(kind == KIND_UNCURSE_CHANT || kind == KIND_LIGHT_CHANT);
      }
    }
  }
}

TEST(RollItemWord, DrawOrderColumnThenCategoryThenIdentification) {
  EXPECT_EQ(fixture::install(), "");
  player.dungeon = 1;
  // Tier 1 column 0 is kind 13 (a drink, bound 0): column, magnitude, identification = 3 draws.
  for (uint32_t seed = 1; seed < 200; ++seed) {
    seed_random(seed);
    ItemWord w = roll_item_word(1);
    int kind = word_kind(w);
    int cat = item_category(kind);
    // Weapons and shields draw no magnitude in this dungeon, so they take 1 + 0 + 1 = 2 draws, and
    // a drink takes 1 + 1 + 1 = 3. Comparing with the absolute count works because seeding sets it
    // back to zero.
    uint64_t expected = 1 + (cat == CATEGORY_WEAPON || cat == CATEGORY_SHIELD ? 0 : 1) + 1;
    EXPECT_EQ(random_draw_count(), expected) << "kind " << kind;
  }
}

}  // namespace
