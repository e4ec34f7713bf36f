/*
 * Runs the monsters' attack phase one frame at a time on a small floor and checks who acts, in
 * what order and with which pictures, dice and flights. Tests either write a chosen strike
 * straight into monster_turn or let begin_monster_turn() and move_phase() choose it;
 * attack_phase_step() then serves the slots until it returns 0. A strike takes three steps, so
 * loops of three finish one. The random draw count serves as evidence of whether a blow was
 * rolled.
 */
#include <algorithm>
#include <iterator>
#include <vector>

#include "creatures/flights.h"
#include "monster_fixture.h"
#include "state/monster_turn.h"
#include "state/play_turn.h"

namespace monsters {
namespace {

using AttackPhase = MonsterFloor;

constexpr int ARCHER = 5, HERB_THROWER = 4, CLONER = 8, BATTLE_CAN = 10;

// Stands in for the move phase's choice, so a test can fix who strikes and where without depending
// on how monsters decide.
void will_strike(int slot, int dir) {
  monster_turn.creature_action[slot] = ACT_STRIKE;
  monster_turn.creature_dir[slot] = static_cast<int16_t>(dir);
}

TEST_F(AttackPhase, StrikersAreServedInSlotOrderThreeFramesEach) {
  place_cat(20, 20);
  place(5, MONSTER_SLIME, 20, 21);
  place(2, MONSTER_SLIME, 21, 20);
  place(1, MONSTER_SLIME, 19, 20);         // steps: skipped
  place(3, MONSTER_SLIME, 19, 19).hp = 0;  // fallen: skipped
  place(4, MONSTER_SLIME, 21, 21);         // already struck this turn: skipped
  will_strike(5, DIR_UP);
  will_strike(2, DIR_LEFT);
  monster_turn.creature_action[1] = ACT_STEP;
  will_strike(3, DIR_DOWN_RIGHT);
  will_strike(4, DIR_UP_LEFT);
  monster_turn.creature_done[4] = 1;

  play_turn.step_frame = 0;
  std::vector<int> cursor;
  while (attack_phase_step() != 0) {
    cursor.push_back(monster_turn.attack_cursor);
    // Stops the test if the phase never ends.
    ASSERT_LT(cursor.size(), 10u);
  }
  // The cursor moves on at the third frame of each strike.
  EXPECT_EQ(cursor, (std::vector<int>{2, 2, 5, 5, 5, 40}));
  EXPECT_EQ(play_turn.step_frame, 0);
  EXPECT_EQ(monster_turn.creature_done[2], 1);
  EXPECT_EQ(monster_turn.creature_done[5], 1);
  // A slot that is passed over is not marked as done.
  EXPECT_EQ(monster_turn.creature_done[1], 0);
  EXPECT_EQ(attack_phase_step(), 0);
}

TEST_F(AttackPhase, ACreatureThatCanNoLongerActDoesNotMakeItsChosenStrike) {
  // Slot 5 chose to strike in the move phase; while slot 2 strikes, a herb thrown in this same
  // attack phase changes slot 5's status.
  const std::pair<int, bool> cases[] = {
      {STATUS_ASLEEP, false},   {STATUS_WAIT_HIT, false}, {STATUS_WAIT_NEAR, false},
      {STATUS_WAIT_ROOM, false}, {STATUS_CONFUSED, true},  {STATUS_SLOWED, true},
  };
  for (auto [status, strikes] : cases) {
    SCOPED_TRACE(status);
    SetUp();
    place_cat(20, 20);
    place(2, MONSTER_SLIME, 21, 20).strength = 0;
    Creature& sleeper = place(5, 11, 20, 21);  // "ハイパーナイト": strong
    will_strike(2, DIR_LEFT);
    will_strike(5, DIR_UP);
    play_turn.step_frame = 0;
    // These three steps complete slot 2's strike and leave the cursor on slot 5. The status
    // changes only now, so it has to be checked again when the strike is due, not just when the
    // next striker is picked.
    for (int s = 0; s < 3; ++s) attack_phase_step();
    ASSERT_EQ(monster_turn.attack_cursor, 5);
    sleeper.status = status;
    sleeper.status_counter = 100;
    const uint64_t draws = random_draw_count();
    std::vector<int> cursor;
    while (attack_phase_step() != 0 && cursor.size() < 10)
      cursor.push_back(monster_turn.attack_cursor);
    EXPECT_EQ(random_draw_count() != draws, strikes);
    // A striker takes three more steps; one that cannot act ends the phase on the very next call,
    // with no dice rolled and no done mark.
    EXPECT_EQ(cursor.size(), strikes ? 3u : 0u);
    EXPECT_EQ(monster_turn.creature_done[5], strikes ? 1 : 0);
  }
}

TEST_F(AttackPhase, StrikeAnimationsByKind) {
  struct Case {
    int kind;
    int rows[3];
    int shift[3];  // toward the cat below
  } cases[] = {
      {MONSTER_SLIME, {96, 96, 0}, {8, 0, 0}}, {1, {96, 96, 0}, {12, 0, 0}},
      {2, {384, 384, 192}, {12, 0, 0}},        {9, {384, 384, 192}, {16, 0, 0}},
      {6, {320, 384, 192}, {6, 12, 0}},        {MONSTER_PARTNER, {96, 96, 0}, {8, 0, 0}},
      {ARCHER, {144, 144, 144}, {-4, 0, 0}},  // leans back and shoots
  };
  for (const Case& c : cases) {
    SetUp();
    place_cat(20, 21);
    Creature& m = place(6, c.kind, 20, 20);
    // A leftover offset from walking: kind 9 must clear it when it strikes, and the other kinds
    // must leave it alone.
    m.step_offset_y = 12;
    will_strike(6, DIR_DOWN);
    for (int s = 0; s < 3; ++s) {
      ASSERT_EQ(attack_phase_step(), 1);
      EXPECT_EQ(m.sprite_x, DIR_COLUMN[DIR_DOWN]) << c.kind;
      EXPECT_EQ(m.sprite_y, c.rows[s]) << "kind " << c.kind << " frame " << s;
      EXPECT_EQ(m.shift_y, c.shift[s]) << "kind " << c.kind << " frame " << s;
      EXPECT_EQ(m.shift_x, 0);
    }
    EXPECT_EQ(m.step_offset_y, c.kind == 9 ? 0 : 12) << c.kind;
  }
}

TEST_F(AttackPhase, BattleCanStrikesTwiceEachWithItsOwnHitRoll) {
  place_cat(20, 21);
  Creature& can = place(6, BATTLE_CAN, 20, 20);
  place_cat(20, 21);
  begin_monster_turn();
  ASSERT_TRUE(move_phase());
  ASSERT_EQ(can.anim_frame, 0);
  uint64_t draws = random_draw_count();
  for (int s = 0; s < 3; ++s) attack_phase_step();
  // anim_frame counts the finished blows here. After the first, the slot is not done and the
  // cursor stays on it, so the next three steps serve the same creature again.
  EXPECT_EQ(can.anim_frame, 1);
  EXPECT_EQ(monster_turn.creature_done[6], 0);
  EXPECT_EQ(monster_turn.attack_cursor, 6);
  uint64_t first = random_draw_count() - draws;
  EXPECT_GE(first, 4u);  // a blow on the cat rolls four dice at least
  for (int s = 0; s < 3; ++s) attack_phase_step();
  EXPECT_EQ(can.anim_frame, 2);
  EXPECT_EQ(monster_turn.creature_done[6], 1);
  // Taking away the first blow's draws leaves those of the second, which must roll for itself and
  // not reuse the first result.
  EXPECT_GE(random_draw_count() - draws - first, 4u);
  EXPECT_EQ(attack_phase_step(), 0);
}

TEST_F(AttackPhase, ArcherShootsEvenNextToTheCat) {
  place_cat(21, 21);
  place(6, ARCHER, 20, 20);
  // An empty flight makes sure that the values checked below come from this shot.
  play_turn.flight = Flight{};
  begin_monster_turn();
  ASSERT_TRUE(move_phase());
  uint64_t draws = random_draw_count();
  for (int s = 0; s < 3; ++s) attack_phase_step();
  EXPECT_EQ(random_draw_count(), draws);  // no melee blow
  EXPECT_EQ(play_turn.play_state, PLAY_MONSTER_SHOT);
  EXPECT_EQ(play_turn.flight.item, 41);
  EXPECT_EQ(play_turn.flight.mode, FLIGHT_SHOOT);
  EXPECT_EQ(play_turn.flight.shooter, 6);
  EXPECT_EQ(play_turn.flight.dir, DIR_DOWN_RIGHT);
  EXPECT_EQ(play_turn.flight.origin_x, 20);
  EXPECT_EQ(play_turn.flight.origin_y, 20);
  // The archer is already marked as done when the play state switches to the flight.
  EXPECT_EQ(monster_turn.creature_done[6], 1);
}

TEST_F(AttackPhase, HerbThrowerThrowsFromAfarAndStrikesUpClose) {
  const int herbs[] = {13, 15, 16, 17, 18, 19, 36, 37};
  place_cat(20, 25);
  place(6, HERB_THROWER, 20, 20);
  begin_monster_turn();
  ASSERT_TRUE(move_phase());
  uint64_t draws = random_draw_count();
  for (int s = 0; s < 3; ++s) attack_phase_step();
  EXPECT_EQ(random_draw_count() - draws, 1u);  // the herb; the blow in front meets nobody
  EXPECT_EQ(play_turn.play_state, PLAY_MONSTER_SHOT);
  EXPECT_EQ(play_turn.flight.mode, FLIGHT_THROW);
  EXPECT_NE(std::find(std::begin(herbs), std::end(herbs), play_turn.flight.item),
            std::end(herbs));

  // The throw left the play state at PLAY_MONSTER_SHOT; it is put back so that the check below can
  // tell whether a second flight starts.
  play_turn.play_state = PLAY_MONSTER_ACT;
  place_cat(20, 21);
  begin_monster_turn();
  ASSERT_TRUE(move_phase());
  draws = random_draw_count();
  for (int s = 0; s < 3; ++s) attack_phase_step();
  EXPECT_EQ(play_turn.play_state, PLAY_MONSTER_ACT);  // no flight
  EXPECT_GE(random_draw_count() - draws, 4u);
}

// Odd seeds start with anim_frame 0 and may clone, even seeds start with 2 and must strike. Even
// an odd seed strikes if the drawn direction is the cat's cell. Afterwards anim_frame tells the
// outcome: -1 for a strike, or else the slot of the new clone.
TEST_F(AttackPhase, ClonerCopiesItselfOntoAFreeCellAndDoesNotStrike) {
  int clones = 0;
  for (uint32_t seed = 1; seed <= 80; ++seed) {
    SetUp();
    seed_random(seed);
    place_cat(20, 21);
    Creature& parent = place(10, CLONER, 20, 20);
    parent.hp = 23;
    parent.experience = 7;
    parent.status = STATUS_SLOWED;
    parent.status_counter = 40;
    will_strike(10, DIR_DOWN);
    parent.anim_frame = seed % 2 ? 0 : 2;  // only 0 lets it clone
    uint64_t draws = random_draw_count();
    attack_phase_step();
    EXPECT_EQ(random_draw_count() - draws, 1u);  // the direction, drawn whether or not it clones
    if (parent.anim_frame == -1) {
      EXPECT_EQ(parent.sprite_y, 96);
      EXPECT_EQ(parent.shift_y, 12);
      attack_phase_step();
      attack_phase_step();
      EXPECT_GE(random_draw_count() - draws, 5u);  // it struck instead
      continue;
    }
    ++clones;
    EXPECT_EQ(seed % 2, 1u);
    ASSERT_EQ(parent.anim_frame, 39);
    // The clone takes slot 39, the last of the table, and its mark on the floor is the slot plus
    // two, 41.
    const Creature& clone = creature_table[39];
    int dx = clone.x - 20, dy = clone.y - 20;
    // The copy must be on one of the eight neighbouring cells, but not on (0, 1), where the cat
    // stands.
    EXPECT_TRUE(dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 && (dx || dy) && !(dx == 0 && dy == 1));
    EXPECT_EQ(occupant(clone.x, clone.y), 41);
    EXPECT_EQ(clone.hp, 23);
    EXPECT_EQ(clone.experience, 7);
    EXPECT_EQ(clone.status, STATUS_SLOWED);
    EXPECT_EQ(clone.status_counter, 40);
    EXPECT_EQ(clone.anim_frame, 0);
    // The clone slides out from its parent in thirds of a 48 x 36 cell. To the right (dx = 1) the
    // shift is -32, -16, then 0, so it is already a third of the way in the first frame.
    EXPECT_EQ(clone.shift_x, -32 * dx);
    EXPECT_EQ(clone.shift_y, -24 * dy);
    // With no action chosen, the clone does not strike when the cursor passes its slot later in
    // this phase.
    EXPECT_EQ(monster_turn.creature_action[39], ACT_NONE);
    EXPECT_EQ(monster_turn.creature_done[39], 0);
    attack_phase_step();
    EXPECT_EQ(clone.shift_x, -16 * dx);
    EXPECT_EQ(clone.shift_y, -12 * dy);
    attack_phase_step();
    EXPECT_EQ(clone.shift_x, 0);
    EXPECT_EQ(clone.shift_y, 0);
    EXPECT_EQ(random_draw_count() - draws, 1u);  // no blow
    EXPECT_EQ(monster_turn.creature_done[10], 1);
  }
  // Of the 40 odd seeds about 35 should clone, so a bound of 10 leaves ample room for chance but
  // still fails if cloning hardly ever happens.
  EXPECT_GT(clones, 10);  // seven of the eight directions are free
}

}  // namespace
}  // namespace monsters
