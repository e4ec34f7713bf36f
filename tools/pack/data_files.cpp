// The item tables, custom.dat, the book and ranking files. The tables are written in the game's
// byte-text form (hex pairs, quoted Shift_JIS strings, comments between slashes) from the readable
// sources in assets/data, and every text is checked against what the font can draw.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/sjis.h"
#include "ids/data_files.h"
#include "pack/data_byte_text.h"
#include "pack/font_cells.h"
#include "pack/pack.h"
#include "save/book_file.h"
#include "save/ranking.h"
#include "save/save_file.h"

namespace pack {
namespace {

// The count is also spelled out as 54 in the header text that item_dat writes, so change both
// together.
constexpr int kKinds = 54;
constexpr size_t kNameField = 17;     // Shift_JIS name + NUL padding, in item.dat and itemsubn.dat
// A Shift_JIS character takes at most two bytes, so 8 characters fill at most 16 of the 17 bytes
// and leave one for the closing NUL.
constexpr size_t kNameChars = 8;
constexpr size_t kDescriptionChars = 31;  // four lines of the description box
constexpr int kCategories = 11;
constexpr int kTierColumns = 8;

// Ends the process with exit code 1 and does not return, so callers use the checked values
// afterwards without an else branch.
[[noreturn]] void fail(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::fprintf(stderr, "make_pack: ");
  std::vfprintf(stderr, format, args);
  std::fprintf(stderr, "\n");
  va_end(args);
  std::exit(1);
}

// In the vector that read_kinds returns, a row's index equals its kind, and the table writers and
// itemexis_dat rely on that.
struct KindRow {
  int kind = 0, category = 0, power = 0, price = 0;
  std::string name, unidentified, description;  // UTF-8
};

// Empty parts between separators are kept, but an empty part at the very end is dropped: "a::b"
// gives three parts, "a:" gives one. An items.tsv row with an empty last column therefore counts
// as six columns and is refused; an empty description has to be written as "-".
std::vector<std::string> split(const std::string& line, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(line);
  while (std::getline(in, part, sep)) parts.push_back(part);
  return parts;
}

// Source lines without comments ("#" at the start) and blank lines, with their line numbers.
std::vector<std::pair<int, std::string>> source_lines(const std::string& text) {
  std::vector<std::pair<int, std::string>> lines;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // The carriage return goes first, so that a blank line with Windows line endings is still seen
    // as empty by the next test.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Skipped lines still advance the number, so error messages name the line as an editor shows
    // it. A "#" further along the line is kept as data.
    if (line.empty() || line[0] == '#') continue;
    lines.emplace_back(number, line);
  }
  return lines;
}

int to_int(const std::string& s, const char* what, int line) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  // strtol leaves end at the terminator for an empty string too, so emptiness needs its own test.
  // Trailing characters, as in "12x", are refused.
  if (s.empty() || *end != '\0') fail("assets/data: line %d: %s \"%s\" is not a number", line, what, s.c_str());
  return static_cast<int>(v);
}

// A text the font can draw, no longer than `max_chars`; "-" is the empty text.
std::string checked_text(const std::string& field, size_t max_chars, const char* what, int line) {
  if (field == "-") return {};
  std::u32string chars = utf8_decode(field);
  // The limit counts decoded characters, not UTF-8 bytes; a kana or kanji takes three bytes there.
  if (chars.size() > max_chars)
    fail("items.tsv line %d: %s \"%s\" has %zu characters, at most %zu fit", line, what, field.c_str(),
         chars.size(), max_chars);
  for (char32_t c : chars)
    if (font_cell(c) < 0 || font_cell(c) == kBlankCell)
      fail("items.tsv line %d: %s \"%s\" holds U+%04X, which the font does not draw", line, what, field.c_str(),
           static_cast<unsigned>(c));
  return field;
}

std::vector<KindRow> read_kinds(const Pack& p) {
  std::vector<KindRow> rows;
  for (const auto& [line, text] : source_lines(p.read_asset("data/items.tsv"))) {
    std::vector<std::string> f = split(text, '\t');
    if (f.size() != 7) fail("items.tsv line %d: expected 7 tab-separated columns, found %zu", line, f.size());
    KindRow r;
    r.kind = to_int(f[0], "kind", line);
    r.category = to_int(f[1], "category", line);
    r.power = to_int(f[2], "power", line);
    r.price = to_int(f[3], "price", line);
    r.name = checked_text(f[4], kNameChars, "name", line);
    r.unidentified = checked_text(f[5], kNameChars, "unidentified name", line);
    r.description = checked_text(f[6], kDescriptionChars, "description", line);
    // The size of rows is the next kind expected, so a gap, a duplicate or a swapped row stops the
    // run: after kinds 0, 1 and 2 only 3 is accepted.
    if (r.kind != static_cast<int>(rows.size())) fail("items.tsv line %d: kind %d out of order", line, r.kind);
    // item_dat indexes kCategoryNames with this value and makes no check of its own.
    if (r.category < 0 || r.category >= kCategories) fail("items.tsv line %d: no category %d", line, r.category);
    if (r.power < -128 || r.power > 127) fail("items.tsv line %d: power must fit a signed byte", line);
    if (r.price < 0 || r.price > 255) fail("items.tsv line %d: price must fit a byte", line);
    rows.push_back(r);
  }
  // The order check cannot notice rows missing from the end of the file; this one does.
  if (rows.size() != kKinds) fail("items.tsv: %zu kinds, the game needs exactly %d", rows.size(), kKinds);
  return rows;
}

