#include "items/item_names.h"

#include <cstring>

#include "gfx/sjis.h"
#include "gfx/text.h"
#include "state/item_data.h"
#include "state/item_words.h"
#include "state/play_task_state.h"

namespace {

// The longest name is 16 bytes, a sign glyph and ten full-width digits, or two glyphs around
// them; a name never reaches this size.
constexpr size_t NAME_BUFFER = 64;

const char* keep(char (&buffer)[NAME_BUFFER], const std::string& name) {
  size_t n = name.size() < NAME_BUFFER ? name.size() : NAME_BUFFER - 1;
  std::memcpy(buffer, name.data(), n);
  buffer[n] = '\0';
  return buffer;
}

}  // namespace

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

const char* item_display_name(int item_index) {
  static char buffer[NAME_BUFFER];
  return keep(buffer, display_name_of(item_at(item_index)));
}

const char* word_display_name(ItemWord word) {
  static char buffer[NAME_BUFFER];
  ItemInstance item{word_kind(word), word_modifier(word), (word & ITEM_UNIDENTIFIED) ? 0 : 1, 0};
  return keep(buffer, display_name_of(item));
}

void draw_item_name(int x, int y, int item_index, int selected) {
  static char buffer[NAME_BUFFER];
  const ItemInstance& item = item_at(item_index);
  const char* name = keep(buffer, display_name_of(item));
  if (item.identified == 1 && item_category(item.kind) == CATEGORY_NONE)
    draw_text(x, y, name);
  else
    draw_menu_text(x, y, name, play_task_state.anim_counter, selected);
}
