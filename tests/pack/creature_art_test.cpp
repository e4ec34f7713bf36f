// The creature sheets of the generated pack: every frame cell the map reads holds a picture that
// stays inside its cell, on both display formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_pack_access.h"
#include "ids/pictures.h"

namespace {

using packtest::Bytes;
using packtest::le16;
using packtest::read_pack_file;

struct SheetLayout {
  std::string name;
  int width, height;
  int frame_height;
  int columns;             // facing columns read (8), or 1 for the shop keeper
  std::vector<int> rows;   // file-local top rows of the frames read
};

// The rows each kind's turn rules set, translated to the file (bottom-half sheets are drawn at
// surface row 192).
std::vector<SheetLayout> layouts() {
  const std::vector<int> top3 = {0, 48, 96}, top4 = {0, 48, 96, 144}, bottom4 = {0, 64, 128, 192};
  return {
      {PICTURE_PTNS02.name, 384, 144, 48, 8, top3},    {PICTURE_PTNS07.name, 384, 256, 64, 8, bottom4},
      {PICTURE_PTNS06.name, 384, 144, 48, 8, top3},    {PICTURE_PTNS08.name, 384, 256, 64, 8, bottom4},
      {PICTURE_PTNS10.name, 384, 192, 48, 8, top4},    {PICTURE_PTNS11.name, 384, 256, 64, 8, bottom4},
      {PICTURE_PTNS09.name, 384, 192, 48, 8, top4},    {PICTURE_PTNS12.name, 384, 256, 64, 8, bottom4},
      {PICTURE_PTNS14.name, 384, 144, 48, 8, top3},    {PICTURE_PTNS15.name, 384, 256, 64, 8, bottom4},
      {PICTURE_PTNS17.name, 384, 96, 48, 8, {0, 48}},  {PICTURE_PTNS18.name, 384, 256, 64, 8, bottom4},
      {PICTURE_PTNS19.name, 384, 256, 64, 8, bottom4}, {PICTURE_PTNS13.name, 384, 144, 48, 8, top3},
      {PICTURE_PTNS13_2.name, 384, 144, 48, 8, top3},  {PICTURE_PTNS13_3.name, 384, 144, 48, 8, top3},
      {PICTURE_PTNS16.name, 384, 256, 64, 8, bottom4}, {PICTURE_PTNS20.name, 48, 128, 64, 1, {0, 64}},
  };
}

struct Opx {
  int width = 0, height = 0;
  Bytes file;
  // Top-down coordinates; rows are stored bottom row first.
  uint32_t at(int x, int y) const {
    return le16(file, 4 + 2 * (static_cast<size_t>(height - 1 - y) * width + x));
  }
};

Opx read_opx(const std::string& name) {
  Opx o;
  auto file = read_pack_file(name);
  if (!file || file->size() < 4) return o;
  o.file = *file;
  o.width = static_cast<int>(le16(o.file, 0));
  o.height = static_cast<int>(le16(o.file, 2));
  if (o.file.size() != 4 + 2 * static_cast<size_t>(o.width) * o.height) o.width = o.height = 0;
  return o;
}

// A pixel is see-through on a 565 display when it is 0 and on a 555 display when the loader's
// conversion makes it 0.
bool key_565(uint32_t p) { return p == 0; }
bool key_555(uint32_t p) { return ((p & 0x1F) | ((p >> 1) & 0xFFE0)) == 0; }

TEST(CreatureSheets, EverySheetHasItsLayoutSize) {
  for (const auto& s : layouts()) {
    Opx o = read_opx(s.name);
    EXPECT_EQ(o.width, s.width) << s.name;
    EXPECT_EQ(o.height, s.height) << s.name;
  }
}

TEST(CreatureSheets, EveryFrameReadIsDrawnAndStaysInsideItsCell) {
  for (const auto& s : layouts()) {
    Opx o = read_opx(s.name);
    if (o.width != s.width || o.height != s.height) {
      ADD_FAILURE() << s.name << " has the wrong size";
      continue;
    }
    for (int row : s.rows)
      for (int col = 0; col < s.columns; ++col) {
        int x0 = 48 * col, drawn = 0, on_border = 0;
        for (int y = row; y < row + s.frame_height; ++y)
          for (int x = x0; x < x0 + 48; ++x) {
            uint32_t p = o.at(x, y);
            if (key_565(p)) continue;
            ++drawn;
            bool border = x == x0 || x == x0 + 47 || y == row || y == row + s.frame_height - 1;
            if (border) ++on_border;
          }
        // A creature covers a good part of its 48-wide frame and touches none of its edges, so
        // nothing of it is cut off or shown in a neighbouring frame.
        EXPECT_GE(drawn, 48 * s.frame_height / 6) << s.name << " frame (" << x0 << ", " << row << ")";
        EXPECT_EQ(on_border, 0) << s.name << " frame (" << x0 << ", " << row << ")";
      }
  }
}

TEST(CreatureSheets, NoDrawnPixelTurnsTransparentOnEitherDisplay) {
  for (const auto& s : layouts()) {
    Opx o = read_opx(s.name);
    int vanishing = 0;
    for (int y = 0; y < o.height; ++y)
      for (int x = 0; x < o.width; ++x)
        if (key_565(o.at(x, y)) != key_555(o.at(x, y))) ++vanishing;
    EXPECT_EQ(vanishing, 0) << s.name;
  }
}

TEST(CreatureSheets, PartnerHealthSheetsShareLayoutButDiffer) {
  Opx healthy = read_opx(PICTURE_PTNS13.name), hurt = read_opx(PICTURE_PTNS13_2.name),
      worst = read_opx(PICTURE_PTNS13_3.name);
  ASSERT_GT(healthy.width, 0);
  ASSERT_EQ(healthy.width, hurt.width);
  ASSERT_EQ(healthy.width, worst.width);
  ASSERT_EQ(healthy.height, hurt.height);
  ASSERT_EQ(healthy.height, worst.height);
  EXPECT_NE(healthy.file, hurt.file);
  EXPECT_NE(hurt.file, worst.file);
  EXPECT_NE(healthy.file, worst.file);
}

TEST(CreatureSheets, ShopKeeperIdlesBetweenTwoDifferentFrames) {
  Opx o = read_opx(PICTURE_PTNS20.name);
  ASSERT_EQ(o.height, 128);
  int differing = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 48; ++x)
      if (o.at(x, y) != o.at(x, y + 64)) ++differing;
  EXPECT_GT(differing, 20);
}

}  // namespace
