// Every file the game opens by name is in the generated pack, with the size and form the game
// reads it in. Save files of the books (savedat1 ... savedat4) and log.txt are written by the game
// itself and are not part of the pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "data_pack_access.h"
#include "ids/pictures.h"
#include "ids/sounds.h"
#include "pack/data_byte_text.h"

namespace {

using packtest::Bytes;
using packtest::le16;
using packtest::le32;
using packtest::read_pack_file;

// Pictures drawn first in their frame over a back buffer that is not cleared: a colour-key pixel
// would show what an earlier frame left there.
bool is_lowest_layer(std::string_view name) {
  for (const PictureFile& pattern : PICTURE_BACKGROUND_PATTERNS)
    if (name == pattern.name) return true;
  return name == PICTURE_N_TITLE3.name || name == PICTURE_N_TITLE4.name || name == PICTURE_N_TITLE5.name;
}

TEST(PackFiles, EveryPictureHasItsSize) {
  size_t count = 0;
  for (PictureTable table : kOpxPictures)
    for (const PictureFile& p : table) {
      ++count;
      SCOPED_TRACE(p.name);
      auto file = read_pack_file(p.name);
      if (!file) {
        ADD_FAILURE() << "missing";
        continue;
      }
      ASSERT_GE(file->size(), 4u);
      const int w = static_cast<int>(le16(*file, 0)), h = static_cast<int>(le16(*file, 2));
      EXPECT_EQ(w, p.w);
      EXPECT_EQ(h, p.h);
      EXPECT_EQ(file->size(), 4u + 2u * w * h);
      if (file->size() != 4u + 2u * w * h) continue;
      int key_pixels = 0, dark_green = 0;
      for (size_t at = 4; at < file->size(); at += 2) {
        uint32_t px = le16(*file, at);
        key_pixels += px == 0;
        dark_green += px == 0x0020;  // turns into the colour key on a 555 display
      }
      EXPECT_EQ(dark_green, 0);
      if (is_lowest_layer(p.name)) {
        EXPECT_EQ(key_pixels, 0);
      }
    }
  // The 83 pictures of the Japanese game and the two signs lettered again in English.
  EXPECT_EQ(count, 85u) << "every picture the game opens is in the manifest";
}

TEST(PackFiles, PartnerSheetsShareOneSize) {
  auto a = read_pack_file(PICTURE_PTNS13.name), b = read_pack_file(PICTURE_PTNS13_2.name),
       c = read_pack_file(PICTURE_PTNS13_3.name);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(le32(*a, 0), le32(*b, 0));
  EXPECT_EQ(le32(*a, 0), le32(*c, 0));
}

TEST(PackFiles, EveryBitmapIsFourBitWithItsSize) {
  for (PictureTable table : kBitmapPictures)
    for (const PictureFile& p : table) {
      SCOPED_TRACE(p.name);
      // Drawn as the lowest layer: no palette entry may turn into the colour key.
      const bool opaque = std::string_view(p.name) == PICTURE_N_TITLE2.name;
      auto file = read_pack_file(p.name);
      if (!file) {
        ADD_FAILURE() << "missing";
        continue;
      }
      packtest::Bmp4 bmp = packtest::read_bmp4(p.name);
      if (bmp.width <= 0) {
        ADD_FAILURE() << "not a 4-bit bitmap whose rows fit the file";
        continue;
      }
      EXPECT_EQ(le32(bmp.file, 14), 40u);  // the palette then starts at 54, where the game reads it
      EXPECT_EQ(le32(bmp.file, 30), 0u);   // uncompressed
      EXPECT_EQ(bmp.width % 8, 0);         // width / 2 bytes per row is then the padded row length
      EXPECT_EQ(bmp.width, p.w);
      EXPECT_EQ(bmp.height, p.h);
      EXPECT_EQ(bmp.file.size(), bmp.offset + static_cast<size_t>(bmp.width / 2) * bmp.height);
      std::vector<bool> used(16, false);
      for (int y = 0; y < bmp.height; ++y)
        for (int x = 0; x < bmp.width; ++x) used[static_cast<size_t>(bmp.index(x, y))] = true;
      for (int i = opaque ? 0 : 1; i < 16; ++i) {
        if (!used[static_cast<size_t>(i)]) continue;
        packtest::Rgb8 c = bmp.palette(i);
        EXPECT_TRUE(c.r >= 8 || c.g >= 8 || c.b >= 8) << "palette entry " << i << " turns into the colour key";
      }
    }
}

TEST(PackFiles, EverySoundIsThere) {
  ASSERT_EQ(std::size(kWaveFiles), 56u);
  for (const char* name : kWaveFiles) {
    SCOPED_TRACE(name);
    auto file = read_pack_file(name);
    if (!file) {
      ADD_FAILURE() << "missing";
      continue;
    }
    ASSERT_GE(file->size(), 44u);
    EXPECT_EQ(std::string(file->begin(), file->begin() + 4), "RIFF");
    EXPECT_EQ(std::string(file->begin() + 8, file->begin() + 12), "WAVE");
    EXPECT_EQ(le32(*file, 4) + 8, file->size());
  }
  auto midi = read_pack_file(MUSIC_LOGO);
  ASSERT_TRUE(midi) << MUSIC_LOGO << " missing";
  ASSERT_GE(midi->size(), 14u);
  EXPECT_EQ(std::string(midi->begin(), midi->begin() + 4), "MThd");
}

size_t decoded_size(const std::string& name) {
  auto file = read_pack_file(name);
  if (!file) return 0;
  return pack::decode_byte_text(std::string(file->begin(), file->end())).size();
}

TEST(PackFiles, DataFilesDecodeToTheirTables) {
  EXPECT_EQ(decoded_size("item.dat"), 54u * 20);
  EXPECT_EQ(decoded_size("itemsubn.dat"), 54u * 17);
  auto exis = read_pack_file("itemexis.dat");
  ASSERT_TRUE(exis);
  Bytes roll = pack::decode_byte_text(std::string(exis->begin(), exis->end()));
  ASSERT_GE(roll.size(), 2u);
  EXPECT_EQ(roll.size(), 2u + 2u * roll[0] * roll[1]);
  auto doc = read_pack_file("itemdoc.dat");
  ASSERT_TRUE(doc);
  Bytes texts = pack::decode_byte_text(std::string(doc->begin(), doc->end()));
  EXPECT_EQ(std::count(texts.begin(), texts.end(), 0), 54);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), 0);
}

TEST(PackFiles, SettingsBooksAndRanking) {
  auto custom = read_pack_file("custom.dat");
  ASSERT_TRUE(custom);
  Bytes speed = pack::decode_byte_text(std::string(custom->begin(), custom->end()));
  ASSERT_GE(speed.size(), 1u);
  EXPECT_EQ(7 * static_cast<int8_t>(speed[0]) / 4, 33);  // about 30 frames a second

  EXPECT_EQ(read_pack_file("is_begun.dat"), Bytes(8, 0));
  auto blank = read_pack_file("savedat0.dat");
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->size(), 17358u);
  EXPECT_EQ(read_pack_file("ranking.dat"), Bytes{});
  EXPECT_EQ(read_pack_file("scores.dat"), Bytes{});
  EXPECT_FALSE(read_pack_file("log.txt")) << "log.txt is created by the game";
}

}  // namespace
