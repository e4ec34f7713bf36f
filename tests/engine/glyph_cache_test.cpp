// The decoded font cells draw exactly what reading the sheet pixel by pixel draws, for every
// colour index (black among them, which must still cover the surface), cut at each edge of the
// surface and in both pixel formats; a font loaded again is drawn as the new file says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx_test_support.h"
#include "gfx/bitmap4.h"
#include "gfx/engine_files.h"
#include "gfx/glyph_cache.h"
#include "gfx/surface.h"
#include "gfx/text.h"

namespace {

using gfxtest::px;

// Every colour index in a pattern that differs from cell to cell; colour 5 is black and opaque.
std::vector<gfxtest::Rgb> test_palette(int shift) {
  std::vector<gfxtest::Rgb> palette(16);
  for (int i = 0; i < 16; ++i)
    palette[i] = {static_cast<uint8_t>(17 * i + shift), static_cast<uint8_t>(255 - 13 * i),
                  static_cast<uint8_t>(40 * i + 7 + shift)};
  palette[5] = {0, 0, 0};
  return palette;
}

std::vector<uint8_t> scrambled_sheet(int w, int h, int seed) {
  return gfxtest::make_bmp4(w, h, test_palette(seed), [seed](int x, int y) {
    const int v = (x * 7 + y * 13 + (x / 16) * (y / 16 + seed) + seed) % 23;
    return v < 16 ? v : 0;  // a third of the pixels transparent
  });
}

// The pixels cell `n` of `sheet` (cells cell_w x 16, `columns` to a row) must leave on a surface
// filled with `ground` when drawn at (x, y): the sheet read one nibble at a time.
std::vector<uint16_t> expected_surface(const std::vector<uint8_t>& sheet, int cell_w, int columns,
                                       int n, int x, int y, bool is565, uint16_t ground) {
  Bitmap4 bmp;
  EXPECT_TRUE(parse_bitmap4(sheet, bmp));
  uint16_t colours[16];
  bitmap4_colours(bmp, is565, colours);
  std::vector<uint16_t> out(SURFACE_WIDTH * SURFACE_HEIGHT, ground);
  const int cell_rows = bmp.rows / 16;
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < cell_w; ++c) {
      const int sx = x + c, sy = y + r;
      if (sx < 0 || sy < 0 || sx >= SURFACE_WIDTH || sy >= SURFACE_HEIGHT) continue;
      const int stored = (cell_rows - 1 - n / columns) * 16 + 15 - r;
      const int i = bmp.index(cell_w * (n % columns) + c, stored);
      if (i != 0) out[sy * SURFACE_WIDTH + sx] = colours[i];
    }
  return out;
}

class GlyphCacheTest : public gfxtest::Surfaces {
 protected:
  void SetUp() override {
    Surfaces::SetUp();
    load_sheets(0);
  }
  void TearDown() override {
    engine_files.font_sheet.release();
    engine_files.half_font_sheet.release();
    Surfaces::TearDown();
  }
  void load_sheets(int seed) {
    full_ = scrambled_sheet(512, 160, seed);
    half_ = scrambled_sheet(128, 96, seed + 3);
    write_file("fonts.bmp", full_);
    write_file("fonthalf.bmp", half_);
    ASSERT_TRUE(load_font_sheet());
  }
  static void fill_ground(uint16_t ground) {
    uint16_t* p = surface_pixels(SURFACE_BACK);
    std::fill(p, p + SURFACE_WIDTH * SURFACE_HEIGHT, ground);
  }
  static int mismatches(const std::vector<uint16_t>& want) {
    const uint16_t* p = surface_pixels(SURFACE_BACK);
    int bad = 0;
    for (size_t i = 0; i < want.size(); ++i) bad += p[i] != want[i];
    return bad;
  }
  std::vector<uint8_t> full_, half_;
};

TEST_F(GlyphCacheTest, DecodedCellsDrawWhatTheSheetHolds) {
  const struct {
    int x, y;
  } places[] = {{100, 100}, {-5, 40}, {-15, 60}, {630, 80}, {639, 20}, {300, -7}, {300, -15},
                {200, 470}, {200, 479}, {-9, -9}, {632, 472}, {-16, 0}, {640, 0}, {0, 480}};
  const int full_cells[] = {0, 31, 32, 150, 288, 319};
  const unsigned char half_chars[] = {'!', '/', 'A', 'q', '}', '~'};
  for (bool is565 : {true, false})
    for (const auto& at : places) {
      screen.is565 = is565;
      const uint16_t ground = is565 ? 0x1234 : 0x4321;
      for (int n : full_cells) {
        fill_ground(ground);
        draw_glyph(at.x, at.y, n);
        EXPECT_EQ(mismatches(expected_surface(full_, 16, 32, n, at.x, at.y, is565, ground)), 0)
            << "full cell " << n << " at " << at.x << "," << at.y << (is565 ? " 565" : " 555");
      }
      for (unsigned char ch : half_chars) {
        fill_ground(ground);
        const char text[2] = {static_cast<char>(ch), 0};
        draw_text(at.x, at.y, text);
        const int n = ch - 0x20;
        EXPECT_EQ(mismatches(expected_surface(half_, 8, 16, n, at.x, at.y, is565, ground)), 0)
            << "half cell " << n << " at " << at.x << "," << at.y << (is565 ? " 565" : " 555");
      }
    }
}

TEST_F(GlyphCacheTest, ANewLoadOfTheFontIsDrawnAsItsFileSays) {
  draw_glyph(0, 0, 7);
  const int restarts = glyph_cache.restarts;
  draw_glyph(0, 0, 7);
  EXPECT_EQ(glyph_cache.restarts, restarts) << "the same sheets are decoded once";

  // The same size of file loaded again, so its bytes may well land where the old ones were.
  load_sheets(5);
  fill_ground(0);
  draw_glyph(40, 40, 7);
  EXPECT_EQ(mismatches(expected_surface(full_, 16, 32, 7, 40, 40, true, 0)), 0);
  fill_ground(0);
  draw_text(40, 40, "A");
  EXPECT_EQ(mismatches(expected_surface(half_, 8, 16, 'A' - 0x20, 40, 40, true, 0)), 0);

  // An adopted sheet (as the benchmarks and the fuzzer set one) replaces the loaded one too.
  full_ = scrambled_sheet(512, 160, 9);
  engine_files.font_sheet.adopt(full_);
  fill_ground(0);
  draw_glyph(40, 40, 7);
  EXPECT_EQ(mismatches(expected_surface(full_, 16, 32, 7, 40, 40, true, 0)), 0);

  // A released sheet draws nothing.
  engine_files.font_sheet.release();
  fill_ground(0);
  draw_glyph(40, 40, 7);
  EXPECT_EQ(gfxtest::drawn_total(SURFACE_BACK), 0);
}

}  // namespace
