/*
 * Decodes the item data files, checks them together and installs them as pack_tables, then answers
 * questions about kinds, names, roll tables, prices and worn equipment from them. The load must
 * come first, since the roll lookups count on the checked column and tier counts. Unidentified
 * names are kept apart, in the adventure, because they differ per adventure and are restored from
 * its save. The equipment functions combine the pack's powers with the modifiers in the player's
 * bag.
 */
#include "state/item_data.h"


#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "gfx/sjis.h"
#include "ids/data_files.h"
#include "platform/files.h"
#include "state/bag_menus.h"
#include "state/byte_text.h"
#include "state/player_record.h"

PackTables pack_tables;

namespace {

const ItemKind kEmptyKind{};

// Forces a NUL into the last byte of each record, since the names are handed out as C strings and
// a full record would otherwise run on into the next one.
void terminate_subname_records() {
  for (int k = 0; k < ITEM_KIND_COUNT; ++k)
    unidentified_names[k * SUBNAME_BYTES + SUBNAME_BYTES - 1] = 0;
}

std::string short_table(std::string_view file, int length, int needed, std::string_view what) {
  return std::string(file) + ": " + std::to_string(std::max(length, 0)) + " bytes decoded, " +
         std::string(what) + " need " + std::to_string(needed);
}

// Offset 0 plus the offset after every NUL, so there is one start more than there are NULs: the
// bytes A 0 B 0 give 0, 2 and 4, the last pointing just past the data.
std::vector<int> string_starts(const DataTable& t) {
  std::vector<int> starts{0};
  for (int i = 0; i < t.length; ++i)
    if (t.bytes[i] == 0) starts.push_back(i + 1);
  return starts;
}

}  // namespace

// A failed read is not reported here: the table comes back as constructed, and install_item_tables
// turns that into an error through has_data.
DataTable load_data_table(std::string_view file_name) {
  DataTable t;
  auto text = platform::read_file(file_name);
  if (!text) return t;
  t.bytes = decode_byte_text(*text);
  t.length = static_cast<int>(t.bytes.size());
  return t;
}

TextTable load_text_table(std::string_view file_name) {
  TextTable t{load_data_table(file_name), {}};
  t.starts = string_starts(t.table);
  return t;
}

// Returns the fault as text; an empty result means the tables are installed.
std::string load_item_tables() {
  return install_item_tables(load_data_table(DATA_ITEM_FILE), load_data_table(DATA_ITEM_SUBNAMES_FILE),
                             load_data_table(DATA_ITEM_DOCS_FILE), load_data_table(DATA_ITEM_ROLL_FILE),
                             load_data_table(DATA_CUSTOM_FILE));
}

bool check_item_tables(std::string& error) {
  error = load_item_tables();
  return error.empty();
}

// Works all or nothing: every check runs before the first write to pack_tables or the names, so a
// fault returns its text and leaves the earlier tables in use. Only the first fault found is
// reported.
std::string install_item_tables(DataTable items, DataTable subnames, DataTable docs,
                                DataTable roll, DataTable custom) {
  struct Named {
    const char* file;
    const DataTable& table;
  };
  for (const Named& n : {Named{DATA_ITEM_FILE, items}, Named{DATA_ITEM_SUBNAMES_FILE, subnames},
                         Named{DATA_ITEM_DOCS_FILE, docs}, Named{DATA_ITEM_ROLL_FILE, roll},
                         Named{DATA_CUSTOM_FILE, custom}})
    if (!n.table.has_data()) return std::string(n.file) + ": missing or unreadable";

  std::string fault;
  if (items.length < ITEM_KIND_COUNT * ITEM_KIND_BYTES) {
    // The counts and sizes in these messages are written out by hand and must be changed along
    // with the constants.
    fault = short_table(DATA_ITEM_FILE, items.length, ITEM_KIND_COUNT * ITEM_KIND_BYTES,
                        "the 54 item kinds of 20 bytes");
  } else if (subnames.length < SUBNAME_TABLE_BYTES) {
    fault = short_table(DATA_ITEM_SUBNAMES_FILE, subnames.length, SUBNAME_TABLE_BYTES,
                        "the 54 unidentified names of 17 bytes");
  } else if (auto nuls = std::count(docs.bytes.begin(), docs.bytes.end(), 0);
             nuls < ITEM_KIND_COUNT) {
    fault = "itemdoc.dat: " + std::to_string(nuls) +
            " NUL-terminated descriptions, the 54 item kinds need 54";
  } else if (roll.length < 2) {
    fault = short_table(DATA_ITEM_ROLL_FILE, roll.length, 2, "the column and tier counts");
  } else if (custom.length < 1) {
    fault = "custom.dat: empty, the frame speed needs 1 byte";
  }
  // The two header counts are signed bytes, so 0x80 and above read as negative and are refused.
  // Each tier takes a row of kinds and a row of magnitudes: 10 columns and 3 tiers need 2 + 2 * 10
  // * 3 = 62 bytes.
  if (fault.empty()) {
    int n = static_cast<int8_t>(roll.bytes[0]);
    int t = static_cast<int8_t>(roll.bytes[1]);
    if (n < 1) {
      fault = "itemexis.dat: " + std::to_string(n) + " columns per tier, at least 1 needed";
    } else if (t < 1) {
      fault = "itemexis.dat: " + std::to_string(t) + " tiers, at least 1 needed";
    } else if (2 + 2 * n * t > roll.length) {
      fault = short_table(DATA_ITEM_ROLL_FILE, roll.length, 2 + 2 * n * t,
                          std::to_string(t) + " tiers of " + std::to_string(n) + " columns");
    }
  }
  if (!fault.empty()) return fault;

  PackTables loaded;
  for (int k = 0; k < ITEM_KIND_COUNT; ++k) {
    const uint8_t* r = items.bytes.data() + k * ITEM_KIND_BYTES;
    ItemKind& kind = loaded.item_kinds[k];
    std::memcpy(kind.name.data(), r, ITEM_NAME_BYTES);
    kind.name[ITEM_NAME_BYTES - 1] = 0;
    // Category and power are signed but the price is not: a byte of 0xFF is power -1 or price 255.
    kind.category = static_cast<int8_t>(r[17]);
    kind.power = static_cast<int8_t>(r[18]);
    kind.price = r[19];
  }
  // The starts have to be taken before docs is moved away on the next line; the roll counts below
  // are read ahead of their move for the same reason.
  loaded.descriptions.starts = string_starts(docs);
  loaded.descriptions.table = std::move(docs);
  loaded.roll_columns = static_cast<int8_t>(roll.bytes[0]);
  loaded.roll_tiers = static_cast<int8_t>(roll.bytes[1]);
  loaded.roll = std::move(roll);
  pack_tables = std::move(loaded);
  // This writes into the adventure itself, so names shuffled or restored earlier are lost; a
  // restore has to follow the load.
  std::copy_n(subnames.bytes.begin(), SUBNAME_TABLE_BYTES, unidentified_names.begin());
  terminate_subname_records();
  return "";
}

