#include <gtest/gtest.h>

#include <string>

#include "base/sine.h"
#include "engine/gfx_test_support.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"

namespace {

using gfxtest::px;

// Values in 5-6-5 layout with the lowest green bit clear, so full green reads 0x07C0 and white is
// 0xF800 | 0x07C0 | 0x001F = 0xFFDF.
constexpr uint16_t RED = 0xF800, GREEN = 0x07C0, BLUE = 0x001F, WHITE = 0xFFDF;

// A sheet in which every cell shows its own number: the top row holds bits 0 ... 8 of n (red = 0,
// green = 1), the right column is blue and the bottom row white, so placement and upright
// orientation can both be read back.
std::vector<uint8_t> numbered_sheet() {
  std::vector<gfxtest::Rgb> palette(16, {0, 0, 0});
  palette[1] = {255, 0, 0};
  palette[2] = {0, 255, 0};
  palette[3] = {0, 0, 255};
  palette[4] = {255, 255, 255};
  return gfxtest::make_bmp4(512, 160, palette, [](int x, int y) {
    // Cells are 16 x 16, 32 to a row: the pixel (37, 50) lies in cell 3 * 32 + 2 = 98, at cx = 5,
    // cy = 2.
    int n = (y / 16) * 32 + x / 16, cx = x % 16, cy = y % 16;
    // Nine bits are enough, as the last cell is 319. Cell 5 has green at columns 0 and 2 and red
    // at the other seven.
    if (cy == 0 && cx < 9) return (n >> cx) & 1 ? 2 : 1;
    // Tested before the right column, so the corner pixel is white and not blue.
    if (cy == 15) return 4;
    if (cx == 15) return 3;
    return 0;
  });
}

// The cell drawn with its top-left pixel at (x, y) on the back buffer, or -1.
int cell_at(int x, int y) {
  // The edges are checked first, so a cell that is missing, shifted or upside down gives -1.
  // Nothing here clips: x and y must leave room for 16 pixels each way.
  if (px(0, x, y + 15) != WHITE || px(0, x + 15, y + 1) != BLUE) return -1;
  int n = 0;
  for (int k = 0; k < 9; ++k) {
    uint16_t p = px(0, x + k, y);
    if (p != RED && p != GREEN) return -1;
    n |= (p == GREEN) << k;
  }
  return n;
}

// The half-width sheet drawn alike: 8 x 16 cells, bits 0 ... 6 of the cell number on the top row,
// the right column blue, the bottom row white.
std::vector<uint8_t> numbered_half_sheet() {
  std::vector<gfxtest::Rgb> palette(16, {0, 0, 0});
  palette[1] = {255, 0, 0};
  palette[2] = {0, 255, 0};
  palette[3] = {0, 0, 255};
  palette[4] = {255, 255, 255};
  return gfxtest::make_bmp4(128, 96, palette, [](int x, int y) {
    int n = (y / 16) * 16 + x / 8, cx = x % 8, cy = y % 16;
    if (cy == 0 && cx < 7) return (n >> cx) & 1 ? 2 : 1;
    if (cy == 15) return 4;
    if (cx == 7) return 3;
    return 0;
  });
}

// The half-width character drawn with its top-left pixel at (x, y), or 0.
char half_at(int x, int y) {
  if (px(0, x, y + 15) != WHITE || px(0, x + 7, y + 1) != BLUE) return 0;
  int n = 0;
  for (int k = 0; k < 7; ++k) {
    uint16_t p = px(0, x + k, y);
    if (p != RED && p != GREEN) return 0;
    n |= (p == GREEN) << k;
  }
  return static_cast<char>(0x20 + n);
}

class Text : public gfxtest::Surfaces {
 protected:
  void SetUp() override {
    Surfaces::SetUp();
    fill_sine_table();
    write_file("fonts.bmp", numbered_sheet());
    write_file("fonthalf.bmp", numbered_half_sheet());
    ASSERT_TRUE(load_font_sheet());
  }
  void TearDown() override {
    engine_files.font_sheet.release();
    engine_files.half_font_sheet.release();
    Surfaces::TearDown();
  }
  static int pixels_of_one_cell() { return 9 + 16 + 15; }
};

TEST(GlyphIndex, CellMap) {
  struct Case {
    uint16_t code;
    int cell;
  } cases[] = {
      {0x82A0, 0},   {0x8341, 96},  {0x82A5, 79},  {0x8348, 176}, {0x82C1, 86},  {0x82EE, 46},
      {0x82EF, 48},  {0x82F0, 49},  {0x82F1, 50},  {0x8393, 146}, {0x834B, 147}, {0x837C, 171},
      {0x8340, 172}, {0x8362, 182}, {0x8380, 128}, {0x824F, 224}, {0x8258, 233}, {0x8260, 256},
      {0x8279, 281}, {0x8281, 282}, {0x8286, 287}, {0x8149, 192}, {0x8148, 193}, {0x8175, 194},
      {0x8176, 195}, {0x8141, 196}, {0x8142, 197}, {0x815B, 198},
      // no cell: full-width space, ゎ, ヮ, ヴ, ヵ, ヶ, a kanji, ASCII, the unused trail byte
      {0x8140, 234}, {0x82EC, 234}, {0x838E, 234}, {0x8394, 234}, {0x8395, 234}, {0x8396, 234},
      {0x8ABF, 234}, {0x4141, 234}, {0x837F, 234}, {0x8259, 234}, {0x8287, 234},
  };
  // Range ends are tested along with their neighbours: 0x8258 is the last digit, 224 + 9 = 233,
  // while 0x8259 already falls to 234.
  for (const Case& c : cases) EXPECT_EQ(glyph_index(c.code), c.cell) << std::hex << c.code;
}

TEST_F(Text, CharactersSitSideBySide) {
  draw_text(40, 30, sj("あアぇォ"));
  EXPECT_EQ(cell_at(40, 30), 0);
  EXPECT_EQ(cell_at(56, 30), 96);
  EXPECT_EQ(cell_at(72, 30), 79);
  EXPECT_EQ(cell_at(88, 30), 176);
  EXPECT_EQ(gfxtest::drawn_total(0), 4 * pixels_of_one_cell());
  // A string cut after the first byte of a character ends there.
  reset_surfaces();
  draw_text(0, 0, "\x82\xA0\x82");
  EXPECT_EQ(gfxtest::drawn_total(0), pixels_of_one_cell());
}

TEST_F(Text, GlyphColoursOn555) {
  screen.is565 = false;
  draw_text(0, 0, sj("あ"));
  EXPECT_EQ(px(0, 0, 0), 0x7C00);   // red
  EXPECT_EQ(px(0, 0, 15), 0x7FFF);  // white
  EXPECT_EQ(px(0, 15, 1), 0x001F);  // blue
  EXPECT_EQ(px(0, 3, 3), 0);        // index 0 stays transparent
}

TEST_F(Text, NumbersAndFullWidthDigits) {
  // Only the lowest three digits fit: 1234 shows as 234, cells 224 + 2, 224 + 3 and 224 + 4.
  // Shorter numbers are padded with zeros on the left.
  draw_number(100, 50, 1234, 3);
  EXPECT_EQ(cell_at(100, 50), 226);
  EXPECT_EQ(cell_at(116, 50), 227);
  EXPECT_EQ(cell_at(132, 50), 228);
  draw_number(100, 80, 0, 2);
  EXPECT_EQ(cell_at(100, 80), 224);
  EXPECT_EQ(cell_at(116, 80), 224);
  draw_number(100, 110, 5, 3);
  EXPECT_EQ(cell_at(100, 110), 224);
  EXPECT_EQ(cell_at(132, 110), 229);

  EXPECT_EQ(std::string(format_fullwidth(0)), "\x82\x4F");
  EXPECT_EQ(std::string(format_fullwidth(1050)), "\x82\x50\x82\x4F\x82\x54\x82\x4F");
  EXPECT_EQ(std::string(format_fullwidth(2147483647)), to_sjis("２１４７４８３６４７"));
}

TEST_F(Text, WrappedAndMaskedLayout) {
  const char* twelve = sj("あいうえおかきくけこさし");
  draw_text_wrapped(100, 200, twelve, 5);
  // The first line is indented by one character and holds four; the next start at the margin, 24
  // pixels lower each, with five and three.
  int expect[][3] = {{116, 200, 0},  {132, 200, 1},  {148, 200, 2},  {164, 200, 3},
                     {100, 224, 4},  {116, 224, 5},  {132, 224, 6},  {148, 224, 7},
                     {164, 224, 8},  {100, 248, 9},  {116, 248, 10}, {132, 248, 11}};
  for (auto& e : expect) EXPECT_EQ(cell_at(e[0], e[1]), e[2]) << e[0] << "," << e[1];
  EXPECT_EQ(gfxtest::drawn_total(0), 12 * pixels_of_one_cell());

  reset_surfaces();
  draw_text_masked(100, 200, twelve, 5);
  for (auto& e : expect) EXPECT_EQ(cell_at(e[0], e[1]), 193);
}

TEST_F(Text, SelectedMenuEntryCirclesItsPlace) {
  // Each character sits 4 pixels from its plain place, a quarter turn on from the one before:
  // below, right, above, left. With a last argument of 0 the fourth one is at 100 + 3 * 16 = 148.
  draw_menu_text(100, 100, sj("あいうえ"), 0, 1);
  EXPECT_EQ(cell_at(100, 104), 0);
  EXPECT_EQ(cell_at(120, 100), 1);
  EXPECT_EQ(cell_at(132, 96), 2);
  EXPECT_EQ(cell_at(144, 100), 3);
  reset_surfaces();
  draw_menu_text(100, 100, sj("あいうえ"), 7, 0);
  EXPECT_EQ(cell_at(148, 100), 3);
}

TEST_F(Text, TextOffTheSurfaceDrawsWhatFits) {
  draw_text(630, -8, sj("ああ"));
  draw_text(-2000000000, 2000000000, sj("あ"));
  draw_text_wavy(-10, 470, sj("あ"), 0, 1000000);
  EXPECT_EQ(px(0, 630, 7), WHITE);  // the bottom row of a cell whose top is cut off
  EXPECT_GT(gfxtest::drawn_total(0), 0);
}

TEST_F(Text, LatinCharactersAreHalfWidth) {
  draw_text(40, 30, "Ab~");
  EXPECT_EQ(half_at(40, 30), 'A');
  EXPECT_EQ(half_at(48, 30), 'b');
  EXPECT_EQ(half_at(56, 30), '~');
  EXPECT_EQ(text_width("Ab~"), 24);
  // Mixed with full-width characters, each takes its own advance; a space draws nothing.
  reset_surfaces();
  draw_text(0, 0, to_sjis("Aア 9").c_str());
  EXPECT_EQ(half_at(0, 0), 'A');
  EXPECT_EQ(cell_at(8, 0), 96);
  EXPECT_EQ(half_at(32, 0), '9');
  EXPECT_EQ(text_width(to_sjis("Aア 9").c_str()), 40);
  EXPECT_EQ(gfxtest::drawn_total(0), pixels_of_one_cell() + 2 * (7 + 8 + 15));
  // The selected menu entry turns a quarter for each full cell: an eighth for a Latin letter.
  reset_surfaces();
  draw_menu_text(100, 100, "abc", 0, 1);
  EXPECT_EQ(half_at(100, 104), 'a');
  EXPECT_EQ(half_at(108 + 2, 100 + 2), 'b');  // S(150) = 70, S(50) = 70: 2.8 pixels, truncated
  EXPECT_EQ(half_at(116 + 4, 100), 'c');
}

TEST_F(Text, LatinTextWrapsAtWordBoundaries) {
  // 3 full cells per line: 48 pixels, six Latin characters, the first line from x + 16.
  draw_text_wrapped(0, 0, "ab cd efghij klmnopqrstu", 3);
  const struct {
    int x, y;
    char c;
  } expect[] = {{16, 0, 'a'}, {24, 0, 'b'}, {0, 24, 'c'}, {8, 24, 'd'}, {0, 48, 'e'}, {40, 48, 'j'},
                // "klmnopqrstu" is longer than a line: it breaks where the line ends
                {0, 72, 'k'}, {40, 72, 'p'}, {0, 96, 'q'}, {32, 96, 'u'}};
  for (const auto& e : expect) EXPECT_EQ(half_at(e.x, e.y), e.c) << e.x << "," << e.y;
  EXPECT_EQ(gfxtest::drawn_total(0), 21 * (7 + 8 + 15)) << "the spaces at the breaks draw nothing";
  reset_surfaces();
  draw_text_masked(0, 0, "ab cd", 6);
  EXPECT_EQ(half_at(16, 0), '?');
  EXPECT_EQ(half_at(48, 0), '?');
  EXPECT_EQ(half_at(32, 0), '?') << "the masked space shows as ? too";
}

TEST_F(Text, WithoutTheHalfWidthSheetLatinIsBlank) {
  engine_files.half_font_sheet.release();
  draw_text(0, 0, to_sjis("Aあ").c_str());
  EXPECT_EQ(cell_at(8, 0), 0);
  EXPECT_EQ(gfxtest::drawn_total(0), pixels_of_one_cell());
}

TEST_F(Text, BrokenFontSheets) {
  auto sheet = numbered_sheet();
  // Only the bottom 100 stored rows: cell rows 4 and below are whole, the rest are left out.
  sheet.resize(118 + 256 * 100);
  write_file("fonts.bmp", sheet);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(load_font_sheet());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("fonts.bmp is smaller than 32 x 10 cells"), std::string::npos) << said;
  EXPECT_NE(said.find("cannot draw its text and stops"), std::string::npos) << said;
  // The 100 kept rows are picture rows 60 to 159. Cell 128 starts at row 64 and is whole; cell 0
  // is gone.
  draw_text(0, 0, sj("あム"));
  EXPECT_EQ(cell_at(0, 0), -1);
  EXPECT_EQ(cell_at(16, 0), 128);
  EXPECT_EQ(gfxtest::drawn_total(0), pixels_of_one_cell());

  // Sixty bytes do not even cover the 118 bytes before the pixels.
  sheet.resize(60);
  write_file("fonts.bmp", sheet);
  std::filesystem::path gone = dir_ / "fonts.bmp";
  for (bool present : {true, false}) {
    if (!present) std::filesystem::remove(gone);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(load_font_sheet());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("stops"), std::string::npos) << "every time, not only the first: " << said;
  }
  EXPECT_TRUE(engine_files.font_sheet.empty());
  reset_surfaces();
  draw_text(0, 0, sj("あム"));
  draw_number(0, 0, 5, 2);
  EXPECT_EQ(gfxtest::drawn_total(0), 0);
}

}  // namespace
