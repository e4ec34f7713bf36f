/*
 * Checks how a direction becomes a turn: the logical cell changes at once, while the drawn offset
 * catches up over three frames, or within one frame when dashing. The tests hold input for a
 * number of frames from the start cell (20, 20) and read position, offsets, facing and
 * turn_counter. That counter goes up once per step frame, so a full turn adds 3 and a refused move
 * adds nothing. Further tests cover the camera, status effects, the command buttons and the cells
 * a strike reaches.
 */
#include <gtest/gtest.h>

#include "play_fixture.h"
#include "state/adventure.h"
#include "state/floor_change.h"
#include "state/play_turn.h"

namespace play {
namespace {

// Directions combine with | into diagonals, and DASH is added to a direction in the same way.
constexpr InputMask UP = 0x01, RIGHT = 0x02, DOWN = 0x04, LEFT = 0x08, DASH = 0x80;

TEST_F(PlayFloor, HoldingADirectionWalksACellPerTurnInThirds) {
  frame(RIGHT);
  EXPECT_EQ(player.x, 21);  // the logical cell changes on the first frame
  // The offset points back to the cell she left: 48 pixels across in three steps of 16, so -32,
  // -16, 0.
  EXPECT_EQ(player.step_offset_x, -32);
  EXPECT_EQ(occupant(20, 20), 0);
  EXPECT_EQ(occupant(21, 20), OCCUPANT_PLAYER);
  EXPECT_EQ(play_turn.step_frame, 1);
  frame(RIGHT);
  EXPECT_EQ(player.step_offset_x, -16);
  frame(RIGHT);
  EXPECT_EQ(player.step_offset_x, 0);
  EXPECT_EQ(play_turn.step_frame, 0);
  // Facing runs in steps of 48 from down at 0: down-left 48, left 96, up-right 240, right 288.
  EXPECT_EQ(player.facing, 288);
  frames(3, RIGHT);
  EXPECT_EQ(player.x, 22);
  EXPECT_EQ(play_turn.turn_counter, 6);
  EXPECT_EQ(floor_change.last_arrival_x, 22);
}

TEST_F(PlayFloor, OffsetsRunFromTheFarSideForEveryAxis) {
  frame(UP);
  // A cell is 36 pixels high, so vertical steps are 12. Moving up leaves her drawn below her new
  // cell, hence the positive sign.
  EXPECT_EQ(player.step_offset_y, 24);
  frame(UP);
  EXPECT_EQ(player.step_offset_y, 12);
  frame(UP);
  EXPECT_EQ(player.step_offset_y, 0);
  EXPECT_EQ(player.y, 19);
  frame(DOWN | LEFT);
  EXPECT_EQ(player.step_offset_x, 32);
  EXPECT_EQ(player.step_offset_y, -24);
  EXPECT_EQ(player.facing, 48);
}

TEST_F(PlayFloor, ADirectionPressedDuringATurnDoesNotChangeIt) {
  frame(RIGHT);
  // The direction is taken on the first frame of a turn; later frames finish the step whatever is
  // pressed, even nothing.
  frame(DOWN);
  frame(0);
  EXPECT_EQ(player.x, 21);
  EXPECT_EQ(player.y, 20);
  EXPECT_EQ(player.step_offset_x, 0);
  EXPECT_EQ(play_turn.step_frame, 0);
}

TEST_F(PlayFloor, WalkingIntoAWallOrACreatureOnlyTurnsTheCat) {
  place_cat(10, 20);
  frame(LEFT);
  EXPECT_EQ(player.x, 10);
  EXPECT_EQ(player.facing, 96);
  EXPECT_EQ(play_turn.step_frame, 0);
  EXPECT_EQ(play_turn.turn_counter, 0);
  block_with_creature(10, 21);
  frame(DOWN);
  EXPECT_EQ(player.y, 20);
  EXPECT_EQ(player.facing, 0);
  EXPECT_EQ(play_turn.turn_counter, 0);
}

TEST_F(PlayFloor, DiagonalsPastCornersAreRefused) {
  struct Case {
    const char* what;
    void (*block)();
  };
  // She heads from (20, 20) to (21, 19), passing (21, 20) and (20, 19). One rock on either of
  // those refuses the step, and so do creatures on both. The lambdas capture nothing, which lets
  // them convert to plain function pointers.
  const Case cases[] = {
      {"wall beside in x", [] { rock(21, 20); }},
      {"wall beside in y", [] { rock(20, 19); }},
      {"wall and creature", [] { rock(21, 20); block_with_creature(20, 19); }},
      {"two creatures", [] { block_with_creature(21, 20, 3); block_with_creature(20, 19, 4); }},
      {"the target itself", [] { block_with_creature(21, 19); }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.block();
    frame(UP | RIGHT);
    EXPECT_EQ(player.x, 20) << c.what;
    EXPECT_EQ(player.y, 20) << c.what;
    EXPECT_EQ(player.facing, 240) << c.what;
    EXPECT_EQ(play_turn.turn_counter, 0) << c.what;
  }
  // With nothing in the way the same input does move her, so the refusals above come from the
  // blocked cells.
  SetUp();
  frames(3, UP | RIGHT);
  EXPECT_EQ(player.x, 21);
  EXPECT_EQ(player.y, 19);
}

TEST_F(PlayFloor, ADashRunsAWholeTurnInOneFrame) {
  frame(DASH | RIGHT);
  EXPECT_EQ(player.x, 21);
  EXPECT_EQ(player.step_offset_x, 0);
  EXPECT_EQ(play_turn.step_frame, 0);
  EXPECT_EQ(play_turn.turn_counter, 3);
  frames(4, DASH | RIGHT);
  EXPECT_EQ(player.x, 25);
}

TEST_F(PlayFloor, TheCameraFollowsOnceTheCatIsEightSubCellsAway) {
  const int start = adventure.camera_x;
  frames(3 * 3, DASH | RIGHT);  // nine cells, 27 sub-cells
  EXPECT_EQ(player.x, 29);
  // At cell 29 she is at sub-cell 87, and the camera trails 8 behind at 79. It has no reason to
  // move in y and stays at 3 * 20.
  EXPECT_EQ(adventure.camera_x, 3 * 29 - 8);
  EXPECT_GT(adventure.camera_x, start);
  EXPECT_EQ(adventure.camera_y, 60);
}

TEST_F(PlayFloor, AConfusedCatWalksInARandomDirectionAndABlockedOneOnlyTurns) {
  player.status = 2;
  player.status_counter = 100;
  int moved = 0, turned_only = 0;
  for (int turn = 0; turn < 40; ++turn) {
    const int x = player.x, y = player.y, before = play_turn.turn_counter;
    frames(3, UP);
    if (player.x != x || player.y != y) {
      ++moved;
      // The counter wraps at 360, so the expected value wraps too.
      EXPECT_EQ(play_turn.turn_counter, (before + 3) % 360);
    } else {
      ++turned_only;
    }
  }
  EXPECT_GT(moved, 0);
  // Directions other than up were taken.
  EXPECT_NE(player.x, 20);
}

TEST_F(PlayFloor, ThePlayerStepCountsItsOwnTurnBookkeeping) {
  player.status = 3;
  // The counter falls once per step frame, not once per turn: 2 becomes 1, then 0, which also
  // clears the status. The same two frames cost 4 fullness.
  player.status_counter = 2;
  frame(RIGHT);
  EXPECT_EQ(player.status_counter, 1);
  frame(RIGHT);
  EXPECT_EQ(player.status, 0);
  EXPECT_EQ(player.status_counter, 0);
  EXPECT_EQ(player.fullness, 10000 - 4);
}

TEST_F(PlayFloor, TheCommandsThatOpenScreensPassNoTurn) {
  frame(0x20);
  EXPECT_EQ(play_turn.play_state, PLAY_WAIT_RELEASE);
  // The bag opens only after the button is released; return_state holds the screen to go to until
  // then.
  EXPECT_EQ(play_turn.return_state, PLAY_BAG);
  EXPECT_EQ(play_turn.after_monsters_state, PLAY_WALK);
  EXPECT_EQ(play_turn.turn_counter, 0);
  SetUp();
  // 0x30 is 0x10 and 0x20 pressed together, which asks about suspending instead of striking or
  // opening the bag.
  frame(0x30);
  EXPECT_EQ(play_turn.play_state, PLAY_SUSPEND_PROMPT);
  SetUp();
  frame(0x40);
  EXPECT_EQ(play_turn.play_state, PLAY_STATUS);
  EXPECT_EQ(play_turn.step_frame, 0);
}

TEST_F(PlayFloor, ASlowedCatGivesTheMonstersASecondTurnAfterEachOfHers) {
  player.status = 6;
  player.status_counter = 100;
  frames(3, RIGHT);
  EXPECT_EQ(player.x, 21);
  EXPECT_EQ(play_turn.play_state, PLAY_MONSTER_MOVE);
  EXPECT_EQ(play_turn.after_monsters_state, PLAY_WALK);
  // The flag marks that the extra monster turn is running, so that it is given once and not
  // repeated without end.
  EXPECT_EQ(play_turn.slow_bonus_turn, 1);
  frames(3);  // the monsters' second three move frames
  EXPECT_EQ(play_turn.play_state, PLAY_MONSTER_ACT);
  frame();  // nobody strikes: back to walking, the bonus spent
  EXPECT_EQ(play_turn.play_state, PLAY_WALK);
  EXPECT_EQ(play_turn.slow_bonus_turn, 0);
  EXPECT_EQ(player.x, 21);

  SetUp();  // an unslowed cat walks on at once
  frames(3, RIGHT);
  EXPECT_EQ(play_turn.play_state, PLAY_WALK);
}

// A blow wakes a creature that waits for one, whether it lands or not: the waking shows which
// cells a strike reached.
TEST_F(PlayFloor, TheWeaponOfKindEightStrikesTheFrontCellAndItsTwoNeighbours) {
  struct Case {
    bool three_way;
    bool woken_front, woken_down_right, woken_up_right, woken_behind;
  };
  for (const Case& c : {Case{false, true, false, false, false}, Case{true, true, true, true, false}}) {
    SetUp();
    player.facing = 288;  // right
    if (c.three_way) player.bag[0] = ItemInstance{8, 0, 1, 1};
    // The cells in the order of the expected flags: front, down-right, up-right, behind, as seen
    // when facing right.
    const int cells[4][2] = {{21, 20}, {21, 21}, {21, 19}, {19, 20}};
    for (int i = 0; i < 4; ++i) {
      block_with_creature(cells[i][0], cells[i][1], 5 + i);
      creature_table[5 + i].level = 1;
      creature_table[5 + i].hp = creature_table[5 + i].max_hp = 100;
      creature_table[5 + i].status = STATUS_WAIT_HIT;
    }
    frame(0x10);
    EXPECT_EQ(player.pose, POSE_STRIKING);
    const bool expected[4] = {c.woken_front, c.woken_down_right, c.woken_up_right, c.woken_behind};
    // Comparing both ways also fails when a creature is woken that the strike should not reach.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(creature_table[5 + i].status == STATUS_NORMAL, expected[i])
          << "three_way " << c.three_way << " cell " << i;
  }
}

TEST_F(PlayFloor, ASleepingCatLetsAWholeTurnPassPerFrameWithTheModifier) {
  player.status = 1;
  // The first dash frame spends 3 of the 4 and leaves her asleep with 1; the second uses up the
  // last one partway through its turn.
  player.status_counter = 4;
  frame(DASH);
  EXPECT_EQ(play_turn.turn_counter, 3);
  EXPECT_EQ(play_turn.step_frame, 0);
  EXPECT_EQ(player.status, 1);
  EXPECT_EQ(player.pose, POSE_ASLEEP);
  frame(DASH);  // the counter runs out during this turn; she wakes on its last frame
  EXPECT_EQ(player.status, 0);
  EXPECT_EQ(player.pose, POSE_STANDING);
  EXPECT_EQ(play_turn.turn_counter, 6);
}

}  // namespace
}  // namespace play
