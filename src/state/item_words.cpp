/*
 * Packs a carried item into one floor word and unpacks it again, keeping the modifier as a
 * magnitude plus a sign flag.
 */
#include "state/item_words.h"

#include "state/item_data.h"

ItemWord item_to_word(const ItemInstance& item) {
  uint16_t flags = 0;
  if (item.identified != 1) flags |= ITEM_UNIDENTIFIED;
  if (item.modifier < 0) flags |= ITEM_NEGATIVE;
  // Negated as unsigned so that any modifier a save file holds is defined.
  uint32_t magnitude = static_cast<uint32_t>(item.modifier);
  // For a modifier of -130 this gives 130, and the mask below keeps 130 - 128 = 2, so the word
  // reads back as -2.
  if (item.modifier < 0) magnitude = 0u - magnitude;
  return make_item_word(item.kind, static_cast<int>(magnitude & ITEM_MAGNITUDE_MAX), flags);
}

int word_modifier(ItemWord word) {
  int m = word_magnitude(word);
  return (word & ITEM_NEGATIVE) ? -m : m;
}

ItemInstance word_to_item(ItemWord word, int category, int equipped) {
  bool unidentified = (word & ITEM_UNIDENTIFIED) && category != CATEGORY_MISSILE;
  return {word_kind(word), word_modifier(word), unidentified ? 0 : 1, equipped};
}