// The mask turns a negative power into its two's complement byte: -3 becomes FD.
std::string hex(int byte) {
  char buf[4];
  std::snprintf(buf, sizeof buf, "%02X", byte & 0xFF);
  return buf;
}

// A quoted Shift_JIS string padded with zero bytes to `field` bytes (at least one NUL).
std::string name_field(const std::string& utf8, size_t field) {
  std::string sjis = to_sjis(utf8);
  // The length is measured after conversion, in bytes, and a name that exactly fills the field is
  // refused because no NUL would fit.
  if (sjis.size() >= field) fail("the name \"%s\" is longer than %zu bytes", utf8.c_str(), field - 1);
  std::string out = sjis.empty() ? std::string() : "\"" + sjis + "\" ";
  // Pads up to the full field: an 8-byte name in a 17-byte field is followed by nine "00" pairs,
  // and an empty name becomes 17 of them.
  for (size_t i = sjis.size(); i < field; ++i) out += i + 1 < field ? "00 " : "00";
  return out;
}

// Indexed by category number, so the order matters. The words only go into the notes of item.dat,
// which the decoder skips.
const char* const kCategoryNames[kCategories] = {"feature", "weapon", "shield", "drink", "food", "song",
                                                 "pot",     "trap",   "missiles", "collar", "examine only"};

std::string item_dat(const std::vector<KindRow>& kinds) {
  std::string out =
      "/ item.dat: 54 item kinds of 20 bytes each: name (17 bytes, Shift_JIS, zero padded),\n"
      "  category, power (signed), price. Written by make_pack from the item list of the assets. /\n";
  for (const KindRow& k : kinds) {
    out += name_field(k.name, kNameField) + "  " + hex(k.category) + " " + hex(k.power) + " " + hex(k.price);
    char note[96];
    // The note opens and closes with a slash. It must hold no slash or quote in between, or the
    // decoder would take part of it as data.
    std::snprintf(note, sizeof note, "  / %d: %s, power %d, price %d /\n", k.kind, kCategoryNames[k.category],
                  k.power, k.price);
    out += note;
  }
  return out;
}

std::string itemsubn_dat(const std::vector<KindRow>& kinds) {
  std::string out =
      "/ itemsubn.dat: the names shown for unidentified items, 17 bytes per kind. The names of the\n"
      "  drinks and of the songs are dealt out anew at the start of every adventure. /\n";
  for (const KindRow& k : kinds) out += name_field(k.unidentified, kNameField) + "  / " + std::to_string(k.kind) + " /\n";
  return out;
}

// Descriptions vary in length and no offsets are stored, so an empty one still writes its zero
// byte to keep the later ones matched to their kinds.
std::string itemdoc_dat(const std::vector<KindRow>& kinds) {
  std::string out = "/ itemdoc.dat: one description per kind, each ending in a zero byte. /\n";
  for (const KindRow& k : kinds) {
    std::string sjis = to_sjis(k.description);
    out += (sjis.empty() ? std::string() : "\"" + sjis + "\" ") + "00  / " + std::to_string(k.kind) + " /\n";
  }
  return out;
}

struct Column {
  int kind = 0, bound = 0;
};

