/*
 * Goes through the item kinds and swaps the name of each drink or chant with that of each earlier
 * kind in its category whenever the random draw is even, so names move but none is lost or
 * doubled.
 */
#include "state/unidentified_names.h"

#include <algorithm>

#include "base/random.h"
#include "state/item_data.h"

void shuffle_unidentified_names() {
  auto& table = unidentified_name_table();
  for (int i = 0; i < ITEM_KIND_COUNT; ++i) {
    int category = item_category(i);
    if (category != CATEGORY_DRINK && category != CATEGORY_CHANT) continue;
    for (int j = 0; j < i; ++j) {
      if (item_category(j) != category) continue;
      if (next_random() % 2 != 0) continue;
      // The 17th byte, the terminating NUL, stays.
      std::swap_ranges(table.begin() + j * SUBNAME_BYTES,
                       table.begin() + j * SUBNAME_BYTES + SUBNAME_BYTES - 1,
                       table.begin() + i * SUBNAME_BYTES);
    }
  }
}
