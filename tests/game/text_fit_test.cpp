// Every text of every language fits where the game draws it: each text's place gives where its
// first glyph goes and the edge (the window's, or the next text's) its last glyph must stay
// inside; formats are filled with the widest names and numbers the language has. Every text of
// the catalogue must have a place, so a new text cannot go unmeasured. Story pages and the staff
// roll are typed where the Japanese pages are: a translated page keeps within the lines and the
// width of its Japanese page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fresh_records.h"
#include "gfx/catalogue.h"
#include "gfx/sjis.h"
#include "gfx/text.h"
#include "gfx/text_format.h"
#include "items/item_names.h"
#include "platform/files.h"
#include "scenes/story_texts.h"
#include "state/creature.h"
#include "state/item_data.h"

namespace {

namespace fs = std::filesystem;

// Where a text is drawn: its width may be at most `room` pixels; `wavy` menus swirl 4 pixels
// further. A place with bytes > 0 also bounds the text's buffer. Where the Japanese text with
// its widest arguments is already wider (a long name in a long message), a translation may be as
// wide as the Japanese, never wider.
struct Place {
  // Printed when a text overflows; it records the screen coordinates that the room is worked out
  // from.
  const char* name;
  int room;
  // Adds 4 pixels to the measured width, so a wavy place really holds text up to room - 4.
  bool wavy = false;
  // Zero means that no buffer size is checked. Otherwise the text must be shorter than this, which
  // leaves a byte for the terminator.
  size_t bytes = 0;
};
// 264 pixels, and at most 127 bytes of text in a 128-byte buffer.
const Place MESSAGE_LINE{"message line (192 ... 456)", 456 - 192, false, 128};
const Place PAGE{"message page (152 ... the arrow at 456)", 456 - 152, false, 64};
const Place BANNER{"floor banner", 600, false, 64};
const Place END_CAUSE{"end cause (ranking page 48 ... the mark at 320)", 320 - 48, false, 100};
// The window's x cancels out, since both edges are measured from it: 188 - 12 leaves 176 pixels.
const Place LIST_TITLE{"list title (x + 12 ... the money at x + 188)", 188 - 12};
const Place COMMAND{"command box (x + 12 ... x + 104)", 104 - 12, true};
const Place PROMPT{"prompt box (x + 12 ... x + 120)", 120 - 12, true};
// 356 is the text's start, 348 + 8, and the other 8 is the margin at the right of the screen,
// which leaves 276.
const Place NOTICE{"list notice (348 + 8 ... 640 - 8)", 640 - 8 - 356, true};
const Place NOTICE_RIGHT{"list notice (520 + 8 ... 640)", 640 - 528 - 8, true};
const Place SAVE_FAILED{"save failure box (232 ... 416)", 416 - 232};
const Place STATUS_LABEL{"status label (136 ... the value at 232)", 232 - 136};
const Place STATUS_SHORT{"status label (136 ... the value at 184)", 184 - 136};
const Place STATUS_TITLE{"status title (112 ... 540)", 540 - 112};
// The box is 176 pixels wide, 232 to 408; less 8 of margin and the 4 of swirl, an entry may
// measure 164.
const Place TITLE_MENU{"title menu (232 ... 408)", 176 - 8, true};
const Place BOOK_MENU{"book menu (256 ... 368)", 112 - 8, true};
const Place TITLE_NOTICE{"title notice (184 ... 456)", 272 - 16};
const Place HIT_SPACE{"hit space (264 ... 384)", 384 - 264, true};
const Place STATUS_BAR_NAME{"status bar dungeon (420 ... the floor at 548)", 548 - 420};
const Place STATUS_BAR_FLOOR{"status bar floor mark (580 ... 640)", 640 - 580};
const Place SHOP_LEAVE{"shop leave entry", 208 - 12 - 16, true};
const Place ITEM_PART{"part of an item name", 144};
// Less the 4 pixels of swirl this leaves 144 for the name, the same as ITEM_PART and CREATURE
// allow.
const Place ITEM_NAME{"item name (bag x + 44 ... the frame at x + 192)", 148, true};
const Place CREATURE{"creature name", 144};
// check_language compares places by address, and texts that point here must also stay
// untranslated. Another place with the same numbers would not get that check.
const Place SYMBOL{"a picture of the font", 16};
const Place TITLE_WORD{"placeholder title", 600};
// The help overlay (F1): its section list, the controls' names and columns, option rows and their
// values, the key descriptions, the wide lines under a section and the top line.
const Place OVERLAY_SECTION{"overlay section (40 ... 176)", 136, true};
const Place OVERLAY_NAME{"overlay control name (200 ... the key column at 336)", 128};
const Place OVERLAY_COLUMN{"overlay column head (88 wide)", 88};
const Place OVERLAY_OPTION{"overlay option (200 ... the value at 480)", 272, true};
// The column from 480 to 616 is 136 wide; 32 of it is kept back from the value, which leaves 104.
const Place OVERLAY_VALUE{"overlay option value (\"< \" at 480 ... the panel at 616)", 136 - 32};
const Place OVERLAY_DESC{"overlay key description (368 ... the panel at 616)", 616 - 368 - 8};
const Place OVERLAY_WIDE{"overlay line (200 ... the panel at 616)", 616 - 200 - 8, true};
const Place OVERLAY_TOP{"overlay top line", 300};

// The id is the Japanese text itself in UTF-8; it is converted with to_sjis before it is compared
// with catalogue ids.
struct Text {
  const char* id;
  const Place* place;
};

// The texts of the message line, the pages and the windows.
const Text kTexts[] = {
    {"%sはどくにおかされた", &PAGE}, {"%sのけいけんちをてにいれた", &PAGE},
    {"とろろは%sのけいけんちをてにいれた", &PAGE}, {"%sはこんらんした！", &MESSAGE_LINE},
    {"%sはたおれた", &PAGE}, {"Ｃ%sＤにたおされる", &END_CAUSE}, {"とーてむやまをせいあつする", &END_CAUSE},
    {"%sは%sかいふくした", &MESSAGE_LINE}, {"%sはちからがふえた！", &MESSAGE_LINE},
    {"%sはねむくなってきた！", &MESSAGE_LINE}, {"%sのどくがきえた！", &MESSAGE_LINE},
    {"%sはどくにおかされた！", &MESSAGE_LINE}, {"%sはうごきがおそくなった！", &MESSAGE_LINE},
    {"%sはめがみえなくなった！", &MESSAGE_LINE}, {"うえじにするー", &MESSAGE_LINE},
    {"そろそろなにかたべにゃいとＡ", &MESSAGE_LINE}, {"すこしおなかがへってきたにゃん", &MESSAGE_LINE},
    {"おなかがへってうごけなくなる", &END_CAUSE}, {"つふぃるはレベルがあがった！", &PAGE},
    {"とろろはレベルがあがった！", &PAGE}, {"たからばこのわなでたおれる", &END_CAUSE},
    {"%sのダメージ", &MESSAGE_LINE}, {"さいみんガスだ！", &MESSAGE_LINE}, {"かい", &STATUS_BAR_FLOOR},
    {"じらいをふんだ！", &MESSAGE_LINE}, {"ふしょくガスだ！", &MESSAGE_LINE}, {"おとしあなだ！", &MESSAGE_LINE},
    {"モンスターがあらわれた！", &MESSAGE_LINE}, {"わながふえるわなだ！", &MESSAGE_LINE},
    {"%sをこわされた！", &PAGE}, {"たいりょくを%sかいふくした", &MESSAGE_LINE},
    {"ちからがさがった", &PAGE}, {"おなかをこわした", &PAGE}, {"どくにおかされた！", &MESSAGE_LINE},
    {"うごきがおそくなった！", &MESSAGE_LINE}, {"めがみえなくなった！", &MESSAGE_LINE},
    {"ちからがふえた！", &MESSAGE_LINE}, {"ねむくなってきた！", &MESSAGE_LINE}, {"どくがきえた！", &MESSAGE_LINE},
    {"まんぷくになった！", &MESSAGE_LINE}, {"すこしおなかがふくれた！", &MESSAGE_LINE},
    {"おなかがふくれた", &PAGE}, {"ぶきがぱわーあっぷした！", &MESSAGE_LINE},
    {"たてがぱわーあっぷした！", &MESSAGE_LINE}, {"だいばくはつ！", &MESSAGE_LINE}, {"こんらんした！", &MESSAGE_LINE},
    {"しゅびりょくがあがった！", &MESSAGE_LINE}, {"のろいがとけた！", &MESSAGE_LINE},
    {"？%s？", &ITEM_PART}, {"%sＭ%sＮ", &ITEM_PART}, {"%sがこわれた", &PAGE}, {"%sＫひろった", &MESSAGE_LINE},
    {"%sＭ%sＮをひろった", &MESSAGE_LINE}, {"%sをひろった", &MESSAGE_LINE}, {"%sのうえにいる！", &MESSAGE_LINE},
    {"つふぃるー、", &PAGE}, {"この、すぐしたから、", &PAGE}, {"ひなちゃんのにおいがする。", &PAGE},
    {"ひなのはんかちをひろった", &MESSAGE_LINE}, {"ひなのはんかちをひろう", &END_CAUSE},
    {"モンスターハウスだ！", &MESSAGE_LINE}, {"あけますか？", &PROMPT}, {"はいＪ", &PROMPT}, {"いいえＡ", &PROMPT},
    {"%s%sかい", &BANNER}, {"ひなちゃんのにおいがしてきたＡ", &PAGE},
    {"ひなちゃんのにおいがつよくなってきた。", &PAGE}, {"おとしあなにおちる", &END_CAUSE},
    {"おりますか？", &PROMPT}, {"もちものＪ", &LIST_TITLE}, {"のろわれている！", &NOTICE},
    {"ちゅうだん？", &PROMPT}, {"セーブできませんでした", &SAVE_FAILED},
    {"つふぃるのじょうたい", &STATUS_TITLE}, {"たいりょく", &STATUS_LABEL}, {"れべる", &STATUS_LABEL},
    {"まんぷくど", &STATUS_LABEL}, {"つよさ", &STATUS_LABEL}, {"しょじきん", &STATUS_LABEL},
    {"けいけんち", &STATUS_LABEL}, {"ぶき", &STATUS_SHORT}, {"たて", &STATUS_SHORT},
    {"だいかえん！", &MESSAGE_LINE}, {"まわりのてきがうごけなくなった！", &MESSAGE_LINE},
    {"すべてがどくされる！", &MESSAGE_LINE}, {"アイテムがしきべつされた！", &MESSAGE_LINE},
    {"あたりがあかるくなった！", &MESSAGE_LINE}, {"ひなちゃんをつれもどす", &END_CAUSE},
    {"はいりません", &NOTICE}, {"だせません", &NOTICE_RIGHT}, {"どれをいれる？", &LIST_TITLE},
    {"かいますか？", &LIST_TITLE}, {"ばいばい", &SHOP_LEAVE}, {"うりますか？", &LIST_TITLE},
    {"ファイルをかきこめませんでした", &TITLE_NOTICE}, {"とーてむやま%sかい", &BANNER},
    {"ひなのダンジョン%sかい", &BANNER}, {"ラストダンジョン%sかい", &BANNER},
    {"ぼうけんをはじめる", &TITLE_MENU}, {"ぼうけんのほんをけす", &TITLE_MENU}, {"らんきんぐをみる", &TITLE_MENU},
    {"らんきんぐをけす", &TITLE_MENU}, {"しゅうりょうする", &TITLE_MENU}, {"いわしのほん", &BOOK_MENU},
    {"さんまのほん", &BOOK_MENU}, {"ささみのほん", &BOOK_MENU}, {"つくねのほん", &BOOK_MENU},
    {"ぼうけんのほんをけしました", &TITLE_NOTICE}, {"らんきんぐをけしました", &TITLE_NOTICE},
    {"このほんはよめません", &TITLE_NOTICE}, {"ひなのダンジョン", &STATUS_BAR_NAME},
    {"とーてむやま", &STATUS_BAR_NAME}, {"ラストダンジョン", &STATUS_BAR_NAME}, {"しらべる", &COMMAND},
    {"すてる", &COMMAND}, {"そうびする", &COMMAND}, {"なげる", &COMMAND}, {"のむ", &COMMAND},
    {"たべる", &COMMAND}, {"となえる", &COMMAND}, {"いれる", &COMMAND}, {"だす", &COMMAND},
    {"やぶく", &COMMAND}, {"わな", &COMMAND}, {"うつ", &COMMAND}, {"ＯＰＰＱ", &COMMAND},
    {"ひっとすぺーす", &HIT_SPACE}, {"ぽるてぃか", &TITLE_WORD}, {"つふぃる", &CREATURE},
    {"Ｌ", &SYMBOL}, {"Ｍ", &SYMBOL}, {"Ｎ", &SYMBOL}, {"Ｋ", &SYMBOL}, {"Ｊ", &SYMBOL}, {"Ｉ", &SYMBOL},
    {"Ｒ", &SYMBOL}, {"Ｗ", &SYMBOL}, {"Ｘ", &SYMBOL}, {"Ｙ", &SYMBOL}, {"Ｚ", &SYMBOL}, {"ａ", &SYMBOL},
    {"ｂ", &SYMBOL}, {"ｃ", &SYMBOL}, {"ｄ", &SYMBOL}, {"ｅ", &SYMBOL},
    {"キー", &OVERLAY_SECTION}, {"せってい", &OVERLAY_SECTION}, {"そうさ", &OVERLAY_SECTION},
    {"おわる", &OVERLAY_SECTION}, {"ヘルプ", &OVERLAY_SECTION}, {"うえ", &OVERLAY_NAME}, {"した", &OVERLAY_NAME},
    {"ひだり", &OVERLAY_NAME}, {"みぎ", &OVERLAY_NAME}, {"けってい", &OVERLAY_NAME}, {"もちもの", &OVERLAY_NAME},
    {"キャンセル", &OVERLAY_NAME}, {"ダッシュ", &OVERLAY_NAME}, {"キー1", &OVERLAY_COLUMN},
    {"キー2", &OVERLAY_COLUMN}, {"パッド", &OVERLAY_COLUMN}, {"おんがく", &OVERLAY_OPTION},
    {"こうかおん", &OVERLAY_OPTION}, {"おおきさ", &OVERLAY_OPTION},
    {"げんご", &OVERLAY_OPTION}, {"ミュート", &OVERLAY_DESC},
    {"ぜんがめん", &OVERLAY_DESC}, {"オン", &OVERLAY_VALUE}, {"オフ", &OVERLAY_VALUE}, {"じどう", &OVERLAY_VALUE},
    {"あるく", &OVERLAY_DESC}, {"こうげき", &OVERLAY_DESC}, {"ステータス", &OVERLAY_DESC},
    {"ちゅうだん", &OVERLAY_DESC}, {"えらぶ", &OVERLAY_DESC}, {"もどる", &OVERLAY_DESC}, {"かう/うる", &OVERLAY_DESC},
    {"つぎへ", &OVERLAY_DESC}, {"おんりょう", &OVERLAY_DESC}, {"スクリーンショット", &OVERLAY_DESC},
    {"はい", &OVERLAY_WIDE}, {"いいえ", &OVERLAY_WIDE}, {"<  >: かえる", &OVERLAY_WIDE},
    {"しょきせっていにもどす", &OVERLAY_WIDE}, {"ボタンをおしてください", &OVERLAY_WIDE},
    {"キーをおしてください", &OVERLAY_WIDE}, {"そのキーはつかえません", &OVERLAY_WIDE},
    {"けっていでへんこう", &OVERLAY_WIDE}, {"F1: やめる", &OVERLAY_WIDE}, {"セーブしておわりますか？", &OVERLAY_WIDE},
    {"F1: とじる", &OVERLAY_TOP}, {"F1: ヘルプ", &OVERLAY_TOP}, {"settings.ini をつかえません", &OVERLAY_TOP},
};

// The shop keeper's two typed pages.
const char* const kShopPages[] = {"「こんにちは！」\n「いらっしゃい、ねこさん。」",
                                  "「からあげ！」\n「へい、なんでもあるよ！」"};

// Splits Shift-JIS text byte by byte, which works because a newline byte is never the second half
// of a two-byte character. The result has at least one line, even for empty text, so callers may
// read the first one. "a\nb" gives two lines, and a newline at the end adds an empty one.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}

// Measures texts with the real English pack installed. SetUp loads the catalogue and the item
// tables, the widest_ helpers find the longest arguments in the language set at the time, and
// check_language compares each text with its place. Language and data directory are shared by the
// whole program, so TearDown resets them.
class TextFit : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path file = fs::path(PK_PACK_DIR) / catalogue_file(LANGUAGE_EN);
    // Without a built pack there is nothing to measure. A skip here keeps the test body from
    // running, but TearDown still runs.
    if (!fs::exists(file)) GTEST_SKIP() << "no pack yet";
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto c = parse_catalogue(bytes);
    // The result must hold a catalogue before it is dereferenced below, so a failed parse ends the
    // setup here.
    ASSERT_TRUE(c) << file;
    fixture::reset_records();
    catalogue_ = *c;
    install_catalogue(LANGUAGE_EN, *c);
    // The old directory has to be read before it is replaced, or TearDown could not put it back.
    previous_dir_ = platform::data_dir();
    platform::set_data_dir(PK_PACK_DIR);
    // An empty string means success; otherwise the returned text appears in the failure.
    ASSERT_EQ(load_item_tables(), "");
  }
  void TearDown() override {
    set_language(LANGUAGE_JA);
    // Empty when SetUp stopped before storing it, by a skip or a failed parse; then the directory
    // was never changed.
    if (!previous_dir_.empty()) platform::set_data_dir(previous_dir_);
  }

  // The widest item name the bag can show: every kind identified and not, with a one-digit
  // modifier or 99 missiles.
  static std::string widest_item_name() {
    // Starts empty, so the first name with any width replaces it. Names come out in the current
    // language, so the result holds only until the next set_language.
    std::string widest;
    for (int kind = 1; kind < ITEM_KIND_COUNT; ++kind)
      for (int identified : {0, 1})
        for (int modifier : {0, 9, -9, 1, 99}) {
          const int category = item_category(kind);
          // A modifier of 99 exists only as a missile count. Together with the next line this
          // tries missiles with 1, 9 and 99, and other kinds with 0, 1, 9 and -9.
          if (category != CATEGORY_MISSILE && modifier == 99) continue;
          if (category == CATEGORY_MISSILE && (modifier == 0 || modifier == -9)) continue;
          const std::string name = display_name_of(ItemInstance{kind, modifier, identified, 0});
          if (text_width(name.c_str()) > text_width(widest.c_str())) widest = name;
        }
    return widest;
  }
  static std::string widest_creature_name() {
    // Starting from this name makes the result at least as wide as it, since a message can be
    // about her as well as about a monster.
    std::string widest = sj("つふぃる");
    auto consider = [&](const MonsterKind& k) {
      const std::string name = translate(k.name);
      if (text_width(name.c_str()) > text_width(widest.c_str())) widest = name;
    };
    // Both tables are searched, because names from either can fill a message.
    for (const MonsterKind& k : monster_kinds) consider(k);
    for (const MonsterKind& k : special_kinds) consider(k);
    return widest;
  }

  // The text with each "%s" filled by the widest argument its message can take.
  static std::string widest_form(const std::string& id_utf8, const char* text) {
    // Five digits stand for the widest number, whichever message it goes into.
    const std::string number = format_count(99999), item = widest_item_name();
    const std::string creature = widest_creature_name();
    // Which dungeon name is widest depends on the language, so it is found by measuring and not
    // fixed here.
    std::string dungeon;
    for (const char* d : {"ひなのダンジョン", "とーてむやま", "ラストダンジョン"})
      if (text_width(sj(d)) > text_width(dungeon.c_str())) dungeon = sj(d);
    const std::string floor = format_count(99);
    // The ids with two arguments of their own are matched first and exactly, because the test for
    // "かい" further down would catch them as well.
    if (id_utf8 == "%s%sかい") return fill_text(text, {dungeon, floor});
    if (id_utf8 == "%sは%sかいふくした") return fill_text(text, {creature, number});
    if (id_utf8 == "？%s？" || id_utf8 == "%sＭ%sＮ" || id_utf8.find("かい") != std::string::npos)
      return fill_text(text, {"", ""});  // measured inside the item names and the banner above
    if (id_utf8 == "%sＭ%sＮをひろった") {
      std::string widest_missile;
      // Missile messages show the plural name with its count, so the widest name is sought in the
      // form for 99, not among the single names.
      for (int kind = 1; kind < ITEM_KIND_COUNT; ++kind)
        if (item_category(kind) == CATEGORY_MISSILE) {
          const std::string name = translate_plural(item_kind(kind).name.data(), 99);
          if (text_width(name.c_str()) > text_width(widest_missile.c_str())) widest_missile = name;
        }
      return fill_text(text, {widest_missile, format_count(99)});
    }
    // These four ids are listed whole, because parts of them also occur in messages that take a
    // number: "ひろった" ends both the item message and the money message.
    const bool takes_item = id_utf8 == "%sをひろった" || id_utf8 == "%sのうえにいる！" ||
                            id_utf8 == "%sがこわれた" || id_utf8 == "%sをこわされた！";
    const bool takes_number = id_utf8.find("けいけんち") != std::string::npos ||
                              id_utf8.find("ダメージ") != std::string::npos ||
                              id_utf8.find("ひろった") != std::string::npos ||
                              id_utf8.find("かいふく") != std::string::npos;
    // The item test has to come first. "%sをひろった" satisfies both conditions and must get an item
    // name, while "%sＫひろった" satisfies only the second and gets the number. What is left takes a
    // creature name.
    return fill_text(text, {takes_item ? item : takes_number ? number : creature});
  }

  // Measures all texts in one language against their places and against their Japanese form. It
  // switches the current language back and forth while it works, so the order of the set_language
  // calls decides what is measured. Ids are gathered along the way, and the catalogue is compared
  // with them at the end.
  void check_language(Language language) {
    set_language(language);
    // Adds the language code to each failure below, which the messages themselves do not name.
    SCOPED_TRACE(language_code(language));
    // Holds Japanese ids in Shift-JIS, the form in which catalogue entries carry theirs. Repeated
    // ids do no harm in a set.
    std::set<std::string> placed;
    for (const Text& t : kTexts) {
      placed.insert(to_sjis(t.id));
      // These texts are worded by count, so both the singular, n = 1, and the plural, n = 2, are
      // measured. The rest are measured once.
      const bool plural = std::string(t.id).find("けいけんち") != std::string::npos || std::string(t.id) == "%sＭ%sＮ" ||
                          std::string(t.id) == "%sＭ%sＮをひろった";
      for (long n : plural ? std::vector<long>{1, 2} : std::vector<long>{1}) {
        // The reference is built wholly in Japanese, arguments included, because widest_form takes
        // its names from the current language. The language must be set back before the translated
        // text is fetched.
        set_language(LANGUAGE_JA);
        const int japanese = text_width(widest_form(t.id, sjn(t.id, n)).c_str());
        set_language(language);
        const char* text = sjn(t.id, n);
        const std::string shown = widest_form(t.id, text);
        const int width = text_width(shown.c_str()) + (t.place->wavy ? 4 : 0);
        // The larger limit counts. On the 264-pixel message line, if the Japanese text with its
        // arguments is 280 wide, a translation may reach 280; if it is 200, the limit stays 264.
        // Both sides include the swirl, so it does not shift the comparison.
        EXPECT_LE(width, std::max(t.place->room, japanese + (t.place->wavy ? 4 : 0)))
            << "\"" << from_sjis(shown) << "\" overflows the " << t.place->name;
        // Counted in bytes of the filled text, where a full-width character takes two.
        if (t.place->bytes) {
          EXPECT_LT(shown.size(), t.place->bytes) << from_sjis(shown) << ": its buffer";
        }
        // These characters are drawn as pictures, so translating one would replace the picture
        // with letters.
        if (t.place == &SYMBOL) {
          EXPECT_EQ(std::string(text), to_sjis(t.id)) << "a picture stays itself";
        }
      }
    }
    // Item names in the bag, the pot panel and the shop, each against its Japanese name;
    // descriptions in their four-line box.
    for (int kind = 1; kind < ITEM_KIND_COUNT; ++kind)
      for (int identified : {0, 1})
        for (int modifier : {0, 1, 9, -9, 99}) {
          const ItemInstance item{kind, modifier, identified, 0};
          // Each name is compared with the Japanese name of the very same item, modifier and
          // identification included, not with the widest one.
          set_language(LANGUAGE_JA);
          const int japanese = text_width(display_name_of(item).c_str());
          set_language(language);
          const std::string name = display_name_of(item);
          EXPECT_LE(text_width(name.c_str()) + 4, std::max(ITEM_NAME.room, japanese + 4))
              << "\"" << from_sjis(name) << "\" overflows the " << ITEM_NAME.name;
        }
    for (int kind = 1; kind < ITEM_KIND_COUNT; ++kind) {
      // A kind brings three texts into the catalogue: its name, its name while unidentified and
      // its description.
      placed.insert(item_kind(kind).name.data());
      placed.insert(unidentified_name(kind));
      placed.insert(item_description(kind));
      // Descriptions wrap, so they are limited by the number of lines after wrapping and not by
      // width.
      const char* doc = translate(item_description(kind));
      EXPECT_LE(wrapped_line_count(doc, 8), 4) << "\"" << from_sjis(doc) << "\" overflows the description box";
    }
    const std::string creature = widest_creature_name();
    // Creature names get no allowance for a wider Japanese name; 144 pixels is a fixed limit here.
    EXPECT_LE(text_width(creature.c_str()), CREATURE.room) << from_sjis(creature);
    for (const MonsterKind& k : monster_kinds) placed.insert(k.name);
    for (const MonsterKind& k : special_kinds) placed.insert(k.name);
    // Typed pages keep within the lines and the width of their Japanese page.
    std::vector<const char*> pages(std::begin(kShopPages), std::end(kShopPages));
    // Only pointers to the first pages are kept, so the lists of different lengths fit in one
    // loop.
    for (const auto* list : {&story::OPENING[0], &story::ENDING1[0], &story::ENDING2[0], &story::ENDING3[0],
                             &story::CREDITS[0]}) {
      // The length is lost with the pointer and is found again by comparing it with each array.
      // The last branch takes whatever is left as CREDITS, so a list added to the loop needs a
      // branch here too.
      const size_t n = list == story::OPENING ? std::size(story::OPENING)
                       : list == story::ENDING1 ? std::size(story::ENDING1)
                       : list == story::ENDING2 ? std::size(story::ENDING2)
                       : list == story::ENDING3 ? std::size(story::ENDING3)
                                                 : std::size(story::CREDITS);
      pages.insert(pages.end(), list, list + n);
    }
    for (const char* page : pages) {
      placed.insert(to_sjis(page));
      // sj_id gives the Japanese page whatever the language, and sj the page as shown, so no
      // switching is needed here.
      const std::vector<std::string> ja = lines_of(sj_id(page)), shown = lines_of(sj(page));
      int ja_widest = 0;
      for (const std::string& l : ja) ja_widest = std::max(ja_widest, text_width(l.c_str()));
      // A translated page may have fewer lines than the Japanese one, but not more.
      EXPECT_LE(shown.size(), ja.size()) << from_sjis(sj(page)) << ": more lines than its page";
      for (size_t i = 0; i < shown.size(); ++i) {
        // The first line must keep within the first Japanese line, later ones within the widest
        // line of the page. With Japanese lines of 160, 240 and 200 pixels, the first may reach
        // 160 and the others 240.
        const int room = i == 0 ? text_width(ja[0].c_str()) : ja_widest;
        EXPECT_LE(text_width(shown[i].c_str()), room)
            << "\"" << from_sjis(shown[i]) << "\" is wider than its Japanese line";
      }
    }
    // Every text of the catalogue was measured above.
    for (const Catalogue::Entry& e : catalogue_.entries)
      EXPECT_TRUE(placed.count(e.id)) << from_sjis(e.id) << " has no place in the fit test";
  }

  // A copy kept for the closing loop of check_language, which needs the list of entries and not
  // single lookups.
  Catalogue catalogue_;
  std::string previous_dir_;
};

// The Japanese run needs the English pack as well, since the list of texts that must have a place
// comes from its entries.
TEST_F(TextFit, JapaneseFitsItsWindows) { check_language(LANGUAGE_JA); }
TEST_F(TextFit, EnglishFitsItsWindows) { check_language(LANGUAGE_EN); }

}  // namespace