std::string itemexis_dat(const Pack& p, const std::vector<KindRow>& kinds) {
  std::vector<std::vector<Column>> tiers;
  for (const auto& [line, text] : source_lines(p.read_asset("data/roll_table.txt"))) {
    std::vector<Column> tier;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
      std::vector<std::string> kb = split(word, ':');
      if (kb.empty() || kb.size() > 2) fail("roll_table.txt line %d: \"%s\" is not kind or kind:bound", line, word.c_str());
      // "12:3" means kind 12 with bound 3, and a plain "12" gets bound 0.
      Column c{to_int(kb[0], "kind", line), kb.size() == 2 ? to_int(kb[1], "bound", line) : 0};
      // Has to come before the lookup below, which uses the kind as an index.
      if (c.kind < 0 || c.kind >= kKinds) fail("roll_table.txt line %d: no kind %d", line, c.kind);
      int category = kinds[static_cast<size_t>(c.kind)].category;
      if (category == 0 || category == 7) fail("roll_table.txt line %d: kind %d is a floor feature", line, c.kind);
      // Other categories may leave the bound out and keep 0.
      if (category == 8 && c.bound < 1) fail("roll_table.txt line %d: missiles %d need a bound of 1 or more", line, c.kind);
      if (c.bound < 0 || c.bound > 127) fail("roll_table.txt line %d: bound %d out of range", line, c.bound);
      tier.push_back(c);
    }
    if (tier.size() != kTierColumns) fail("roll_table.txt line %d: %zu columns, every tier needs %d", line, tier.size(), kTierColumns);
    tiers.push_back(tier);
  }
  // The tier count is stored in a single byte.
  if (tiers.empty() || tiers.size() > 127) fail("roll_table.txt: %zu tiers", tiers.size());
  std::string out =
      "/ itemexis.dat: the item roll table. Columns per tier, number of tiers, then for each tier\n"
      "  (tier 1 = floors 1 to 5, tier 2 = floors 6 to 10, ...) the item kind of every column and\n"
      "  the largest count or plus drawn for it. /\n" +
      hex(kTierColumns) + " " + hex(static_cast<int>(tiers.size())) + "\n";
  for (size_t t = 0; t < tiers.size(); ++t) {
    // Each tier becomes two runs of eight bytes, all kinds first and then all bounds, so column i
    // of one belongs to column i of the other.
    std::string kinds_line, bounds_line;
    for (const Column& c : tiers[t]) {
      kinds_line += hex(c.kind) + " ";
      bounds_line += hex(c.bound) + " ";
    }
    out += kinds_line + "  / tier " + std::to_string(t + 1) + ": kinds /\n";
    out += bounds_line + "  / tier " + std::to_string(t + 1) + ": bounds /\n";
  }
  return out;
}

std::string custom_dat(const Pack& p) {
  // Stays -1 when the setting is absent, which the range check after the loop then reports. If the
  // setting is repeated, the last line wins.
  int speed = -1;
  for (const auto& [line, text] : source_lines(p.read_asset("data/settings.txt"))) {
    std::vector<std::string> f = split(text, ' ');
    // Exactly one space must separate name and value; a second space yields an extra empty part
    // and the line is refused.
    if (f.size() == 2 && f[0] == "frame_speed") speed = to_int(f[1], "frame speed", line);
    else fail("settings.txt line %d: unknown setting \"%s\"", line, text.c_str());
  }
  if (speed < 1 || speed > 127) fail("settings.txt: frame_speed must be 1 ... 127");
  // The milliseconds appear only in the note, rounded down: speed 10 gives 70 / 4 = 17. The data
  // itself is the one speed byte.
  return "/ custom.dat: the frame speed; a frame lasts seven quarters of it in milliseconds (" + std::to_string(speed) +
         " = " + std::to_string(7 * speed / 4) + " ms) /\n" + hex(speed) + "\n";
}

// Writes a table after proving that it decodes to the size the game expects (a stray slash or
// quote in a comment would shift every byte after it).
void write_table(Pack& p, const char* name, const std::string& text, size_t decoded_size) {
  // The check comes before the write, and fail does not return, so a table of the wrong size is
  // not written.
  size_t got = decode_byte_text(text).size();
  if (got != decoded_size) fail("%s decodes to %zu bytes instead of %zu", name, got, decoded_size);
  p.write(name, text);
}

// Counts from the rows rather than from the generated text, which gives write_table an independent
// size to compare with. Each description adds one for its zero byte.
size_t description_bytes(const std::vector<KindRow>& kinds) {
  size_t n = 0;
  for (const KindRow& k : kinds) n += to_sjis(k.description).size() + 1;
  return n;
}

}  // namespace

void make_data_files(Pack& p) {
  std::vector<KindRow> kinds = read_kinds(p);
  write_table(p, DATA_ITEM_FILE, item_dat(kinds), kKinds * 20);
  write_table(p, DATA_ITEM_SUBNAMES_FILE, itemsubn_dat(kinds), kKinds * kNameField);
  write_table(p, DATA_ITEM_DOCS_FILE, itemdoc_dat(kinds), description_bytes(kinds));
  std::string roll = itemexis_dat(p, kinds);
  // The tier count is read back from the second byte of the decoded table. Two header bytes plus
  // 16 per tier are expected, so three tiers make 50.
  write_table(p, DATA_ITEM_ROLL_FILE, roll, 2 + 2 * kTierColumns * static_cast<size_t>(decode_byte_text(roll)[1]));
  write_table(p, DATA_CUSTOM_FILE, custom_dat(p), 1);
  // Every book empty and in the first dungeon.
  p.write(BOOK_FILE, Bytes(BOOK_FILE_BYTES, 0));
  // The blank save copied over an erased book; an erased book is never loaded from it.
  p.write(BLANK_SAVE_FILE, Bytes(SAVE_FILE_BYTES, 0));
  // The ranking and scores files start with no bytes at all, unlike the zero-filled book and save
  // files above.
  p.write(RANKING_FILE, Bytes{});
  p.write(SCORES_FILE, Bytes{});
}

}  // namespace pack
