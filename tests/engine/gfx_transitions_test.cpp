/*
 * The strip, tile and wave effects copy surface 4 to the back buffer, and the tests work out from
 * the pixels that arrive how far each effect has gone. Surface 4 holds column + 1 in each pixel,
 * which is never zero, so a drawn pixel both stands out from the cleared buffer and names its
 * source column.
 */
#include <gtest/gtest.h>

#include "base/sine.h"
#include "engine/gfx_test_support.h"
#include "gfx/surface.h"
#include "gfx/transitions.h"

namespace {

using gfxtest::drawn_in_row;
using gfxtest::px;

class Transitions : public gfxtest::Surfaces {
 protected:
  void SetUp() override {
    Surfaces::SetUp();
    fill_sine_table();
    for (int y = 0; y < SURFACE_HEIGHT; ++y)
      for (int x = 0; x < SURFACE_WIDTH; ++x) px(4, x, y) = static_cast<uint16_t>(1 + x);
  }
  // Rows of strip i shown on the back buffer.
  int strip_rows(int i) {
    int n = 0;
    // A row counts only if drawn across its full width.
    for (int r = 0; r < 16; ++r) n += drawn_in_row(0, 16 * i + r) == SURFACE_WIDTH;
    return n;
  }
  void expect_strips(int strips, std::function<int(int)> rows) {
    for (int i = 0; i < strips; ++i) EXPECT_EQ(strip_rows(i), rows(i)) << "strip " << i;
    // each strip shows its top rows
    for (int i = 0; i < strips; ++i) {
      if (rows(i) > 0) {
        EXPECT_EQ(drawn_in_row(0, 16 * i), SURFACE_WIDTH);
      }
    }
  }
};

TEST_F(Transitions, StripRevealGrowsStripsOneFrameApart) {
  for (int c : {0, 1, 16, 45}) {
    reset_surfaces();
    for (int y = 0; y < SURFACE_HEIGHT; ++y)
      for (int x = 0; x < SURFACE_WIDTH; ++x) px(4, x, y) = static_cast<uint16_t>(1 + x);
    strip_reveal(4, 0, 0, 640, 30, c);
    // At c = 16 strip 0 is complete, strip 15 has one row and strip 16 none; at c = 45 the last
    // strip is complete too.
    expect_strips(30, [c](int i) { return std::clamp(c - i, 0, 16); });
  }
}

TEST_F(Transitions, StripHideShrinksStripZeroFirst) {
  for (int c : {47, 29, 0}) {
    reset_surfaces();
    for (int y = 0; y < SURFACE_HEIGHT; ++y)
      for (int x = 0; x < SURFACE_WIDTH; ++x) px(4, x, y) = static_cast<uint16_t>(1 + x);
    strip_hide(4, 0, 0, 640, 30, c);
    // At c = 29 strip 0 is gone while strips 16 to 29 are still whole.
    expect_strips(30, [c](int i) { return std::clamp(c + i - 29, 0, 16); });
  }
}

TEST_F(Transitions, TiledBackdropClipsTheFirstColumnByHand) {
  // Tile at (360, 0) of surface 4; its columns are 361 ... 480 by value.
  tiled_backdrop(4, 360, 0, -119, -63);
  EXPECT_EQ(px(0, 0, 0), 360 + 119 + 1);  // the tile's last column
  EXPECT_EQ(px(0, 1, 0), 360 + 1);        // the next tile starts whole
  EXPECT_EQ(px(0, 639, 479), 1 + 360 + (639 - 1) % 120);
  EXPECT_EQ(gfxtest::drawn_total(0), 640 * 480);
}

TEST_F(Transitions, WavyRowsStayWithinTheAmplitude) {
  // A 100-pixel band: its left edge on each row shows the shift.
  int max_shift = 0;
  wavy_rows(4, 0, 0, 100, 200, 50, 10, 8, 17 * 33, 9);
  for (int r = 0; r < 200; ++r) {
    int left = 0;
    while (left < SURFACE_WIDTH && px(0, left, 10 + r) == 0) ++left;
    int d = left - 50;
    EXPECT_LE(std::abs(d), 8);
    // Integer division drops the fraction, so a shift of 8 appears only where sine_at reaches 100
    // in size.
    EXPECT_EQ(d, 8 * sine_at(17 * 33 + 9 * r) / 100);
    max_shift = std::max(max_shift, std::abs(d));
  }
  EXPECT_EQ(max_shift, 8);
}

}  // namespace
