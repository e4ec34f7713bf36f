// The tiled fill leaves the same screen as keyed blits of its picture laid edge to edge, for
// pictures with transparent pixels at every shift it is given, and follows the picture's pixels
// when they change.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx_test_support.h"
#include "gfx/surface.h"
#include "gfx/tiled_fill.h"

namespace {

using gfxtest::px;

constexpr int SHEET = 1;

void paint_sheet(int seed) {
  for (int y = 0; y < SURFACE_HEIGHT; ++y)
    for (int x = 0; x < SURFACE_WIDTH; ++x) {
      const unsigned v = static_cast<unsigned>(x * 73 + y * 151 + seed * 7919) * 2654435761u >> 16;
      px(SHEET, x, y) = v % 5 == 0 ? 0 : static_cast<uint16_t>(v | 1);  // a fifth transparent
    }
}

void paint_ground() {
  for (int i = 0; i < SURFACE_WIDTH * SURFACE_HEIGHT; ++i)
    surface_pixels(SURFACE_BACK)[i] = static_cast<uint16_t>(i * 31u + 5);
}

std::vector<uint16_t> back_buffer() {
  const uint16_t* p = surface_pixels(SURFACE_BACK);
  return {p, p + SURFACE_WIDTH * SURFACE_HEIGHT};
}

// The picture blitted with its top-left corners at (w i - shift_x, h j - shift_y).
std::vector<uint16_t> laid_by_blits(int sx, int sy, int w, int h, int shift_x, int shift_y) {
  paint_ground();
  for (int x = -shift_x; x < SURFACE_WIDTH; x += w)
    for (int y = -shift_y; y < SURFACE_HEIGHT; y += h) blit_keyed_clipped(x, y, SHEET, sx, sy, w, h);
  return back_buffer();
}

std::vector<uint16_t> laid_by_fill(int sx, int sy, int w, int h, int shift_x, int shift_y) {
  paint_ground();
  fill_keyed_tiled(SHEET, sx, sy, w, h, shift_x, shift_y);
  return back_buffer();
}

class TiledFill : public gfxtest::Surfaces {};

TEST_F(TiledFill, EqualsThePictureBlittedEdgeToEdge) {
  paint_sheet(1);
  const struct {
    int sx, sy, w, h, shift_x, shift_y;
  } cases[] = {
      {240, 80, 120, 64, 0, 0},    {240, 80, 120, 64, 1, 63},  {240, 80, 120, 64, 119, 0},
      {240, 80, 120, 64, 57, 31},  {240, 80, 120, 64, 119, 63}, {5, 7, 37, 13, 0, 12},
      {5, 7, 37, 13, 36, 5},       {0, 0, 640, 480, 0, 0},      {0, 0, 640, 480, 639, 479},
      {600, 470, 1, 1, 0, 0},      {3, 0, 17, 480, 16, 100},
  };
  for (const auto& c : cases) {
    const uint64_t before = keyed_pixels_copied();
    const std::vector<uint16_t> got = laid_by_fill(c.sx, c.sy, c.w, c.h, c.shift_x, c.shift_y);
    EXPECT_EQ(keyed_pixels_copied() - before, uint64_t{SURFACE_WIDTH} * SURFACE_HEIGHT)
        << "every screen pixel counts once";
    EXPECT_TRUE(got == laid_by_blits(c.sx, c.sy, c.w, c.h, c.shift_x, c.shift_y))
        << c.sx << "," << c.sy << " " << c.w << "x" << c.h << " shifted " << c.shift_x << "," << c.shift_y;
  }
}

TEST_F(TiledFill, FollowsThePicturesPixelsAndRefusesWhatDoesNotFit) {
  paint_sheet(2);
  laid_by_fill(240, 80, 120, 64, 3, 4);
  const int layouts = tiled_rows.layouts;
  laid_by_fill(240, 80, 120, 64, 4, 5);
  EXPECT_EQ(tiled_rows.layouts, layouts) << "an unchanged picture is laid out once";
  px(SHEET, 300, 100) ^= 0x0101;  // one pixel of the picture changes
  EXPECT_TRUE(laid_by_fill(240, 80, 120, 64, 4, 5) == laid_by_blits(240, 80, 120, 64, 4, 5));
  paint_sheet(3);  // a new sheet loaded in its place
  EXPECT_TRUE(laid_by_fill(240, 80, 120, 64, 4, 5) == laid_by_blits(240, 80, 120, 64, 4, 5));

  paint_ground();
  const std::vector<uint16_t> ground = back_buffer();
  for (auto bad : {std::vector<int>{SURFACE_BACK, 0, 0, 8, 8}, {SURFACE_COUNT, 0, 0, 8, 8},
                   {SHEET, 600, 0, 41, 8}, {SHEET, 0, 470, 8, 11}, {SHEET, -1, 0, 8, 8},
                   {SHEET, 0, 0, 0, 8}}) {
    fill_keyed_tiled(bad[0], bad[1], bad[2], bad[3], bad[4], 0, 0);
    EXPECT_TRUE(back_buffer() == ground) << bad[0] << " " << bad[1] << "," << bad[2];
  }
}

}  // namespace
