// The dungeon tile sheet as the floor start builds it from the pack: the theme files and the
// window frame leave nothing transparent, every rectangle the game reads shows something, nothing
// drawn lies where the game never reads, and the cat's feet stand near the bottom of her frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "data_pack_access.h"
#include "ids/pictures.h"
#include "pack/tile_layout.h"

namespace {

using packtest::load_opx;
using packtest::Picture;

// A pixel that stays transparent on one of the two display formats.
bool keyed(uint16_t v) { return v == 0 || v == 0x0020; }

struct Surface {
  std::vector<uint16_t> px = std::vector<uint16_t>(640 * 480, 0);
  void draw(const Picture& p, int x, int y) {
    for (int j = 0; j < p.h; ++j)
      for (int i = 0; i < p.w; ++i) px[static_cast<size_t>(y + j) * 640 + x + i] = p.at(i, j);
  }
  uint16_t at(int x, int y) const { return px[static_cast<size_t>(y) * 640 + x]; }
};

Surface tile_sheet(int theme) {
  Surface s;
  s.draw(load_opx(PICTURE_PTNS03), 0, 0);
  s.draw(load_opx(PICTURE_PTNS04), 544, 0);
  s.draw(load_opx(PICTURE_PTNS05), 384, 160);
  s.draw(load_opx(PICTURE_PTNS01), 0, 160);
  s.draw(load_opx(PICTURE_FLOOR_TILES[theme - 1]), 0, 96);
  s.draw(load_opx(PICTURE_BACKGROUND_PATTERNS[theme - 1]), 240, 80);
  return s;
}

int keyed_pixels(const Surface& s, int x, int y, int w, int h) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += keyed(s.at(i, j));
  return n;
}

TEST(DungeonArt, ThemeFilesAreFullyOpaque) {
  for (int theme = 1; theme <= 7; ++theme) {
    Picture floor = load_opx(PICTURE_FLOOR_TILES[theme - 1]);
    Picture back = load_opx(PICTURE_BACKGROUND_PATTERNS[theme - 1]);
    for (const Picture* p : {&floor, &back}) {
      int n = 0;
      for (uint16_t v : p->px) n += keyed(v);
      EXPECT_EQ(n, 0) << "theme " << theme << ", " << p->w << " x " << p->h;
    }
  }
}

TEST(DungeonArt, WindowFrameIsOpaqueButForItsRoundedCorners) {
  Surface s = tile_sheet(1);
  for (int t = 0; t < 9; ++t) {
    int x = 432 + 16 * (t % 3), y = 96 + 16 * (t / 3);
    bool corner = t % 3 != 1 && t / 3 != 1;
    int n = keyed_pixels(s, x, y, 16, 16);
    if (corner)
      EXPECT_LE(n, 8) << "corner tile " << t;
    else
      EXPECT_EQ(n, 0) << "tile " << t;
  }
}

TEST(DungeonArt, WindowFrameJoinsWhenItsBottomRowOverlapsHalfATile) {
  // The shop windows and the pot panels are 8 pixels off the 16-pixel grid: their bottom row is
  // drawn over the last inner row 8 pixels up. The inside of every bottom tile must then carry on
  // the inner row above it, which holds when the cloth repeats every 8 rows and the bottom rim
  // and the corner pieces keep to the tile's lowest 11 rows.
  Surface s = tile_sheet(1);
  for (int col = 0; col < 3; ++col)
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 16; ++x) {
        const int sx = 432 + 16 * col + x;
        ASSERT_EQ(s.at(sx, 128 + y), s.at(sx, 112 + 8 + y)) << "column " << col << ", " << x << ", " << y;
      }
}

TEST(DungeonArt, EveryRectangleTheGameReadsShowsSomething) {
  for (int theme = 1; theme <= 7; ++theme) {
    Surface s = tile_sheet(theme);
    for (const auto& r : pack::tiles::surface1_reads())
      EXPECT_LT(keyed_pixels(s, r.x, r.y, r.w, r.h), r.w * r.h)
          << "theme " << theme << ": (" << r.x << ", " << r.y << ") " << r.what << " is empty";
  }
}

