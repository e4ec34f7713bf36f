#include "play/play_task.h"

#include <algorithm>
#include <cstdint>

#include "audio/sound.h"
#include "dungeon/floor_population.h"
#include "dungeon/map_view.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ids/sounds.h"
#include "items/bag_sort.h"
#include "items/drops.h"
#include "items/item_names.h"
#include "state/bag_menus.h"
#include "state/creature.h"
#include "state/item_data.h"
#include "state/item_words.h"
#include "state/play_turn.h"
#include "state/player_record.h"
#include "state/shop_screen.h"

namespace {

constexpr int WINDOW_Y = 76;
constexpr int WINDOW_HEIGHT = 328;
constexpr int BUY_WIDTH = 352;
constexpr int SELL_WIDTH = 208;
constexpr int FIRST_ROW_Y = 136;
constexpr int ROW_PITCH = 24;
constexpr int LEAVE_Y = 376;
constexpr int BAG_LIST_X = 36;
constexpr int BUY_WINDOW_X = 256;
constexpr int SELL_WINDOW_X = 400;

// Money comes from save files unchecked: sums are made in 64 bits and kept inside 32.
int32_t clamp_money(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

bool is_bag_row(int row) { return row >= 0 && row < SHOP_FIRST_STOCK_ROW; }

ItemWord stock_word(int stock_row) {
  if (!shop_screen.shop_stock.open || stock_row < 0 || stock_row >= SHOP_STOCK_ROWS) return 0;
  return shop_screen.shop_stock.rows[stock_row];
}

ItemInstance& pot_entry(int slot, int entry) {
  return item_at(FIRST_POT_ITEM + slot * POT_CAPACITY_MAX + entry);
}

int lowest_empty_bag_slot() {
  for (int s = 0; s < BAG_SLOTS; ++s)
    if (player.bag[s].kind == KIND_EMPTY) return s;
  return -1;
}

// Right and left jump between the two sides: stock row r faces bag row r, the leave row faces
// bag row 10, and bag rows 10 ... 15 face the leave row.
int other_side(int row) {
  if (row >= SHOP_FIRST_STOCK_ROW) return row - SHOP_FIRST_STOCK_ROW;
  return std::min(row + SHOP_FIRST_STOCK_ROW, SHOP_LEAVE_ROW);
}

void sell(int slot) {
  ItemInstance& item = player.bag[slot];
  if (item.kind == KIND_EMPTY) return;
  player.money = clamp_money(int64_t{player.money} + shop_sale_value(slot));
  play_sound(SOUND_CONFIRM, SOUND_WAIT);
  play_sound(VOICE_ARIGATO, SOUND_ASYNC);
  if (item_category(item.kind) == CATEGORY_POT)
    for (int e = 0; e < POT_CAPACITY_MAX; ++e) pot_entry(slot, e) = EMPTY_ITEM;
  // With every row taken the item is simply gone: the money is paid all the same.
  if (int row = first_free_stock_row(); row != -1)
    shop_screen.shop_stock.rows[row] = item_to_word(item);
  item = EMPTY_ITEM;
}

void buy(int stock_row) {
  const ItemWord word = stock_word(stock_row);
  if (word == 0) return;
  const int price = shop_price(word);
  if (player.money < price) return;
  play_sound(SOUND_CONFIRM, SOUND_WAIT);
  play_sound(VOICE_ARIGATO, SOUND_ASYNC);
  player.money -= price;
  // Unlike a pick-up, a bought missile stack keeps its unidentified flag.
  if (int slot = lowest_empty_bag_slot(); slot != -1)
    player.bag[slot] = word_to_item(word, CATEGORY_NONE, 0);
  else
    drop_at(player.x, player.y, word);
  shop_screen.shop_stock.rows[stock_row] = 0;
}

// Returns true when the cat chose to leave.
bool act_on(Command command) {
  switch (command) {
    case CMD_UP:
      shop_screen.shop_cursor -= 1;
      shop_screen.shop_direction = -1;
      return false;
    case CMD_DOWN:
      shop_screen.shop_cursor += 1;
      shop_screen.shop_direction = 1;
      return false;
    case CMD_RIGHT:
    case CMD_LEFT:
      shop_screen.shop_direction = command == CMD_RIGHT ? 1 : -1;
      shop_screen.shop_cursor = other_side(shop_screen.shop_cursor);
      return false;
    case CMD_STATUS:
      shop_screen.shop_cursor = SHOP_LEAVE_ROW;
      shop_screen.shop_direction = 0;
      play_sound(SOUND_CONFIRM, SOUND_ASYNC);
      return false;
    case CMD_ATTACK:
    case CMD_BAG:
      if (shop_screen.shop_cursor == SHOP_LEAVE_ROW) {
        shop_screen.shop_direction = 0;
        // Leaving takes the cat's turn: the monsters move next.
        play_turn.play_state = PLAY_MONSTER_MOVE;
        return true;
      }
      shop_screen.shop_direction = 1;
      if (is_bag_row(shop_screen.shop_cursor))
        sell(shop_screen.shop_cursor);
      else if (shop_screen.shop_cursor >= SHOP_FIRST_STOCK_ROW &&
               shop_screen.shop_cursor < SHOP_LEAVE_ROW)
        buy(shop_screen.shop_cursor - SHOP_FIRST_STOCK_ROW);
      return false;
    default: return false;
  }
}

bool row_can_hold_cursor(int row) {
  if (row == SHOP_LEAVE_ROW) return true;
  if (is_bag_row(row)) return player.bag[row].kind != KIND_EMPTY;
  return stock_word(row - SHOP_FIRST_STOCK_ROW) != 0;
}

// The cursor walks round all 27 rows and rests on a filled row or on the leave row.
void skip_empty_rows() {
  if (shop_screen.shop_direction == 0) return;
  int row = ((shop_screen.shop_cursor % SHOP_ROWS) + SHOP_ROWS) % SHOP_ROWS;
  while (!row_can_hold_cursor(row))
    row = (row + shop_screen.shop_direction + SHOP_ROWS) % SHOP_ROWS;
  shop_screen.shop_cursor = row;
}

void close_shop() {
  shop_screen.shop_stock = ShopStock{};
  sort_bag();
  remove_shop_keeper();
  play_sound(VOICE_MAIDO, SOUND_ASYNC);
}

}  // namespace

void open_shop(int tier) {
  play_sound(VOICE_IRASSHAI, SOUND_ASYNC);
  shop_screen.shop_stock.open = true;
  for (ItemWord& row : shop_screen.shop_stock.rows) row = roll_item_word(tier);
  shop_screen.shop_cursor = SHOP_LEAVE_ROW;
  shop_screen.shop_direction = 0;
}

int shop_price(ItemWord word) {
  const ItemKind& kind = item_kind(word_kind(word));
  // The magnitude without its sign: a cursed item costs as much as a blessed one.
  const int magnitude = word_magnitude(word);
  switch (kind.category) {
    case CATEGORY_WEAPON:
    case CATEGORY_SHIELD:
    case CATEGORY_POT: return (magnitude + 10) * kind.price;
    case CATEGORY_MISSILE: return magnitude * kind.price;
    default: return 10 * kind.price;
  }
}

int shop_sale_value(int slot) {
  if (slot < 0 || slot >= BAG_SLOTS) return 0;
  int64_t value = item_value(slot);
  if (item_category(player.bag[slot].kind) == CATEGORY_POT)
    for (int e = 0; e < POT_CAPACITY_MAX; ++e)
      value += item_value(FIRST_POT_ITEM + slot * POT_CAPACITY_MAX + e);
  return clamp_money(value);
}

int first_free_stock_row() {
  if (!shop_screen.shop_stock.open) return -1;
  for (int i = 0; i < SHOP_STOCK_ROWS; ++i)
    if (shop_screen.shop_stock.rows[i] == 0) return i;
  return -1;
}

void remove_shop_keeper() {
  for (int slot = 0; slot < CREATURE_SLOTS; ++slot) {
    Creature& c = creature_table[slot];
    if (c.kind == MONSTER_SHOPKEEPER && c.hp > 0 && c.x != -1) {
      set_creature_mark(slot, OCCUPANT_NONE);
      c.hp = 0;
      c.x = -1;
      return;
    }
  }
}

void draw_shop_window(int x, bool buy_mode) {
  unlock_surface(SURFACE_BACK);
  draw_window_frame(x, WINDOW_Y, buy_mode ? BUY_WIDTH : SELL_WIDTH, WINDOW_HEIGHT);
  lock_surface(SURFACE_BACK);
  if (buy_mode) {
    draw_text(x + 188, 88, sj("Ｋ"));
    draw_number(x + 204, 88, player.money, 8);
  }
  draw_text(x + 12, 88, sj("かいますか？"));
  for (int i = 0; i < SHOP_STOCK_ROWS; ++i) {
    const int y = FIRST_ROW_Y + ROW_PITCH * i;
    const ItemWord word = stock_word(i);
    draw_menu_text(x + 12, y, word_display_name(word).c_str(), play_turn.anim_counter,
                   shop_screen.shop_cursor - SHOP_FIRST_STOCK_ROW == i);
    if (buy_mode && word != 0) draw_number(x + 236, y, shop_price(word), 6);
  }
  draw_menu_text(x + 12, LEAVE_Y, sj("ばいばい"), play_turn.anim_counter,
                 shop_screen.shop_cursor == SHOP_LEAVE_ROW);
}

void shop_frame() {
  const int before = shop_screen.shop_cursor;
  const bool leave = act_on(menu_command());
  skip_empty_rows();

  draw_play_screen();
  const bool buy_side = shop_screen.shop_cursor >= SHOP_FIRST_STOCK_ROW;
  // The bag list highlights the bag cursor: in the shop it shows the shop's cursor, and gets its
  // own value back so that it stays a bag slot for the bag screens.
  const int kept_bag_cursor = bag_menus.bag_cursor;
  bag_menus.bag_cursor = shop_screen.shop_cursor;
  draw_bag_list(BAG_LIST_X, sj("うりますか？"), buy_side ? 0 : 1);
  bag_menus.bag_cursor = kept_bag_cursor;
  draw_shop_window(buy_side ? BUY_WINDOW_X : SELL_WINDOW_X, buy_side);

  if (before < SHOP_FIRST_STOCK_ROW && buy_side) play_sound(VOICE_DOREOKAU, SOUND_ASYNC_IF_IDLE);
  if (before >= SHOP_FIRST_STOCK_ROW && !buy_side) play_sound(VOICE_DOREOURU, SOUND_ASYNC_IF_IDLE);

  unlock_surface(SURFACE_BACK);
  flip_screen();

  if (leave) close_shop();
}
