#include <vector>

#include "monster_fixture.h"
#include "state/monster_turn.h"

namespace monsters {
namespace {

TEST(Directions, TowardAndOpposite) {
  struct Case {
    int to_x, to_y, dir;
  } cases[] = {{5, 0, DIR_UP},   {9, 1, DIR_UP_RIGHT},    {9, 5, DIR_RIGHT},
               {6, 9, DIR_DOWN_RIGHT}, {5, 6, DIR_DOWN}, {0, 9, DIR_DOWN_LEFT},
               {1, 5, DIR_LEFT}, {4, 4, DIR_UP_LEFT},     {5, 5, DIR_NONE}};
  for (const Case& c : cases) {
    EXPECT_EQ(toward(5, 5, c.to_x, c.to_y), c.dir) << c.to_x << "," << c.to_y;
    if (c.dir != DIR_NONE) {
      int back = opposite(c.dir);
      EXPECT_EQ(DIR_DX[back], -DIR_DX[c.dir]);
      EXPECT_EQ(DIR_DY[back], -DIR_DY[c.dir]);
    }
  }
  EXPECT_EQ(opposite(DIR_NONE), DIR_NONE);
}

using StepDirection = MonsterFloor;

TEST_F(StepDirection, RightTurnsBeforeLeftTurnsAndTheWayBackLast) {
  struct Offset {
    int dx, dy;
  };
  struct Case {
    int preferred;
    std::vector<Offset> blocked;
    int expected;
  } cases[] = {
      {DIR_UP, {}, DIR_UP},
      // Up blocked: both upward diagonals would cut its corner, so right comes next.
      {DIR_UP, {{0, -1}}, DIR_RIGHT},
      {DIR_UP, {{0, -1}, {1, 0}}, DIR_LEFT},
      {DIR_UP, {{0, -1}, {1, 0}, {-1, 0}}, DIR_DOWN},
      // Only the left neighbour free: left after up, up-right, up-left and right.
      {DIR_UP, {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, -1}}, DIR_LEFT},
      {DIR_UP_RIGHT, {{1, -1}}, DIR_RIGHT},
      {DIR_UP_RIGHT, {{1, -1}, {1, 0}}, DIR_UP},
      {DIR_UP_RIGHT, {{1, -1}, {1, 0}, {0, -1}}, DIR_DOWN},
      {DIR_UP_RIGHT, {{1, -1}, {1, 0}, {0, -1}, {0, 1}}, DIR_LEFT},
      {DIR_DOWN_RIGHT, {{1, 1}}, DIR_DOWN},
      {DIR_DOWN_RIGHT, {{1, 1}, {0, 1}}, DIR_RIGHT},
  };
  for (const Case& c : cases) {
    SetUp();
    place(3, MONSTER_SLIME, 20, 20);
    for (Offset o : c.blocked) rock(20 + o.dx, 20 + o.dy);
    monster_turn.creature_action[3] = ACT_STEP;
    EXPECT_EQ(choose_step_direction(20, 20, 3, c.preferred), c.expected)
        << "preferred " << c.preferred << ", " << c.blocked.size() << " blocked";
    EXPECT_EQ(monster_turn.creature_action[3], ACT_STEP);
  }
  // Nothing free: no step, and the last direction tried (the way back) comes back.
  for (int d = 1; d <= 8; ++d) rock(20 + DIR_DX[d], 20 + DIR_DY[d]);
  EXPECT_EQ(choose_step_direction(20, 20, 3, DIR_UP), DIR_DOWN);
  EXPECT_EQ(monster_turn.creature_action[3], ACT_NONE);
  monster_turn.creature_action[3] = ACT_STEP;
  EXPECT_EQ(choose_step_direction(20, 20, 3, DIR_NONE), DIR_NONE);
  EXPECT_EQ(monster_turn.creature_action[3], ACT_NONE);
}

TEST_F(StepDirection, ADiagonalNeverCutsACorner) {
  place(3, MONSTER_SLIME, 20, 20);
  monster_turn.creature_action[3] = ACT_STEP;
  rock(20, 19);  // rock above: up-right would pass its corner
  EXPECT_EQ(choose_step_direction(20, 20, 3, DIR_UP_RIGHT), DIR_RIGHT);
  room(20, 19, 20, 19);
  place(4, MONSTER_SLIME, 21, 20);  // a creature on the right blocks the same diagonal
  EXPECT_EQ(choose_step_direction(20, 20, 3, DIR_UP_RIGHT), DIR_UP);
  // The cat blocks like any creature, also as a corner of both upward diagonals.
  place_cat(20, 19);
  EXPECT_EQ(choose_step_direction(20, 20, 3, DIR_UP), DIR_LEFT);
  EXPECT_EQ(monster_turn.creature_action[3], ACT_STEP);
}

TEST_F(StepDirection, AStepMovesTheMarkAtOnceAndThePictureInThirds) {
  Creature& c = place(3, MONSTER_SLIME, 20, 20);
  const int expected_x[3] = {32, 16, 0}, expected_y[3] = {-24, -12, 0};
  for (int s = 0; s < 3; ++s) {
    step_creature(3, DIR_DOWN_LEFT);
    EXPECT_EQ(c.x, 19);
    EXPECT_EQ(c.y, 21);
    EXPECT_EQ(c.step_offset_x, expected_x[s]);
    EXPECT_EQ(c.step_offset_y, expected_y[s]);
  }
  EXPECT_EQ(occupant(20, 20), 0);
  EXPECT_EQ(occupant(19, 21), 5);
  step_creature(3, DIR_UP);  // a new step begins from rest
  EXPECT_EQ(c.y, 20);
  EXPECT_EQ(c.step_offset_y, 24);
  EXPECT_EQ(c.step_offset_x, 0);
}

}  // namespace
}  // namespace monsters