const ItemKind& item_kind(int kind) {
  return kind >= 0 && kind < ITEM_KIND_COUNT ? pack_tables.item_kinds[kind] : kEmptyKind;
}

int item_category(int kind) { return item_kind(kind).category; }

const char* unidentified_name(int kind) {
  if (kind < 0 || kind >= ITEM_KIND_COUNT) return "";
  return reinterpret_cast<const char*>(unidentified_names.data() + kind * SUBNAME_BYTES);
}

std::array<uint8_t, SUBNAME_TABLE_BYTES>& unidentified_name_table() { return unidentified_names; }

// The caller must supply SUBNAME_TABLE_BYTES readable bytes; no length is passed to check.
void restore_unidentified_name_table(const uint8_t* bytes) {
  std::copy_n(bytes, SUBNAME_TABLE_BYTES, unidentified_names.begin());
  terminate_subname_records();
}

const char* item_description(int kind) {
  // Entry k is a whole text only when a NUL follows it, that is when entry k + 1 exists.
  const TextTable& docs = pack_tables.descriptions;
  // With three NULs there are four starts, so kinds 0 to 2 have a text and kind 3 gets "".
  if (kind < 0 || kind + 1 >= static_cast<int>(docs.starts.size())) return "";
  return reinterpret_cast<const char*>(docs.table.bytes.data() + docs.starts[kind]);
}

int roll_column_count() { return pack_tables.roll_columns; }
int roll_tier_count() { return pack_tables.roll_tiers; }

namespace {

// Skips the two header bytes, then whole tiers of 2 * columns bytes. A row past the last tier uses
// the last one; the clamp needs at least one tier, which the install guarantees.
const uint8_t* roll_row(int row) {
  row = std::clamp(row, 0, pack_tables.roll_tiers - 1);
  return pack_tables.roll.bytes.data() + 2 + 2 * pack_tables.roll_columns * row;
}

}  // namespace

// Columns past the table stand for fixed chants: with 10 columns, 10 and 11 give the identify
// chant, 12 the uncurse chant, and anything else, negative columns included, the light chant.
int stock_kind(int row, int column) {
  const int columns = pack_tables.roll_columns;
  if (column >= 0 && column < columns) return roll_row(row)[column];
  if (column == columns || column == columns + 1) return KIND_IDENTIFY_CHANT;
  if (column == columns + 2) return KIND_UNCURSE_CHANT;
  return KIND_LIGHT_CHANT;
}

// Magnitudes fill the second half of the tier's row; the fixed chants have none and get 0.
int stock_magnitude(int row, int column) {
  const int columns = pack_tables.roll_columns;
  if (column >= 0 && column < columns) return roll_row(row)[columns + column];
  return 0;
}

