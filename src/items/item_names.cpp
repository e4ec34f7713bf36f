#include "items/item_names.h"

#include "gfx/sjis.h"
#include "gfx/text.h"
#include "state/item_data.h"
#include "state/item_words.h"
#include "state/play_turn.h"

std::string display_name_of(const ItemInstance& item) {
  if (item.identified != 1)
    return std::string(sj("？")) + unidentified_name(item.kind) + sj("？");
  std::string name = item_kind(item.kind).name.data();
  const int m = item.modifier;
  switch (item_category(item.kind)) {
    case CATEGORY_WEAPON:
    case CATEGORY_SHIELD:
      if (m != 0) name += std::string(sj(m > 0 ? "Ｌ" : "ｆ")) + format_fullwidth(m);
      break;
    case CATEGORY_POT:
      if (m != 0) name += std::string(sj("Ｍ")) + format_fullwidth(m) + sj("Ｎ");
      break;
    case CATEGORY_MISSILE:
      name += std::string(sj("Ｍ")) + format_fullwidth(m) + sj("Ｎ");
      break;
    default:
      break;
  }
  return name;
}

std::string item_display_name(int item_index) { return display_name_of(item_at(item_index)); }

std::string word_display_name(ItemWord word) {
  ItemInstance item{word_kind(word), word_modifier(word), (word & ITEM_UNIDENTIFIED) ? 0 : 1, 0};
  return display_name_of(item);
}

void draw_item_name(int x, int y, int item_index, int selected) {
  const ItemInstance& item = item_at(item_index);
  const std::string name = display_name_of(item);
  if (item.identified == 1 && item_category(item.kind) == CATEGORY_NONE)
    draw_text(x, y, name.c_str());
  else
    draw_menu_text(x, y, name.c_str(), play_turn.anim_counter, selected);
}
