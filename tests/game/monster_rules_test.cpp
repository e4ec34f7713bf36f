/*
 * Checks what creatures of various kinds decide, and how their steps, pictures and map marks
 * change over the three sub-steps of a turn. A test puts the cat and usually one creature, in slot
 * 6, on the carved floor, runs move_monsters for sub-steps 0 to 2 and then reads monster_turn and
 * the creature's own record. That state is global, so loops over cases or seeds call SetUp again
 * to start from a fresh floor. Random choices are pinned by reseeding and by counting draws, so
 * one extra or missing draw fails a test even when the visible result is the same.
 */
#include <vector>

#include "monster_fixture.h"
#include "state/monster_turn.h"

namespace monsters {
namespace {

using KindRule = MonsterFloor;

// Kind ids used below.
constexpr int JELLY = 1, HERB_THROWER = 4, ARCHER = 5, HEALER = 6, CLONER = 8, ANSASHI = 9,
              BATTLE_CAN = 10;

TEST_F(KindRule, EachKindDecidesByItsOwnRule) {
  struct Case {
    const char* what;
    int kind, x, y, cat_x, cat_y;
    int hp;  // 0: full
    void (*setup)();
    // A dir of -1 means the direction is not checked; the rows that expect ACT_NONE use it.
    int action, dir;
    int hp_after;  // 0: unchanged
    // Exact number of random draws the first sub-step may use; only the cloner needs one here.
    uint64_t draws;
  } cases[] = {
      {"slime five cells away chases", MONSTER_SLIME, 20, 20, 25, 20, 0, nullptr, ACT_STEP,
       DIR_RIGHT, 0, 0},
      {"slime beyond five cells waits", MONSTER_SLIME, 20, 20, 25, 21, 0, nullptr, ACT_NONE, -1, 0,
       0},
      {"slime strikes diagonally in a room", MONSTER_SLIME, 20, 20, 21, 19, 0, nullptr, ACT_STRIKE,
       DIR_UP_RIGHT, 0, 0},
      {"chaser far away chases", JELLY, 20, 20, 28, 12, 0, nullptr, ACT_STEP, DIR_UP_RIGHT, 0, 0},
      {"no diagonal strike from a corridor: it steps instead", JELLY, 20, 20, 21, 21, 0,
       [] { corridor(20, 20, 20, 20); }, ACT_STEP, DIR_DOWN, 0, 0},
      {"orthogonal strike from a corridor", JELLY, 20, 20, 20, 21, 0,
       [] { corridor(20, 20, 20, 20); }, ACT_STRIKE, DIR_DOWN, 0, 0},
      {"archer shoots down a column of its room", ARCHER, 20, 20, 20, 27, 0, nullptr, ACT_STRIKE,
       DIR_DOWN, 0, 0},
      {"herb thrower aims along a diagonal", HERB_THROWER, 20, 20, 16, 24, 0, nullptr, ACT_STRIKE,
       DIR_DOWN_LEFT, 0, 0},
      {"archer off the lines walks", ARCHER, 20, 20, 23, 25, 0, nullptr, ACT_STEP, DIR_DOWN_RIGHT,
       0, 0},
      {"archer does not shoot into another room", ARCHER, 20, 20, 20, 27, 0,
       [] { room(10, 26, 30, 30, 3); }, ACT_STEP, DIR_DOWN, 0, 0},
      {"archer does not shoot along a corridor", ARCHER, 20, 20, 20, 24, 0,
       [] { corridor(20, 18, 20, 26); }, ACT_STEP, DIR_DOWN, 0, 0},
      {"archer next to the cat in a corridor strikes", ARCHER, 20, 20, 20, 21, 0,
       [] { corridor(20, 18, 20, 26); }, ACT_STRIKE, DIR_DOWN, 0, 0},
      {"healing plant at a third of its hit points flees and heals", HEALER, 20, 20, 20, 21, 10,
       nullptr, ACT_STEP, DIR_UP, 11, 0},
      {"healing plant above a third fights and heals", HEALER, 20, 20, 20, 21, 11, nullptr,
       ACT_STRIKE, DIR_DOWN, 12, 0},
      {"healing plant with no free neighbour fights", HEALER, 20, 20, 20, 21, 5,
       [] {
         // Walls in seven neighbours and leaves only the cell below, where the cat stands, so
         // there is nowhere to flee to.
         for (int d = 1; d <= 8; ++d)
           if (d != DIR_DOWN) rock(20 + DIR_DX[d], 20 + DIR_DY[d]);
       },
       ACT_STRIKE, DIR_DOWN, 6, 0},
      {"cloner draws its clone chance, then chases", CLONER, 20, 20, 25, 20, 0, nullptr, ACT_STEP,
       DIR_RIGHT, 0, 1},
      {"battle can strikes", BATTLE_CAN, 20, 20, 19, 21, 0, nullptr, ACT_STRIKE, DIR_DOWN_LEFT, 0,
       0},
      {"the girl does nothing", MONSTER_HINA, 20, 20, 20, 21, 0, nullptr, ACT_NONE, -1, 0, 0},
      {"the last boss does nothing", MONSTER_LAST_BOSS, 20, 20, 20, 21, 0, nullptr, ACT_NONE, -1, 0,
       0},
      {"the shop keeper idles", MONSTER_SHOPKEEPER, 20, 20, 20, 21, 0, nullptr, ACT_NONE, -1, 0, 0},
  };
  for (const Case& c : cases) {
    // The fixture has run SetUp once for the whole test; running it per case removes the creature
    // and the carving of the case before.
    SetUp();
    // Carving must come before placing: it overwrites the whole cell, occupant mark included.
    if (c.setup) c.setup();
    place_cat(c.cat_x, c.cat_y);
    Creature& m = place(6, c.kind, c.x, c.y);
    if (c.hp) m.hp = c.hp;
    // Read after the override, so that rows with hp_after 0 compare with the hit points the
    // creature really started from.
    int hp_before = m.hp;
    uint64_t draws = random_draw_count();
    // One sub-step is enough: the decision, the healing and the draws all show after sub-step 0.
    bool strike = move_monsters(0);
    EXPECT_EQ(monster_turn.creature_action[6], c.action) << c.what;
    if (c.dir >= 0) {
      EXPECT_EQ(monster_turn.creature_dir[6], c.dir) << c.what;
    }
    // The return value reports whether a strike is waiting, so it must agree with the chosen
    // action.
    EXPECT_EQ(strike, c.action == ACT_STRIKE) << c.what;
    EXPECT_EQ(m.hp, c.hp_after ? c.hp_after : hp_before) << c.what;
    EXPECT_EQ(random_draw_count() - draws, c.draws) << c.what;
  }
}

// A turn has three sub-steps but heals one point: 20 becomes 21, not 23. At full hit points
// nothing is added, so hp stays at max_hp.
TEST_F(KindRule, HealingPlantHealsOncePerTurnOnlyBelowItsMaximum) {
  place_cat(20, 21);
  Creature& m = place(6, HEALER, 20, 20);
  turn();
  EXPECT_EQ(m.hp, m.max_hp);
  m.hp = 20;
  turn();
  EXPECT_EQ(m.hp, 21);
}

// The idle keeper still changes his picture: the row goes 64, 0, 64 over the sub-steps while the
// column stays at 384.
TEST_F(KindRule, ShopKeeperTurnsHisPictureEverySubStep) {
  place_cat(25, 25);
  Creature& m = place(6, MONSTER_SHOPKEEPER, 20, 20);
  int rows[3];
  begin_monster_turn();
  for (int s = 0; s < 3; ++s) {
    move_monsters(s);
    rows[s] = m.sprite_y;
  }
  EXPECT_EQ(m.sprite_x, 384);
  EXPECT_EQ(rows[0], 64);
  EXPECT_EQ(rows[1], 0);
  EXPECT_EQ(rows[2], 64);
}

// Follows the picture row and the vertical shift of a creature walking one cell up, with one
// expected value per sub-step.
TEST_F(KindRule, WalkingPicturesByKind) {
  struct Case {
    int kind;
    int rows[3];
    int shift_y[3];
  } cases[] = {
      {MONSTER_SLIME, {48, 0, 48}, {0, 0, 0}},
      {CLONER, {48, 48, 48}, {0, 0, 0}},  // one picture change per step
      {2, {192, 256, 192}, {0, 0, 0}},
      {11, {192, 256, 192}, {0, 2, 0}},  // "ハイパーナイト" bobs
      {ARCHER, {0, 48, 0}, {0, -2, -4}},
      {HEALER, {256, 192, 256}, {0, 0, 0}},
  };
  // The cat stands four cells straight above. That is near enough for the slime, which chases up
  // to five cells, and makes every kind walk in DIR_UP.
  for (const Case& c : cases) {
    SetUp();
    room(20, 16, 20, 16, 3);  // the cat in another room: the archer walks instead of shooting
    place_cat(20, 16);
    Creature& m = place(6, c.kind, 20, 20);
    begin_monster_turn();
    for (int s = 0; s < 3; ++s) {
      move_monsters(s);
      // The picture checks mean something only for a walking creature, so a wrong action ends the
      // test here.
      ASSERT_EQ(monster_turn.creature_action[6], ACT_STEP) << c.kind;
      EXPECT_EQ(m.sprite_x, DIR_COLUMN[DIR_UP]) << c.kind;
      EXPECT_EQ(m.sprite_y, c.rows[s]) << "kind " << c.kind << " sub-step " << s;
      EXPECT_EQ(m.shift_y, c.shift_y[s]) << "kind " << c.kind << " sub-step " << s;
    }
    // After the third sub-step the creature rests on the next cell, with no offset left and its
    // turn marked as done.
    EXPECT_EQ(m.y, 19);
    EXPECT_EQ(m.step_offset_y, 0);
    EXPECT_EQ(monster_turn.creature_done[6], 1);
  }
}

// Two cells in three sub-steps means two thirds of a cell each time. With 36 pixels to a row, that
// is 24 per sub-step: 12 still to go to row 19, then 24 to go to row 18, then 0.
TEST_F(KindRule, AnsashiCoversTwoCellsPerTurn) {
  place_cat(20, 10);
  Creature& m = place(6, ANSASHI, 20, 20);
  begin_monster_turn();
  const int y_after[3] = {19, 18, 18};
  const int offset_after[3] = {12, 24, 0};
  for (int s = 0; s < 3; ++s) {
    EXPECT_FALSE(move_monsters(s));
    EXPECT_EQ(m.y, y_after[s]) << s;
    EXPECT_EQ(m.step_offset_y, offset_after[s]) << s;
  }
  // A mark is the slot plus 2, so slot 6 shows as 8. Both the starting cell and the one passed
  // through must be empty again.
  EXPECT_EQ(occupant(20, 18), 8);
  EXPECT_EQ(occupant(20, 19), 0);
  EXPECT_EQ(occupant(20, 20), 0);
  EXPECT_EQ(monster_turn.creature_done[6], 1);
}

// The first cell is complete within the second sub-step. As the cat is then a neighbour, the rest
// of the movement is given up for a strike up.
TEST_F(KindRule, AnsashiStepsThenStrikesInTheSameTurn) {
  place_cat(20, 18);
  Creature& m = place(6, ANSASHI, 20, 20);
  begin_monster_turn();
  EXPECT_FALSE(move_monsters(0));
  EXPECT_TRUE(move_monsters(1));  // the first cell reached: next to the cat
  EXPECT_EQ(m.y, 19);
  EXPECT_EQ(m.step_offset_y, 0);
  EXPECT_EQ(monster_turn.creature_action[6], ACT_STRIKE);
  EXPECT_EQ(monster_turn.creature_dir[6], DIR_UP);
  // The strike is still reported on the last sub-step, and creature_done stays 0 because the blow
  // itself belongs to the attack phase.
  EXPECT_TRUE(move_monsters(2));
  EXPECT_EQ(m.y, 19);
  EXPECT_EQ(monster_turn.creature_done[6], 0);
}

// Tries 60 seeds. The door steps up towards the cat, and when its chance comes up a new monster
// appears on the cell it has just left.
TEST_F(KindRule, DoorSummonsOntoTheCellItLeftOnOneStepInThree) {
  int summons = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SetUp();
    seed_random(seed);
    player.floor = 21;
    place_cat(20, 12);
    place(0, MONSTER_DOOR, 20, 20);
    begin_monster_turn();
    uint64_t draws = random_draw_count();
    move_monsters(0);
    uint64_t used = random_draw_count() - draws;
    int slot = find_free_slot();
    // Slot 39 is the one a summoned monster gets, so an x of -1 there means that this seed
    // summoned nothing.
    if (creature_table[39].x == -1) {
      EXPECT_EQ(used, 1u) << seed;  // only the one-in-three draw
      continue;
    }
    ++summons;
    // With slot 39 taken, the next free slot found is 38: slots are handed out from the high end.
    EXPECT_EQ(slot, 38);
    const Creature& m = creature_table[39];
    EXPECT_EQ(m.x, 20);
    EXPECT_EQ(m.y, 20);
    // Slot 39 gives mark 41 on the old cell, and the door in slot 0 gives mark 2 on the cell
    // above.
    EXPECT_EQ(occupant(20, 20), 41);
    EXPECT_EQ(occupant(20, 19), 2);
    EXPECT_EQ(m.status, STATUS_NORMAL);
    EXPECT_EQ(m.status_counter, 0);
    EXPECT_EQ(monster_turn.creature_action[39], ACT_NONE);
    // Being marked as done at birth keeps the newcomer still for the sub-steps that remain.
    EXPECT_EQ(monster_turn.creature_done[39], 1);
    // The picture column must be a whole number of frames, whichever facing was drawn.
    EXPECT_EQ(m.sprite_x % m.frame_width, 0);
    // chance, kind, the spawn's facing and status (or facing only for "アンサシ"), facing
    EXPECT_TRUE(used == 5u || (used == 4u && m.kind == ANSASHI)) << seed << " used " << used;
    // The new monster does nothing for the rest of the turn.
    move_monsters(1);
    move_monsters(2);
    EXPECT_EQ(m.x, 20);
    EXPECT_EQ(m.y, 20);
  }
  // One in three of 60 seeds is about 20, so the bounds leave wide room for chance.
  EXPECT_GT(summons, 8);
  EXPECT_LT(summons, 35);
}

// Over 200 seeds a confused creature far from the cat either strikes at nothing or steps, and uses
// exactly two draws either way.
TEST_F(KindRule, ConfusedCreaturesWalkOrStrikeAtRandom) {
  int strikes = 0, steps = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    SetUp();
    seed_random(seed);
    place_cat(25, 25);
    Creature& m = place(6, BATTLE_CAN, 20, 20);
    m.status = STATUS_CONFUSED;
    m.status_counter = 50;
    // A value other than 0, so that the check below can see a strike restart the animation.
    m.anim_frame = 3;
    uint64_t draws = random_draw_count();
    bool strike = move_monsters(0);
    EXPECT_EQ(random_draw_count() - draws, 2u);
    EXPECT_EQ(m.status_counter, 49);
    EXPECT_GE(monster_turn.creature_dir[6], 1);
    EXPECT_LE(monster_turn.creature_dir[6], 8);
    if (monster_turn.creature_action[6] == ACT_STRIKE) {
      ++strikes;
      EXPECT_TRUE(strike);
      EXPECT_EQ(m.anim_frame, 0);
    } else {
      ++steps;
      EXPECT_EQ(monster_turn.creature_action[6], ACT_STEP);
      // The mark moves with the creature in the first sub-step, before the picture has arrived.
      EXPECT_EQ(occupant(m.x, m.y), 8);
      EXPECT_TRUE(m.x != 20 || m.y != 20);
    }
  }
  EXPECT_GT(strikes, 25);  // about one in four
  EXPECT_LT(strikes, 80);
  EXPECT_EQ(strikes + steps, 200);
}

