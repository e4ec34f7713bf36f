/*
 * Steps the visual effects one frame at a time and judges them by the pixels they leave on the
 * back buffer or by the counters in the shared effects state. Tests that look at pixels first
 * paint the sprite's cell on the tile sheet in a solid colour, since a cell left at zero would
 * draw nothing that can be found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "base/random.h"
#include "base/sine.h"
#include "gfx/effects.h"
#include "gfx/surface.h"

namespace {

struct Box {
  // The corners start inverted, so the first pixel found sets all four; x1 stays at -1 when
  // nothing was drawn.
  int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
};

// The bounding box of everything drawn on the back buffer.
Box drawn_box() {
  Box b;
  const uint16_t* p = surface_pixels(SURFACE_BACK);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (p[y * 640 + x]) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

void clear_back() { std::memset(surface_pixels(SURFACE_BACK), 0, 640 * 480 * 2); }

// Fills a rectangle of the tile sheet with a solid colour so that its blits can be found.
void paint_sheet(int x, int y, int w, int h, uint16_t c) {
  uint16_t* p = surface_pixels(1);
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) p[j * 640 + i] = c;
}

// SetUp does not seed the random generator, so tests that depend on its numbers call seed_random
// themselves.
class Effects : public ::testing::Test {
 protected:
  void SetUp() override {
    fill_sine_table();
    reset_surfaces();
    effects = EffectsState{};
    clear_back();
  }
};

}  // namespace

TEST_F(Effects, BurstWalksThroughThreeCells) {
  paint_sheet(384, 160, 48, 48, 0x1111);
  paint_sheet(432, 160, 48, 48, 0x2222);
  paint_sheet(480, 160, 48, 48, 0x3333);
  burst_start(100, 100);
  const uint16_t expected[] = {0x1111, 0x2222, 0x3333};
  for (int f = 0; f < 3; ++f) {
    clear_back();
    EXPECT_EQ(burst_step(), f + 1);
    EXPECT_EQ(surface_pixels(SURFACE_BACK)[110 * 640 + 110], expected[f]);
  }
}

TEST_F(Effects, GatherStartsAtTheSineOffsetsAndEndsAfter24Steps) {
  paint_sheet(528, 0, 64, 32, 0x7777);
  sparkle_start(300, 240, 0);
  gather_step();
  // The offsets are 2.4 times the sines: 58 * 2.4 = 139.2, cut to 139, and 80 * 2.4 = 192.
  Box b = drawn_box();
  // S(240) = -58 and S(340) = -80: the first sprite is at (cx - 139, cy - 192).
  EXPECT_EQ(b.x0, 300 - 139);
  EXPECT_EQ(b.y0, 240 - 192);
  // One step has already run, so the count starts at 1; 230 only has to be large enough to enter
  // the loop.
  int steps = 1, r = 230;
  while (r >= 1) {
    r = gather_step();
    ++steps;
  }
  EXPECT_EQ(steps, 24);
}

TEST_F(Effects, HopRisesSixStepsAndComesBack) {
  paint_sheet(0, 0, 32, 32, 0x5555);
  sprite_start(200, 100, 0, 0);
  // The sprite is drawn before it moves: it starts at 100, climbs 8 pixels a step to 52, then
  // sinks by 8 to 92, one step short of its start.
  const int expected_y[] = {100, 92, 84, 76, 68, 60, 52, 60, 68, 76, 84, 92};
  for (int i = 0; i < 12; ++i) {
    clear_back();
    hop_step();
    EXPECT_EQ(drawn_box().y0, expected_y[i]) << "step " << i;
  }
}

TEST_F(Effects, RainLastsAtLeastFiftyFramesThenEnds) {
  seed_random(7);
  rain_start(368, 80, 368, 96);
  int frames = 0;
  while (rain_step() == 1) ++frames;
  EXPECT_GE(frames, 50);
  EXPECT_LT(frames, 90);
  EXPECT_FALSE(effects.rain.running);
}

TEST_F(Effects, SixthExplosionTakesTheOldestSlot) {
  reset_sparks_and_explosions();
  for (int i = 0; i < 5; ++i) {
    explosion_start(300, 200);
    ambient_step();  // every running explosion ages by one
  }
  // Counters are now 5, 4, 3, 2, 1: the first slot is the oldest.
  explosion_start(300, 200);
  // The sixth start reuses slot 0 with a fresh counter, while slot 1 keeps its age of 4.
  EXPECT_EQ(effects.explosions[0].counter, 0);
  EXPECT_EQ(effects.explosions[1].counter, 4);
}

TEST_F(Effects, ParticlesOnlyFromFloor26) {
  paint_sheet(480, 352, 48, 16, 0x4444);
  seed_random(3);
  reset_particles();
  // Comparing draw counts shows that floor 25 uses up no random numbers either, which would shift
  // every later draw.
  uint64_t draws = random_draw_count();
  particles_step(25);
  EXPECT_TRUE(drawn_box().empty());
  EXPECT_EQ(random_draw_count(), draws);
  particles_step(26);
  EXPECT_FALSE(drawn_box().empty());
}

TEST_F(Effects, SparksRestartUntilTheFadeOut) {
  seed_random(5);
  reset_sparks_and_explosions();
  sparks_start(40);
  // With a timer of 40 it takes one step more than the timer's value to end at -1.
  for (int i = 0; i < 41; ++i) ambient_step();
  EXPECT_EQ(effects.spark_timer, -1);
}
