/*
 * Drives the pot commands of the item menu and checks what they do to the bag, the pots' contents
 * and the floor. A test fills the bag and pot_contents, opens a command with run_row or calls the
 * rule directly, then steps the screen with press() and idle() and reads the results from the
 * globals. In an ItemInstance the first number is the kind, the second a pot's capacity and the
 * last whether it is worn.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "inventory_fixture.h"
#include "items/drops.h"
#include "play/play_task.h"
#include "state/item_words.h"
#include "state/message_pager.h"
#include "state/play_turn.h"
#include "state/pot_screens.h"

namespace {

using PotCommands = inventory::Bag;

constexpr InputMask DOWN = INPUT_DOWN, CONFIRM = INPUT_A;
constexpr int PUT_IN = 0, TAKE_OUT = 1, BREAK = 3;

// Eight entries belong to each bag slot, so entry 1 of slot 1 is pot_contents[9]. The slot number
// finds them, not the pot lying in it.
ItemInstance& pot_entry(int s, int e) { return player.pot_contents[8 * s + e]; }

TEST_F(PotCommands, FullPotsRefuseAndOnlyTheOpenPotGivesBack) {
  struct Case {
    const char* what;
    ItemInstance pot;
    int filled;
    int row;
    PlayState state;
  } cases[] = {
      {"capacity 0 is always full", {26, 0, 1, 0}, 0, PUT_IN, PLAY_POT_FULL},
      {"every entry taken", {27, 2, 1, 0}, 2, PUT_IN, PLAY_POT_FULL},
      {"room for one more", {27, 3, 1, 0}, 2, PUT_IN, PLAY_POT_PUT},
      {"an empty open pot", {26, 4, 1, 0}, 0, TAKE_OUT, PLAY_POT_CANNOT_TAKE},
      {"another pot never gives back", {27, 4, 1, 0}, 2, TAKE_OUT, PLAY_POT_CANNOT_TAKE},
      {"the open pot with something in", {26, 4, 1, 0}, 1, TAKE_OUT, PLAY_POT_TAKE},
  };
  for (const Case& c : cases) {
    player = PlayerRecord{player};
    player.pot_contents.fill(EMPTY_ITEM);
    fill({{21, 0, 1, 0}, c.pot});
    for (int e = 0; e < c.filled; ++e) pot_entry(1, e) = {13, 0, 1, 0};
    run_row(1, c.row);
    EXPECT_EQ(play_turn.play_state, c.state) << c.what;
    if (c.state == PLAY_POT_FULL || c.state == PLAY_POT_CANNOT_TAKE) {
      press(CONFIRM);
      EXPECT_EQ(play_turn.play_state, PLAY_ITEM_MENU) << c.what;
    }
  }
}

TEST_F(PotCommands, PuttingInSkipsPotsAndWornItemsAndTheCopyPotCopies) {
  fill({{5, 0, 1, 1}, {13, 0, 1, 0}, {21, 0, 1, 0}, {27, 3, 1, 0}});
  run_row(3, PUT_IN);
  ASSERT_EQ(play_turn.play_state, PLAY_POT_PUT);
  idle();
  EXPECT_EQ(pot_screens.put_cursor, 1);  // the worn sword is no candidate
  press(CONFIRM);
  // Two free entries: the item and its copy.
  EXPECT_EQ(pot_entry(3, 0), (ItemInstance{13, 0, 1, 0}));
  EXPECT_EQ(pot_entry(3, 1), (ItemInstance{13, 0, 1, 0}));
  EXPECT_EQ(player.bag[1], EMPTY_ITEM);
  EXPECT_EQ(play_turn.play_state, PLAY_POT_PUT);  // the screen stays; the bag is not sorted
  idle();
  EXPECT_EQ(pot_screens.put_cursor, 2);
  press(CONFIRM);  // one free entry left: no copy
  EXPECT_EQ(pot_entry(3, 2).kind, 21);
  EXPECT_EQ(pot_entry(3, 3), EMPTY_ITEM);
  // The pot's three entries are taken by now, so a confirm on item 14 is refused.
  fill({{5, 0, 1, 1}, {14, 0, 1, 0}});
  idle();
  press(CONFIRM);
  EXPECT_EQ(play_turn.play_state, PLAY_POT_PUT_FULL);
  press(INPUT_C);
  EXPECT_EQ(play_turn.play_state, PLAY_ITEM_MENU);
}

TEST_F(PotCommands, TakingOutTheLastItemReturnsToTheList) {
  fill({{26, 4, 1, 0}});
  pot_entry(0, 1) = {13, 0, 1, 0};
  pot_entry(0, 3) = {21, 0, 1, 0};
  run_row(0, TAKE_OUT);
  idle();
  // Only entries 1 and 3 are filled, and the cursor skips the holes around them.
  EXPECT_EQ(pot_screens.pot_cursor, 1);
  press(DOWN);
  EXPECT_EQ(pot_screens.pot_cursor, 3);
  press(CONFIRM);
  EXPECT_EQ(player.bag[1].kind, 21);
  // Entry 1 is still filled, so the screen stays; the menu returns once the pot is empty.
  EXPECT_EQ(play_turn.play_state, PLAY_POT_TAKE);
  idle();
  press(CONFIRM);
  EXPECT_EQ(player.bag[2].kind, 13);
  EXPECT_EQ(play_turn.play_state, PLAY_ITEM_MENU);
}

TEST_F(PotCommands, TakingOutIntoAFullBagIsRefused) {
  for (int s = 0; s < BAG_SLOTS; ++s) player.bag[s] = {21, 0, 1, 0};
  player.bag[0] = {26, 4, 1, 0};
  pot_entry(0, 0) = {13, 0, 1, 0};
  run_row(0, TAKE_OUT);
  idle();
  press(CONFIRM);
  EXPECT_EQ(play_turn.play_state, PLAY_POT_BAG_FULL);
  EXPECT_EQ(pot_entry(0, 0).kind, 13);
}

TEST_F(PotCommands, BreakingScattersEveryEntryAlongTheRing) {
  fill({{26, 2, 1, 0}, {21, 0, 1, 0}});
  pot_entry(0, 0) = {13, 0, 0, 0};
  pot_entry(0, 1) = {5, -2, 1, 0};
  pot_entry(0, 5) = {14, 0, 1, 0};  // beyond the capacity, scattered all the same
  // The cat stands on the stairs next to a wall: the ring walk goes south, west, north, east.
  put(20, 20, OBJ_STAIRS);
  rock(20, 21);
  run_row(0, BREAK);
  EXPECT_EQ(play_turn.play_state, PLAY_BAG);
  // South is rock and the stairs fill the middle, so the entries land in order at west, north and
  // east; y grows southward.
  EXPECT_EQ(object_at(19, 20), item_to_word({13, 0, 0, 0}));
  EXPECT_EQ(object_at(20, 19), item_to_word({5, -2, 1, 0}));
  EXPECT_EQ(object_at(21, 20), item_to_word({14, 0, 1, 0}));
  EXPECT_EQ(player.bag[0].kind, 21);  // the pot is gone and the bag sorted
  // These sixteen entries are those of slots 0 and 1, the two slots that the sorting touched.
  for (int e = 0; e < 16; ++e) EXPECT_EQ(player.pot_contents[e], EMPTY_ITEM);
}

TEST_F(PotCommands, TheTrapPotScattersTraps) {
  fill({{28, 4, 1, 0}});
  for (int e = 0; e < 3; ++e) pot_entry(0, e) = {13, 0, 1, 0};
  break_pot(0);
  int traps = 0;
  for (ItemWord w : object_grid) {
    if (w == 0) continue;
    EXPECT_TRUE(w == TRAP_MINE || w == TRAP_SLEEP_GAS || w == TRAP_CORROSION_GAS || w == TRAP_PIT ||
                w == TRAP_SUMMON || w == TRAP_MULTIPLY)
        << w;
    ++traps;
  }
  EXPECT_EQ(traps, 3);
}

// The draw modulo 144 picks what is lost: 0 to 15 are bag slots, and 16 + 8 * s + e is entry e of
// the pot in slot s. So 25 is entry 1 of slot 1, the 21 put there below.
TEST_F(PotCommands, LostItemIsNamedAndAPotBreaks) {
  struct Case {
    int index;
    const char* page;
  } cases[] = {{0, "？U13？をこわされた！"}, {1, "K26Ｍ２Ｎをこわされた！"}, {16 + 8 + 1, "K21をこわされた！"}};
  for (const Case& c : cases) {
    // Find a seed whose first draw names the index.
    uint32_t seed = 1;
    for (;; ++seed) {
      seed_random(seed);
      if (next_random() % 144 == c.index) break;
    }
    // The search used up the draw it tested, so seed again; lose_random_item() then draws that
    // same number first.
    seed_random(seed);
    object_grid.fill(0);
    player.bag.fill(EMPTY_ITEM);
    player.pot_contents.fill(EMPTY_ITEM);
    fill({{13, 0, 0, 1}, {26, 2, 1, 0}});
    pot_entry(1, 1) = {21, 0, 1, 0};
    clear_pages();
    play_turn.play_state = PLAY_MONSTER_ACT;
    lose_random_item();
    EXPECT_EQ(from_sjis(message_pager.message_pages), c.page);
    EXPECT_EQ(play_turn.play_state, PLAY_MONSTER_ACT);
    // The lost item is gone from wherever it was, worn or not; a pot breaks over the floor.
    int bag_kinds = 0;
    for (const ItemInstance& item : player.bag) bag_kinds += item.kind;
    int pot_kinds = 0;
    for (const ItemInstance& item : player.pot_contents) pot_kinds += item.kind;
    // Summing the kinds shows what is left: losing 13 leaves 26, losing the pot leaves 13, and
    // losing the pot's entry leaves 39.
    EXPECT_EQ(bag_kinds, c.index == 0 ? 26 : c.index == 1 ? 13 : 13 + 26);
    EXPECT_EQ(pot_kinds, c.index == 1 ? 0 : c.index == 0 ? 21 : 0);
    // The grid was cleared, so the cat's own cell is free and the broken pot's 21 drops right
    // there.
    EXPECT_EQ(object_at(20, 20), c.index == 1 ? 21 : 0);
  }
}

}  // namespace
