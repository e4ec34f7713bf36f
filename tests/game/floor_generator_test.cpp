/*
 * Checks generated terrain over many seeds: cell values, the rock border, connectivity, monster
 * houses, arena floors, repeatability and the merging of rooms. Most tests get their grid from one
 * helper that reseeds the generator and sets the player's dungeon and floor, so no grid depends on
 * an earlier test. In a grid 0 is rock, 1 a corridor, higher values are rooms, and 31 marks a
 * monster house or an arena.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/random.h"
#include "dungeon/floor_generator.h"
#include "item_tables_fixture.h"
#include "state/player_record.h"

namespace {

// The generator is passed just a tier and takes the dungeon from the player record, so the record
// must be filled before the call. EXPECT is used because ASSERT needs a function that returns
// void.
Grid build(int dungeon, int floor, uint32_t seed) {
  EXPECT_EQ(fixture::install(), "");
  seed_random(seed);
  player.dungeon = dungeon;
  player.floor = floor;
  return generate_terrain(item_tier_for(floor));
}

// Number of non-rock cells reachable from the first one (4-connected).
int reachable_from_first(const Grid& g) {
  std::vector<bool> seen(MAP_CELLS);
  std::vector<int> todo;
  for (int i = 0; i < MAP_CELLS && todo.empty(); ++i)
    if (g[i] != 0) todo.push_back(i), seen[i] = true;
  int count = 0;
  // Flood fill with a stack. A cell is marked when it is pushed, not when it is popped, so two
  // neighbours cannot push it twice and it is counted once. A grid of solid rock leaves the stack
  // empty and gives 0.
  while (!todo.empty()) {
    int i = todo.back();
    todo.pop_back();
    ++count;
    int x = i % MAP_WIDTH, y = i / MAP_WIDTH;
    const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (auto& s : d) {
      int nx = x + s[0], ny = y + s[1];
      // This must come before the index is computed: a step off the right edge would otherwise
      // land on the first cell of the next row.
      if (!in_map(nx, ny)) continue;
      int j = cell_index(nx, ny);
      if (g[j] != 0 && !seen[j]) seen[j] = true, todo.push_back(j);
    }
  }
  return count;
}

TEST(FloorGenerator, PropertiesHoldOverManySeeds) {
  for (int dungeon = 0; dungeon < 3; ++dungeon) {
    for (int floor : {1, 5, 6, 14, 29}) {
      for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(testing::Message() << "dungeon " << dungeon << " floor " << floor << " seed " << seed);
        Grid g = build(dungeon, floor, seed);
        int open = 0;
        bool house = false;
        for (int y = 0; y < MAP_HEIGHT; ++y)
          for (int x = 0; x < MAP_WIDTH; ++x) {
            uint16_t v = g[cell_index(x, y)];
            ASSERT_TRUE(v <= 11 || v == 31) << "value " << v;
            if (x == 0 || y == 0 || x == MAP_WIDTH - 1 || y == MAP_HEIGHT - 1) {
              ASSERT_EQ(v, 0);
            }
            open += v != 0;
            house |= v == 31;
          }
        // The fill starts from one open cell, so it equals the number of open cells only if they
        // all connect.
        ASSERT_EQ(reachable_from_first(g), open) << "a room or corridor is cut off";
        if (dungeon == 0 || item_tier_for(floor) == 1) {
          ASSERT_FALSE(house);
        }
      }
    }
  }
}

TEST(FloorGenerator, MonsterHousesAppearInTheLaterDungeons) {
  int houses = 0;
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    Grid g = build(1, 12, seed);
    houses += std::count(g.begin(), g.end(), 31) > 0;
  }
  // One attempt per floor lands in a room a fair share of the time.
  EXPECT_GT(houses, 5);
  EXPECT_LT(houses, 95);
}

TEST(FloorGenerator, ArenaFloorsAreOneOpenRoom) {
  for (int floor : {31, 40}) {
    Grid g = build(2, floor, 7);
    for (int y = 0; y < MAP_HEIGHT; ++y)
      for (int x = 0; x < MAP_WIDTH; ++x) {
        bool border = x == 0 || y == 0 || x == MAP_WIDTH - 1 || y == MAP_HEIGHT - 1;
        ASSERT_EQ(g[cell_index(x, y)], border ? 0 : 31);
      }
  }
  // The first dungeons have no arena that deep.
  Grid g = build(1, 31, 7);
  // An arena fills the whole interior of the 50 x 50 grid, 48 * 48 = 2304 cells, so a smaller
  // count rules it out. An ordinary monster house may still be present.
  EXPECT_LT(std::count(g.begin(), g.end(), 31), 48 * 48);
}

TEST(FloorGenerator, SameSeedSameFloorAndDrawCount) {
  Grid a = build(2, 12, 99);
  // Read before the second build, because seeding restarts the count.
  uint64_t draws = random_draw_count();
  Grid b = build(2, 12, 99);
  EXPECT_EQ(a, b);
  EXPECT_EQ(random_draw_count(), draws);
  EXPECT_NE(build(2, 12, 100), a);
}

TEST(FloorGenerator, RelabelMergesEdgeNeighboursButNotDiagonalOnes) {
  Grid g{};
  auto rect = [&](int x0, int y0, int w, int h, uint16_t v) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) g[cell_index(x, y)] = v;
  };
  rect(2, 2, 3, 3, 2);    // touches room 3 along an edge
  rect(5, 2, 3, 3, 3);
  rect(8, 5, 2, 2, 4);    // touches room 3 only at a corner
  rect(2, 5, 2, 1, 1);    // a corridor below room 2 stays a corridor
  // The start cell carries the new label before the call, inside a room still labelled 3. From
  // there 7 spreads over x 5 to 7 and across the shared edge between x 4 and 5 into room 2.
  g[cell_index(6, 3)] = 7;
  relabel_room(g, 6, 3, 7);
  EXPECT_EQ(g[cell_index(2, 2)], 7);
  EXPECT_EQ(g[cell_index(4, 4)], 7);
  EXPECT_EQ(g[cell_index(7, 4)], 7);
  EXPECT_EQ(g[cell_index(8, 5)], 4);
  EXPECT_EQ(g[cell_index(2, 5)], 1);
}

}  // namespace
