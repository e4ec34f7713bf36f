/*
 * Checks how an input mask becomes a command and how the play states answer to held, fresh and
 * released keys. The command tests call command_from_input with a mask source of their own; the
 * floor tests run frames with a given mask and read play_turn, message_pager and player
 * afterwards. Pages follow one path: add_page stores the text, pages_pending opens the pager, and
 * closing it leads through PLAY_WAIT_RELEASE back to PLAY_WALK.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "dungeon/map_view.h"
#include "gfx/surface.h"
#include "play_fixture.h"
#include "state/message_pager.h"
#include "state/play_turn.h"

namespace play {
namespace {

// command_from_input is handed a function to read the mask from, and fixed_mask takes no
// arguments, so the mask travels through this global.
InputMask g_mask = 0;
InputMask fixed_mask() { return g_mask; }

Command command_of(InputMask mask) {
  g_mask = mask;
  return command_from_input(fixed_mask);
}

TEST(PlayCommands, OnlyTheListedMasksGiveACommand) {
  struct Case {
    InputMask mask;
    Command command;
  };
  // The low four bits are up, right, down and left. Neighbours combine into a diagonal, so 0x06 is
  // down-right, while opposites such as 0x05 give nothing. 0x80 makes a dash of a direction (0x83
  // is up-right) and is no command alone; of the button pairs listed only 0x30 counts.
  const Case cases[] = {
      {0x01, CMD_UP}, {0x03, CMD_UP_RIGHT}, {0x02, CMD_RIGHT}, {0x06, CMD_DOWN_RIGHT},
      {0x04, CMD_DOWN}, {0x0C, CMD_DOWN_LEFT}, {0x08, CMD_LEFT}, {0x09, CMD_UP_LEFT},
      {0x10, CMD_ATTACK}, {0x20, CMD_BAG}, {0x30, CMD_SUSPEND}, {0x40, CMD_STATUS},
      {0x81, CMD_DASH_UP}, {0x83, CMD_DASH_UP_RIGHT}, {0x82, CMD_DASH_RIGHT},
      {0x86, CMD_DASH_DOWN_RIGHT}, {0x84, CMD_DASH_DOWN}, {0x8C, CMD_DASH_DOWN_LEFT},
      {0x88, CMD_DASH_LEFT}, {0x89, CMD_DASH_UP_LEFT}, {0x00, CMD_NONE}, {0x11, CMD_NONE},
      {0x80, CMD_NONE}, {0x05, CMD_NONE}, {0x0A, CMD_NONE}, {0x50, CMD_NONE}, {0x90, CMD_NONE},
      {0x0F, CMD_NONE}, {0xC0, CMD_NONE}, {0x70, CMD_NONE}, {0xFF, CMD_NONE},
  };
  for (const Case& c : cases) EXPECT_EQ(command_of(c.mask), c.command) << int{c.mask};
}

TEST(PlayCommands, ThePreviousCommandIsRememberedUntilCleared) {
  clear_remembered_commands();
  command_of(0x40);
  command_of(0x40);
  EXPECT_EQ(previous_command(), CMD_STATUS);
  // previous_command names the command before the latest one, so after this call it still gives
  // the second 0x40.
  command_of(0x01);
  EXPECT_EQ(previous_command(), CMD_STATUS);
  clear_remembered_commands();
  EXPECT_EQ(previous_command(), CMD_NONE);
  inject_input(0x10);
  EXPECT_EQ(command_of(0x01), CMD_ATTACK);  // the injected mask wins once
  EXPECT_EQ(command_of(0x01), CMD_UP);
}

TEST_F(PlayFloor, SetPlayStateZeroesTheTurnCounters) {
  play_turn.return_state = PLAY_BAG;
  play_turn.step_frame = 2;
  play_turn.idle_frames = play_turn.turn_counter = play_turn.walk_counter =
      play_turn.anim_counter = 7;
  set_play_state(PLAY_AIM);
  EXPECT_EQ(play_turn.play_state, PLAY_AIM);
  // The return state is reset too, so code that wants to come back to another state must set it
  // after set_play_state.
  EXPECT_EQ(play_turn.return_state, PLAY_WALK);
  for (int v : {play_turn.step_frame, play_turn.idle_frames, play_turn.turn_counter,
                play_turn.walk_counter, play_turn.anim_counter})
    EXPECT_EQ(v, 0);
}

TEST_F(PlayFloor, TheBannerShowsForThirtyOneFrames) {
  show_banner(sj("ひなのダンジョン０１かい"));
  int shown = 0;
  // The frame that leaves PLAY_BANNER is counted as well; the cap of 100 ends the loop if the
  // banner never closes.
  while (play_turn.play_state == PLAY_BANNER && shown < 100) {
    frame();
    ++shown;
  }
  EXPECT_EQ(shown, 31);
  EXPECT_EQ(play_turn.play_state, PLAY_WALK);
}

TEST_F(PlayFloor, ThePagerWaitsForAFreshConfirmAndThenForTheRelease) {
  std::strcpy(message_pager.page_line, sj("いち"));
  add_page();
  std::strcpy(message_pager.page_line, sj("に"));
  add_page();
  message_pager.pages_pending = 1;
  set_frame_input(0x10);
  read_input_edge();  // confirm was already held on the frame before the pages opened

  frames(3, 0x10);
  frame(0x11);  // confirm with a direction
  frame(0x20);
  frame(0x40);
  EXPECT_EQ(message_pager.pages_read, 0);
  frame(0);
  frame(0x10);
  // pages_read is a byte offset, not a page count: it moves past the first page's text and its
  // terminating zero.
  EXPECT_EQ(message_pager.pages_read, static_cast<int>(std::strlen(sj("いち"))) + 1);
  EXPECT_EQ(message_pager.pages_pending, 1);
  frame(0);
  frame(0x10);
  EXPECT_EQ(message_pager.pages_pending, 0);
  EXPECT_EQ(message_pager.pages_used, 0);
  EXPECT_EQ(play_turn.play_state, PLAY_WAIT_RELEASE);
  EXPECT_EQ(play_turn.return_state, PLAY_WALK);
  frames(5, 0x10);  // still held: the cat does not strike
  EXPECT_EQ(play_turn.play_state, PLAY_WAIT_RELEASE);
  EXPECT_EQ(player.pose, POSE_STANDING);
  frame(0);
  EXPECT_EQ(play_turn.play_state, PLAY_WALK);
}

TEST_F(PlayFloor, ThePagerStandsAnAwakeCatUpButLeavesASleepingOneAsSheLies) {
  struct Case {
    int status;
    int pose_after, bob_after;
  };
  for (const Case& c : {Case{0, POSE_STANDING, 0}, Case{1, POSE_ASLEEP, -1}}) {
    SetUp();
    player.status = c.status;
    player.status_counter = 50;
    player.pose = c.status == 1 ? POSE_ASLEEP : POSE_STRIKING;
    player.bob = -1;
    show_message(40, sj("いち"));
    add_page_text(sj("に"));
    message_pager.pages_pending = 1;
    frame();
    EXPECT_EQ(player.pose, c.pose_after) << "status " << c.status;
    EXPECT_EQ(player.bob, c.bob_after) << "status " << c.status;
    // One pager frame is enough to end the running message, whether the cat is awake or asleep.
    EXPECT_EQ(message_pager.message_frames, 0);
  }
}

TEST_F(PlayFloor, ZeroHitPointsEndTheAdventureOnlyOnceThePagesAreRead) {
  std::strcpy(message_pager.page_line, sj("いたい"));
  add_page();
  message_pager.pages_pending = 1;
  player.hp = 0;
  frames(3);
  EXPECT_EQ(installed_task(0), play_task);
  frame(0x10);
  EXPECT_EQ(installed_task(0), play_task);  // the pager closed in this frame
  // The adventure ends one frame after the pager closes, so the last page is never cut off.
  frame(0);
  EXPECT_NE(installed_task(0), play_task);
  EXPECT_EQ(program.current_book, -1);
}

TEST_F(PlayFloor, IdleFramesCountUpWithoutACommandAndAnyCommandResetsThem) {
  frames(601, 0x80);  // the modifier alone is no command
  EXPECT_EQ(play_turn.idle_frames, 601);
  EXPECT_EQ(play_turn.turn_counter, 0);
  EXPECT_EQ(player.x, 20);
  frame(0x01);
  EXPECT_EQ(play_turn.idle_frames, 0);
}

TEST_F(PlayFloor, TheStatusWindowCoversTheMapAfterSixHundredIdleFrames) {
  // The floor has no pictures here, so the map is black and only the window's blue shows.
  auto window_pixel = [](int idle) {
    // The frame run next adds one to this value before the window is decided on, so the limit is
    // crossed at 601, not 600.
    play_turn.idle_frames = idle;
    frame(0);
    return visible_pixels()[200 * SURFACE_WIDTH + 104];
  };
  EXPECT_EQ(window_pixel(599), 0);  // 600 after this frame: not yet
  EXPECT_NE(window_pixel(600), 0);  // 601: drawn
}

}  // namespace
}  // namespace play
