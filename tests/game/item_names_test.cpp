#include <gtest/gtest.h>

#include "gfx/sjis.h"
#include "item_tables_fixture.h"
#include "items/item_names.h"
#include "state/item_words.h"
#include "state/player_record.h"
#include "state/unidentified_names.h"

namespace {

class ItemNames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(fixture::install(), "");
    player = PlayerRecord{};
  }
};

TEST_F(ItemNames, DisplayNameRules) {
  // Fixture kinds are named "K<k>", their substitute names "U<k>".
  struct Case {
    ItemInstance item;
    const char* name;
  } cases[] = {
      {{5, 3, 1, 0}, "K5Ｌ３"},          // weapon, plus
      {{5, -2, 1, 0}, "K5ｆ２"},         // weapon, cursed
      {{5, 0, 1, 0}, "K5"},              // weapon, bare
      {{10, 12, 1, 1}, "K10Ｌ１２"},     // shield, worn
      {{10, -1, 0, 0}, "？U10？"},       // unidentified cursed shield: no sign shown
      {{26, 4, 1, 0}, "K26Ｍ４Ｎ"},      // pot of capacity 4
      {{26, 0, 1, 0}, "K26"},            // pot of capacity 0
      {{40, 0, 1, 0}, "K40Ｍ０Ｎ"},      // empty missile stack still shows its count
      {{40, 7, 1, 0}, "K40Ｍ７Ｎ"},
      {{13, 5, 1, 0}, "K13"},            // a drink shows no modifier
      {{13, 0, 0, 0}, "？U13？"},
      {{42, 3, 1, 0}, "K42"},            // nor does an accessory
  };
  for (const Case& c : cases) {
    player.floor_item = c.item;
    EXPECT_EQ(from_sjis(item_display_name(FLOOR_ITEM_INDEX)), c.name) << c.name;
    // The same item as a floor word has the same name.
    EXPECT_EQ(from_sjis(word_display_name(item_to_word(c.item))), c.name) << c.name;
  }
}

TEST_F(ItemNames, IdentificationBelongsToTheInstance) {
  player.bag[0] = {13, 0, 0, 0};
  player.bag[1] = {13, 0, 0, 0};
  EXPECT_STREQ(display_name_of(player.bag[0]).c_str(), display_name_of(player.bag[1]).c_str());
  player.bag[0].identified = 1;
  EXPECT_EQ(from_sjis(item_display_name(0)), "K13");
  EXPECT_EQ(from_sjis(item_display_name(1)), "？U13？");
}

TEST_F(ItemNames, ShuffledNamesOnlyMoveAmongDrinksAndAmongChants) {
  shuffle_unidentified_names();
  for (int k = 0; k < ITEM_KIND_COUNT; ++k) {
    ItemInstance item{k, 0, 0, 0};
    std::string shown = from_sjis(display_name_of(item));
    std::string sub = shown.substr(3, shown.size() - 6);  // between the two "？"
    int from = std::stoi(sub.substr(1));
    int c = fixture::category_of(k);
    if (c == CATEGORY_DRINK || c == CATEGORY_CHANT)
      EXPECT_EQ(fixture::category_of(from), c) << k;
    else
      EXPECT_EQ(from, k) << k;
  }
}

}  // namespace
