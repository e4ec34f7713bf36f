// The logo, title, story and staff-roll pictures of the default pack: their sizes, their file
// forms, and the backdrop tiles that must be opaque everywhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "pack/data_pack_access.h"
#include "ids/pictures.h"

namespace {

using packtest::le16;
using packtest::le32;

packtest::Bytes read_pack_file(const std::string& name) {
  return packtest::read_pack_file(name).value_or(packtest::Bytes{});
}

TEST(SceneArt, EveryPictureHasItsSizeAndSomethingToShow) {
  for (const PictureFile& s : kScenePictures) {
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
  for (const PictureFile& s : kSceneBitmaps) {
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

namespace {

// Where the endings draw their pictures and start their typed pages (the first character of
// each page). Pages that start left of their picture's fixed position cannot be reached by any
// size and are left out: n_opg10 and n_opg18 start at x 128, nnnn02's second page at 114,
// nnnn03 at 80 and nnnn01's first at 64.
struct Placed {
  const char* name;
  int x, y;
  std::vector<std::pair<int, int>> pages;
};

// The title menu (232, 340, 176, 128) and the book menu lie over nothing but the scrolling
// backdrop: the cat picture at (140, 71) and the rippling logo at (20 +- 8, 92) keep clear of it.
TEST(SceneArt, TitleMenuWindowLiesOnlyOverTheBackdrop) {
  struct Layer {
    const char* name;
    int x, y, slack;
  };
  for (const Layer& l : {Layer{"tufiru01.opx", 140, 71, 0}, Layer{"n_title1.opx", 20, 92, 8}}) {
    SCOPED_TRACE(l.name);
    auto b = read_pack_file(l.name);
    ASSERT_GT(b.size(), 4u);
    const int w = static_cast<int>(le16(b, 0)), h = static_cast<int>(le16(b, 2));
    int drawn = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int sx = l.x + x, sy = l.y + y;
        if (sy < 340 || sx + l.slack < 232 || sx - l.slack >= 232 + 176) continue;
        drawn += le16(b, 4 + 2 * (static_cast<size_t>(h - 1 - y) * w + x)) != 0;
      }
    EXPECT_EQ(drawn, 0);
  }
}

TEST(SceneArt, EveryEndingPageStartsOnItsPicture) {
  const Placed endings[] = {
      {"n_opg10.opx", 184, 75, {{320, 360}}},          {"n_opg11.opx", 156, 80, {{160, 332}, {160, 388}}},
      {"n_opg12.opx", 80, 191, {{160, 400}}},          {"n_opg13.opx", 78, 78, {{120, 120}, {360, 380}}},
      {"n_opg14.opx", 120, 25, {{240, 360}}},          {"n_opg17.opx", 32, 40, {{160, 332}}},
      {"n_opg15.opx", 120, 52, {{160, 332}}},          {"n_opg16.opx", 144, 40, {{160, 360}}},
      {"nnnn02.opx", 160, 60, {{356, 80}}},            {"nnnn01.opx", 112, 0, {{320, 400}}},
  };
  for (const Placed& e : endings) {
    const PictureFile s = picture_file(e.name);
    ASSERT_TRUE(s.name) << e.name;
    EXPECT_LE(e.x + s.w, 640) << e.name;
    EXPECT_LE(e.y + s.h, 480) << e.name;
    for (auto [px, py] : e.pages) {
      // The whole first glyph (16 x 16) lies on the picture.
      EXPECT_GE(px, e.x) << e.name;
      EXPECT_GE(py, e.y) << e.name;
      EXPECT_LE(px + 16, e.x + s.w) << e.name;
      EXPECT_LE(py + 16, e.y + s.h) << e.name;
    }
  }
}

// Lines typed without a backing box (the opening's pages, the ranking) are white letters with a
// thin dark rim: the ground under their first line is kept well below the letters' white, by
// the rooms' cast shadow, the floorboards and the slate.
TEST(SceneArt, LinesTypedWithoutABoxFallOnADarkerGround) {
  const Placed pages[] = {
      {"n_opg01.opx", 0, 0, {{32, 16}, {184, 344}}}, {"n_opg02.opx", 0, 0, {{40, 16}, {164, 368}}},
      {"n_opg03.opx", 0, 0, {{40, 16}, {168, 368}}}, {"n_opg04.opx", 0, 0, {{40, 344}}},
      {"n_opg05.opx", 0, 0, {{208, 16}, {32, 336}}}, {"tufiru02.opx", 0, 0, {{48, 16}, {48, 184}, {48, 352}}},
  };
  for (const Placed& p : pages) {
    auto b = read_pack_file(p.name);
    ASSERT_GT(b.size(), 4u) << p.name;
    const int w = static_cast<int>(le16(b, 0)), h = static_cast<int>(le16(b, 2));
    for (auto [px, py] : p.pages) {
      double sum = 0;
      int count = 0;
      for (int y = py; y < py + 16 && y < h; ++y)
        for (int x = px; x < px + 160 && x < w; ++x) {
          const uint32_t v = le16(b, 4 + 2 * (static_cast<size_t>(h - 1 - y) * w + x));
          if (!v) continue;
          sum += 0.299 * ((v >> 11) << 3) + 0.587 * (((v >> 5) & 63) << 2) + 0.114 * ((v & 31) << 3);
          ++count;
        }
      ASSERT_GT(count, 0) << p.name;
      EXPECT_LT(sum / count, 185) << p.name << " at (" << px << ", " << py << ")";
    }
  }
}

}  // namespace
