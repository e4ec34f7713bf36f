// The language a run speaks, the catalogue file layout and the plural rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/language_choice.h"
#include "gfx/catalogue.h"
#include "gfx/sjis.h"
#include "gfx/text.h"
#include "gfx/text_format.h"

namespace {

// Each row fills one LanguageSources and names the language that choose_language must return. Rows
// are independent, so a new rule of precedence can be pinned by adding a row where the two sources
// disagree.
TEST(LanguageChoice, OptionOverSettingOverLocale) {
  struct Case {
    const char* option;
    const char* setting;
    bool unattended;
    const char *lc_all, *lc_messages, *lang;
    Language want;
  };
  const Case cases[] = {
      {nullptr, nullptr, false, nullptr, nullptr, "ja_JP.UTF-8", LANGUAGE_JA},
      {nullptr, nullptr, false, nullptr, nullptr, "en_US.UTF-8", LANGUAGE_EN},
      {nullptr, nullptr, false, nullptr, nullptr, "C", LANGUAGE_EN},
      {nullptr, nullptr, false, nullptr, nullptr, nullptr, LANGUAGE_EN},
      {nullptr, nullptr, false, nullptr, nullptr, "fr_FR.UTF-8", LANGUAGE_EN},
      // LC_ALL over LC_MESSAGES over LANG; an empty variable counts as unset
      {nullptr, nullptr, false, "en_GB.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", LANGUAGE_EN},
      {nullptr, nullptr, false, "ja_JP.eucJP", nullptr, "en_US.UTF-8", LANGUAGE_JA},
      {nullptr, nullptr, false, nullptr, "ja_JP.UTF-8", "C", LANGUAGE_JA},
      {nullptr, nullptr, false, "", "", "ja_JP.UTF-8", LANGUAGE_JA},
      // the setting over the locale, --lang over both
      {nullptr, "en", false, "ja_JP.UTF-8", nullptr, nullptr, LANGUAGE_EN},
      {nullptr, "ja", false, nullptr, nullptr, "C", LANGUAGE_JA},
      {nullptr, "klingon", false, nullptr, nullptr, "ja_JP.UTF-8", LANGUAGE_JA},
      {"ja", "en", false, "en_US.UTF-8", nullptr, nullptr, LANGUAGE_JA},
      {"en", "ja", false, "ja_JP.UTF-8", nullptr, nullptr, LANGUAGE_EN},
      // runs without a player are Japanese unless --lang says otherwise
      {nullptr, "en", true, "en_US.UTF-8", nullptr, "en_US.UTF-8", LANGUAGE_JA},
      {"en", nullptr, true, nullptr, nullptr, nullptr, LANGUAGE_EN},
  };
  for (const Case& c : cases) {
    LanguageSources from;
    // A null column means the source is absent, so the member is left at its default; a standard
    // string built from a null pointer would be undefined behaviour. The locale members below take
    // the null as it is.
    if (c.option) from.option = c.option;
    if (c.setting) from.setting = c.setting;
    from.unattended = c.unattended;
    from.lc_all = c.lc_all;
    from.lc_messages = c.lc_messages;
    from.lang = c.lang;
    EXPECT_EQ(choose_language(from), c.want)
        << (c.option ? c.option : "-") << " " << (c.setting ? c.setting : "-") << " " << c.unattended << " "
        << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " " << (c.lang ? c.lang : "-");
  }
}

TEST(LanguageChoice, SettingsLineAndCommandLine) {
  // The first line is a comment and must not win over the third, whose value is trimmed on both
  // sides. The key matches in either letter case, and text after ; or # is dropped from the value.
  EXPECT_EQ(language_setting({"# language = ja", "scale = 2", "  language =  en  ", "mute = no"}), "en");
  EXPECT_EQ(language_setting({"Language = ja ; the player's choice", "; language = en"}), "ja");
  EXPECT_EQ(language_setting({"LANGUAGE=en# after"}), "en");
  // The key has to match whole: "languages" begins with "language" but sets nothing, and the
  // result is then empty rather than a default.
  EXPECT_FALSE(language_setting({"scale = 2", "languages = en"}).has_value());
  const std::vector<std::string_view> good = {"--lang", "en"}, also = {"--lang=ja"}, bad = {"--lang", "de"};
  // Both spellings, a separate argument and the = form, must end in the same field; a value
  // outside the two languages is reported through error.
  EXPECT_EQ(parse_command_line(good).line.language, "en");
  EXPECT_EQ(parse_command_line(also).line.language, "ja");
  EXPECT_NE(parse_command_line(bad).error.find("neither ja nor en"), std::string::npos);
  EXPECT_NE(usage_text().find("--lang"), std::string::npos);
}

TEST(Catalogue, PluralRules) {
  // The result is an index into an entry's forms, so under this rule 1 picks the singular at 0 and
  // any other count the form at 1.
  EXPECT_EQ(plural_form("(n != 1)", 1), 0);
  EXPECT_EQ(plural_form("(n != 1)", 0), 1);
  EXPECT_EQ(plural_form("n != 1", 5), 1);
  EXPECT_EQ(plural_form("0", 5), 0);
  // A three-form rule of the kind Slavic languages use.
  const char* slavic = "(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)";
  // Traced for 11: 11%10 is 1 but 11%100 is 11, so the first test fails; 1 is below 2, so the
  // second fails too and form 2 is left. 22 gives 2 and 22%100>=20, hence form 1, while 25 gives
  // 5, above 4, hence form 2.
  EXPECT_EQ(plural_form(slavic, 1), 0);
  EXPECT_EQ(plural_form(slavic, 3), 1);
  EXPECT_EQ(plural_form(slavic, 11), 2);
  EXPECT_EQ(plural_form(slavic, 25), 2);
  EXPECT_EQ(plural_form(slavic, 22), 1);
  // A rule that cannot be evaluated gives form 0 instead of failing, including a remainder by zero
  // and parentheses nested very deep.
  for (const char* broken : {"", "n !=", "(n", "n % 0", "n ? 1", "((((((((((((((((((((((((((((((((((((n"})
    EXPECT_EQ(plural_form(broken, 3), 0) << broken;
}

TEST(Catalogue, LayoutRoundTripsAndRefusesDamage) {
  Catalogue c;
  c.plural_rule = "n != 1";
  c.entries.push_back({to_sjis("ねこ"), {"cat", "cats"}});
  c.entries.push_back({to_sjis("はい"), {"Yes"}});
  const std::vector<uint8_t> bytes = encode_catalogue(c);
  auto back = parse_catalogue(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->plural_rule, "n != 1");
  ASSERT_EQ(back->entries.size(), 2u);
  EXPECT_EQ(back->entries[0].forms, (std::vector<std::string>{"cat", "cats"}));
  // Every cut is refused, and so is a count the file cannot hold.
  for (size_t n = 0; n < bytes.size(); ++n) {
    // n runs from 0 to one byte short of the whole, so the empty file and cuts inside a length, a
    // string or the count are all tried.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
    EXPECT_FALSE(parse_catalogue(cut)) << n;
  }
  std::vector<uint8_t> huge = bytes;
  // Eight bytes and the rule's text stand before the entry count. With the six characters of "n !=
  // 1" it starts at 14, so byte 17 is the one changed. A change to the header layout has to be
  // followed here.
  const size_t count_at = 4 + 2 + 2 + c.plural_rule.size();
  huge[count_at + 3] = 0x7F;
  const char* problem = nullptr;
  EXPECT_FALSE(parse_catalogue(huge, &problem));
  EXPECT_STREQ(problem, "is cut short");
  std::vector<uint8_t> longer = bytes;
  // One spare byte at the end is enough for refusal: the entries must use up the file exactly.
  longer.push_back(0);
  EXPECT_FALSE(parse_catalogue(longer));
}

TEST(Catalogue, LookupsFollowTheLanguage) {
  Catalogue c;
  c.plural_rule = "n != 1";
  c.entries.push_back({to_sjis("%sひきのねこ"), {"%s cat", "%s cats"}});
  c.entries.push_back({to_sjis("はいＪ"), {to_sjis("YesＪ")}});
  // The catalogue is installed before English is selected, and the lookups in Japanese that follow
  // must still ignore it.
  install_catalogue(LANGUAGE_EN, c);
  const std::string ja = to_sjis("はいＪ");
  set_language(LANGUAGE_JA);
  EXPECT_EQ(std::string(sj("はいＪ")), ja);
  EXPECT_EQ(format_count(12), to_sjis("１２"));
  set_language(LANGUAGE_EN);
  EXPECT_EQ(std::string(sj("はいＪ")), to_sjis("YesＪ"));
  // translate takes an id already in Shift JIS, where sj takes the literal as written in the
  // source; both must find the same entry.
  EXPECT_EQ(std::string(translate(ja.c_str())), to_sjis("YesＪ"));
  // The count is passed twice: as a number to sjn, which picks the form, and as text to fill_text.
  // English digits are plain, unlike the full-width ones expected above.
  EXPECT_EQ(fill_text(sjn("%sひきのねこ", 1), {format_count(1)}), "1 cat");
  EXPECT_EQ(fill_text(sjn("%sひきのねこ", 5), {format_count(5)}), "5 cats");
  EXPECT_EQ(std::string(sj("ないもの")), to_sjis("ないもの")) << "an id without a translation stays Japanese";
  EXPECT_EQ(std::string(sj_id("はいＪ")), ja);
  // The language outlives this test, so it is set back for whatever runs next in the same process.
  set_language(LANGUAGE_JA);
}

TEST(TextFormat, OrderAndPercent) {
  EXPECT_EQ(fill_text("%s and %s", {"a", "b"}), "a and b");
  // Numbered arguments let a translation change the word order: %2$s takes "5" and %1$s takes
  // "arrows".
  EXPECT_EQ(fill_text("%2$s %1$s", {"arrows", "5"}), "5 arrows");
  // An argument that was not supplied becomes empty text, so the space before the second %s
  // remains at the end.
  EXPECT_EQ(fill_text("100%% %s %s", {"x"}), "100% x ");
  // Only %s, its numbered form and %% are special here; an unknown conversion and a lone % at the
  // end pass through and use up no argument.
  EXPECT_EQ(fill_text("%d %", {"x"}), "%d %");
  EXPECT_EQ(fill_text(to_sjis("%sのダメージ").c_str(), {to_sjis("１２")}), to_sjis("１２のダメージ"));
}

}  // namespace
