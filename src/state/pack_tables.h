// What was loaded from the pack's data files at start-up: the item kinds of "item.dat", the
// descriptions of "itemdoc.dat", the item roll table of "itemexis.dat" and the frame speed byte
// of "custom.dat" ("itemsubn.dat" goes into the adventure's unidentified names). Lives for the
// program; replaced whole by load_item_tables (and by the tests' fixture tables); not saved.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ids/item_kinds.h"

constexpr int ITEM_NAME_BYTES = 17;

// One 20-byte record of "item.dat", decoded field by field.
struct ItemKind {
  std::array<char, ITEM_NAME_BYTES> name{};  // Shift_JIS, always NUL-terminated
  int8_t category = 0;
  int8_t power = 0;
  uint8_t price = 0;
};

// One decoded data file: its length (-1 when the file could not be opened) and its bytes.
struct DataTable {
  int length = -1;
  std::vector<uint8_t> bytes;
  bool has_data() const { return length >= 0; }
  const uint8_t* table_data() const { return bytes.data(); }
};

// The description table: the data plus the string starts (entry 0 at the start of the data, one
// more after every NUL, the last one just past the data).
struct TextTable {
  DataTable table;
  std::vector<int> starts;
};

struct PackTables {
  std::array<ItemKind, ITEM_KIND_COUNT> item_kinds{};
  TextTable descriptions;
  DataTable roll;  // the roll table's bytes: the column and tier counts, then the rows
  int roll_columns = 0, roll_tiers = 0;
  int8_t frame_speed = 0;
};
extern PackTables pack_tables;
