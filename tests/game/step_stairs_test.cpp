/*
 * Follows the play states from arriving on the stairs, through the yes/no prompt and the wipe, to
 * the next floor's intro, banner and walking. Most tests feed input one frame at a time and check
 * play_state between frames; the fall and the late-floor banner start in the middle of that chain
 * by setting the state and the wipe counter themselves. Message pages can lie over the prompt or
 * the banner and take the confirm presses first.
 */
#include <gtest/gtest.h>

#include "play_fixture.h"
#include "state/adventure.h"
#include "state/adventure_outcome.h"
#include "state/floor_change.h"
#include "state/message_pager.h"
#include "state/play_turn.h"

namespace play {
namespace {

constexpr InputMask RIGHT = 0x02, LEFT = 0x08, DOWN = 0x04, CONFIRM = 0x10, CANCEL = 0x40;

class Stairs : public PlayFloor {
 protected:
  void SetUp() override {
    PlayFloor::SetUp();
    put(21, 20, make_item_word(OBJ_STAIRS, 0));
  }
  // Three frames make one walking step. The idle frame after them releases RIGHT, so the next
  // press counts as a fresh one in the prompt.
  void onto_stairs() {
    frames(3, RIGHT);
    ASSERT_EQ(play_turn.play_state, PLAY_STAIRS_PROMPT);
    frame(0);
  }
  // Frames until the state leaves `state`; how many it took.
  int run_while(PlayState state, int limit = 200) {
    // The limit turns a state that never ends into a wrong count instead of a hanging test.
    int n = 0;
    while (play_turn.play_state == state && n < limit) {
      frame(0);
      ++n;
    }
    return n;
  }
};

TEST_F(Stairs, ArrivingOpensThePromptWithTheCursorOnYes) {
  onto_stairs();
  EXPECT_EQ(floor_change.yes_no_cursor, 0);
  EXPECT_EQ(player.pose, POSE_STANDING);
  frame(DOWN);
  EXPECT_EQ(floor_change.yes_no_cursor, 1);
  frame(0);
  frame(CONFIRM);  // "いいえＡ"
  EXPECT_EQ(play_turn.play_state, PLAY_WAIT_RELEASE);
  // The first frame without a button ends PLAY_WAIT_RELEASE, so the press that closed the prompt
  // cannot also act on the floor.
  frame(0);
  EXPECT_EQ(play_turn.play_state, PLAY_WALK);
  frames(10, 0);  // standing on the stairs does not ask again
  EXPECT_EQ(play_turn.play_state, PLAY_WALK);
  frames(3, LEFT);
  frames(3, RIGHT);  // leaving and coming back does
  EXPECT_EQ(play_turn.play_state, PLAY_STAIRS_PROMPT);
}

TEST_F(Stairs, CancelClosesThePromptLikeNo) {
  onto_stairs();
  frame(CANCEL);
  EXPECT_EQ(play_turn.play_state, PLAY_WAIT_RELEASE);
  EXPECT_EQ(player.floor, 1);
}

TEST_F(Stairs, ADirectionHeldFromWalkingDoesNotMoveTheCursor) {
  put(20, 21, make_item_word(OBJ_STAIRS, 0));
  // Three frames walk down onto the second stairs at (20, 21); during the other five the prompt is
  // open with the key still held.
  frames(3 + 5, DOWN);
  EXPECT_EQ(play_turn.play_state, PLAY_STAIRS_PROMPT);
  EXPECT_EQ(floor_change.yes_no_cursor, 0);
  frame(0);
  frames(3, DOWN);  // a fresh press moves it once
  EXPECT_EQ(floor_change.yes_no_cursor, 1);
}

TEST_F(Stairs, YesWipesToTheNextFloorAndShowsItsBanner) {
  onto_stairs();
  frame(CONFIRM);
  EXPECT_EQ(play_turn.play_state, PLAY_DESCEND);
  EXPECT_EQ(run_while(PLAY_DESCEND), 24);  // counter 2, 4, ... 48
  EXPECT_EQ(player.floor, 2);
  EXPECT_EQ(play_turn.play_state, PLAY_FLOOR_INTRO);
  // The camera counts three sub-cells to a cell, so this places it exactly on the player.
  EXPECT_EQ(adventure.camera_x, 3 * player.x);
  EXPECT_EQ(occupant(player.x, player.y), OCCUPANT_PLAYER);
  EXPECT_EQ(run_while(PLAY_FLOOR_INTRO), 24);
  EXPECT_EQ(play_turn.play_state, PLAY_BANNER);
  EXPECT_EQ(floor_change.floor_banner_text, std::string(sj("ひなのダンジョン０２かい")));
  EXPECT_EQ(player.hp, 50);
  EXPECT_EQ(run_while(PLAY_BANNER), 31);
  EXPECT_EQ(play_turn.play_state, PLAY_WALK);
}

TEST_F(Stairs, TheLastDungeonsThirtiethFloorTellsThreePagesBeforeThePrompt) {
  player.dungeon = 2;
  player.floor = 30;
  frames(3, RIGHT);
  // The value is 1 although three pages follow: it tells that pages are open, not how many. The
  // play state is already the prompt underneath them.
  EXPECT_EQ(message_pager.pages_pending, 1);
  EXPECT_EQ(play_turn.play_state, PLAY_STAIRS_PROMPT);
  int pages = 0;
  while (message_pager.pages_pending && pages < 10) {
    frame(0);
    frame(CONFIRM);
    ++pages;
  }
  EXPECT_EQ(pages, 3);
  frame(0);
  EXPECT_EQ(play_turn.play_state, PLAY_STAIRS_PROMPT);
}

TEST_F(PlayFloor, AFallCostsFiveToNineHitPointsOnTheNextFloor) {
  for (int seed : {1, 2, 3}) {
    SetUp();
    seed_random(seed);
    // Starts at the intro as if she had just fallen; fell_flag is what brings the damage. From
    // counter 0, 24 frames of 2 reach 48.
    play_turn.play_state = PLAY_FLOOR_INTRO;
    floor_change.wipe_counter = 0;
    floor_change.fell_flag = 1;
    frames(24);
    EXPECT_EQ(play_turn.play_state, PLAY_BANNER);
    EXPECT_GE(50 - player.hp, 5);
    EXPECT_LE(50 - player.hp, 9);
    EXPECT_EQ(from_sjis(adventure_outcome.end_cause), "おとしあなにおちる");
    EXPECT_NE(message().find("のダメージ"), std::string::npos);
  }
}

TEST_F(PlayFloor, TheLastDungeonsFloorBannerWaitsForItsPages) {
  player.dungeon = 2;
  player.floor = 26;
  play_turn.play_state = PLAY_FLOOR_INTRO;
  // Four frames bring the counter from 40 to 48, the end of the intro.
  floor_change.wipe_counter = 40;
  frames(4);
  EXPECT_EQ(message_pager.pages_pending, 1);
  EXPECT_EQ(play_turn.play_state, PLAY_BANNER);
  EXPECT_EQ(floor_change.floor_banner_text, std::string(sj("ラストダンジョン２６かい")));
  // Two presses close two pages, with a release between them so that the second counts as new.
  frame(CONFIRM);
  frame(0);
  frame(CONFIRM);
  EXPECT_EQ(message_pager.pages_pending, 0);
  frame(0);
  EXPECT_EQ(play_turn.play_state, PLAY_BANNER);
}

}  // namespace
}  // namespace play
