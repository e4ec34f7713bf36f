/*
 * Draws the vital bars, gauges, icons and message box into the back surface and looks for known
 * colours or pixels there. Each test starts from build_floor(), sets player, view or message
 * fields by hand, then draws once per simulated frame. The draw calls themselves move the animated
 * values on, so the number of draws between two checks matters.
 */
#include <gtest/gtest.h>

#include "dungeon/map_view.h"
#include "gfx/sjis.h"
#include "map_view_fixture.h"
#include "state/dungeon_view.h"
#include "state/message_pager.h"

using namespace mapview;

namespace {

void clear_back() { std::memset(pixels(SURFACE_BACK), 0, SURFACE_WIDTH * SURFACE_HEIGHT * 2); }

// Red pixels on the middle row of the hit-point bar.
int red_length() {
  // filled() leaves the scratch surface locked, which is why bars() locks the back surface again
  // before it draws.
  static const uint16_t red = filled(0x7C00);
  return count(red, 0, 8, SURFACE_WIDTH, 9);
}

void bars() {
  clear_back();
  lock_surface(SURFACE_BACK);
  draw_vital_bars();
}

// The bar has two pixels per hit point, so going from 50 to 40 moves its goal from 100 to 80. The
// first draw lowers shown_damage to 98 before painting, leaving 98 - 80 = 18 red pixels; the tenth
// reaches 80 and the eleventh must stay there.
TEST(StatusBar, RedPartShrinksTwoPixelsAFrameAndHealingFillsAtOnce) {
  build_floor();
  dungeon_view.shown_damage = 0;
  bars();
  EXPECT_EQ(dungeon_view.shown_damage, 100) << "a bar below the hit points jumps up";
  EXPECT_EQ(red_length(), 0);

  player.hp = 40;
  for (int expected : {18, 16, 14, 12, 10, 8, 6, 4, 2, 0, 0}) {
    bars();
    EXPECT_EQ(red_length(), expected);
  }
  EXPECT_EQ(dungeon_view.shown_damage, 80);

  player.hp = 45;
  bars();
  EXPECT_EQ(dungeon_view.shown_damage, 90);
  EXPECT_EQ(red_length(), 0);
}

TEST(StatusBar, BarColoursFollowPoisonAndTheStatusGaugeItsCounter) {
  build_floor();
  const uint16_t green = filled(0x23E4), yellow = filled(0x7FE8), white = filled(0x7FFF);
  player.hp = 30;
  dungeon_view.shown_damage = 60;
  bars();
  EXPECT_EQ(count(green, 0, 8, 640, 9), 60);
  EXPECT_EQ(pixel(SURFACE_BACK, 27, 4), white);
  EXPECT_EQ(pixel(SURFACE_BACK, 628, 13), white);
  EXPECT_EQ(pixel(SURFACE_BACK, 27, 24), 0) << "no status gauge while the status is normal";

  player.poisoned = 1;
  bars();
  EXPECT_EQ(count(green, 0, 8, 640, 9), 0);
  EXPECT_EQ(count(yellow, 0, 8, 640, 9), 60);

  player.status = STATUS_CONFUSED;
  player.status_counter = 120;
  bars();
  EXPECT_EQ(pixel(SURFACE_BACK, 27, 24), white);
  EXPECT_EQ(pixel(SURFACE_BACK, 628, 33), white);
  // The inside of the gauge starts at x = 28, so a counter of 120 fills up to x = 147.
  EXPECT_NE(pixel(SURFACE_BACK, 28 + 119, 28), pixel(SURFACE_BACK, 28 + 120, 28))
      << "the counter's part ends at its length";
}

TEST(StatusBar, MessageBoxShowsFortyFramesAndANewMessageRestartsIt) {
  build_floor();
  auto box_shown = [] {
    clear_back();
    draw_status_bar();
    return pixel(SURFACE_BACK, 186, 426) != 0;
  };
  show_message(40, sj("テスト"));
  for (int frame = 0; frame < 40; ++frame) EXPECT_TRUE(box_shown()) << frame;
  EXPECT_FALSE(box_shown());

  show_message(40, sj("テスト"));
  // Ten draws leave 30 frames of the first message; without a restart the box would vanish ten
  // draws too early below.
  for (int frame = 0; frame < 10; ++frame) box_shown();
  show_message(40, sj("べつ"));
  for (int frame = 0; frame < 40; ++frame) EXPECT_TRUE(box_shown()) << frame;
  EXPECT_FALSE(box_shown());
  EXPECT_EQ(message_pager.message_frames, 0);
}

// The target is 160 * fullness / max_fullness, held to 160: 5000 of 10000 gives 80. A last step of
// one pixel is cut short, as in 81 to 80, so the gauge does not swing around its target.
TEST(StatusBar, FullnessGaugeMovesTwoAFrameTowardItsTarget) {
  build_floor();
  struct Case {
    int shown, fullness, max_fullness, expected;
  } cases[] = {
      {0, 10000, 10000, 2},    {159, 10000, 10000, 160}, {160, 10000, 10000, 160},
      {160, 5000, 10000, 158}, {81, 5000, 10000, 80},    {0, 0, 10000, 0},
      {10, 500, 0, 8},  // a record without a maximum has an empty gauge
      {160, 20000, 10000, 160},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shown << " " << c.fullness << "/" << c.max_fullness);
    dungeon_view.shown_fullness = c.shown;
    player.fullness = c.fullness;
    player.max_fullness = c.max_fullness;
    clear_back();
    draw_status_bar();
    EXPECT_EQ(dungeon_view.shown_fullness, c.expected);
  }
}

TEST(StatusBar, TheMoneyIconMovesDownUnderAStatusIcon) {
  build_floor();
  const uint16_t HP_ICON = 0x1313, MONEY_ICON = 0x1414;
  paint(1, 240, 64, 16, 16, HP_ICON);
  paint(1, 256, 64, 16, 16, MONEY_ICON);
  clear_back();
  draw_status_bar();
  EXPECT_EQ(count(HP_ICON, 6, 1, 22, 17), 256);
  EXPECT_EQ(count(MONEY_ICON, 6, 21, 22, 37), 256);

  player.status = STATUS_ASLEEP;
  clear_back();
  draw_status_bar();
  EXPECT_EQ(count(ASLEEP_ICON, 6, 21, 22, 37), 256);
  EXPECT_EQ(count(MONEY_ICON, 6, 41, 22, 57), 256);
}

}  // namespace
