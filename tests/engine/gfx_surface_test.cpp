/*
 * Checks the copying between the 640 x 480 surfaces and the exchange of back buffer and screen.
 * Surface 1 is filled with a pattern that tells its own position, so a wrong offset shows up as a
 * wrong value, and its zero columns test the transparent key. The plain blits refuse a rectangle
 * that does not fit, whereas the clipped one draws the part that does.
 */
#include <gtest/gtest.h>

#include "engine/gfx_test_support.h"
#include "gfx/surface.h"

namespace {

using gfxtest::px;

class Blits : public gfxtest::Surfaces {
 protected:
  // Surface 1: every pixel non-zero and telling its own place, except a column of key pixels.
  void fill_source() {
    for (int y = 0; y < SURFACE_HEIGHT; ++y)
      for (int x = 0; x < SURFACE_WIDTH; ++x)
        px(1, x, y) = x % 7 == 3 ? 0 : static_cast<uint16_t>(1 + x + 640 * (y % 64));
  }
  // Repeats the formula of fill_source, so the two must change together. The largest value is 1 +
  // 639 + 640 * 63 = 40960, which fits in 16 bits and never wraps to the key 0.
  static uint16_t source_value(int x, int y) {
    return x % 7 == 3 ? 0 : static_cast<uint16_t>(1 + x + 640 * (y % 64));
  }
};

TEST_F(Blits, FlipExchangesBackBufferAndScreen) {
  px(0, 5, 5) = 0x1111;
  flip_screen();
  EXPECT_EQ(visible_pixels()[5 * 640 + 5], 0x1111);
  EXPECT_EQ(px(0, 5, 5), 0);  // the frame shown before: black
  px(0, 5, 5) = 0x2222;
  // The second flip brings the first picture back, so the buffers are exchanged, not copied.
  flip_screen();
  EXPECT_EQ(px(0, 5, 5), 0x1111);
  capture_screen(4);
  EXPECT_EQ(px(4, 5, 5), 0x2222);
}

TEST_F(Blits, KeyedBlitLeavesKeyPixelsAndCopiesTheRest) {
  fill_source();
  // Widths that are not a multiple of the vector blocks exercise the narrower block and the tail.
  for (int w : {37, 24, 7, 1}) {
    for (int y = 0; y < SURFACE_HEIGHT; ++y)
      for (int x = 0; x < SURFACE_WIDTH; ++x) px(0, x, y) = 0xAAAA;
    // The background 0xAAAA is 43690, above every source value, so an untouched pixel cannot pass
    // for a copied one. The scan below also covers a margin around the rectangle to catch stray
    // writes.
    blit_keyed(100, 50, 1, 13, 7, w, 5);
    for (int y = 49; y <= 55; ++y)
      for (int x = 99; x <= 101 + w; ++x) {
        bool inside = x >= 100 && x < 100 + w && y >= 50 && y < 55;
        uint16_t src = inside ? source_value(13 + x - 100, 7 + y - 50) : 0;
        EXPECT_EQ(px(0, x, y), inside && src != 0 ? src : 0xAAAA) << w << ": " << x << "," << y;
      }
  }
  blit_opaque(0, 0, 1, 0, 0, 640, 480);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(px(0, x, 0), source_value(x, 0));
}

TEST_F(Blits, RectanglesThatDoNotFitDrawNothing) {
  fill_source();
  // 631 + 10 is one past the width and 471 + 10 one past the height. The last case would overflow
  // a 32-bit int if x and w were simply added.
  struct Case {
    int x, y, sx, sy, w, h;
  } cases[] = {
      {-1, 0, 0, 0, 10, 10},  {631, 0, 0, 0, 10, 10}, {0, 471, 0, 0, 10, 10},
      {0, 0, -1, 0, 10, 10},  {0, 0, 631, 0, 10, 10}, {0, 0, 0, 471, 10, 10},
      {0, 0, 0, 0, 0, 10},    {0, 0, 0, 0, 10, -3},   {0, 0, 0, 0, 641, 1},
      {2147483600, 0, 0, 0, 100, 1},
  };
  for (const Case& c : cases) {
    blit_keyed(c.x, c.y, 1, c.sx, c.sy, c.w, c.h);
    blit_opaque(c.x, c.y, 1, c.sx, c.sy, c.w, c.h);
    blit_between(2, c.x, c.y, 1, c.sx, c.sy, c.w, c.h);
  }
  // Surface numbers outside the range, 6 and -1, are ignored too.
  blit_keyed(0, 0, 6, 0, 0, 10, 10);
  blit_opaque(0, 0, -1, 0, 0, 10, 10);
  EXPECT_EQ(gfxtest::drawn_total(0), 0);
  EXPECT_EQ(gfxtest::drawn_total(2), 0);
}

TEST_F(Blits, ClippedBlitCutsAtEveryEdge) {
  fill_source();
  blit_keyed_clipped(-10, 0, 1, 100, 0, 50, 1);  // 40 columns from 10 columns in
  EXPECT_EQ(px(0, 0, 0), source_value(110, 0));
  EXPECT_EQ(px(0, 39, 0), source_value(149, 0));
  EXPECT_EQ(px(0, 40, 0), 0);
  EXPECT_EQ(gfxtest::drawn_in_row(0, 0), 40 - 5);  // five key columns among 110 ... 149

  blit_keyed_clipped(620, 470, 1, 0, 0, 50, 50);
  EXPECT_EQ(px(0, 639, 479), source_value(19, 9));
  blit_keyed_clipped(10, -5, 1, 0, 0, 2, 8);
  // Five of the eight rows are cut off at the top, so source rows 5 to 7 fill y = 0 to 2.
  EXPECT_EQ(px(0, 10, 0), source_value(0, 5));
  EXPECT_EQ(px(0, 10, 3), 0);
}

TEST_F(Blits, CopyWithinOneSurfaceReadsTheSourceBeforeWriting) {
  for (int x = 0; x < 8; ++x) px(2, x, 0) = static_cast<uint16_t>(x + 1);
  // Copying pixel by pixel from the left would read cells already overwritten and repeat 1, 2 to
  // the end.
  blit_between(2, 2, 0, 2, 0, 0, 6, 1);
  uint16_t want[8] = {1, 2, 1, 2, 3, 4, 5, 6};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(px(2, x, 0), want[x]);
}

}  // namespace
