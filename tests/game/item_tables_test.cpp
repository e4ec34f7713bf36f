/*
 * Exercises the item data layer from decoding byte text, through installing the item tables, to
 * the names, values and packed words read from them. The table tests hand five tables to
 * install_item_tables, which answers with an empty string on success and otherwise with a one-line
 * message that begins with the name of the refused file. The installed tables and the player
 * record are shared by the tests, so a test that reads names or values first installs the tables
 * it expects. The last test replaces the hand-made tables with the pack on disk, if there is one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "item_tables_fixture.h"
#include "platform/files.h"
#include "state/byte_text.h"
#include "state/item_data.h"
#include "state/item_words.h"
#include "state/player_record.h"

namespace {

std::vector<uint8_t> decode(std::string_view text) {
  return decode_byte_text({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// Outside strings the text is read in pairs of characters, the first giving the high four bits. A
// character that is no hex digit counts as 0, so "0g" and "zz" each give one 0x00, and a lone "7"
// at the end gives 0x70. Blanks, commas and newlines between pairs are skipped. A comment runs
// from one slash to the next, yet a quoted string inside it is still output, and a slash within
// that string does not close the comment.
TEST(ByteText, DecodesPairsStringsAndComments) {
  using B = std::vector<uint8_t>;
  struct Case {
    std::string text;
    B bytes;
  } cases[] = {
      {"\"AB\"0000", {'A', 'B', 0, 0}},
      {"0g", {0x00}},
      {"A5 a5,\tA5\n", {0xA5, 0xA5, 0xA5}},
      {"/ a comment 12 /34", {0x34}},
      {"/ quoted \"x/y\" inside / 01", {'x', '/', 'y', 0x01}},
      {"\"a\r\nb\"", {'a', '\n', 'b'}},  // CR LF is one newline in text mode
      {"1\r\n2", {0x10, 0x20}},          // the pair swallows the newline; 2 runs to the end
      {"\"open", {'o', 'p', 'e', 'n'}},   // an unclosed string runs to the end
      {"zz", {0x00}},
      {"7", {0x70}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.text), c.bytes) << c.text;
}

TEST(ItemTables, FixtureIsAcceptedAndLookupsStayInside) {
  ASSERT_EQ(fixture::install(), "");
  EXPECT_STREQ(item_kind(7).name.data(), "K7");
  EXPECT_EQ(item_kind(7).category, CATEGORY_WEAPON);
  // Kinds 60 and -1 answer with a blank record. In the fixture the price of kind k is 10 + k, so
  // the 0 for kind -1 is not computed from the index.
  EXPECT_EQ(item_kind(60).category, 0);
  EXPECT_EQ(item_kind(-1).price, 0);
  EXPECT_STREQ(unidentified_name(13), "U13");
  // Names and descriptions run from 0 to 53. Index 54 must give an empty string and not a null
  // pointer; EXPECT_STREQ tells the two apart.
  EXPECT_STREQ(unidentified_name(54), "");
  EXPECT_STREQ(item_description(0), "D0");
  EXPECT_STREQ(item_description(53), "D53");
  EXPECT_STREQ(item_description(54), "");
  EXPECT_EQ(stock_kind(0, 0), 13);
  EXPECT_EQ(stock_magnitude(0, 7), 5);
  EXPECT_EQ(stock_kind(0, 8), 49);
  EXPECT_EQ(stock_kind(0, 9), 49);
  EXPECT_EQ(stock_kind(0, 10), 51);
  EXPECT_EQ(stock_kind(0, 11), 53);
  EXPECT_EQ(stock_magnitude(0, 11), 0);
  EXPECT_EQ(stock_kind(50, 0), 36);  // beyond the last tier reads the last tier
  struct Case {
    int floor, tier;
  } tiers[] = {{1, 1}, {5, 1}, {6, 2}, {14, 3}, {31, 7}, {99, 7}, {0, 1}, {-20, 1}};
  // The cases fit (floor - 1) / 5 + 1 held between 1 and 7: floor 14 gives 13 / 5 + 1 = 3 and
  // floor 31 gives 7, while floor 99 would give 20 and is held at 7.
  for (auto [floor, tier] : tiers) EXPECT_EQ(item_tier_for(floor), tier) << floor;
}

TEST(ItemTables, ShortOrMalformedTablesAreRefusedWithTheFileNamed) {
  auto roll = [](std::vector<uint8_t> b) { return fixture::table(std::move(b)); };
  // The byte vector and the length field are shortened together, so the table agrees with itself
  // and is refused for its size alone.
  auto cut = [](DataTable t, int n) {
    t.bytes.resize(n);
    t.length = n;
    return t;
  };
  // Each row alters exactly one of the five tables, so the file named in the message can only be
  // the altered one. An empty table is refused as well as a short one.
  struct Case {
    DataTable items, subnames, docs, roll, custom;
    std::string file;
  } cases[] = {
      {cut(fixture::items(), 1079), fixture::subnames(), fixture::docs(), fixture::roll(), fixture::custom(), "item.dat:"},
      {fixture::items(), cut(fixture::subnames(), 900), fixture::docs(), fixture::roll(), fixture::custom(), "itemsubn.dat:"},
      {fixture::items(), fixture::subnames(), fixture::docs(53), fixture::roll(), fixture::custom(), "itemdoc.dat:"},
      {fixture::items(), fixture::subnames(), fixture::docs(), roll({0, 7}), fixture::custom(), "itemexis.dat:"},
      {fixture::items(), fixture::subnames(), fixture::docs(), roll({8, 0xF9}), fixture::custom(), "itemexis.dat:"},
      {fixture::items(), fixture::subnames(), fixture::docs(), roll({8, 7, 1, 2, 3}), fixture::custom(), "itemexis.dat:"},
      {fixture::items(), fixture::subnames(), fixture::docs(), roll({5}), fixture::custom(), "itemexis.dat:"},
      {fixture::items(), fixture::subnames(), fixture::docs(), fixture::roll(), roll({}), "custom.dat:"},
      {fixture::items(), fixture::subnames(), DataTable{}, fixture::roll(), fixture::custom(), "itemdoc.dat:"},
  };
  for (Case& c : cases) {
    std::string verdict = install_item_tables(c.items, c.subnames, c.docs, c.roll, c.custom);
    // A search with rfind from position 0 can match only at the very start, so this checks that
    // the message begins with the file name.
    EXPECT_EQ(verdict.rfind(c.file, 0), 0u) << verdict;
    EXPECT_EQ(verdict.find('\n'), std::string::npos);
  }
}

TEST(ItemTables, NamesAreAlwaysTerminated) {
  DataTable items = fixture::items(), subnames = fixture::subnames();
  // Both writes fill a whole 17-byte name field and leave no zero byte in it. Offset 53 * 17 = 901
  // is the start of the last of the 54 names. A length of 16 afterwards means the final byte of
  // the field is given up for the terminator.
  std::memset(items.bytes.data(), 'X', 17);
  std::memset(subnames.bytes.data() + 53 * 17, 'Y', 17);
  ASSERT_EQ(install_item_tables(items, subnames, fixture::docs(), fixture::roll(), fixture::custom()), "");
  EXPECT_EQ(std::strlen(item_kind(0).name.data()), 16u);
  EXPECT_EQ(std::strlen(unidentified_name(53)), 16u);
}

// Weapons, shields and pots multiply the price by the modifier plus 10, missiles multiply it by
// their count, and drinks, accessories and traps take ten times the price whatever the modifier:
// kind 13 with modifier 9 gives 23 * 10 = 230.
TEST(ItemValues, FollowTheCategoryRules) {
  ASSERT_EQ(fixture::install(), "");  // price of kind k is 10 + k
  struct Case {
    int kind, modifier, value;
  } cases[] = {
      {0, 5, 0},                   // feature records are worth nothing
      {7, 3, (3 + 10) * 17},       // weapon
      {11, -2, (2 + 10) * 21},     // shield, a minus counts like a plus
      {26, 4, (4 + 10) * 36},      // pot of capacity 4
      {40, 5, 5 * 50},             // missile stack of 5
      {40, 0, 0},
      {13, 9, 23 * 10},            // drink
      {42, 2, 52 * 10},            // accessory
      {29, 0, 39 * 10},            // trap
      {70, 1, 0},                  // no such kind
  };
  for (const Case& c : cases) EXPECT_EQ(kind_value(c.kind, c.modifier), c.value) << c.kind;
  // The item on the floor is valued through its own index beside the bag slots: 5 missiles at 50
  // make 250. An index that names no item is worth 0.
  player.floor_item = {40, 5, 1, 0};
  EXPECT_EQ(item_value(FLOOR_ITEM_INDEX), 250);
  EXPECT_EQ(item_value(500), 0);
}

TEST(EquipmentValue, WornItemAccessoryAndBonus) {
  ASSERT_EQ(fixture::install(), "");  // power of kind k is k % 7
  // The player record outlives a single test, so the bag and both bonuses are set first; a worn
  // item left behind would change the sums below.
  player.bag.fill(EMPTY_ITEM);
  player.attack_bonus = 0;
  player.defense_bonus = 2;
  player.bag[0] = {42, 1, 1, 1};  // weapon accessory worn: power 0 + 1
  EXPECT_EQ(equipment_value(CATEGORY_WEAPON), 0);  // no weapon worn: the bonus alone
  player.bag[2] = {9, 3, 1, 1};   // weapon power 2 + 3
  player.bag[5] = {5, 1, 1, 0};   // not worn
  EXPECT_EQ(equipped_slot(CATEGORY_WEAPON), 2);
  // Slot 2 gives 9 % 7 + 3 = 5 and the accessory gives 42 % 7 + 1 = 1. The accessory counts only
  // now that a weapon is worn.
  EXPECT_EQ(equipment_value(CATEGORY_WEAPON), 5 + 1);
  player.bag[6] = {10, -9, 1, 1};  // shield power 3 - 9 + bonus 2 < 0
  EXPECT_EQ(equipment_value(CATEGORY_SHIELD), 0);
  player.bag[7] = {12, 0, 1, 1};   // the higher slot wins
  EXPECT_EQ(equipped_slot(CATEGORY_SHIELD), 7);
  // Kind 12 gives 12 % 7 + 0 = 5, plus the defense bonus of 2. The weapon accessory in slot 0 adds
  // nothing to a shield.
  EXPECT_EQ(equipment_value(CATEGORY_SHIELD), 5 + 2);
  EXPECT_EQ(equipped_slot(CATEGORY_POT), -1);
}

// The low six bits of a word hold the kind and the next seven the size of the modifier; 0x8000
// marks an unidentified item and 0x4000 a negative modifier. A modifier of 200 therefore comes
// back as 200 & 127 = 72. Whether an item is worn is not stored, so the weapon returns with
// equipped 0.
TEST(ItemWords, RoundTripKeepsKindModifierAndIdentification) {
  struct Case {
    ItemInstance item;
    int category;
    ItemWord word;
    ItemInstance back;
  } cases[] = {
      {{7, 3, 1, 1}, CATEGORY_WEAPON, 7 + 3 * 64, {7, 3, 1, 0}},
      {{11, -2, 0, 0}, CATEGORY_SHIELD, 11 + 2 * 64 + 0xC000, {11, -2, 0, 0}},
      {{40, 5, 0, 0}, CATEGORY_MISSILE, 40 + 5 * 64 + 0x8000, {40, 5, 1, 0}},  // missiles come back known
      {{26, 200, 1, 0}, CATEGORY_POT, 26 + (200 & 127) * 64, {26, 200 & 127, 1, 0}},
      {EMPTY_ITEM, CATEGORY_NONE, 0, EMPTY_ITEM},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(item_to_word(c.item), c.word) << c.item.kind;
    EXPECT_EQ(word_to_item(c.word, c.category), c.back) << c.item.kind;
  }
  // Without the missile category the rule that missiles come back known does not apply, and the
  // 0x8000 bit decides.
  EXPECT_EQ(word_to_item(40 + 0x8000, CATEGORY_NONE).identified, 0);  // the shop's conversion
  // The word carries no equipped flag, so the caller supplies it as the third argument.
  EXPECT_EQ(word_to_item(7, CATEGORY_WEAPON, 1).equipped, 1);
}

TEST(ItemTables, TheGeneratedPackLoads) {
  if (!std::filesystem::exists(std::string(PK_PACK_DIR) + "/item.dat")) GTEST_SKIP() << "no pack yet";
  // The directory must be set before loading, as load_item_tables takes no path. It stays set
  // after this test ends.
  platform::set_data_dir(PK_PACK_DIR);
  EXPECT_EQ(load_item_tables(), "");
  EXPECT_EQ(item_kind(8).category, CATEGORY_WEAPON);
  EXPECT_EQ(item_kind(KIND_IDENTIFY_CHANT).category, CATEGORY_CHANT);
  EXPECT_GE(roll_tier_count(), 1);
}

}  // namespace
