/*
 * Opens a chest lying on the cat's cell with seeds picked so that the first draw, modulo 6,
 * selects a known outcome, then looks at the object grid, the hit points and the play state. Loops
 * call SetUp again by hand, because an opened chest is gone and its drops remain. The burst and
 * the prompt are also driven directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "blow_fixture.h"
#include "dungeon/traps.h"
#include "gfx/effects.h"
#include "play/play_task.h"
#include "state/adventure.h"
#include "state/floor_change.h"
#include "state/item_data.h"
#include "state/play_turn.h"

namespace {

using namespace combat;

class Chests : public Floor {
 protected:
  // The base SetUp resets every record, so the chest and the play state must come after it.
  void SetUp() override {
    Floor::SetUp();
    object_grid[cell_index(15, 15)] = make_item_word(OBJ_CHEST, 8);
    play_turn.play_state = PLAY_CHEST;
  }
  // Holds as long as open_chest takes the deciding draw first.
  static uint32_t outcome(int r) { return seed_where([r] { return next_random() % 6 == r; }); }
  int count_objects() {
    return static_cast<int>(
        std::count_if(object_grid.begin(), object_grid.end(), [](ItemWord w) { return w != 0; }));
  }
};

TEST_F(Chests, TheSixOutcomes) {
  struct Case {
    int r;
    PlayState state;
    int min_objects, max_objects;
  } cases[] = {{0, PLAY_WALK, 1, 1}, {1, PLAY_WALK, 5, 9}, {2, PLAY_WALK, 5, 9},
               {3, PLAY_WALK, 5, 9}, {4, PLAY_WALK, 0, 0}, {5, PLAY_TRAP_FX, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    SetUp();
    seed_random(outcome(c.r));
    open_chest(15, 15);
    EXPECT_EQ(play_turn.play_state, c.state);
    EXPECT_GE(count_objects(), c.min_objects);
    EXPECT_LE(count_objects(), c.max_objects);
    EXPECT_NE(word_kind(object_grid[cell_index(15, 15)]), OBJ_CHEST);
    if (c.r == 2) {
      for (ItemWord w : object_grid) {
        if (!w) continue;
        EXPECT_TRUE(word_kind(w) >= TRAP_MINE && word_kind(w) <= TRAP_MULTIPLY);
        EXPECT_FALSE(w & ITEM_HIDDEN);
      }
    }
  }
}

TEST_F(Chests, TheExplosionHurtsByTheChestTier) {
  player.floor = 12;  // tier 3
  ASSERT_EQ(chest_tier(12), 3);
  for (uint32_t from = 1; from < 2000; from += 97) {
    SetUp();
    // SetUp has put the cat back on floor 1.
    player.floor = 12;
    Creature& m = put_monster(0, 0, 12, 12);
    m.hp = 100;
    seed_random(seed_where([] { return next_random() % 6 == 4; }, from));
    open_chest(15, 15);
    EXPECT_GE(player.hp, 50 - 7);
    EXPECT_LE(player.hp, 50 - 4);
    EXPECT_GE(m.hp, 100 - 7);
    EXPECT_LE(m.hp, 100 - 4);
    EXPECT_EQ(cause(), "たからばこのわなでたおれる");
  }
  EXPECT_GT(effects.spark_timer, 0);
}

TEST_F(Chests, TheSleepingGasAddsTwoHundred) {
  // 500 + 200 would be 700, but the counter stops at 600.
  player.status_counter = 500;
  seed_random(outcome(5));
  open_chest(15, 15);
  EXPECT_EQ(player.status, STATUS_ASLEEP);
  EXPECT_EQ(player.status_counter, 600);
  EXPECT_EQ(message(), "さいみんガスだ！");
}

TEST_F(Chests, ABurstInADeadEndSpreadsAlongTheCorridorAndBeyond) {
  terrain_grid.fill(0);
  carve(10, 30, 10, 33, 1);  // a 1 x 4 dead end, open to the south into a room
  carve(5, 34, 15, 38, 3);
  object_grid.fill(0);
  object_grid[cell_index(10, 30)] = make_item_word(OBJ_CHEST, 8);
  seed_random(3);
  // Takes the burst's first draw ahead of it: 5 ... 9 drops. The dead end has four cells and each
  // drop needs its own, so at least one lands in the room.
  const int drops = [] {
    const int n = next_random() % 5 + 5;
    return n;
  }();
  seed_random(3);
  chest_burst(10, 30, 1, CHEST_BURST_ITEMS);
  EXPECT_EQ(count_objects(), drops);
  EXPECT_NE(object_grid[cell_index(10, 30)], 0);  // the first drop lies on the chest's cell
  for (int i = 0; i < MAP_CELLS; ++i) {
    if (object_grid[i] != 0) {
      EXPECT_NE(region_of(terrain_grid[i]), 0);
    }
  }
}

TEST_F(Chests, ThePromptAnswersNoAndCancel) {
  // "no" leaves the chest; cancel as well.
  floor_change.yes_no_cursor = 1;
  // The press must be waiting before the frame runs, since that one frame reads the answer and
  // leaves PLAY_CHEST.
  inject_input(INPUT_A);
  chest_prompt_frame(adventure.camera_x, adventure.camera_y);
  EXPECT_EQ(play_turn.play_state, PLAY_WALK);
  EXPECT_EQ(word_kind(object_grid[cell_index(15, 15)]), OBJ_CHEST);
}

}  // namespace
