#include "items/drops.h"

#include "base/random.h"
#include "gfx/sjis.h"
#include "items/bag_sort.h"
#include "items/inventory_rules.h"
#include "items/item_names.h"
#include "play/pots.h"
#include "state/item_data.h"
#include "state/item_words.h"
#include "state/messages.h"


void drop_at(int x, int y, unsigned word) {
  constexpr int RING_STEPS = 2500;
  auto takes_drop = [](int cx, int cy) {
    return in_map(cx, cy) && object_grid[cell_index(cx, cy)] == 0 && region_at(cx, cy) != REGION_ROCK;
  };
  ring_walk_reset();
  int px = x, py = y;
  for (int i = 0; !takes_drop(px, py); ++i) {
    if (i == RING_STEPS) {
      px = x;
      py = y;
      break;
    }
    const RingStep step = ring_walk_next();
    px += step.dx;
    py += step.dy;
  }
  // A cell off the grid is never written, whatever the caller passed.
  if (in_map(px, py)) object_grid[cell_index(px, py)] = static_cast<ItemWord>(word);
}

void drop_item_at(int x, int y, int item_index, int sort) {
  ItemInstance& item = item_at(item_index);
  drop_at(x, y, item_to_word(item));
  const int equipped = item.equipped;
  if (item_index >= 0 && item_index < BAG_SLOTS)
    empty_bag_slot(item_index);
  else
    empty_item(item);
  item.equipped = equipped;
  if (sort) sort_bag();
}


void lose_random_item() {
  const int index = next_random() % (BAG_SLOTS + POT_ENTRIES);
  play_task_state.bag_cursor = index;
  ItemInstance& item = item_at(index);
  if (item.kind == 0) return;
  add_page_format(sj("%sをこわされた！"), item_display_name(index));
  if (index < BAG_SLOTS && item_category(item.kind) == CATEGORY_POT) {
    const int before = play_task_state.play_state;
    break_pot(index);
    play_task_state.play_state = before;
  } else {
    empty_item(item);
    sort_bag();
  }
}
