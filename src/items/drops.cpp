#include "items/drops.h"

#include "audio/sound.h"
#include "base/random.h"
#include "gfx/sjis.h"
#include "ids/item_kinds.h"
#include "ids/sounds.h"
#include "items/bag_sort.h"
#include "items/inventory_rules.h"
#include "items/item_names.h"
#include "state/bag_menus.h"
#include "state/item_data.h"
#include "state/item_words.h"
#include "state/messages.h"
#include "state/play_turn.h"

namespace {

// The cell an item dropped at (x, y) lands on: the nearest free walkable cell by the ring walk,
// or (x, y) itself when none is found within the walk's reach.
void drop_cell(int x, int y, int& cx, int& cy) {
  constexpr int RING_STEPS = 2500;
  RingWalk walk;
  cx = x;
  cy = y;
  for (int i = 0; !(in_map(cx, cy) && object_grid[cell_index(cx, cy)] == 0 &&
                    region_at(cx, cy) != REGION_ROCK);
       ++i) {
    if (i == RING_STEPS) {
      cx = x;
      cy = y;
      return;
    }
    const RingStep step = walk.next();
    cx += step.dx;
    cy += step.dy;
  }
}

}  // namespace

void drop_at(int x, int y, unsigned word) {
  int px, py;
  drop_cell(x, y, px, py);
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
  bag_menus.bag_cursor = index;
  ItemInstance& item = item_at(index);
  if (item.kind == KIND_EMPTY) return;
  add_page_format(sj("%sをこわされた！"), item_display_name(index).c_str());
  if (index < BAG_SLOTS && item_category(item.kind) == CATEGORY_POT) {
    const PlayState before = play_turn.play_state;
    break_pot(index);
    play_turn.play_state = before;
  } else {
    empty_item(item);
    sort_bag();
  }
}

void break_pot(int s) {
  play_sound(SOUND_POT_SHATTER, SOUND_ASYNC);
  const bool traps = player.bag[s].kind == KIND_TRAP_POT;
  // All eight entries, whatever the capacity: nothing a pot holds is lost.
  for (int e = 0; e < POT_CAPACITY_MAX; ++e) {
    int cx, cy;
    drop_cell(player.x, player.y, cx, cy);
    ItemInstance& item = item_at(pot_entry_index(s, e));
    if (item.kind == KIND_EMPTY) continue;
    const ItemWord word = traps ? static_cast<ItemWord>(trap_kinds[next_random() % TRAP_KIND_COUNT])
                                : item_to_word(item);
    if (in_map(cx, cy)) object_grid[cell_index(cx, cy)] = word;
    empty_item(item);
  }
  play_turn.play_state = PLAY_BAG;
  empty_item(player.bag[s]);
  sort_bag();
}
