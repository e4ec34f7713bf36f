// The item kinds of "item.dat" by name, and the sizes of the per-kind records.
#pragma once

constexpr int ITEM_KIND_COUNT = 54;
constexpr int SUBNAME_BYTES = 17;  // one unidentified name, NUL-padded
constexpr int SUBNAME_TABLE_BYTES = ITEM_KIND_COUNT * SUBNAME_BYTES;
static_assert(SUBNAME_TABLE_BYTES == 918);
