/*
 * Checks how the end-of-action upkeep drains the cat's stomach, heals or starves her, and which
 * hunger warning appears. The frame tests go through the shared records: set_cat writes the start,
 * upkeep_frame runs one upkeep and reads back the message, and the test then looks at player. The
 * last test skips the upkeep and calls hunger_message with a before and an after value.
 */
#include "creatures/hunger.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gfx/sjis.h"
#include "item_tables_fixture.h"
#include "play/play_task.h"
#include "state/adventure_outcome.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

constexpr const char* SLIGHTLY_HUNGRY = "すこしおなかがへってきたにゃん";
constexpr const char* HUNGRY = "そろそろなにかたべにゃいとＡ";
constexpr const char* STARVING_SOON = "うえじにするー";

struct Cat {
  int hp = 50, max_hp = 50, fullness = 5000, poisoned = 0;
  bool ring = false;
};

// Leaves play_turn.turn_counter alone, so a test whose result depends on the turn must set it
// itself. The ring is kind 44 worn in slot 3, so it has to work from a slot other than the first.
void set_cat(const Cat& c) {
  ASSERT_EQ(fixture::install(), "");
  player = PlayerRecord{};
  player.hp = c.hp;
  player.max_hp = c.max_hp;
  player.fullness = c.fullness;
  player.max_fullness = 10000;
  player.poisoned = c.poisoned;
  if (c.ring) player.bag[3] = ItemInstance{44, 0, 1, 1};
  adventure_outcome.end_cause = "";
  message_pager.message_frames = 0;
  message_pager.message_text[0] = 0;
}

// The warning one upkeep frame shows, or "" for none.
std::string upkeep_frame() {
  // Emptied first, or a warning from the frame before would be read as this frame's.
  message_pager.message_frames = 0;
  message_pager.message_text[0] = 0;
  end_of_action_upkeep();
  return message_pager.message_frames > 0 ? from_sjis(message_pager.message_text) : "";
}

// A wounded cat pays 4 instead of 2, so she can jump over a mark: 1003 goes to 999 without
// touching 1000, and the warning must still come. The worn ring also lifts an empty stomach from 0
// to 1.
TEST(Hunger, OneActionFrame) {
  struct Case {
    const char* what;
    Cat cat;
    int turn;
    int hp, fullness;
    const char* warning;
  } cases[] = {
      {"full health costs 2", {50, 50, 5000}, 0, 50, 4998, ""},
      {"crossing 1000", {50, 50, 1002}, 1, 50, 1000, SLIGHTLY_HUNGRY},
      {"crossing 500", {50, 50, 501}, 1, 50, 499, HUNGRY},
      {"crossing 1", {50, 50, 2}, 1, 50, 0, STARVING_SOON},
      {"regenerating costs 4, a hit point on turns divisible by 9", {40, 50, 5000}, 18, 41, 4996, ""},
      {"regenerating between those turns", {40, 50, 5000}, 19, 40, 4996, ""},
      {"healing crosses the mark once", {40, 50, 1003}, 1, 40, 999, SLIGHTLY_HUNGRY},
      {"poisoned: no healing, only 2", {40, 50, 5000, 1}, 9, 40, 4998, ""},
      {"starving loses a hit point and nothing else", {40, 50, 0}, 9, 39, 0, ""},
      {"a negative stomach counts as empty", {40, 50, -7}, 9, 39, 0, ""},
      {"the ring keeps the stomach", {50, 50, 1002, 0, true}, 1, 50, 1002, ""},
      {"the ring heals for free", {40, 50, 1002, 0, true}, 0, 41, 1002, ""},
      {"the ring stops starvation", {40, 50, 0, 0, true}, 1, 40, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_cat(c.cat);
    play_turn.turn_counter = c.turn;
    EXPECT_EQ(upkeep_frame(), c.warning);
    EXPECT_EQ(player.hp, c.hp);
    EXPECT_EQ(player.fullness, c.fullness);
  }
}

TEST(Hunger, AWarningShowsOnTheFrameItIsCrossedOnly) {
  set_cat({50, 50, 1002});
  play_turn.turn_counter = 1;
  EXPECT_EQ(upkeep_frame(), SLIGHTLY_HUNGRY);
  EXPECT_EQ(upkeep_frame(), "");
  EXPECT_EQ(player.fullness, 998);
}

TEST(Hunger, TheLastMouthfulThenStarvationToDeath) {
  // Poison keeps the wounded cat from healing, so the meal costs 2 whatever the turn is. The frame
  // that empties the stomach takes no hit point; the next three take her from 3 to 0, and the
  // cause of death appears with the last.
  set_cat({3, 50, 2, 1});
  EXPECT_EQ(upkeep_frame(), STARVING_SOON);
  EXPECT_EQ(player.fullness, 0);
  EXPECT_EQ(upkeep_frame(), "");
  EXPECT_EQ(player.hp, 2);
  upkeep_frame();
  EXPECT_STREQ(adventure_outcome.end_cause, "");
  upkeep_frame();
  EXPECT_EQ(player.hp, 0);
  EXPECT_EQ(from_sjis(adventure_outcome.end_cause), "おなかがへってうごけなくなる");
  upkeep_frame();
  EXPECT_EQ(player.hp, 0) << "hit points never go below zero";
}

// A mark counts as crossed when the old value is above it and the new one is at or below it: 1002
// to 1000 warns, 1000 to 998 does not. When several are crossed at once the lowest speaks, so 1200
// to 400 gives the warning for 500.
TEST(Hunger, MessageTable) {
  struct Case {
    int old_fullness, fullness;
    const char* warning;
  } cases[] = {
      {1002, 1000, SLIGHTLY_HUNGRY}, {1000, 998, nullptr},   {1001, 1001, nullptr},
      {502, 500, HUNGRY},            {1200, 400, HUNGRY},     {2, 1, STARVING_SOON},
      {1500, 0, STARVING_SOON},      {1, -1, nullptr},        {5000, 4000, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.old_fullness << " -> " << c.fullness);
    player.fullness = c.fullness;
    const char* got = hunger_message(c.old_fullness);
    if (c.warning == nullptr) {
      EXPECT_EQ(got, nullptr);
    } else {
      ASSERT_NE(got, nullptr);
      EXPECT_EQ(from_sjis(got), c.warning);
    }
  }
}

}  // namespace
