// The bag order: weapons first, then by the category order and kind, empty slots last; every pot
// keeps its contents, and each pot's contents are put in the same order.
#include <utility>

#include "items/bag_sort.h"
#include "state/item_data.h"
#include "state/player_record.h"

namespace {

constexpr int EMPTY_KEY = 999999;

int sort_key(const ItemInstance& item) {
  if (item.kind == KIND_EMPTY) return EMPTY_KEY;
  return item.kind + 1000 * category_bag_order(item_category(item.kind));
}

ItemInstance& pot_entry(int slot, int entry) {
  return player.pot_contents[slot * POT_CAPACITY_MAX + entry];
}

}  // namespace

void sort_bag() {
  // An exchange sort (slot i is compared again with the later j after an exchange): ties always
  // end in the same order, so the list the player sees does not shuffle between sorts.
  for (int i = 1; i < BAG_SLOTS; ++i)
    for (int j = 0; j < i; ++j)
      if (sort_key(player.bag[i]) < sort_key(player.bag[j])) {
        std::swap(player.bag[i], player.bag[j]);
        for (int e = 0; e < POT_CAPACITY_MAX; ++e) std::swap(pot_entry(i, e), pot_entry(j, e));
      }
  for (int slot = 0; slot < BAG_SLOTS; ++slot)
    for (int i = 1; i < POT_CAPACITY_MAX; ++i)
      for (int j = 0; j < i; ++j)
        if (sort_key(pot_entry(slot, i)) < sort_key(pot_entry(slot, j)))
          std::swap(pot_entry(slot, i), pot_entry(slot, j));
}
