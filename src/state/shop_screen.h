// The shop: its stock and cursor, and the keeper's introduction (its wipe and its typewriter).
// Lives while an adventure is played; not saved.
#pragma once

#include "state/shop_stock.h"

struct ShopScreen {
  ShopStock shop_stock;
  int shop_cursor = SHOP_LEAVE_ROW;  // 0 ... 26
  int shop_direction = 0;  // -1, 0 or +1: where the cursor skips empty rows after a command
  int shop_intro_counter = 0;  // the introduction's wipe counter
  int intro_text_position = 0;
  int intro_text_x = 0, intro_text_y = 0;
};
extern ShopScreen shop_screen;
