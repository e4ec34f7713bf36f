// The data tables of the pack by file name: read by the item-table loader, written by the pack
// generator. The settings table's name is the engine's (it reads its frame speed from it).
#pragma once

#include "gfx/engine_assets.h"

inline constexpr const char* DATA_ITEM_FILE = "item.dat";             // the item kinds
inline constexpr const char* DATA_ITEM_SUBNAMES_FILE = "itemsubn.dat";  // unidentified names
inline constexpr const char* DATA_ITEM_DOCS_FILE = "itemdoc.dat";       // descriptions
inline constexpr const char* DATA_ITEM_ROLL_FILE = "itemexis.dat";      // the roll table
