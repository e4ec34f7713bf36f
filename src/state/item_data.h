// What the game knows about item kinds, read once at start-up from the data files: "item.dat"
// (names, categories, powers, prices), "itemsubn.dat" (unidentified names), "itemdoc.dat"
// (descriptions), "itemexis.dat" (the item roll table) and "custom.dat" (the frame speed).
// Every lookup stays inside the decoded data whatever the files hold; a pack whose tables are
// shorter than the game indexes is refused at start-up by load_item_tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ids/item_kinds.h"
#include "state/pack_tables.h"

constexpr int ITEM_KIND_BYTES = 20;

// The category byte of an ItemKind.
enum ItemCategory : int {
  CATEGORY_NONE = 0,  // floor features and the empty slot
  CATEGORY_WEAPON = 1,
  CATEGORY_SHIELD = 2,
  CATEGORY_DRINK = 3,
  CATEGORY_FOOD = 4,
  CATEGORY_CHANT = 5,
  CATEGORY_POT = 6,
  CATEGORY_TRAP = 7,
  CATEGORY_MISSILE = 8,
  CATEGORY_ACCESSORY = 9,
  CATEGORY_EXAMINE = 10,
};

// Kinds the rules name.

// One data file of the pack, decoded (DataTable and TextTable: state/pack_tables.h).
DataTable load_data_table(std::string_view file_name);
TextTable load_text_table(std::string_view file_name);

// Loads all five files through the platform's data directory and checks each against what the
// game indexes. Returns "" when the pack is usable, else one line naming the file and the fault.
std::string load_item_tables();
// The start-up check of the game: load_item_tables, false with the line in `error`.
bool check_item_tables(std::string& error);
// The same checks on tables given as decoded bytes (tests; an absent file is an absent optional
// in the arguments' sense: pass a DataTable with length -1).
std::string install_item_tables(DataTable items, DataTable subnames, DataTable docs,
                                DataTable roll, DataTable custom);

// An out-of-range kind gives an empty record, never bytes outside the table.
const ItemKind& item_kind(int kind);
// The unidentified names in kind order: adventure.unidentified_names (saved with the adventure).
extern std::array<uint8_t, SUBNAME_TABLE_BYTES>& unidentified_names;
int item_category(int kind);
// The 17-byte unidentified-name record of a kind (shuffled per adventure, saved whole).
const char* unidentified_name(int kind);
// The whole 918-byte table in kind order: the save file writes and reads it raw. Every record's
// 17th byte is kept 0, so a name never runs into the next record.
std::array<uint8_t, SUBNAME_TABLE_BYTES>& unidentified_name_table();
void restore_unidentified_name_table(const uint8_t* bytes);  // reads SUBNAME_TABLE_BYTES
// The description of a kind; "" for a kind without one.
const char* item_description(int kind);

// The item roll table: N columns per tier, T tiers; both 0 when the table is unusable.
int roll_column_count();
int roll_tier_count();
// Kind and largest magnitude of column c in tier row r (0-based). Columns N and N + 1 give kind
// 49, N + 2 kind 51, beyond kind 53, all with bound 0. A row outside 0 ... T - 1 reads the
// nearest row.
int stock_kind(int row, int column);
int stock_magnitude(int row, int column);

// Byte 0 of "custom.dat", signed; the frame speed.
int8_t custom_frame_speed();

// Fixed per category: the bag glyph, the four command words (Shift_JIS) and the bag order.
const char* category_glyph(int category);
const char* category_command(int category, int row);  // row 0 ... 3
int category_bag_order(int category);

// The value rule of the item's category, made non-negative; index 0 ... 144 as item_at.
int item_value(int item_index);
// The value of a kind with a given modifier (the shop values words the same way).
int kind_value(int kind, int modifier);
// The weapon (1) or shield (2) strength: worn item's power + modifier, the matching accessory,
// the player's bonus; never below 0.
int equipment_value(int category);
// The highest bag slot holding an equipped item of the category, or -1.
int equipped_slot(int category);
// The kind of the highest equipped item of the category, or -1; remembers its slot.
int equipped_kind(int category);
int equipped_kind_slot();  // the bag slot the last equipped_kind call found, or -1
