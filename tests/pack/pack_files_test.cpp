// Every file the game opens by name is in the generated pack, with the size and form the game
// reads it in. Save files of the books (savedat1 ... savedat4) and log.txt are written by the game
// itself and are not part of the pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "data_pack_access.h"
#include "pack/data_byte_text.h"

namespace {

using packtest::Bytes;
using packtest::le16;
using packtest::le32;
using packtest::read_pack_file;

// An .opx picture's allowed size: exact where the game's reads fix it, else at least the area
// read and at most what fits where it is drawn.
struct OpxSize {
  std::string name;
  int min_w, min_h, max_w, max_h;
};

std::vector<OpxSize> opx_sizes() {
  std::vector<OpxSize> v = {
      {"ptns01.opx", 384, 320, 384, 320},   {"ptns02.opx", 384, 144, 384, 192},   {"ptns03.opx", 544, 144, 544, 160},
      {"ptns04.opx", 96, 144, 96, 160},     {"ptns05.opx", 256, 320, 256, 320},   {"ptns06.opx", 384, 144, 384, 192},
      {"ptns07.opx", 384, 256, 384, 288},   {"ptns08.opx", 384, 256, 384, 288},   {"ptns09.opx", 384, 192, 384, 192},
      {"ptns10.opx", 384, 192, 384, 192},   {"ptns11.opx", 384, 256, 384, 288},   {"ptns12.opx", 384, 256, 384, 288},
      {"ptns13.opx", 384, 144, 384, 192},   {"ptns13_2.opx", 384, 144, 384, 192}, {"ptns13_3.opx", 384, 144, 384, 192},
      {"ptns14.opx", 384, 144, 384, 192},   {"ptns15.opx", 384, 256, 384, 288},   {"ptns16.opx", 384, 256, 384, 288},
      {"ptns17.opx", 384, 96, 384, 192},    {"ptns18.opx", 384, 256, 384, 288},   {"ptns19.opx", 384, 256, 384, 288},
      {"ptns20.opx", 48, 128, 256, 480},    {"gameover.opx", 352, 320, 352, 320}, {"logo_g_o.opx", 568, 136, 568, 136},
      {"n02_01.opx", 1, 1, 192, 400},       {"n02_02.opx", 1, 1, 256, 400},       {"n01_01.opx", 1, 1, 192, 360},
      {"n01_02.opx", 1, 1, 256, 360},       {"sorin.opx", 1, 1, 448, 324},        {"tufiru01.opx", 360, 322, 360, 322},
      {"n_title1.opx", 600, 280, 600, 280}, {"n_title3.opx", 120, 64, 120, 64},   {"n_title4.opx", 120, 64, 120, 64},
      {"n_title5.opx", 120, 64, 640, 480},  {"tufiru02.opx", 540, 480, 540, 480},
      {"n_opg01.opx", 428, 400, 428, 400},  {"n_opg02.opx", 504, 400, 504, 400},  {"n_opg03.opx", 500, 400, 500, 400},
      {"n_opg04.opx", 456, 400, 456, 400},  {"n_opg05.opx", 416, 400, 416, 400},  {"n_opg06.opx", 456, 400, 456, 400},
      {"n_opg07.opx", 432, 480, 432, 480},  {"n_opg08.opx", 432, 480, 432, 480},  {"n_opg09.opx", 120, 88, 120, 88},
      {"n_opg10.opx", 1, 1, 456, 405},      {"n_opg11.opx", 1, 1, 368, 400},      {"n_opg12.opx", 1, 1, 560, 289},
      {"n_opg13.opx", 1, 1, 562, 402},      {"n_opg14.opx", 1, 1, 520, 455},      {"n_opg15.opx", 1, 1, 520, 428},
      {"n_opg16.opx", 1, 1, 496, 440},      {"n_opg17.opx", 1, 1, 608, 440},      {"n_opg18.opx", 1, 1, 440, 360},
      {"nnnn01.opx", 1, 1, 528, 480},       {"nnnn02.opx", 1, 1, 480, 420},       {"nnnn03.opx", 1, 1, 508, 440},
      {"tufied01.opx", 1, 1, 344, 480},     {"tufied02.opx", 1, 1, 380, 420},     {"tufied03.opx", 1, 1, 536, 420},
      {"tufied04.opx", 1, 1, 480, 440},     {"gamesc01.opx", 1, 1, 600, 364},     {"gamesc02.opx", 1, 1, 548, 420},
      {"gamesc03.opx", 1, 1, 524, 440},     {"gamesc04.opx", 1, 1, 600, 440},
  };
  for (int i = 1; i <= 5; ++i) v.push_back({"nface" + std::to_string(i) + ".opx", 124, 120, 124, 120});
  for (int t = 1; t <= 7; ++t) {
    v.push_back({"floor00" + std::to_string(t) + ".opx", 240, 36, 240, 36});
    v.push_back({"fish_00" + std::to_string(t) + ".opx", 120, 64, 120, 64});
  }
  return v;
}

// Pictures drawn first in their frame over a back buffer that is not cleared: a colour-key pixel
// would show what an earlier frame left there.
bool is_lowest_layer(const std::string& name) {
  return name.rfind("fish_00", 0) == 0 || name == "n_title3.opx" || name == "n_title4.opx" || name == "n_title5.opx";
}

TEST(PackFiles, EveryPictureHasItsSize) {
  std::vector<OpxSize> sizes = opx_sizes();
  ASSERT_EQ(sizes.size(), 83u);
  for (const OpxSize& s : sizes) {
    SCOPED_TRACE(s.name);
    auto file = read_pack_file(s.name);
    if (!file) {
      ADD_FAILURE() << "missing";
      continue;
    }
    ASSERT_GE(file->size(), 4u);
    int w = static_cast<int>(le16(*file, 0)), h = static_cast<int>(le16(*file, 2));
    EXPECT_EQ(file->size(), 4u + 2u * w * h);
    EXPECT_GE(w, s.min_w);
    EXPECT_LE(w, s.max_w);
    EXPECT_GE(h, s.min_h);
    EXPECT_LE(h, s.max_h);
    if (file->size() != 4u + 2u * w * h) continue;
    int key_pixels = 0, dark_green = 0;
    for (size_t at = 4; at < file->size(); at += 2) {
      uint32_t px = le16(*file, at);
      key_pixels += px == 0;
      dark_green += px == 0x0020;  // turns into the colour key on a 555 display
    }
    EXPECT_EQ(dark_green, 0);
    if (is_lowest_layer(s.name)) {
      EXPECT_EQ(key_pixels, 0);
    }
  }
}

TEST(PackFiles, PartnerSheetsShareOneSize) {
  auto a = read_pack_file("ptns13.opx"), b = read_pack_file("ptns13_2.opx"), c = read_pack_file("ptns13_3.opx");
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(le32(*a, 0), le32(*b, 0));
  EXPECT_EQ(le32(*a, 0), le32(*c, 0));
}

struct BmpSize {
  std::string name;
  int min_w, min_h, max_w, max_h;
  bool opaque;  // drawn as the lowest layer: no entry may turn into the colour key
};

TEST(PackFiles, EveryBitmapIsFourBitWithItsWidth) {
  const BmpSize sizes[] = {
      {"fonts.bmp", 512, 160, 512, 160, false},
      {"velumar.bmp", 320, 72, 640, 480, false},
      {"olvanto.bmp", 224, 32, 640, 480, false},
      {"n_title2.bmp", 120, 64, 640, 480, true},
  };
  for (const BmpSize& s : sizes) {
    SCOPED_TRACE(s.name);
    auto file = read_pack_file(s.name);
    if (!file) {
      ADD_FAILURE() << "missing";
      continue;
    }
    packtest::Bmp4 bmp = packtest::read_bmp4(s.name);
    if (bmp.width <= 0) {
      ADD_FAILURE() << "not a 4-bit bitmap whose rows fit the file";
      continue;
    }
    EXPECT_EQ(le32(bmp.file, 14), 40u);  // the palette then starts at 54, where the game reads it
    EXPECT_EQ(le32(bmp.file, 30), 0u);   // uncompressed
    EXPECT_EQ(bmp.width % 8, 0);         // width / 2 bytes per row is then the padded row length
    EXPECT_GE(bmp.width, s.min_w);
    EXPECT_LE(bmp.width, s.max_w);
    EXPECT_GE(bmp.height, s.min_h);
    EXPECT_LE(bmp.height, s.max_h);
    EXPECT_EQ(bmp.file.size(), bmp.offset + static_cast<size_t>(bmp.width / 2) * bmp.height);
    std::vector<bool> used(16, false);
    for (int y = 0; y < bmp.height; ++y)
      for (int x = 0; x < bmp.width; ++x) used[static_cast<size_t>(bmp.index(x, y))] = true;
    for (int i = s.opaque ? 0 : 1; i < 16; ++i) {
      if (!used[static_cast<size_t>(i)]) continue;
      packtest::Rgb8 c = bmp.palette(i);
      EXPECT_TRUE(c.r >= 8 || c.g >= 8 || c.b >= 8) << "palette entry " << i << " turns into the colour key";
    }
  }
}

TEST(PackFiles, EverySoundIsThere) {
  const char* const waves[] = {
      "snd001", "snd002", "snd003", "snd004", "snd005", "snd006", "snd007", "snd008", "snd009", "snd010",
      "snd011", "snd012", "snd013", "snd014", "22as057", "logo", "suita", "gohan", "meshi", "hunyaa",
      "humyy", "tufiruo", "doko", "itainaa", "itaiyoo", "akerune", "22modame", "irasshai", "arigato", "doreokau",
      "doreouru", "maido", "mise1", "mise2", "mise3", "prolo1-1", "prolo1-2", "prolo1-3", "prolo1-4", "prolo2-1",
      "prolo2-2", "prolo2-3", "hina_ed1", "hina_ed2", "hina_ed4", "hina_ed5", "hina_ed6", "ttm_ed1", "ttm_ed2", "ttm_ed3",
      "ttm_ed4", "ed1", "ed2", "ed3", "ed4", "ed5",
  };
  ASSERT_EQ(std::size(waves), 56u);
  for (const char* w : waves) {
    std::string name = std::string(w) + ".wav";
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
  auto midi = read_pack_file("kd_logo.mid");
  ASSERT_TRUE(midi) << "kd_logo.mid missing";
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