namespace {

struct CategoryInfo {
  const char* glyph;
  const char* commands[4];
  int bag_order;
};

// Rows are indexed by category number, so their order must follow the category constants; a
// category out of range falls back to row 0.
const CategoryInfo& category_info(int category) {
  static const CategoryInfo kInfo[] = {
      {"　", {"", "", "", ""}, 99},
      {N_("Ｗ"), {N_("そうびする"), N_("なげる"), N_("しらべる"), N_("すてる")}, 0},
      {N_("Ｘ"), {N_("そうびする"), N_("なげる"), N_("しらべる"), N_("すてる")}, 1},
      {N_("Ｙ"), {N_("のむ"), N_("なげる"), N_("しらべる"), N_("すてる")}, 5},
      {N_("Ｚ"), {N_("たべる"), N_("なげる"), N_("しらべる"), N_("すてる")}, 7},
      {N_("ａ"), {N_("となえる"), N_("なげる"), N_("しらべる"), N_("すてる")}, 6},
      {N_("ｂ"), {N_("いれる"), N_("だす"), N_("しらべる"), N_("やぶく")}, 8},
      {"　", {N_("わな"), N_("わな"), N_("わな"), N_("わな")}, 99},
      {N_("ｃ"), {N_("うつ"), N_("なげる"), N_("しらべる"), N_("すてる")}, 3},
      {N_("ｄ"), {N_("そうびする"), N_("なげる"), N_("しらべる"), N_("すてる")}, 4},
      {N_("ｅ"), {N_("しらべる"), N_("すてる"), N_("ＯＰＰＱ"), N_("ＯＰＰＱ")}, 2},
  };
  return kInfo[category >= 0 && category <= CATEGORY_EXAMINE ? category : 0];
}

}  // namespace

const char* category_glyph(int category) { return sj(category_info(category).glyph); }

const char* category_command(int category, int row) {
  if (row < 0 || row > 3) return "";
  return sj(category_info(category).commands[row]);
}

int category_bag_order(int category) { return category_info(category).bag_order; }

// The modifier counts by size, not sign: a weapon of price 20 with modifier -3 is worth (3 + 10) *
// 20 = 260, the same as with +3. A missile's modifier multiplies the price directly, so 0 makes it
// worthless.
int kind_value(int kind, int modifier) {
  const ItemKind& k = item_kind(kind);
  // Worked in 64 bits so that any modifier a save file holds stays defined.
  int64_t price = k.price, m = std::abs(int64_t{modifier});
  int64_t value;
  switch (k.category) {
    case CATEGORY_NONE: value = 0; break;
    case CATEGORY_WEAPON:
    case CATEGORY_SHIELD:
    case CATEGORY_POT: value = (m + 10) * price; break;
    case CATEGORY_MISSILE: value = m * price; break;
    default: value = price * 10; break;
  }
  return static_cast<int>(std::min<int64_t>(value, INT32_MAX));
}

int item_value(int item_index) {
  const ItemInstance& item = item_at(item_index);
  return kind_value(item.kind, item.modifier);
}

// Searches from the last slot down, so if two items of a category are marked equipped the higher
// slot wins.
int equipped_slot(int category) {
  for (int s = BAG_SLOTS - 1; s >= 0; --s) {
    const ItemInstance& item = player.bag[s];
    if (item.equipped == 1 && item_category(item.kind) == category) return s;
  }
  return -1;
}

// A weapon of power 5 and modifier 2, a weapon accessory of 1 + 1 and an attack bonus of 3 give
// 12. The bonus counts even with nothing worn, while the accessory needs a worn item of its
// category; a negative sum becomes 0.
int equipment_value(int category) {
  // Summed in 64 bits: the modifiers and bonuses come from save files unchecked.
  int64_t value = 0;
  if (int s = equipped_slot(category); s != -1) {
    const ItemInstance& worn = player.bag[s];
    value = int64_t{item_kind(worn.kind).power} + worn.modifier;
    if (int a = equipped_slot(CATEGORY_ACCESSORY); a != -1) {
      const ItemInstance& acc = player.bag[a];
      if ((acc.kind == KIND_WEAPON_ACCESSORY && category == CATEGORY_WEAPON) ||
          (acc.kind == KIND_SHIELD_ACCESSORY && category == CATEGORY_SHIELD))
        value += int64_t{item_kind(acc.kind).power} + acc.modifier;
    }
  }
  value += category == CATEGORY_WEAPON ? player.attack_bonus
           : category == CATEGORY_SHIELD ? player.defense_bonus
                                         : 0;
  return static_cast<int>(std::clamp<int64_t>(value, 0, INT32_MAX));
}

// Also stores the slot for equipped_kind_slot, overwriting the previous answer, with -1 when
// nothing is worn.
int equipped_kind(int category) {
  bag_menus.found_slot = equipped_slot(category);
  return bag_menus.found_slot >= 0 ? player.bag[bag_menus.found_slot].kind : -1;
}

// Read this right after equipped_kind: another call replaces the slot, and a later change to the
// bag does not update it.
int equipped_kind_slot() { return bag_menus.found_slot; }
