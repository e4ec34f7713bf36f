/*
 * Builds the on-screen name of an item from its kind, modifier and identified flag. Bag records,
 * pot entries and packed floor words all go through display_name_of, so they follow the same
 * rules.
 */
#include "items/item_names.h"

#include "gfx/sjis.h"
#include "gfx/text.h"
#include "gfx/text_format.h"
#include "state/item_data.h"
#include "state/item_words.h"
#include "state/play_turn.h"

std::string display_name_of(const ItemInstance& item) {
  if (item.identified != 1) return fill_text(sj("？%s？"), {translate(unidentified_name(item.kind))});
  const int m = item.modifier;
  // The untranslated name is kept as well, since translate_plural looks up the plural from it.
  const char* kind_name = item_kind(item.kind).name.data();
  std::string name = translate(kind_name);
  switch (item_category(item.kind)) {
    case CATEGORY_WEAPON:
    case CATEGORY_SHIELD:
      if (m != 0) name += std::string(sj(m > 0 ? "Ｌ" : "ｆ")) + format_count(m);
      break;
    case CATEGORY_POT:
      if (m != 0) name += std::string(sj("Ｍ")) + format_count(m) + sj("Ｎ");
      break;
    case CATEGORY_MISSILE:
      // A bundle names its count the way the language counts: "5 arrows".
      name = fill_text(sjn("%sＭ%sＮ", m), {translate_plural(kind_name, m), format_count(m)});
      break;
    default:
      break;
  }
  return name;
}

std::string item_display_name(int item_index) { return display_name_of(item_at(item_index)); }

std::string word_display_name(ItemWord word) {
  // The word is unpacked into a temporary, unequipped record just for naming; a set
  // ITEM_UNIDENTIFIED bit becomes identified 0.
  ItemInstance item{word_kind(word), word_modifier(word), (word & ITEM_UNIDENTIFIED) ? 0 : 1, 0};
  return display_name_of(item);
}

void draw_item_name(int x, int y, int item_index, int selected) {
  const ItemInstance& item = item_at(item_index);
  const std::string name = display_name_of(item);
  // An emptied record has kind 0 and identified 1, so it takes this still branch.
  if (item.identified == 1 && item_category(item.kind) == CATEGORY_NONE)
    draw_text(x, y, name.c_str());
  else
    draw_menu_text(x, y, name.c_str(), play_turn.anim_counter, selected);
}
