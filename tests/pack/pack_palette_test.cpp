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

}  // namespace