TEST_F(KindRule, ConfusedSpecialsKeepTheirPlaceAndNeverStrike) {
  // Right next to the cat, confused or blind for a long while: none of them ever acts or draws.
  place_cat(20, 20);
  Creature& keeper = place(6, MONSTER_SHOPKEEPER, 21, 20);
  Creature& girl = place(7, MONSTER_HINA, 19, 20);
  Creature& boss = place(8, MONSTER_LAST_BOSS, 20, 21);
  keeper.status = girl.status = STATUS_CONFUSED;
  boss.status = STATUS_BLIND;
  keeper.status_counter = girl.status_counter = boss.status_counter = 500;
  const uint64_t draws = random_draw_count();
  for (int n = 0; n < 40; ++n) {
    EXPECT_FALSE(turn()) << "turn " << n;
    // A blow would land only in this phase, so it must run for the check on the cat's hit points
    // to prove anything.
    attack_phase();
  }
  EXPECT_EQ(random_draw_count(), draws);
  EXPECT_EQ(player.hp, player.max_hp);
  EXPECT_EQ(keeper.sprite_x, 384);
  // Slots 6, 7 and 8 give marks 8, 9 and 10, all still on their starting cells.
  EXPECT_EQ(occupant(21, 20), 8);
  EXPECT_EQ(occupant(19, 20), 9);
  EXPECT_EQ(occupant(20, 21), 10);
  // 40 turns of three sub-steps take 120 from 500; the attack phases take nothing.
  EXPECT_EQ(girl.status_counter, 380) << "their statuses still run out, one a sub-step";
}

TEST_F(KindRule, AConfusedBreakerStaggersLikeItsSisters) {
  place_cat(28, 28);
  Creature& m = place(6, 12, 20, 20);
  m.status = STATUS_BLIND;
  // 12 turns use 36 of the 90 sub-steps, so the blindness holds for the whole test.
  m.status_counter = 90;
  int moved = 0;
  for (int n = 0; n < 12; ++n) {
    int x = m.x, y = m.y;
    turn();
    // Turns that end in a random strike are passed over, since the creature does not move in them.
    if (monster_turn.creature_action[6] == ACT_STEP) {
      ++moved;
      EXPECT_TRUE(m.x != x || m.y != y);
      EXPECT_EQ(occupant(m.x, m.y), 8);
      EXPECT_NE(m.sprite_y, 0);  // one of its walking rows
    }
  }
  EXPECT_GT(moved, 3);
}

}  // namespace
}  // namespace monsters
