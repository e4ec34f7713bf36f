/*
 * Checks what happens when the player steps onto something: items, missiles, money, the
 * handkerchief and a monster house. The PlayFloor tests put an item word at (21, 20), one cell
 * right of the start, drive input frames through the play task, then read the floor, the bag and
 * the message back. The last two tests call the bag functions directly on a cleared player record,
 * with no walking.
 */
#include <gtest/gtest.h>

#include "play_fixture.h"
#include "state/adventure_outcome.h"
#include "state/message_pager.h"
#include "state/play_turn.h"

namespace play {
namespace {

constexpr InputMask RIGHT = 0x02, DASH = 0x80;

// One walking turn to the right, onto (21, 20).
void step_right() {
  for (int i = 0; i < 3; ++i) {
    set_frame_input(RIGHT);
    play_task();
  }
}

TEST_F(PlayFloor, AnItemIsPickedUpIntoTheFirstFreeSlot) {
  // Kind 20 holds slot 0, so the drink can only enter at slot 1; finding it in slot 0 afterwards
  // shows that the bag is sorted after a pickup.
  player.bag[0] = ItemInstance{20, 0, 1, 0};
  put(21, 20, make_item_word(13, 0));
  step_right();
  EXPECT_EQ(object_at(21, 20), 0);
  EXPECT_EQ(player.bag[0].kind, 13);  // drinks sort before food
  EXPECT_EQ(player.bag[1].kind, 20);
  EXPECT_EQ(message(), "K13をひろった");
}

TEST_F(PlayFloor, PickedUpWordsKeepTheirSignAndIdentification) {
  struct Case {
    ItemWord word;
    ItemInstance expected;
  };
  // The sign is a flag in the word, so modifier 2 with ITEM_NEGATIVE comes out as -2. The fields
  // are kind, modifier, identified and equipped.
  const Case cases[] = {
      {make_item_word(6, 2, ITEM_NEGATIVE), {6, -2, 1, 0}},
      {make_item_word(6, 3, ITEM_UNIDENTIFIED), {6, 3, 0, 0}},
      {make_item_word(40, 7, ITEM_UNIDENTIFIED), {40, 7, 1, 0}},  // missiles are always known
  };
  for (const Case& c : cases) {
    // Each case needs an empty bag, because the result is read from slot 0.
    SetUp();
    put(21, 20, c.word);
    step_right();
    EXPECT_EQ(player.bag[0], c.expected) << c.word;
  }
}

TEST_F(PlayFloor, WithSixteenItemsTheItemStaysOnTheFloorAndIsNoted) {
  for (auto& item : player.bag) item = ItemInstance{20, 0, 1, 0};
  const ItemWord w = make_item_word(6, 1);
  put(21, 20, w);
  step_right();
  EXPECT_EQ(object_at(21, 20), w);
  // The item lying underfoot is also decoded into floor_item, although its word stays on the
  // floor.
  EXPECT_EQ(player.floor_item, (ItemInstance{6, 1, 1, 0}));
  EXPECT_EQ(message(), "K6Ｌ１のうえにいる！");
}

TEST_F(PlayFloor, DashingOverAnItemOnlyNotesItEvenWithRoomInTheBag) {
  const ItemWord w = make_item_word(13, 0);
  put(21, 20, w);
  frame(DASH | RIGHT);
  EXPECT_EQ(player.x, 21);
  EXPECT_EQ(object_at(21, 20), w);
  EXPECT_EQ(bag_count(), 0);
  EXPECT_EQ(message(), "K13のうえにいる！");
}

TEST_F(PlayFloor, MissilesJoinTheStackAlreadyCarriedEvenInAPot) {
  player.bag[0] = ItemInstance{27, 3, 1, 0};  // a pot
  player.pot_contents[2] = ItemInstance{40, 95, 1, 0};
  put(21, 20, make_item_word(40, 7));
  step_right();
  EXPECT_EQ(object_at(21, 20), 0);
  // 95 + 7 would be 102. The whole pile still leaves the floor, and the message names the 7 found,
  // not the 4 that fitted.
  EXPECT_EQ(player.pot_contents[0].modifier, 99);  // sorted to the front of the pot, capped
  EXPECT_EQ(bag_count(), 1);
  EXPECT_EQ(message(), "K40Ｍ７Ｎをひろった");

  SetUp();
  player.bag[0] = ItemInstance{40, 5, 1, 0};
  const ItemWord w = make_item_word(40, 3);
  put(21, 20, w);
  frame(DASH | RIGHT);
  EXPECT_EQ(object_at(21, 20), w);
  EXPECT_EQ(player.bag[0].modifier, 5);
}

TEST_F(PlayFloor, MoneyShowsOnlyTheAmount) {
  put(21, 20, make_item_word(OBJ_GOLD, 3));
  step_right();
  EXPECT_EQ(object_at(21, 20), 0);
  EXPECT_GE(player.money, 30);
  EXPECT_LE(player.money, 57);
  // Only the end of the message is compared, because the amount before it varies from 30 to 57.
  EXPECT_EQ(message().substr(message().size() - std::string("Ｋひろった").size()), "Ｋひろった");
  EXPECT_EQ(message().find("K4"), std::string::npos);
}

TEST_F(PlayFloor, TheHandkerchiefWinsTheFirstDungeonAndStaysOnTheFloor) {
  put(21, 20, make_item_word(OBJ_HANDKERCHIEF, 0));
  step_right();
  EXPECT_EQ(play_turn.play_state, PLAY_GOAL);
  EXPECT_EQ(from_sjis(adventure_outcome.end_cause), "ひなのはんかちをひろう");
  EXPECT_EQ(word_kind(object_at(21, 20)), OBJ_HANDKERCHIEF);
  // The goal state takes effect one frame later, when another task replaces play_task in slot 0.
  frame();
  EXPECT_NE(installed_task(0), play_task);
}

TEST_F(PlayFloor, WalkingIntoAMonsterHouseSaysSoOnce) {
  room(21, 15, 29, 25, REGION_MONSTER_HOUSE);
  step_right();
  EXPECT_EQ(message(), "モンスターハウスだ！");
  // Without this the first announcement would still be in the buffer and look like a second one.
  message_pager.message_text[0] = '\0';
  step_right();
  EXPECT_EQ(message(), "");
}

TEST(BagOrder, WeaponsFirstEmptySlotsLastAndPotsKeepTheirContents) {
  ASSERT_EQ(fixture::install(), "");
  player = PlayerRecord{};
  player.bag[0] = ItemInstance{27, 2, 1, 0};   // pot
  player.bag[2] = ItemInstance{13, 0, 1, 0};   // drink
  player.bag[3] = ItemInstance{6, 1, 1, 1};    // weapon
  player.bag[5] = ItemInstance{10, 0, 1, 0};   // shield
  player.pot_contents[1] = ItemInstance{21, 0, 1, 0};
  player.pot_contents[0] = ItemInstance{0, 0, 1, 0};
  player.pot_contents[2] = ItemInstance{13, 0, 1, 0};
  sort_bag();
  EXPECT_EQ(player.bag[0].kind, 6);
  EXPECT_EQ(player.bag[1].kind, 10);
  EXPECT_EQ(player.bag[2].kind, 13);
  EXPECT_EQ(player.bag[3].kind, 27);
  EXPECT_EQ(player.bag[4].kind, 0);
  // The pot moved to slot 3 with its contents, sorted: drink before food, the empty entry last.
  EXPECT_EQ(player.pot_contents[3 * 8 + 0].kind, 13);
  // Each bag slot owns eight consecutive pot entries, so those of slot 3 start at index 24.
  EXPECT_EQ(player.pot_contents[3 * 8 + 1].kind, 21);
  EXPECT_EQ(player.pot_contents[3 * 8 + 2].kind, 0);
  EXPECT_EQ(bag_count(), 4);
}

TEST(EquippedKind, TheHighestEquippedSlotOfTheCategoryCountsAndIsRemembered) {
  ASSERT_EQ(fixture::install(), "");
  player = PlayerRecord{};
  player.bag[1] = ItemInstance{5, 0, 1, 1};
  player.bag[4] = ItemInstance{8, 0, 1, 1};
  // Slot 6 is the highest weapon slot but is not equipped, so slot 4 must win over it and over
  // slot 1.
  player.bag[6] = ItemInstance{7, 0, 1, 0};
  EXPECT_EQ(equipped_kind(CATEGORY_WEAPON), 8);
  EXPECT_EQ(equipped_kind_slot(), 4);
  EXPECT_EQ(equipped_kind(CATEGORY_SHIELD), -1);
  // A failed search overwrites the remembered slot too, so it has to be read before equipped_kind
  // is called again.
  EXPECT_EQ(equipped_kind_slot(), -1);
}

}  // namespace
}  // namespace play
