#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "state/floor_map.h"

namespace {

// A 50 x 50 picture of the grid from text rows: '#' rock, '.' corridor, a digit a room.
void draw_rows(const std::vector<const char*>& rows, int x0, int y0) {
  terrain_grid.fill(0);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; rows[r][c]; ++c) {
      char ch = rows[r][c];
      terrain_grid[cell_index(x0 + c, y0 + r)] = ch == '#' ? 0 : ch == '.' ? 1 : ch - '0';
    }
}

bool explored(int x, int y) { return terrain_grid[cell_index(x, y)] & TERRAIN_EXPLORED; }

const std::vector<const char*> kRooms = {
    "#########",
    "#22#....#",
    "#22.##..#",
    "####.#33#",
    "#....#33#",
    "########44",
    "########44",
};

TEST(RevealAt, RockChangesNothingAndARoomIsRevealedOnce) {
  draw_rows(kRooms, 10, 10);
  Grid before = terrain_grid;
  reveal_at(10, 10);
  EXPECT_EQ(terrain_grid, before);

  reveal_at(16, 13);  // room 3, which touches room 4 only at a corner
  EXPECT_TRUE(explored(17, 14));
  EXPECT_TRUE(explored(19, 16));   // room 4 comes with it
  EXPECT_TRUE(explored(15, 13));   // the rock ring, flooded too
  EXPECT_TRUE(terrain_grid[cell_index(15, 13)] & TERRAIN_FLOODED);
  EXPECT_TRUE(explored(16, 11));   // the corridor touching the room, with its neighbourhood
  EXPECT_FALSE(explored(11, 11));  // room 2 is elsewhere
  Grid once = terrain_grid;
  reveal_at(17, 14);
  EXPECT_EQ(terrain_grid, once);
}

TEST(RevealAt, CorridorSeesItsNeighboursAndStraightCorridorsTwoAway) {
  draw_rows(kRooms, 10, 10);
  reveal_at(12, 14);
  EXPECT_TRUE(explored(11, 13));   // the 3 x 3 neighbourhood, rock included
  EXPECT_TRUE(explored(14, 14));   // a corridor two ahead past a corridor cell
  EXPECT_FALSE(explored(12, 12));  // a room cell two ahead is not revealed
  EXPECT_FALSE(explored(11, 11));
  reveal_at(14, 13);
  EXPECT_FALSE(explored(14, 11));  // corridor two up, but rock between
  EXPECT_TRUE(explored(13, 12));
  EXPECT_FALSE(explored(11, 11));
  reveal_at(13, 12);               // room 2 is in the neighbourhood: all of it shows
  EXPECT_TRUE(explored(11, 11));
  EXPECT_TRUE(explored(11, 12));
  EXPECT_TRUE(explored(10, 13));   // its rock ring
}

TEST(RingWalk, VisitsNearestRingsFirst) {
  RingWalk walk;
  std::vector<std::pair<int, int>> seen;
  int x = 0, y = 0;
  for (int n = 0; n < 15; ++n) {
    RingStep s = walk.next();
    x += s.dx, y += s.dy;
    seen.emplace_back(x, y);
  }
  std::vector<std::pair<int, int>> expected = {{0, 1},  {-1, 0}, {0, -1}, {1, 0},  {1, 1},
                                               {0, 2},  {-1, 1}, {-2, 0}, {-1, -1}, {0, -2},
                                               {1, -1}, {2, 0},  {2, 1},  {1, 2},  {0, 3}};
  EXPECT_EQ(seen, expected);
}

TEST(FloorMap, FreeCellsAndOccupantMarks) {
  terrain_grid.fill(0);
  terrain_grid[cell_index(3, 3)] = 5 | TERRAIN_EXPLORED;
  EXPECT_TRUE(is_free_walkable(3, 3));
  EXPECT_FALSE(is_free_walkable(2, 3));
  EXPECT_FALSE(is_free_walkable(-1, 3));
  EXPECT_FALSE(is_free_walkable(3, 50));
  set_occupant(3, 3, OCCUPANT_PLAYER);
  EXPECT_EQ(terrain_grid[cell_index(3, 3)], 256 | 5 | TERRAIN_EXPLORED);
  EXPECT_FALSE(is_free_walkable(3, 3));
  clear_occupant(3, 3);
  EXPECT_EQ(terrain_grid[cell_index(3, 3)], 5 | TERRAIN_EXPLORED);
  set_occupant(60, 3, 4);  // outside: ignored
  EXPECT_TRUE(same_room(4, 4));
  EXPECT_FALSE(same_room(1, 1));
  EXPECT_FALSE(same_room(4, 5));
}

}  // namespace
