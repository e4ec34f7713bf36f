// The conversions between a carried ItemInstance and the ItemWord it is on the floor.
#pragma once

#include "state/floor_map.h"
#include "state/player_record.h"

// kind + |modifier| x 64, bit 15 when not identified, bit 14 when the modifier is negative; the
// equipped flag is lost and a modifier beyond 127 keeps only its low seven bits.
ItemWord item_to_word(const ItemInstance& item);
// The instance a word becomes in a slot: identified unless bit 15 is set and the category is not
// a missile stack (picking up identifies missiles). The shop passes a category other than 8 so
// that bought missiles keep their flag. `equipped` is the slot's flag, kept unchanged.
ItemInstance word_to_item(ItemWord word, int category, int equipped = 0);
// The signed modifier a word carries.
int word_modifier(ItemWord word);
