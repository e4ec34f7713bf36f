/*
 * Checks whom the partner in slot 0 hunts, when it follows the cat instead, and how it walks. Most
 * tests set up a floor, call decide for the first sub-step and compare the action and direction it
 * left in monster_turn. Other monsters are given STATUS_WAIT_HIT so that they stay where they were
 * put. Goals are placed in different directions, so the direction alone tells which one was
 * chosen.
 */
#include "creatures/monster_turns.h"

#include "monster_fixture.h"
#include "state/monster_turn.h"

namespace monsters {
namespace {

using Partner = MonsterFloor;

constexpr int P = 0;  // the partner's slot

struct Decision {
  int action, dir;
};

// Starts a new turn and runs only its first sub-step. A chosen step has already moved the
// partner's cell, so a second call starts from there.
Decision decide() {
  begin_monster_turn();
  move_monsters(0);
  return {monster_turn.creature_action[P], monster_turn.creature_dir[P]};
}

// The monster is straight below and the cat to the right, so down means hunting and right means
// following. Five cells is the limit: 25 still hunts, 36 does not.
TEST_F(Partner, HuntsWhileTheCatIsWithinFiveCellsAndFollowsHerOtherwise) {
  place(P, MONSTER_PARTNER, 20, 20);
  place(5, 1, 20, 28).status = STATUS_WAIT_HIT;  // far below, anywhere on the floor
  place_cat(25, 20);  // squared distance 25
  Decision d = decide();
  EXPECT_EQ(d.action, ACT_STEP);
  EXPECT_EQ(d.dir, DIR_DOWN);
  SetUp();
  place(P, MONSTER_PARTNER, 20, 20);
  place(5, 1, 20, 28).status = STATUS_WAIT_HIT;
  place_cat(26, 20);  // 36: back to the cat
  d = decide();
  EXPECT_EQ(d.action, ACT_STEP);
  EXPECT_EQ(d.dir, DIR_RIGHT);
}

TEST_F(Partner, TakesTheNearestTargetLowestSlotOnATieAndNeverTheSpecials) {
  place_cat(21, 21);
  place(P, MONSTER_PARTNER, 20, 20);
  place(9, MONSTER_SHOPKEEPER, 20, 21);          // nearest, but never a target
  place(7, 1, 17, 20).status = STATUS_WAIT_HIT;  // squared distance 9
  // Slots 7 and 4 are equally near on opposite sides, so a step to the right proves that the lower
  // slot won.
  place(4, 1, 23, 20).status = STATUS_WAIT_HIT;  // 9 as well, lower slot
  place(3, 1, 20, 15).status = STATUS_WAIT_HIT;  // 25
  Decision d = decide();
  EXPECT_EQ(d.action, ACT_STEP);
  EXPECT_EQ(d.dir, DIR_RIGHT);
  // Next to its target: a diagonal blow in a room.
  SetUp();
  place_cat(21, 21);
  place(P, MONSTER_PARTNER, 20, 20);
  place(4, MONSTER_DOOR, 19, 19).status = STATUS_WAIT_HIT;  // the door monster is fought
  d = decide();
  EXPECT_EQ(d.action, ACT_STRIKE);
  EXPECT_EQ(d.dir, DIR_UP_LEFT);
  // From a corridor only an orthogonal blow; it tries to step instead.
  corridor(20, 20, 20, 20);
  // The strike left the partner on (20, 20), now a corridor cell. Up-left is taken by the door,
  // and the next choice to the right of it is up.
  d = decide();
  EXPECT_EQ(d.action, ACT_STEP);
  EXPECT_EQ(d.dir, DIR_UP);
}

TEST_F(Partner, FollowingStrikesAMonsterInTheWayButWalksAroundTheSpecials) {
  struct Case {
    const char* what;
    int blocker_kind;
    bool in_corridor;
    int blocker_x, blocker_y;
    int action, dir;
  } cases[] = {
      {"a monster in the way is struck", 1, false, 21, 20, ACT_STRIKE, DIR_RIGHT},
      // Both diagonals past him would cut his corner.
      {"the shop keeper is walked around", MONSTER_SHOPKEEPER, false, 21, 20, ACT_STEP, DIR_DOWN},
      {"the girl is walked around", MONSTER_HINA, false, 21, 20, ACT_STEP, DIR_DOWN},
      {"a diagonal blocker from a corridor is not struck", 1, true, 21, 21, ACT_STEP, DIR_DOWN},
  };
  for (const Case& c : cases) {
    SetUp();
    // Either way the cat is at least eight cells off, so the partner follows her, and the blocker
    // stands on the first cell of its way.
    place_cat(28, c.blocker_y == 20 ? 20 : 28);  // far away, beyond the blocker
    place(P, MONSTER_PARTNER, 20, 20);
    if (c.in_corridor) corridor(20, 20, 20, 20);
    place(5, c.blocker_kind, c.blocker_x, c.blocker_y).status = STATUS_WAIT_HIT;
    Decision d = decide();
    EXPECT_EQ(d.action, c.action) << c.what;
    EXPECT_EQ(d.dir, c.dir) << c.what;
  }
}

// With nothing to fight, it still takes a step each turn but ends within two cells of the cat, and
// never on her cell.
TEST_F(Partner, ShufflesAroundTheCatWhenNoMonsterIsLeft) {
  place_cat(21, 20);
  Creature& p = place(P, MONSTER_PARTNER, 20, 20);
  for (int n = 0; n < 6; ++n) {
    begin_monster_turn();
    move_phase();
    EXPECT_EQ(monster_turn.creature_action[P], ACT_STEP);
    int dx = p.x - player.x, dy = p.y - player.y;
    EXPECT_TRUE(dx * dx + dy * dy <= 4) << n;
    EXPECT_EQ(occupant(p.x, p.y), 2);
    EXPECT_EQ(occupant(21, 20), 1);
  }
}

TEST_F(Partner, WalksWithItsPicturesAndRevealsTheFloorAsItGoes) {
  corridor(31, 20, 40, 20);
  room(41, 15, 45, 25, 3);
  place_cat(40, 20);
  Creature& p = place(P, MONSTER_PARTNER, 36, 20);
  int rows[3];
  begin_monster_turn();
  for (int s = 0; s < 3; ++s) {
    move_monsters(s);
    rows[s] = p.sprite_y;
  }
  EXPECT_EQ(p.x, 37);
  EXPECT_EQ(p.sprite_x, DIR_COLUMN[DIR_RIGHT]);
  EXPECT_EQ(rows[0], 48);
  EXPECT_EQ(rows[1], 0);
  EXPECT_EQ(rows[2], 48);
  EXPECT_NE(terrain_grid[cell_index(38, 20)] & TERRAIN_EXPLORED, 0);
  EXPECT_NE(terrain_grid[cell_index(39, 20)] & TERRAIN_EXPLORED, 0);  // two cells ahead
  // Cell 34 is two behind the start and stays dark, as does the room beyond the cat.
  EXPECT_EQ(terrain_grid[cell_index(34, 20)] & TERRAIN_EXPLORED, 0);
  EXPECT_EQ(terrain_grid[cell_index(43, 20)] & TERRAIN_EXPLORED, 0);
}

}  // namespace
}  // namespace monsters
