// fonts.bmp: the cell map the text routines index, readable glyphs and the special cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "data_pack_access.h"
#include "pack/font_cells.h"

namespace {

using packtest::Bmp4;

int drawn_pixels(const Bmp4& f, int cell) {
  int n = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) n += f.index(16 * (cell % 32) + x, 16 * (cell / 32) + y) != 0;
  return n;
}

class FontSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    font = packtest::read_bmp4("fonts.bmp");
    ASSERT_EQ(font.width, 512);
    ASSERT_EQ(font.height, 160);
  }
  Bmp4 font;
};

TEST_F(FontSheet, CharactersSitInTheirCells) {
  struct Case {
    char32_t c;
    int cell;
  };
  const Case cases[] = {{U'あ', 0},   {U'ん', 50},  {U'が', 51},  {U'ぽ', 75},  {U'ぇ', 79},  {U'っ', 86},
                        {U'ア', 96},  {U'ン', 146}, {U'ォ', 176}, {U'ッ', 182}, {U'！', 192}, {U'ー', 198},
                        {U'０', 224}, {U'９', 233}, {U'Ａ', 256}, {U'ｆ', 287}};
  for (const Case& c : cases) {
    EXPECT_EQ(pack::font_cell(c.c), c.cell) << static_cast<unsigned>(c.c);
    EXPECT_GT(drawn_pixels(font, c.cell), 10) << "cell " << c.cell << " is empty";
  }
  for (char32_t none : {U'ゎ', U'ヮ', U'ヴ', U'ヵ', U'ヶ', U'　', U'漢', U'A'}) EXPECT_EQ(pack::font_cell(none), -1);
}

TEST_F(FontSheet, CellsWithoutACharacterAreBlank) {
  for (int cell : {36, 38, 47, 82, 84, 87, 95, 132, 134, 143, 178, 180, 183, 199, 223, 234, 235, 255, 288, 319})
    EXPECT_EQ(drawn_pixels(font, cell), 0) << "cell " << cell;
}

TEST_F(FontSheet, GlyphsHaveAFaceAndAnOutline) {
  // あ: the white face surrounded by the dark outline, so it reads on light and dark pictures.
  int face = 0, outline = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      packtest::Rgb8 c = font.palette(font.index(x, y));
      int level = c.r + c.g + c.b;
      if (font.index(x, y) == 0) continue;
      face += level > 600;
      outline += level < 200;
    }
  EXPECT_GT(face, 15);
  EXPECT_GT(outline, face);
}

// The extent of a cell's white face pixels; x1 < x0 when the cell has none.
struct FaceBox {
  int x0 = 99, y0 = 99, x1 = -1, y1 = -1;
};
FaceBox face_box(const Bmp4& f, int left, int top, int width) {
  FaceBox b;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < width; ++x) {
      const int i = f.index(left + x, top + y);
      const packtest::Rgb8 c = f.palette(i);
      if (i == 0 || c.r + c.g + c.b <= 600) continue;
      b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    }
  return b;
}

TEST_F(FontSheet, KanaStandOnOneBaselineWithTheirOutlineInsideTheCell) {
  // Typed words read as one line: every tall kana's face ends on row 13, a short one (へ, ニ)
  // sits centred above it, small kana stand on it at about two thirds of the size; and no face
  // pixel touches the cell's border, where its outline would be cut off.
  const std::u32string_view small = U"ぁぃぅぇぉゃゅょっ";
  for (size_t i = 0; i < pack::kKanaGrid.size(); ++i) {
    if (pack::kKanaGrid[i] == U'・') continue;
    for (int cell : {static_cast<int>(i), static_cast<int>(i) + 96}) {
      const FaceBox b = face_box(font, 16 * (cell % 32), 16 * (cell / 32), 16);
      const int height = b.y1 - b.y0 + 1;
      SCOPED_TRACE("cell " + std::to_string(cell));
      ASSERT_GE(b.x1, b.x0);
      EXPECT_GE(b.x0, 1);
      EXPECT_LE(b.x1, 14);
      EXPECT_GE(b.y0, 1);
      if (small.find(pack::kKanaGrid[i]) != std::u32string_view::npos) {
        EXPECT_EQ(b.y1, 13);
        EXPECT_LE(height, 9);
      } else if (height >= 11) {
        EXPECT_EQ(b.y1, 13);
      } else {
        EXPECT_NEAR(b.y0 + b.y1, 14, 1) << "a short kana sits centred on the line";
      }
    }
  }
}

TEST_F(FontSheet, TypewriterBackingIsSolid) {
  // Ｇ joins into a band behind typed text: every pixel drawn, none near black.
  int cell = pack::font_cell(U'Ｇ');
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      int i = font.index(16 * (cell % 32) + x, 16 * (cell / 32) + y);
      ASSERT_NE(i, 0);
      packtest::Rgb8 c = font.palette(i);
      EXPECT_TRUE(c.r >= 8 || c.g >= 8 || c.b >= 8);
    }
}

}  // namespace

namespace {

// fonthalf.bmp: printable ASCII in 8 x 16 cells, cell n the byte 0x20 + n, 16 to a row.
int half_pixels(const Bmp4& f, char c, int* face = nullptr, int* outline = nullptr) {
  const int n = c - 0x20;
  int drawn = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) {
      int i = f.index(8 * (n % 16) + x, 16 * (n / 16) + y);
      if (i == 0) continue;
      ++drawn;
      packtest::Rgb8 rgb = f.palette(i);
      if (face) *face += rgb.r + rgb.g + rgb.b > 600;
      if (outline) *outline += rgb.r + rgb.g + rgb.b < 200;
    }
  return drawn;
}

TEST(HalfWidthFont, PrintableAsciiInTheColoursOfTheFullWidthFont) {
  Bmp4 half = packtest::read_bmp4("fonthalf.bmp");
  Bmp4 full = packtest::read_bmp4("fonts.bmp");
  ASSERT_EQ(half.width, 128);
  ASSERT_EQ(half.height, 96);
  for (int i = 0; i < 16; ++i) {
    packtest::Rgb8 a = half.palette(i), b = full.palette(i);
    EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "palette entry " << i;
  }
  for (char c = '!'; c <= '~'; ++c) EXPECT_GT(half_pixels(half, c), 6) << c;
  EXPECT_EQ(half_pixels(half, ' '), 0);
  int face = 0, outline = 0;
  half_pixels(half, 'A', &face, &outline);
  EXPECT_GT(face, 10);
  EXPECT_GT(outline, face) << "the face is outlined as in fonts.bmp";
  // Distinct letters draw differently (the cells are not shifted by one).
  EXPECT_NE(half_pixels(half, 'i'), half_pixels(half, 'm'));
}

TEST(HalfWidthFont, LettersShareTheBaselineOfTheKanaAndDescendersKeepTheirOutline) {
  Bmp4 half = packtest::read_bmp4("fonthalf.bmp");
  auto box = [&](char c) {
    const int n = c - 0x20;
    return face_box(half, 8 * (n % 16), 16 * (n / 16), 8);
  };
  for (char c : std::string("AHMZahmxz0259"))
    EXPECT_EQ(box(c).y1, 13) << c;
  for (char c : std::string("gjpqy")) {
    EXPECT_GT(box(c).y1, 13) << c << " keeps a descender";
    EXPECT_LE(box(c).y1, 14) << c << ": the outline below the descender fits in the cell";
  }
}

}  // namespace
