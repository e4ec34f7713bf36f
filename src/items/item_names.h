// What an item is called on the screen: its true name with its modifier in the font's sign
// glyphs, or, while it is unidentified, its substitute name between question marks.
#pragma once

#include <string>

#include "state/floor_map.h"
#include "state/player_record.h"

// The display name of an instance (Shift_JIS).
std::string display_name_of(const ItemInstance& item);
// The display name of item index 0 ... 144 (bag, pot entries, floor_item).
std::string item_display_name(int item_index);
// The same rules for a word on the floor or in the shop: unidentified when bit 15 is set.
std::string word_display_name(ItemWord word);
// Draws the display name at (x, y) as a menu entry animated by anim_counter, wobbling when
// `selected`; an identified item of category 0 (an empty slot) stands still.
void draw_item_name(int x, int y, int item_index, int selected);
