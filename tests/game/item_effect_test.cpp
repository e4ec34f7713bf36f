/*
 * Checks what using each kind of item does to the cat, her equipment, the creatures and the floor.
 * Most tests set the shared player record, call apply_item_effect with a kind and compare the
 * record and the shown message; the call returns the animation state that should follow. The last
 * test goes through the command list instead, so it also covers emptying the slot and clearing old
 * message pages. Where an effect is random, the generator is seeded first so that the outcome can
 * be repeated.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "base/random.h"
#include "gfx/text.h"
#include "inventory_fixture.h"
#include "items/item_effects.h"
#include "state/message_pager.h"
#include "state/play_turn.h"

namespace {

using ItemEffects = inventory::Bag;

// Pages lie back to back in message_pages, each ended by a zero byte, and pages_used counts bytes,
// not pages. Two pages "ab" and "c" take 3 + 2 = 5 bytes and come out as "ab|c|", so one string
// comparison checks both the texts and their order.
std::string pages() {
  std::string all;
  for (int at = 0; at < message_pager.pages_used;
       at += static_cast<int>(std::strlen(message_pager.message_pages + at)) + 1)
    all += from_sjis(message_pager.message_pages + at) + "|";
  return all;
}

// Kinds without an effect of their own, here a weapon, a pot and the empty kind 0, go straight on
// to PLAY_MONSTER_MOVE.
TEST_F(ItemEffects, EachKindStartsItsAnimationState) {
  const std::pair<int, PlayState> cases[] = {
      {13, PLAY_FX_GATHER}, {14, PLAY_FX_GATHER}, {15, PLAY_FX_BURST}, {16, PLAY_FX_GATHER},
      {17, PLAY_FX_SCAN},   {18, PLAY_FX_SCAN},   {19, PLAY_FX_WAVE},  {20, PLAY_FX_HOP},
      {21, PLAY_FX_HOP},    {22, PLAY_FX_HOP},    {23, PLAY_FX_SCAN},  {24, PLAY_FX_SCAN},
      {25, PLAY_FX_BLAST},  {36, PLAY_FX_RING},   {37, PLAY_FX_RING},  {38, PLAY_FX_FREEZE},
      {45, PLAY_FX_WARP},   {46, PLAY_FX_SCAN},   {47, PLAY_FX_POISON}, {49, PLAY_FX_IDENTIFY},
      {50, PLAY_FX_SCAN},   {51, PLAY_FX_SCAN},   {52, PLAY_FX_FIRE},  {53, PLAY_FX_LIGHT},
      {5, PLAY_MONSTER_MOVE}, {26, PLAY_MONSTER_MOVE}, {0, PLAY_MONSTER_MOVE},
  };
  for (auto [kind, state] : cases) EXPECT_EQ(apply_item_effect(kind), state) << kind;
}

TEST_F(ItemEffects, DrinksFeedTheCatAndChantsDoNot) {
  // The category in the item table decides, not the kind's number: a drink adds 500 to the stomach
  // on top of its own effect. The sum stops at the maximum, so 9800 becomes 10000 and not 10300.
  for (int kind : {13, 14, 15, 16, 17, 18, 19, 36, 37, 23, 38, 46, 49}) {
    player.fullness = 2000;
    apply_item_effect(kind);
    const bool drink = fixture::category_of(kind) == CATEGORY_DRINK;
    EXPECT_EQ(player.fullness, drink ? 2500 : 2000) << kind;
  }
  player.fullness = 9800;
  apply_item_effect(17);
  EXPECT_EQ(player.fullness, 10000);
}

TEST_F(ItemEffects, HealingNamesWhatWasGained) {
  // Kind 13 has power 6 in the test data: 6 ... 12 points.
  for (int seed = 1; seed <= 20; ++seed) {
    seed_random(seed);
    player.hp = 10;
    apply_item_effect(13);
    EXPECT_GE(player.hp, 16);
    EXPECT_LE(player.hp, 22);
    EXPECT_EQ(message(), "たいりょくを" + from_sjis(format_fullwidth(player.hp - 10)) + "かいふくした");
  }
  // At full health the message still appears and names 0, so the number shown is the real gain and
  // not the amount rolled.
  player.hp = 50;
  apply_item_effect(13);
  EXPECT_EQ(message(), "たいりょくを０かいふくした");
  player.hp = 3;
  const uint64_t draws = random_draw_count();
  apply_item_effect(36);
  EXPECT_EQ(player.hp, 50);
  EXPECT_EQ(message(), "たいりょくを４７かいふくした");
  EXPECT_EQ(random_draw_count(), draws) << "the full heal draws nothing, so later draws keep their order";
}

// A new status replaces the old one but inherits its counter: 30 left of confusion plus 100 for
// sleep makes 130. From 550 the sum is cut at 600, and at 600 a further status still changes the
// kind of ailment.
TEST_F(ItemEffects, StatusesAddToTheCounterUpToSixHundred) {
  player.status = STATUS_CONFUSED;
  player.status_counter = 30;
  apply_item_effect(15);
  EXPECT_EQ(player.status, STATUS_ASLEEP);
  EXPECT_EQ(player.status_counter, 130);
  player.status_counter = 550;
  apply_item_effect(18);
  EXPECT_EQ(player.status, STATUS_SLOWED);
  EXPECT_EQ(player.status_counter, 600);
  apply_item_effect(19);
  EXPECT_EQ(player.status, STATUS_BLIND);
  apply_item_effect(37);
  EXPECT_EQ(player.status, STATUS_CONFUSED);
  EXPECT_EQ(player.status_counter, 600);
}

TEST_F(ItemEffects, CureSpeaksOnlyWhenThereIsSomethingToCure) {
  // Emptied so that a text left from earlier cannot pass for a message of the cure, or hide that
  // it stayed silent.
  message_pager.message_text[0] = '\0';
  apply_item_effect(16);
  EXPECT_EQ(message(), "");
  player.poisoned = 1;
  player.status = STATUS_BLIND;
  player.status_counter = 80;
  apply_item_effect(16);
  EXPECT_EQ(message(), "どくがきえた！");
  EXPECT_EQ(player.poisoned, 0);
  EXPECT_EQ(player.status, 0);
  EXPECT_EQ(player.status_counter, 0);
}

// Kind 20 fills the stomach from any level, while kind 21 adds 3000 up to the maximum: 1000
// becomes 4000, but 8000 stops at 10000. The eating pose shares its value with POSE_ASLEEP.
TEST_F(ItemEffects, FoodsFillTheStomachInTheEatingPose) {
  struct Case {
    int kind, before, after;
  } cases[] = {{20, 100, 10000}, {21, 1000, 4000}, {21, 8000, 10000}};
  for (const Case& c : cases) {
    player.fullness = c.before;
    player.pose = POSE_STANDING;
    apply_item_effect(c.kind);
    EXPECT_EQ(player.fullness, c.after) << c.kind;
    EXPECT_EQ(player.facing, 336);
    EXPECT_EQ(player.pose, POSE_ASLEEP);
  }
}

TEST_F(ItemEffects, MysteryMealDealsOneOfFiveAndThenFills) {
  const char* expected[5] = {"ちからがさがった|", "おなかをこわした|", "どくにおかされた！|",
                             "うごきがおそくなった！|", "めがみえなくなった！|"};
  bool seen[5] = {};
  for (uint32_t seed = 1; seed < 200; ++seed) {
    // The first draw modulo 5 picks the mishap. The test draws it to learn the answer, then seeds
    // again so that the meal gets the same number.
    seed_random(seed);
    const int r = next_random() % 5;
    seed_random(seed);
    // Put back for each seed, because the losses are lasting and would add up over the loop.
    player.strength = 5;
    player.max_fullness = 10000;
    player.fullness = 9000;
    player.poisoned = 0;
    player.status = 0;
    clear_pages();
    apply_item_effect(22);
    EXPECT_EQ(pages(), std::string(expected[r]) + "おなかがふくれた|") << r;
    // The mishap comes before the filling: when the maximum drops from 10000 to 9500, the stomach
    // is filled to 9500.
    EXPECT_EQ(player.fullness, player.max_fullness);
    EXPECT_EQ(player.max_fullness, r == 1 ? 9500 : 10000);
    EXPECT_EQ(player.strength, r == 0 ? 4 : 5);
    seen[r] = true;
  }
  // Proves that the seeds tried reached all five mishaps, so no branch went unchecked.
  for (bool s : seen) EXPECT_TRUE(s);
  // Nothing to lose: no page for the loss.
  for (uint32_t seed = 1;; ++seed) {
    seed_random(seed);
    // Looks for the first seed that picks the strength loss. Strength 1 is the floor, so the meal
    // then only reports that it filled her.
    if (next_random() % 5 != 0) continue;
    seed_random(seed);
    player.strength = 1;
    clear_pages();
    apply_item_effect(22);
    EXPECT_EQ(player.strength, 1);
    EXPECT_EQ(pages(), "おなかがふくれた|");
    break;
  }
}

TEST_F(ItemEffects, ChantsOnWornEquipment) {
  // A worn weapon one below the top, a worn cursed shield, and a cursed sword that is merely
  // carried. Kind 23 raises the weapon and kind 24 the shield by one step each, so -3 becomes -2;
  // kind 51 lifts what remains of a worn curse to 0.
  fill({{5, 98, 1, 1}, {10, -3, 1, 1}, {6, -2, 1, 0}});
  apply_item_effect(23);
  EXPECT_EQ(player.bag[0].modifier, 99);
  EXPECT_EQ(message(), "ぶきがぱわーあっぷした！");
  message_pager.message_text[0] = '\0';
  apply_item_effect(23);
  EXPECT_EQ(player.bag[0].modifier, 99);  // +99 is the top
  EXPECT_EQ(message(), "");
  apply_item_effect(24);
  EXPECT_EQ(player.bag[1].modifier, -2);
  apply_item_effect(51);
  EXPECT_EQ(player.bag[1].modifier, 0);
  EXPECT_EQ(player.bag[2].modifier, -2);  // not worn: still cursed
  EXPECT_EQ(message(), "のろいがとけた！");
  message_pager.message_text[0] = '\0';
  apply_item_effect(51);
  EXPECT_EQ(message(), "");
  apply_item_effect(46);
  EXPECT_EQ(player.defense_bonus, 64);
}

TEST_F(ItemEffects, ChantsOnTheCreaturesAround) {
  // Creature 3 stands next to the cat, creature 4 three cells away on the same floor. Kind 38
  // reaches the neighbour and not the farther one; kind 47 poisons both, and the cat too, but
  // stops at the region's edge.
  block_with_creature(21, 21, 3);
  block_with_creature(23, 20, 4);
  block_with_creature(35, 35, 6);  // in the rock, another region
  apply_item_effect(38);
  EXPECT_EQ(creature_table[3].status, STATUS_WAIT_HIT);
  EXPECT_EQ(creature_table[4].status, STATUS_NORMAL);
  apply_item_effect(47);
  EXPECT_EQ(player.poisoned, 1);
  EXPECT_EQ(creature_table[3].poisoned, 1);
  EXPECT_EQ(creature_table[4].poisoned, 1);
  EXPECT_EQ(creature_table[6].poisoned, 0);
}

TEST_F(ItemEffects, IdentifyReachesBagAndPotsButNotTheFloorItem) {
  player.bag[0] = {13, 0, 0, 0};
  // No pot is put into the bag here, so the contents must be identified without first looking for
  // the pot that owns them.
  player.pot_contents[37] = {17, 0, 0, 0};
  player.floor_item = {18, 0, 0, 0};
  apply_item_effect(49);
  EXPECT_EQ(player.bag[0].identified, 1);
  EXPECT_EQ(player.pot_contents[37].identified, 1);
  EXPECT_EQ(player.floor_item.identified, 0);
}

TEST_F(ItemEffects, FloorMapRevealsCellsAndTrapsNearFloor) {
  put(9, 9, TRAP_PIT | ITEM_HIDDEN);    // diagonal to the room's corner
  put(5, 5, TRAP_MINE | ITEM_HIDDEN);   // deep in the rock
  apply_item_effect(50);
  // Revealing a trap clears ITEM_HIDDEN from its word and keeps the trap itself; the one out of
  // reach keeps the flag.
  EXPECT_EQ(object_at(9, 9), TRAP_PIT);
  EXPECT_EQ(object_at(5, 5), TRAP_MINE | ITEM_HIDDEN);
  EXPECT_TRUE(terrain_grid[cell_index(9, 9)] & TERRAIN_EXPLORED);
  EXPECT_TRUE(terrain_grid[cell_index(30, 30)] & TERRAIN_EXPLORED);
  EXPECT_FALSE(terrain_grid[cell_index(5, 5)] & TERRAIN_EXPLORED);
}

TEST_F(ItemEffects, UseEmptiesTheSlotWhereItIsAndStartsTheEffect) {
  fill({{5, 0, 1, 0}, {14, 0, 1, 0}, {21, 0, 1, 0}});
  player.strength = 5;
  // Gives the pages something to lose, so the zero checked below shows a real clearing.
  add_page_text("old");
  run_row(1, 0);
  EXPECT_EQ(play_turn.play_state, PLAY_FX_GATHER);
  EXPECT_EQ(player.strength, 6);
  EXPECT_EQ(player.bag[1], EMPTY_ITEM);
  // Dropping closes the gap in the bag, but using an item leaves slot 1 empty between its
  // neighbours.
  EXPECT_EQ(player.bag[2].kind, 21);  // not sorted
  EXPECT_EQ(message_pager.pages_used, 0);  // the pages were cleared first
}

}  // namespace
