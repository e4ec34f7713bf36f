// The logo, title, story and staff-roll pictures of the default pack: their sizes, their file
// forms, and the backdrop tiles that must be opaque everywhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "pack/data_pack_access.h"

namespace {

using packtest::le16;
using packtest::le32;

packtest::Bytes read_pack_file(const std::string& name) {
  return packtest::read_pack_file(name).value_or(packtest::Bytes{});
}

struct Size {
  const char* name;
  int w, h;
};

const Size kPictures[] = {
    {"sorin.opx", 256, 168},    {"tufiru01.opx", 360, 322}, {"n_title1.opx", 600, 280},
    {"n_title3.opx", 120, 64},  {"n_title4.opx", 120, 64},  {"n_title5.opx", 120, 64},
    {"tufiru02.opx", 540, 480}, {"gameover.opx", 352, 320}, {"logo_g_o.opx", 568, 136},
    {"n02_01.opx", 192, 400},   {"n02_02.opx", 256, 400},   {"n01_01.opx", 192, 360},
    {"n01_02.opx", 256, 360},   {"n_opg01.opx", 428, 400},  {"n_opg02.opx", 504, 400},
    {"n_opg03.opx", 500, 400},  {"n_opg04.opx", 456, 400},  {"n_opg05.opx", 416, 400},
    {"n_opg06.opx", 456, 400},  {"n_opg07.opx", 432, 480},  {"n_opg08.opx", 432, 480},
    {"n_opg09.opx", 120, 88},   {"n_opg10.opx", 272, 330},  {"n_opg11.opx", 328, 320},
    {"n_opg12.opx", 480, 200},  {"n_opg13.opx", 484, 324},  {"n_opg14.opx", 400, 430},
    {"n_opg15.opx", 400, 376},  {"n_opg16.opx", 352, 400},  {"n_opg17.opx", 576, 400},
    {"n_opg18.opx", 240, 240},  {"nnnn01.opx", 416, 480},   {"nnnn02.opx", 320, 360},
    {"nnnn03.opx", 376, 400},   {"tufied01.opx", 344, 480}, {"tufied02.opx", 360, 360},
    {"tufied03.opx", 432, 300}, {"tufied04.opx", 96, 400},  {"gamesc01.opx", 400, 300},
    {"gamesc02.opx", 400, 300}, {"gamesc03.opx", 400, 300}, {"gamesc04.opx", 320, 240},
};

const Size kBitmaps[] = {{"velumar.bmp", 320, 72}, {"olvanto.bmp", 224, 32}, {"n_title2.bmp", 120, 64}};

TEST(SceneArt, EveryPictureHasItsSizeAndSomethingToShow) {
  for (const Size& s : kPictures) {
    SCOPED_TRACE(s.name);
    auto b = read_pack_file(s.name);
    ASSERT_EQ(b.size(), 4u + 2u * s.w * s.h);
    EXPECT_EQ(le16(b, 0), static_cast<uint32_t>(s.w));
    EXPECT_EQ(le16(b, 2), static_cast<uint32_t>(s.h));
    size_t opaque = 0;
    for (size_t i = 4; i < b.size(); i += 2) opaque += le16(b, i) != 0;
    EXPECT_GT(opaque, static_cast<size_t>(s.w) * s.h / 20) << "next to nothing drawn";
  }
}

TEST(SceneArt, BitmapsAreFourBitWithTheReaderLayout) {
  for (const Size& s : kBitmaps) {
    SCOPED_TRACE(s.name);
    auto b = read_pack_file(s.name);
    ASSERT_EQ(b.size(), 118u + s.w / 2 * s.h);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le32(b, 2), b.size());
    EXPECT_EQ(le32(b, 10), 118u);
    EXPECT_EQ(le32(b, 14), 40u);
    EXPECT_EQ(static_cast<int>(le32(b, 18)), s.w);
    EXPECT_EQ(static_cast<int>(le32(b, 22)), s.h);
    EXPECT_EQ(le16(b, 28), 4u);
    EXPECT_EQ(le32(b, 30), 0u);
  }
}

// The tiles are drawn first in their frames with the keyed blit: a pixel that is 0 on either
// display format (0x0020 loses its only green bit on a 555 display) would show stale pixels.
TEST(SceneArt, BackdropTilesHaveNoTransparentPixel) {
  for (const char* name : {"n_title3.opx", "n_title4.opx", "n_title5.opx"}) {
    SCOPED_TRACE(name);
    auto b = read_pack_file(name);
    ASSERT_GT(b.size(), 4u);
    for (size_t i = 4; i < b.size(); i += 2) {
      const uint32_t v = le16(b, i);
      ASSERT_NE(v, 0u) << "pixel " << (i - 4) / 2;
      ASSERT_NE(v, 0x20u) << "pixel " << (i - 4) / 2;
    }
  }
  auto b = read_pack_file("n_title2.bmp");
  ASSERT_EQ(b.size(), 118u + 60u * 64u);
  for (size_t i = 118; i < b.size(); ++i)
    for (int index : {b[i] >> 4, b[i] & 15}) {
      const uint8_t* e = &b[54 + 4 * index];
      ASSERT_TRUE(e[0] >= 8 || e[1] >= 8 || e[2] >= 8) << "palette entry " << index << " turns transparent";
    }
}

// The walker's frames and the trail mark each have a figure in their 32 x 32 cell.
TEST(SceneArt, WalkerFramesAreAllDrawn) {
  packtest::Bmp4 walker = packtest::read_bmp4("olvanto.bmp");
  ASSERT_EQ(walker.width, 224);
  for (int frame = 0; frame < 7; ++frame) {
    int drawn = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = frame * 32; x < frame * 32 + 32; ++x) drawn += walker.index(x, y) != 0;
    EXPECT_GT(drawn, 20) << "frame at x " << frame * 32;
  }
}

}  // namespace
