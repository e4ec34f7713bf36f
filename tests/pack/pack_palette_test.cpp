// The pack's colours as the game sees them (RGB565): every picture but the font sheet keeps to
// one master palette, the floors keep few colours, and each theme keeps its value order so the
// figures stand out from the ground.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data_pack_access.h"
#include "ids/pictures.h"

namespace {

using packtest::load_opx;
using packtest::Picture;

std::set<uint16_t> colours(const Picture& p, int x0, int y0, int w, int h) {
  std::set<uint16_t> s;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (p.at(x, y)) s.insert(p.at(x, y));
  return s;
}
std::set<uint16_t> colours(const Picture& p) { return colours(p, 0, 0, p.w, p.h); }

uint16_t rgb565(packtest::Rgb8 c) {
  return static_cast<uint16_t>((c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3));
}

TEST(PackPalette, WholePackKeepsToOneMasterPalette) {
  if (!packtest::read_pack_file(PICTURE_PTNS01.name)) GTEST_SKIP() << "the pack is not built";
  std::set<uint16_t> all, sheets;
  for (PictureTable table : kOpxPictures)
    for (const PictureFile& file : table) {
      const std::set<uint16_t> own = colours(load_opx(file));
      all.insert(own.begin(), own.end());
      if (table.data() != kScenePictures) sheets.insert(own.begin(), own.end());
    }
  for (const PictureFile& file : kSceneBitmaps) {
    const packtest::Bmp4 bmp = packtest::read_bmp4(file.name);
    ASSERT_GT(bmp.width, 0) << file.name;
    for (int y = 0; y < bmp.height; ++y)
      for (int x = 0; x < bmp.width; ++x)
        if (uint16_t v = rgb565(bmp.palette(bmp.index(x, y)))) all.insert(v);
  }
  EXPECT_LE(all.size(), 128u) << "colours in the whole pack";
  EXPECT_LE(sheets.size(), 128u) << "colours of the tiles and sprites";
}

double luminance(uint16_t v) {
  const int r = (v >> 11) * 255 / 31, g = (v >> 5 & 63) * 255 / 63, b = (v & 31) * 255 / 31;
  return 0.299 * r + 0.587 * g + 0.114 * b;
}

double mean_luminance(const Picture& p, int x0, int y0, int w, int h) {
  double sum = 0;
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (p.at(x, y)) sum += luminance(p.at(x, y)), ++n;
  return n ? sum / n : 0;
}

// Pixels unlike all four neighbours (the tile wrapping round): the mark of per-pixel noise.
double lone_share(const Picture& p, int x0, int w, int h) {
  int lone = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint16_t v = p.at(x0 + x, y);
      lone += v != p.at(x0 + (x + 1) % w, y) && v != p.at(x0 + (x + w - 1) % w, y) && v != p.at(x0 + x, (y + 1) % h) &&
              v != p.at(x0 + x, (y + h - 1) % h);
    }
  return double(lone) / (w * h);
}

// The floor file of each theme: corridor at x 0, wall face at 48 (its last five rows are the
// floor in the wall's shadow), wall top at 96, room at 144, the second wall top at 192.
TEST(PackPalette, FloorsAreCalmAndKeepTheirValueOrder) {
  if (!packtest::read_pack_file(PICTURE_PTNS01.name)) GTEST_SKIP() << "the pack is not built";
  const Picture cat_sheet = load_opx(PICTURE_PTNS01), partner_sheet = load_opx(PICTURE_PTNS13);
  const double cat = mean_luminance(cat_sheet, 0, 0, 48, 64), partner = mean_luminance(partner_sheet, 0, 0, 48, 64);
  for (int theme = 1; theme <= 7; ++theme) {
    SCOPED_TRACE("theme " + std::to_string(theme));
    const Picture strip = load_opx(PICTURE_FLOOR_TILES[theme - 1]);
    ASSERT_EQ(strip.w, 240);
    EXPECT_LE(colours(strip).size(), 16u) << "a theme's floors, walls and tops share a few shades";
    for (int x0 : {0, 144}) {
      EXPECT_LT(lone_share(strip, x0, 48, 36), 0.05) << "floor at " << x0 << " is grainy";
    }
    const double top = (mean_luminance(strip, 96, 0, 48, 36) + mean_luminance(strip, 192, 0, 48, 36)) / 2;
    const double face = mean_luminance(strip, 48, 0, 48, 31);
    for (int x0 : {0, 144}) {
      const double floor = mean_luminance(strip, x0, 0, 48, 36);
      EXPECT_GT(top, floor + 15) << "wall tops lighter than the floor at " << x0;
      EXPECT_GT(floor, face + 15) << "wall faces darker than the floor at " << x0;
      EXPECT_GT(cat - floor, 40) << "the cat stands out from the floor at " << x0;
      EXPECT_GT(partner - floor, 40) << "the partner stands out from the floor at " << x0;
    }
  }
}

// Story pictures dither only where a gradient needs it: 2 x 2 checkerboard blocks (a b / b a)
// stay a small share of every picture, so faces and cel areas read flat.
TEST(PackPalette, StoryPicturesAreNotDitheredAllOver) {
  if (!packtest::read_pack_file(PICTURE_PTNS01.name)) GTEST_SKIP() << "the pack is not built";
  for (const PictureFile& file : kScenePictures) {
    const Picture p = load_opx(file);
    long blocks = 0, checker = 0;
    for (int y = 0; y + 1 < p.h; ++y)
      for (int x = 0; x + 1 < p.w; ++x) {
        const uint16_t a = p.at(x, y), b = p.at(x + 1, y), c = p.at(x, y + 1), d = p.at(x + 1, y + 1);
        if (!a || !b || !c || !d) continue;
        ++blocks;
        checker += a == d && b == c && a != b;
      }
    if (blocks) {
      EXPECT_LE(100.0 * checker / blocks, 3.0) << file.name;
    }
  }
}

}  // namespace
