// Names are kept in the game's records as their Japanese ids (the save file's bytes) and shown in
// the language being played: a save made in one language resumes in the other with every name in
// the current one, and going back gives the Japanese names again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fresh_records.h"
#include "gfx/catalogue.h"
#include "gfx/sjis.h"
#include "items/item_names.h"
#include "platform/files.h"
#include "state/creature.h"
#include "state/item_data.h"

namespace {

class TranslatedNames : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path file = std::filesystem::path(PK_PACK_DIR) / catalogue_file(LANGUAGE_EN);
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no pack yet";
    fixture::reset_records();
    previous_dir_ = platform::data_dir();
    platform::set_data_dir(PK_PACK_DIR);
    ASSERT_TRUE(load_catalogue(LANGUAGE_EN));
    ASSERT_EQ(load_item_tables(), "");
  }
  void TearDown() override {
    set_language(LANGUAGE_JA);
    if (!previous_dir_.empty()) platform::set_data_dir(previous_dir_);
  }
  std::string previous_dir_;
};

TEST_F(TranslatedNames, FollowTheLanguageBothWays) {
  // A save's bytes: the unidentified names as the Japanese table holds them, shuffled between two
  // drinks, and the creature's name pointer taken from its kind.
  std::array<uint8_t, SUBNAME_TABLE_BYTES> saved = unidentified_name_table();
  std::swap_ranges(saved.begin() + 13 * 17, saved.begin() + 14 * 17, saved.begin() + 14 * 17);
  restore_unidentified_name_table(saved.data());
  const ItemInstance unknown_red{14, 0, 0, 0}, stick{5, 3, 1, 0}, arrows{41, 5, 1, 0}, one_arrow{41, 1, 1, 0};
  const Creature slime = kind_template(0);

  struct Want {
    Language language;
    const char *unknown, *stick, *arrows, *one_arrow, *slime;
  };
  const Want wants[] = {
      {LANGUAGE_JA, "？あかいびん？", "ぼうきれＬ３", "きのやＭ５Ｎ", "きのやＭ１Ｎ", "スライム"},
      {LANGUAGE_EN, "?Red bottle?", "StickＬ3", "5 wooden arrows", "1 wooden arrow", "Slime"},
      {LANGUAGE_JA, "？あかいびん？", "ぼうきれＬ３", "きのやＭ５Ｎ", "きのやＭ１Ｎ", "スライム"},
  };
  for (const Want& w : wants) {
    set_language(w.language);
    SCOPED_TRACE(language_code(w.language));
    EXPECT_EQ(from_sjis(display_name_of(unknown_red)), w.unknown) << "the shuffled name of kind 14";
    EXPECT_EQ(from_sjis(display_name_of(stick)), w.stick);
    EXPECT_EQ(from_sjis(display_name_of(arrows)), w.arrows);
    EXPECT_EQ(from_sjis(display_name_of(one_arrow)), w.one_arrow);
    EXPECT_EQ(from_sjis(translate(slime.name)), w.slime);
    EXPECT_EQ(from_sjis(slime.name), "スライム") << "the record keeps the Japanese id";
  }
}

}  // namespace
