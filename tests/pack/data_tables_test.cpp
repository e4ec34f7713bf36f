// The item tables of the pack: the byte-text decoder they are checked with, the categories and
// powers that the game's rules force on certain kinds, the roll table and every text.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data_pack_access.h"
#include "gfx/sjis.h"
#include "pack/data_byte_text.h"
#include "pack/font_cells.h"

namespace {

using packtest::Bytes;

Bytes decoded(const std::string& name) {
  auto file = packtest::read_pack_file(name);
  EXPECT_TRUE(file) << name << " missing";
  return file ? pack::decode_byte_text(std::string(file->begin(), file->end())) : Bytes{};
}

TEST(ByteText, DecodesLikeTheGame) {
  struct Case {
    std::string text;
    Bytes bytes;
  };
  const Case cases[] = {
      {"\"ab\"0000", {'a', 'b', 0, 0}},
      {"0g", {0x00}},
      {"A5 a5", {0xA5, 0xA5}},
      {"01, 02\r\n\t03", {1, 2, 3}},
      {"/ no bytes here 41 / 42", {0x42}},
      {"/ a \"q/\" inside / 43", {'q', '/', 0x43}},
  };
  for (const Case& c : cases) EXPECT_EQ(pack::decode_byte_text(c.text), c.bytes) << c.text;
}

struct Kind {
  std::string name;  // Shift_JIS
  int category, power, price;
};

std::vector<Kind> kinds() {
  Bytes b = decoded("item.dat");
  std::vector<Kind> v;
  if (b.size() != 54 * 20) return v;
  for (size_t k = 0; k < 54; ++k) {
    const uint8_t* r = &b[20 * k];
    v.push_back({std::string(reinterpret_cast<const char*>(r)), static_cast<int8_t>(r[17]),
                 static_cast<int8_t>(r[18]), r[19]});
  }
  return v;
}

const std::set<int> kFeatures = {0, 1, 2, 3, 4, 29, 30, 31, 32, 33, 34, 35, 48};

TEST(ItemTable, KindsHaveTheCategoriesTheRulesNeed) {
  std::vector<Kind> k = kinds();
  ASSERT_EQ(k.size(), 54u);
  EXPECT_EQ(k[0].price, 0);
  struct Rule {
    std::vector<int> kinds;
    int category;
  };
  const Rule rules[] = {
      {{0, 1, 2, 3, 4, 48}, 0},
      {{5, 6, 7, 8, 9}, 1},                                   // 8 strikes three cells
      {{10, 11, 12}, 2},                                      // 11 stops wear, 12 confuses
      {{13, 14, 15, 16, 17, 18, 19, 36, 37}, 3},              // drinks, also thrown as herbs
      {{20, 21, 22}, 4},                                      // foods
      {{23, 24, 25, 38, 45, 46, 47, 49, 50, 51, 52, 53}, 5},  // read aloud
      {{26, 27, 28}, 6},                                      // the special pots
      {{29, 30, 31, 32, 33, 34, 35}, 7},
      {{39, 40, 41}, 8},  // 39 pierces, 41 is what archers shoot
      {{42, 43, 44}, 9},  // collars raising the weapon, the shield, and stopping hunger
  };
  for (const Rule& r : rules)
    for (int kind : r.kinds) EXPECT_EQ(k[static_cast<size_t>(kind)].category, r.category) << "kind " << kind;
  for (size_t i = 0; i < k.size(); ++i) {
    EXPECT_TRUE(k[i].category >= 0 && k[i].category <= 10) << "kind " << i;
    // The damage draw divides by a missile's power.
    if (k[i].category == 8) {
      EXPECT_GE(k[i].power, 1) << "kind " << i;
    }
  }
  EXPECT_GE(k[13].power, 1);  // heals power + random(power + 1)
}

TEST(ItemTable, RollTableDrawsOnlyRealItems) {
  Bytes roll = decoded("itemexis.dat");
  std::vector<Kind> k = kinds();
  ASSERT_EQ(k.size(), 54u);
  ASSERT_GE(roll.size(), 2u);
  int n = static_cast<int8_t>(roll[0]), tiers = static_cast<int8_t>(roll[1]);
  ASSERT_GT(n, 0);
  ASSERT_GT(tiers, 0);
  ASSERT_EQ(roll.size(), 2u + 2u * n * tiers);
  std::set<int> rolled = {49, 51, 53};  // the later dungeons' extra columns
  for (int t = 0; t < tiers; ++t)
    for (int c = 0; c < n; ++c) {
      int kind = roll[2 + 2 * n * t + c], bound = roll[2 + 2 * n * t + n + c];
      SCOPED_TRACE("tier " + std::to_string(t + 1) + " column " + std::to_string(c));
      ASSERT_LT(kind, 54);
      EXPECT_FALSE(kFeatures.count(kind)) << "kind " << kind << " is a floor feature";
      if (k[static_cast<size_t>(kind)].category == 8) {
        EXPECT_GE(bound, 1);
      }
      rolled.insert(kind);
    }
  for (int extra : {49, 51, 53}) EXPECT_NE(k[static_cast<size_t>(extra)].category, 8) << "kind " << extra;
  for (int kind = 0; kind < 54; ++kind)
    if (!kFeatures.count(kind)) {
      EXPECT_TRUE(rolled.count(kind)) << "kind " << kind << " can never be found";
    }
}

// Every character of a Shift_JIS text has a cell of its own in the font.
void expect_drawable(const std::string& sjis, size_t max_chars, const std::string& what) {
  std::u32string chars = pack::utf8_decode(from_sjis(sjis));
  EXPECT_LE(chars.size(), max_chars) << what;
  for (char32_t c : chars) {
    int cell = pack::font_cell(c);
    EXPECT_TRUE(cell >= 0 && cell != pack::kBlankCell) << what << ": U+" << std::hex << static_cast<unsigned>(c);
  }
}

TEST(ItemTexts, NamesFitTheListsAndTheFont) {
  Bytes items = decoded("item.dat"), hidden = decoded("itemsubn.dat");
  ASSERT_EQ(items.size(), 54u * 20);
  ASSERT_EQ(hidden.size(), 54u * 17);
  std::vector<Kind> k = kinds();
  std::set<std::string> drink_names, song_names;
  for (size_t i = 0; i < 54; ++i) {
    std::string label = "kind " + std::to_string(i);
    const uint8_t* name = &items[20 * i];
    const uint8_t* alias = &hidden[17 * i];
    ASSERT_TRUE(std::find(name, name + 17, 0) != name + 17) << label << ": name not terminated";
    ASSERT_EQ(alias[16], 0) << label << ": unidentified name not terminated";
    std::string alias_text(reinterpret_cast<const char*>(alias));
    expect_drawable(k[i].name, 8, label + " name");
    expect_drawable(alias_text, 8, label + " unidentified name");
    if (i > 0) {
      EXPECT_FALSE(k[i].name.empty()) << label;
    }
    // Anything that can lie on the floor unidentified needs a name to show meanwhile.
    if (!kFeatures.count(static_cast<int>(i))) {
      EXPECT_FALSE(alias_text.empty()) << label;
    }
    if (k[i].category == 3) {
      EXPECT_TRUE(drink_names.insert(alias_text).second) << label << ": alias shared";
    }
    if (k[i].category == 5) {
      EXPECT_TRUE(song_names.insert(alias_text).second) << label << ": alias shared";
    }
  }
}

TEST(ItemTexts, OneDescriptionPerKindThatFitsItsBox) {
  Bytes texts = decoded("itemdoc.dat");
  std::vector<std::string> docs;
  std::string current;
  for (uint8_t b : texts) {
    if (b == 0) {
      docs.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(b));
    }
  }
  ASSERT_EQ(docs.size(), 54u);
  EXPECT_TRUE(current.empty()) << "bytes after the last description";
  for (size_t i = 0; i < docs.size(); ++i) {
    if (i > 0) {
      EXPECT_FALSE(docs[i].empty()) << "kind " << i;
    }
    // Wrapped after 8 characters, one cell in on the first line; the box shows four lines.
    expect_drawable(docs[i], 31, "description " + std::to_string(i));
  }
}

}  // namespace
