// The shop of the shop keeper "からあげ": one screen with the cat's bag (things to sell) beside
// the shop's ten rows of stock (things to buy) and a leave row. Bumping him opens it; leaving
// closes it for good on that floor, because he leaves with it.
#pragma once

#include <array>

#include "state/floor_map.h"
#include "state/shop_stock.h"

// Stocks the shop with ten rolled items of `tier`, in row order, and puts the cursor on the
// leave row. The shop keeper's bump calls it.
void open_shop(int tier);
// One frame of the shop (play state PLAY_SHOP): the command, the skip over empty rows, the
// drawing, the voices, and on leaving the closing of the shop.
void shop_frame();
// The price of an offered item word: (magnitude + 10) x price for weapons, shields and pots,
// magnitude x price for missile stacks, 10 x price for anything else.
int shop_price(ItemWord word);
// What selling bag slot `slot` pays: its item value, plus its contents for a pot.
int shop_sale_value(int slot);
// The stock window at screen x; in buy mode wider, with the money and the prices.
void draw_shop_window(int x, bool buy_mode);
// The lowest stock row holding 0, or -1 (also -1 while the shop is closed).
int first_free_stock_row();
// The first living shop keeper on the map leaves the floor: his mark is cleared, hp 0, x -1.
void remove_shop_keeper();
