/*
 * Drives the bag, command list, notices and prompts through key presses, one frame per press, and
 * checks the state each frame leaves in the shared records. A test puts items into player.bag,
 * sets play_turn.play_state to the screen it wants, then presses keys or lets run_row pick a
 * command. Results are read from the play state, the menu cursors, the bag and the floor objects
 * around the cat, who stands at (20, 20). One test calls drop_item_at without any menu.
 */
#include <gtest/gtest.h>

#include "items/drops.h"
#include "inventory_fixture.h"
#include "item_tables_fixture.h"
#include "items/inventory_rules.h"
#include "state/bag_menus.h"
#include "state/item_words.h"
#include "state/play_turn.h"
#include "state/pot_screens.h"

namespace {

using Inventory = inventory::Bag;

constexpr InputMask UP = INPUT_UP, DOWN = INPUT_DOWN, LEFT = INPUT_LEFT, CONFIRM = INPUT_A,
                    CANCEL = INPUT_C;

TEST_F(Inventory, CursorSkipsEmptySlotsAndWraps) {
  // Set slot by slot because fill packs items from slot 0 and would leave no gaps to skip.
  player.bag[2] = {21, 0, 1, 0};
  player.bag[5] = {22, 0, 1, 0};
  player.bag[9] = {13, 0, 1, 0};
  play_turn.play_state = PLAY_BAG;
  idle();
  EXPECT_EQ(bag_menus.bag_cursor, 2);  // moved off the empty slot 0
  press(UP);
  EXPECT_EQ(bag_menus.bag_cursor, 9);  // up from the first filled slot wraps to the last
  press(DOWN);
  EXPECT_EQ(bag_menus.bag_cursor, 2);
  press(DOWN);
  EXPECT_EQ(bag_menus.bag_cursor, 5);
  press(CONFIRM);
  EXPECT_EQ(play_turn.play_state, PLAY_ITEM_MENU);
  EXPECT_EQ(bag_menus.command_row, 0);
}

// With nothing to point at the cursor becomes -1, and confirm must not open a command list for it.
// Cancel does not go straight to walking: the state is PLAY_WAIT_RELEASE, with PLAY_WALK kept in
// return_state.
TEST_F(Inventory, EmptyBagIgnoresConfirmAndClosesOnCancel) {
  play_turn.play_state = PLAY_BAG;
  press(CONFIRM);
  EXPECT_EQ(bag_menus.bag_cursor, -1);
  EXPECT_EQ(play_turn.play_state, PLAY_BAG);
  press(CANCEL);
  EXPECT_EQ(play_turn.play_state, PLAY_WAIT_RELEASE);
  EXPECT_EQ(play_turn.return_state, PLAY_WALK);
}

TEST_F(Inventory, PotUnderTheCursorShowsItsPanel) {
  // A pot's modifier is its capacity, so the 4 here is what the panel must report. The sword-free
  // first slot holds a non-pot, which shows that the panel follows the cursor and not the mere
  // presence of a pot.
  fill({{21, 0, 1, 0}, {26, 4, 1, 0}});
  play_turn.play_state = PLAY_BAG;
  idle();
  EXPECT_FALSE(pot_screens.pot_panel_shown);
  press(DOWN);
  EXPECT_TRUE(pot_screens.pot_panel_shown);
  EXPECT_EQ(pot_screens.pot_panel_capacity, 4);
  EXPECT_EQ(pot_screens.pot_cursor, -1);
}

TEST_F(Inventory, ExamineOnlyItemOffersTwoRows) {
  // Kind 1 becomes an examine-only item for this test.
  DataTable items = fixture::items();
  // The category is read from byte 17 of the kind's row. The edit is made in the local table, so
  // the tables have to be installed again before it counts.
  items.bytes[1 * ITEM_KIND_BYTES + 17] = CATEGORY_EXAMINE;
  ASSERT_EQ(install_item_tables(items, fixture::subnames(), fixture::docs(), fixture::roll(),
                                fixture::custom()),
            "");
  fill({{1, 0, 1, 0}});
  play_turn.play_state = PLAY_ITEM_MENU;
  // With two rows either key wraps: down goes 0, 1, 0 and up goes 1, 0, 1. The last press is there
  // to leave the cursor on row 1 for the confirm below.
  for (auto [key, row] : {std::pair{DOWN, 1}, {DOWN, 0}, {UP, 1}, {UP, 0}, {UP, 1}}) {
    press(key);
    EXPECT_EQ(bag_menus.command_row, row);
  }
  press(CONFIRM);  // row 1 of an examine-only item drops it
  EXPECT_EQ(play_turn.play_state, PLAY_BAG);
  EXPECT_EQ(word_kind(object_at(20, 20)), 1);
}

TEST_F(Inventory, DrinkWalksAllFourRows) {
  fill({{13, 0, 1, 0}});
  play_turn.play_state = PLAY_ITEM_MENU;
  for (int row : {1, 2, 3, 0}) {
    press(DOWN);
    EXPECT_EQ(bag_menus.command_row, row);
  }
  press(LEFT);
  EXPECT_EQ(play_turn.play_state, PLAY_BAG);
}

// Row 0 puts on or takes off the chosen item, and a negative modifier is a curse. The curse holds
// only what is already worn: a worn -1 sword can be neither removed nor replaced, yet a -3 sword
// in the bag can be put on. A refusal shows as PLAY_CURSED with both worn flags unchanged.
TEST_F(Inventory, EquipExchangesAndCursesHold) {
  struct Case {
    const char* what;
    ItemInstance first, second;
    int chosen;
    PlayState state;
    int first_worn, second_worn;
  } cases[] = {
      {"a second sword replaces the first", {5, 1, 1, 1}, {6, 0, 0, 0}, 1, PLAY_ITEM_MENU, 0, 1},
      {"taking off a plain sword", {5, 1, 1, 1}, {6, 0, 1, 0}, 0, PLAY_ITEM_MENU, 0, 0},
      {"taking off a cursed sword", {5, -1, 1, 1}, {6, 0, 1, 0}, 0, PLAY_CURSED, 1, 0},
      {"replacing a cursed sword", {5, -1, 1, 1}, {6, 0, 0, 0}, 1, PLAY_CURSED, 1, 0},
      {"a cursed sword goes on freely", {5, -3, 0, 0}, {10, 0, 1, 0}, 0, PLAY_ITEM_MENU, 1, 0},
  };
  for (const Case& c : cases) {
    fill({c.first, c.second});
    run_row(c.chosen, 0);
    EXPECT_EQ(play_turn.play_state, c.state) << c.what;
    EXPECT_EQ(player.bag[0].equipped, c.first_worn) << c.what;
    EXPECT_EQ(player.bag[1].equipped, c.second_worn) << c.what;
    // A weapon is identified by trying it on, even when the curse refused.
    EXPECT_EQ(player.bag[c.chosen].identified, 1) << c.what;
  }
}

// The counterpart of the weapon rule above: wearing an accessory does not reveal what it is.
TEST_F(Inventory, AccessoryStaysUnidentifiedWhenWorn) {
  fill({{42, 2, 0, 0}});
  run_row(0, 0);
  EXPECT_EQ(player.bag[0].equipped, 1);
  EXPECT_EQ(player.bag[0].identified, 0);
}

TEST_F(Inventory, EquippedItemsCannotBeThrownShotOrDropped) {
  fill({{5, 0, 1, 1}, {40, 3, 1, 1}});
  // Pairs of bag slot and command row. Row 1 throws and row 3 drops for both items, while row 0 of
  // the missiles shoots. A refused command stays in the command list and leaves the floor and the
  // bag as they were.
  for (auto [slot, row] : {std::pair{0, 1}, {0, 3}, {1, 0}, {1, 1}, {1, 3}}) {
    run_row(slot, row);
    EXPECT_EQ(play_turn.play_state, PLAY_ITEM_MENU);
  }
  EXPECT_EQ(object_at(20, 20), 0);
  EXPECT_EQ(player.bag[0].kind, 5);
  EXPECT_EQ(player.bag[1].kind, 40);
}

TEST_F(Inventory, ThrowAndShootChooseTheFlightAndAim) {
  fill({{5, 0, 1, 0}, {40, 3, 1, 0}});
  // Row 0 means shoot for missiles but equip for a sword, which is why the sword is thrown from
  // row 1. In both cases flight.item must be the bag slot, not the item's kind.
  run_row(1, 0);
  EXPECT_EQ(play_turn.play_state, PLAY_AIM);
  EXPECT_EQ(play_turn.flight.item, 1);
  EXPECT_EQ(play_turn.flight.mode, FLIGHT_SHOOT);
  run_row(0, 1);
  EXPECT_EQ(play_turn.play_state, PLAY_AIM);
  EXPECT_EQ(play_turn.flight.item, 0);
  EXPECT_EQ(play_turn.flight.mode, FLIGHT_THROW);
}

TEST_F(Inventory, DropLandsOnTheNearestFreeFloorCellAndSorts) {
  fill({{5, 2, 0, 0}, {13, 0, 1, 0}, {21, 0, 1, 0}});
  put(20, 20, OBJ_STAIRS);  // the cat stands on the stairs: the cell south of her comes first
  run_row(0, 3);
  EXPECT_EQ(play_turn.play_state, PLAY_BAG);
  // The floor word keeps the whole instance, so the sword is still +2 and unidentified when it
  // lies there.
  EXPECT_EQ(object_at(20, 21), item_to_word({5, 2, 0, 0}));
  EXPECT_EQ(player.bag[0].kind, 13);  // sorted: the drink moved up
  EXPECT_EQ(player.bag[2].kind, 0);
}

TEST_F(Inventory, DropOnAFloorWithoutRoomFallsOnTheCatsCell) {
  // The fill overwrites the whole grid, so the cat's cell has to be changed after it. With rock
  // all around and stairs under her, no free cell is left, and the item takes the place of the
  // stairs in the object grid.
  terrain_grid.fill(REGION_ROCK);
  place_cat(20, 20);
  terrain_grid[cell_index(20, 20)] |= 2;
  put(20, 20, OBJ_STAIRS);
  fill({{13, 0, 1, 0}});
  run_row(0, 3);
  EXPECT_EQ(object_at(20, 20), item_to_word({13, 0, 1, 0}));
}

TEST_F(Inventory, APotThatLeavesTheBagTakesWhatItHeld) {
  // A pot lands from a throw as a bare word; its entries must not linger for the next item in
  // the slot.
  fill({{26, 4, 1, 0}});
  // Entry 0 of pot_contents belongs to the pot in bag slot 0, so it has to be emptied together
  // with that slot.
  player.pot_contents[0] = {13, 0, 1, 0};
  drop_item_at(player.x, player.y, 0, 1);
  EXPECT_EQ(object_at(20, 20), item_to_word({26, 4, 1, 0}));
  EXPECT_EQ(player.bag[0], EMPTY_ITEM);
  EXPECT_EQ(player.pot_contents[0], EMPTY_ITEM);
}

TEST_F(Inventory, ExamineAndCurseNoticeReturnToTheCommandList) {
  fill({{5, 0, 1, 0}});
  for (PlayState state : {PLAY_EXAMINE, PLAY_CURSED}) {
    // The idle frame proves that a notice waits for a key. A braced list in a loop needs one
    // element type, hence InputMask{} around INPUT_B.
    for (InputMask key : {LEFT, CANCEL, InputMask{INPUT_B}, CONFIRM}) {
      play_turn.play_state = state;
      idle();
      EXPECT_EQ(play_turn.play_state, state);
      press(key);
      EXPECT_EQ(play_turn.play_state, PLAY_ITEM_MENU);
    }
  }
}

TEST_F(Inventory, SuspendPrompt) {
  play_turn.play_state = PLAY_SUSPEND_PROMPT;
  press(CONFIRM);  // the cursor starts on "no"
  EXPECT_EQ(play_turn.play_state, PLAY_WAIT_RELEASE);
  EXPECT_FALSE(program.quit_requested);

  play_turn.play_state = PLAY_SUSPEND_PROMPT;
  press(UP);
  EXPECT_EQ(bag_menus.quit_cursor, 0);
  press(INPUT_B);
  EXPECT_EQ(play_turn.play_state, PLAY_WAIT_RELEASE);
  EXPECT_EQ(bag_menus.quit_cursor, 1);  // closing puts it back on "no"

  play_turn.play_state = PLAY_SUSPEND_PROMPT;
  // The prompt has two rows, so down from "no" wraps to row 0 just as up does, and confirm there
  // asks to quit.
  press(DOWN);
  press(CONFIRM);
  EXPECT_TRUE(program.quit_requested);
  program.quit_requested = false;
}

// Button here means A, B or C; a direction key leaves the screen open.
TEST_F(Inventory, StatusScreenClosesOnAnyButton) {
  for (InputMask key : {CANCEL, InputMask{INPUT_B}, CONFIRM}) {
    play_turn.play_state = PLAY_STATUS;
    press(LEFT);
    EXPECT_EQ(play_turn.play_state, PLAY_STATUS);
    press(key);
    EXPECT_EQ(play_turn.play_state, PLAY_WAIT_RELEASE);
  }
}

}  // namespace
