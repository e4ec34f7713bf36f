/*
 * Lowers a worn item's positive modifier by one per call, from 2 to 1 say, and breaks the item
 * once none is left.
 */
#include "items/wear.h"

#include <algorithm>

#include "gfx/sjis.h"
#include "ids/item_kinds.h"
#include "items/item_names.h"
#include "state/item_data.h"
#include "state/messages.h"

namespace {


}  // namespace

void wear_equipment(int bag_slot, int& first_break) {
  if (bag_slot < 0 || bag_slot >= BAG_SLOTS) return;
  const int shield = equipped_slot(CATEGORY_SHIELD);
  if (shield >= 0 && player.bag[shield].kind == KIND_ANTI_WEAR_SHIELD) return;
  ItemInstance& item = player.bag[bag_slot];
  if (item.modifier > 0) {
    item.modifier -= 1;
    return;
  }
  if (first_break == 1) {
    add_page_text(sj("ふしょくガスだ！"));
    first_break = 0;
  }
  // The name is read before the slot is emptied.
  add_page_format(sj("%sがこわれた"), item_display_name(bag_slot).c_str());
  item = EMPTY_ITEM;
}
