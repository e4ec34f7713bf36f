#include <gtest/gtest.h>

#include "play_fixture.h"
#include "scenes/adventure_end.h"
#include "scenes/end_screens.h"
#include "scenes/scene_state.h"
#include "state/adventure_outcome.h"

namespace play {
namespace {

constexpr InputMask RIGHT = 0x02, LEFT = 0x08;

// Walks right and left along the room, one turn at a time.
void pace(int turns) {
  for (int t = 0; t < turns; ++t)
    for (int i = 0; i < 3; ++i) {
      set_frame_input(t % 2 ? LEFT : RIGHT);
      if (installed_task(0) == play_task) play_task();
    }
}

TEST_F(PlayFloor, AStarvingCatLosesAHitPointPerActionFrameAndFalls) {
  player.fullness = 0;
  player.hp = 7;
  pace(2);
  EXPECT_EQ(player.hp, 1);
  EXPECT_EQ(player.fullness, 0);
  pace(1);
  EXPECT_EQ(player.hp, 0);
  EXPECT_EQ(from_sjis(adventure_outcome.end_cause), "おなかがへってうごけなくなる");
  // The frame after the fall ends the adventure.
  EXPECT_EQ(installed_task(0), game_over_task);
  EXPECT_EQ(scene_machine.game_over_frame, 0);
}

TEST_F(PlayFloor, AHurtCatRegainsAHitPointEveryNineActionFramesAndEatsTwiceAsFast) {
  player.hp = 40;
  pace(9);  // 27 action frames: turn counter 0 ... 26 has three multiples of nine
  EXPECT_EQ(player.hp, 43);
  EXPECT_EQ(player.fullness, 10000 - 27 * 4);
  player.poisoned = 1;
  pace(3);
  EXPECT_EQ(player.hp, 43);
  EXPECT_EQ(player.fullness, 10000 - 27 * 4 - 9 * 2);
}

}  // namespace
}  // namespace play
