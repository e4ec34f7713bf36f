/*
 * Checks how a creature's status holds back its turn, runs down and ends, and how poison and death
 * pass through a move phase. The tests write statuses and counters straight into creature_table,
 * then drive whole turns or single sub-steps and read the creature back. Sub-steps have to run in
 * the order 0, 1, 2: poison drains on the first, while ending a finished step and removing the
 * dead wait for the third.
 */
#include "creatures/monster_turns.h"
#include "monster_fixture.h"
#include "state/message_pager.h"
#include "state/monster_turn.h"
#include "state/play_turn.h"

namespace monsters {
namespace {

using Statuses = MonsterFloor;

TEST_F(Statuses, SleepOfOneHundredLastsThirtyFourTurns) {
  place_cat(25, 25);
  Creature& m = place(6, 1, 20, 20);
  m.status = STATUS_ASLEEP;
  m.status_counter = 100;
  // A sub-step takes one off the counter, so a turn takes three: turn 33 leaves 100 - 99 = 1, and
  // turn 34 stops at 0 instead of reaching -2.
  for (int n = 1; n <= 33; ++n) {
    turn();
    ASSERT_EQ(m.status, STATUS_ASLEEP) << n;
    EXPECT_EQ(m.status_counter, 100 - 3 * n);
    EXPECT_EQ(m.x, 20);
  }
  turn();
  EXPECT_EQ(m.status, STATUS_NORMAL);
  EXPECT_EQ(m.status_counter, 0);
  EXPECT_EQ(m.x, 20);  // woke during the turn: it acts from the next one
  turn();
  EXPECT_EQ(m.x, 21);
}

TEST_F(Statuses, WaitingCreaturesWakeByTheirOwnCondition) {
  room(32, 10, 40, 20, 3);
  place_cat(25, 25);
  Creature& near = place(6, 1, 22, 25);
  near.status = STATUS_WAIT_NEAR;
  Creature& room_waiter = place(7, 1, 35, 15);
  room_waiter.status = STATUS_WAIT_ROOM;
  Creature& hit_waiter = place(8, 1, 12, 12);
  hit_waiter.status = STATUS_WAIT_HIT;
  turn();
  EXPECT_EQ(near.status, STATUS_WAIT_NEAR);  // squared distance 9
  EXPECT_EQ(room_waiter.status, STATUS_WAIT_ROOM);
  place_cat(24, 26);  // squared distance 5: still waiting
  turn();
  EXPECT_EQ(near.status, STATUS_WAIT_NEAR);
  place_cat(23, 26);  // squared distance 2
  turn();
  EXPECT_EQ(near.status, STATUS_NORMAL);
  // The squared distance from here to (35, 15) is 4 + 9 = 13, more than the 5 that left the near
  // waiter waiting, so it is the shared region 3 that wakes this one.
  place_cat(33, 12);
  turn();
  EXPECT_EQ(room_waiter.status, STATUS_NORMAL);
  EXPECT_EQ(hit_waiter.status, STATUS_WAIT_HIT);  // only a blow ends it
  EXPECT_EQ(hit_waiter.x, 12);
}

TEST_F(Statuses, AStatusOutlastsItsCounterUntilTheStepIsComplete) {
  for (uint32_t seed = 3; monster_turn.creature_action[6] != ACT_STEP; ++seed) {
    SetUp();
    place_cat(28, 28);
    place(6, 1, 20, 20);
    creature_table[6].status = STATUS_CONFUSED;
    creature_table[6].status_counter = 2;
    // SetUp seeds with 1, so the tried seed has to come after it; the loop builds a fresh floor
    // per seed until confusion yields a step on sub-step 0.
    seed_random(seed);
    begin_monster_turn();
    move_monsters(0);
  }
  Creature& w = creature_table[6];
  EXPECT_EQ(w.status_counter, 1);
  move_monsters(1);  // counter out, but the step is under way
  EXPECT_EQ(w.status, STATUS_CONFUSED);
  EXPECT_EQ(w.status_counter, 0);
  move_monsters(2);  // the step is complete
  EXPECT_EQ(w.step_offset_x, 0);
  EXPECT_EQ(w.step_offset_y, 0);
  EXPECT_EQ(w.status, STATUS_NORMAL);
}

TEST_F(Statuses, SlowedCreaturesActOnEverySecondMovePhase) {
  place_cat(20, 12);
  Creature& m = place(6, 1, 20, 20);
  m.status = STATUS_SLOWED;
  m.status_counter = 100;
  monster_turn.slow_parity = 0;
  // From parity 0 the first and third phases are sat out: the timer stands still with the
  // creature, and a phase it acts in costs three and moves it one cell up.
  const int y_after[4] = {20, 19, 19, 18};
  const int counter_after[4] = {100, 97, 97, 94};
  for (int n = 0; n < 4; ++n) {
    if (n == 2) {
      // A move phase added within the same turn (after a flight) counts as one.
      play_turn.step_frame = 0;
      while (monster_only_substep()) {
      }
    } else {
      turn();
    }
    EXPECT_EQ(m.y, y_after[n]) << n;
    EXPECT_EQ(m.status_counter, counter_after[n]) << n;
  }
  EXPECT_EQ(monster_turn.slow_parity, 0);
}

TEST_F(Statuses, TickingRunsEveryTimerOnceWhateverTheSlot) {
  Creature& m = place(6, 1, 20, 20);
  m.status = STATUS_SLOWED;
  m.status_counter = 10;
  creature_table[30].status = STATUS_ASLEEP;  // a free slot's timer runs too
  creature_table[30].status_counter = 5;
  tick_creature_statuses();
  EXPECT_EQ(m.status_counter, 9);
  EXPECT_EQ(creature_table[30].status_counter, 4);
}

TEST_F(Statuses, PoisonDrainsEveryMovePhaseAndItsVictimGivesTheCatItsExperience) {
  place_cat(25, 25);
  Creature& partner = place(0, MONSTER_PARTNER, 24, 24);
  Creature& m = place(6, 1, 12, 12);
  m.poisoned = 1;
  m.hp = 3;
  m.status = STATUS_WAIT_HIT;
  m.experience = 8;
  player.experience = 10;
  turn();
  EXPECT_EQ(m.hp, 2);
  play_turn.step_frame = 0;
  while (monster_only_substep()) {
  }
  EXPECT_EQ(m.hp, 1);
  EXPECT_EQ(message_pager.pages_used, 0);
  begin_monster_turn();
  move_monsters(0);
  EXPECT_EQ(m.hp, 0);
  EXPECT_EQ(m.poisoned, 0);
  EXPECT_EQ(player.experience, 18);
  EXPECT_EQ(partner.experience, 0);
  EXPECT_GT(message_pager.pages_used, 0);
  // The page about the death is already stored but not yet opened; pages_pending turns 1 only
  // after the third sub-step, when the body has left the map.
  EXPECT_EQ(message_pager.pages_pending, 0);
  EXPECT_EQ(m.x, 12);  // still on its cell until the third sub-step
  move_monsters(1);
  move_monsters(2);
  EXPECT_EQ(m.x, -1);
  EXPECT_EQ(occupant(12, 12), 0);
  EXPECT_EQ(message_pager.pages_pending, 1);
}

TEST_F(Statuses, TheFallenAreSkippedAndClearedOnTheThirdSubStep) {
  place_cat(21, 20);
  Creature& m = place(6, MONSTER_SLIME, 20, 20);
  m.hp = 0;
  begin_monster_turn();
  EXPECT_FALSE(move_monsters(0));
  EXPECT_FALSE(move_monsters(1));
  // Slot 6 plus OCCUPANT_FIRST_CREATURE, which is 2.
  EXPECT_EQ(occupant(20, 20), 8);
  EXPECT_FALSE(move_monsters(2));
  EXPECT_EQ(m.x, -1);
  EXPECT_EQ(occupant(20, 20), 0);
}

}  // namespace
}  // namespace monsters