TEST(DungeonArt, NothingIsDrawnWhereTheGameNeverReads) {
  Surface s = tile_sheet(1);
  std::vector<bool> read(640 * 480, false);
  for (const auto& r : pack::tiles::surface1_reads())
    for (int j = r.y; j < r.y + r.h; ++j)
      for (int i = r.x; i < r.x + r.w; ++i) read[static_cast<size_t>(j) * 640 + i] = true;
  int stray = 0, first_x = -1, first_y = -1;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (!read[static_cast<size_t>(y) * 640 + x] && !keyed(s.at(x, y)) && stray++ == 0)
        first_x = x, first_y = y;
  EXPECT_EQ(stray, 0) << "first stray pixel at (" << first_x << ", " << first_y << ")";
}

double luminance(uint16_t v) {
  const int r = (v >> 11) * 255 / 31, g = (v >> 5 & 63) * 255 / 63, b = (v & 31) * 255 / 31;
  return 0.299 * r + 0.587 * g + 0.114 * b;
}

// The darkness overlay is laid, keyed, over every floor sub-cell out of sight, cell beside cell.
// Floor showing through it reads as static, a light pixel as a speck, and a 2 x 2 block that
// only appears where two cells meet as a seam or grid.
TEST(DungeonArt, TheDarknessIsAnEvenShadeWithoutSeams) {
  Surface s = tile_sheet(1);
  constexpr int X = 528, Y = 128, W = 16, H = 12;
  EXPECT_EQ(keyed_pixels(s, X, Y, W, H), 0) << "the floor would show through";
  double lo = 255, hi = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) lo = std::min(lo, luminance(s.at(X + x, Y + y))), hi = std::max(hi, luminance(s.at(X + x, Y + y)));
  EXPECT_LT(hi, 48) << "darkness is a deep shade";
  EXPECT_LT(hi - lo, 16) << "its shades are too far apart to read as one shade";
  auto cell = [&](int x, int y) { return s.at(X + x % W, Y + y % H); };
  auto block = [&](int x, int y) {
    return std::array<uint16_t, 4>{cell(x, y), cell(x + 1, y), cell(x, y + 1), cell(x + 1, y + 1)};
  };
  std::set<std::array<uint16_t, 4>> inside;
  for (int y = 0; y + 1 < H; ++y)
    for (int x = 0; x + 1 < W; ++x) inside.insert(block(x, y));
  for (int y = 0; y < 2 * H - 1; ++y)
    for (int x = 0; x < 2 * W - 1; ++x)
      if (x % W == W - 1 || y % H == H - 1) {
        EXPECT_TRUE(inside.count(block(x, y))) << "seam at " << x << ", " << y;
      }
}

TEST(DungeonArt, TheCatStandsOnTheBottomOfHerFrames) {
  Surface s = tile_sheet(1);
  for (int pose = 160; pose <= 352; pose += 64)
    for (int facing = 0; facing < 384; facing += 48) {
      int lowest = -1;
      for (int y = 0; y < 64; ++y)
        if (keyed_pixels(s, facing, pose + y, 48, 1) < 48) lowest = y;
      EXPECT_GE(lowest, 56) << "pose " << pose << ", facing " << facing;
    }
}

TEST(DungeonArt, TheGaugeLeavesItsLowestRowsToTheFloorName) {
  // The dungeon's name and floor number are typed over the gauge's rows 36..41: both gauges leave
  // them see-through, and their panels match pixel for pixel along the border.
  Surface s = tile_sheet(1);
  for (int y = 36; y < 42; ++y)
    for (int x = 0; x < 160; ++x) {
      ASSERT_EQ(s.at(384 + x, y), 0) << x << ", " << y;
      ASSERT_EQ(s.at(384 + x, 42 + y), 0) << x << ", " << y;
    }
  for (int x = 0; x < 160; ++x) ASSERT_EQ(s.at(384 + x, 1), s.at(384 + x, 43)) << x;
}

TEST(DungeonArt, FacesAreOpaqueInsideTheirFrame) {
  for (const PictureFile& face : PICTURE_FACES) {
    Picture p = load_opx(face);
    if (p.w == 0) continue;
    int n = 0;
    for (int y = 8; y < 112; ++y)
      for (int x = 8; x < 116; ++x) n += keyed(p.at(x, y));
    EXPECT_EQ(n, 0) << face.name;
  }
}

}  // namespace
