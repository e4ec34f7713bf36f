// The shop's stock and its cursor rows (the stock lives in the shop's record, state/shop_screen.h).
#pragma once

#include <array>

#include "ids/item_kinds.h"

constexpr int SHOP_STOCK_ROWS = 10;
// The cursor's rows: 0 ... 15 the bag slots, 16 ... 25 the stock rows, 26 "ばいばい".
constexpr int SHOP_FIRST_STOCK_ROW = 16;
constexpr int SHOP_LEAVE_ROW = 26;
constexpr int SHOP_ROWS = 27;

// The stock on sale; a row holding 0 is empty. Only meaningful while `open` is set: closing the
// shop empties every row, so nothing offered survives the visit (the stock is never saved).
struct ShopStock {
  bool open = false;
  std::array<ItemWord, SHOP_STOCK_ROWS> rows{};
};
