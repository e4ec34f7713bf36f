/*
 * Checks the conversion between UTF-8 and Shift_JIS against pairs computed from character ranges.
 * Small encoders turn each pair into its bytes without using the converter, so a mistake there
 * cannot hide itself. The pairs are tried one by one towards Shift_JIS and then joined into one
 * long text in both directions. A second test covers the converted literals and a character that
 * has no Shift_JIS form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/sjis.h"

namespace {

// Handles code points up to 0xFFFF, in one to three bytes: 0x3042 becomes E3 81 82.
std::string utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// Lead byte first: 0x829F becomes 82 9F.
std::string two_bytes(int code) {
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

struct Pair {
  char32_t unicode;
  int sjis;
};

// The game's whole character set with the Shift_JIS codes worked out from the code charts: the
// kana rows run in Unicode order, katakana skipping the trail byte 0x7F.
std::vector<Pair> game_characters() {
  std::vector<Pair> v;
  for (int i = 0; i <= 0x52; ++i) v.push_back({static_cast<char32_t>(0x3041 + i), 0x829F + i});
  // At i = 0x3F the sum reaches 0x837F, so from there on each code moves up by one; the last, i =
  // 0x55, gives 0x8396.
  for (int i = 0; i <= 0x55; ++i)
    v.push_back({static_cast<char32_t>(0x30A1 + i), 0x8340 + i + (0x8340 + i >= 0x837F ? 1 : 0)});
  for (int i = 0; i < 10; ++i) v.push_back({static_cast<char32_t>(0xFF10 + i), 0x824F + i});
  for (int i = 0; i < 26; ++i) v.push_back({static_cast<char32_t>(0xFF21 + i), 0x8260 + i});
  for (int i = 0; i < 6; ++i) v.push_back({static_cast<char32_t>(0xFF41 + i), 0x8281 + i});
  Pair marks[] = {{0xFF01, 0x8149}, {0xFF1F, 0x8148}, {0x300C, 0x8175}, {0x300D, 0x8176},
                  {0x3001, 0x8141}, {0x3002, 0x8142}, {0x30FC, 0x815B}, {0x3000, 0x8140}};
  v.insert(v.end(), std::begin(marks), std::end(marks));
  return v;
}

TEST(Sjis, GameCharacterSetConvertsBothWays) {
  std::string all_utf8, all_sjis;
  for (const Pair& p : game_characters()) {
    EXPECT_EQ(to_sjis(utf8(p.unicode)), two_bytes(p.sjis)) << std::hex << uint32_t(p.unicode);
    all_utf8 += utf8(p.unicode);
    all_sjis += two_bytes(p.sjis);
  }
  // In a longer text the converter has to keep its place, since a trail byte can look like ASCII:
  // the 0x5B in 0x815B is also "[".
  EXPECT_EQ(to_sjis(all_utf8), all_sjis);
  EXPECT_EQ(from_sjis(all_sjis), all_utf8);
  EXPECT_EQ(to_sjis("ぁ"), "\x82\x9F");
  EXPECT_EQ(to_sjis("ヶ"), "\x83\x96");
}

TEST(Sjis, LiteralsAreConvertedOnceAndEndInZero) {
  const char* a = sj("もちものＪ");
  // Compares addresses, not text: asking again for the same literal must return the same stored
  // string.
  EXPECT_EQ(a, sj("もちものＪ"));
  EXPECT_EQ(std::string(a), to_sjis("もちものＪ"));
  EXPECT_EQ(std::string(a).size(), 10u);
  EXPECT_EQ(to_sjis("€"), "\x81\x48");  // no Shift_JIS form: shown as "？"
}

}  // namespace
