/*
 * Exercises the shop's prices, stock, cursor, trades and closing against global game state that
 * the fixture rebuilds before each test. A test that plays the shop fills bag slots and stock
 * rows, puts the cursor on a row, sends a key through one shop frame and reads the same globals
 * back. The cursor uses one numbering for the whole screen: 0 to 15 are bag slots, 16 to 25 are
 * stock rows 0 to 9, and 26 is leave. The keeper tests also tie the creature table to the occupant
 * marks in the terrain grid, since a removed keeper has to vanish from both.
 */
#include "play/play_task.h"

#include <gtest/gtest.h>

#include <array>

#include "app/input.h"
#include "base/random.h"
#include "dungeon/floor_population.h"
#include "item_tables_fixture.h"
#include "play_turn_printers.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/item_data.h"
#include "state/play_turn.h"
#include "state/player_record.h"
#include "state/shop_screen.h"

// The fixture tables: kind k has price 10 + k; 5 ... 9 are weapons, 13 a drink, 26 ... 28 pots,
// 39 ... 41 missile stacks.
namespace {

// The expected sums below are worked out by hand from these prices, so a change to the fixture
// tables has to be carried into them.
constexpr int SWORD = 5;     // price 15
constexpr int SHIELD = 10;   // price 20
constexpr int DRINK = 13;    // price 23
constexpr int FOOD = 20;     // price 30
constexpr int POT = 26;      // price 36
constexpr int MISSILES = 39; // price 49
constexpr int ENTRANCE = 1;  // a floor feature, price 11

// The magnitude is given without its sign: a -1 item is magnitude 1 with ITEM_NEGATIVE among the
// flags.
ItemWord word(int kind, int magnitude = 0, uint16_t flags = 0) {
  return make_item_word(kind, magnitude, flags);
}

class Shop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(fixture::install(), "");
    player = PlayerRecord{};
    player.hp = player.max_hp = 50;
    player.dungeon = 2;
    player.floor = 5;
    // Everything is rock except an 11 by 11 room with the cat at its centre, so all eight cells
    // around her are floor that can take a dropped item.
    terrain_grid.fill(REGION_ROCK);
    object_grid.fill(0);
    for (int y = 5; y <= 15; ++y)
      for (int x = 5; x <= 15; ++x) terrain_grid[cell_index(x, y)] = REGION_FIRST_ROOM;
    player.x = player.y = 10;
    // The occupant goes in the high byte and is or-ed in, which leaves the region in the low bits
    // as it was.
    terrain_grid[cell_index(10, 10)] |= OCCUPANT_PLAYER << 8;
    creature_table.fill(Creature{});
    shop_screen.shop_stock = ShopStock{};
    shop_screen.shop_stock.open = true;
    shop_screen.shop_cursor = SHOP_LEAVE_ROW;
    shop_screen.shop_direction = 0;
    play_turn.play_state = PLAY_SHOP;
    clear_remembered_commands();
  }

  // One shop frame with `mask` pressed afresh.
  void press(InputMask mask) {
    // The input has to be in place before the frame runs, because the frame is what acts on it.
    inject_input(mask);
    shop_frame();
  }

  // Rows here count from 0 within the stock. The cursor row for the same item is 16 higher, so
  // stock row 4 is reached with the cursor at 20.
  void stock(std::initializer_list<std::pair<int, ItemWord>> rows) {
    for (auto [row, w] : rows) shop_screen.shop_stock.rows[row] = w;
  }
  void fill_stock() {
    for (int i = 0; i < SHOP_STOCK_ROWS; ++i) shop_screen.shop_stock.rows[i] = word(DRINK);
  }
};

// Swords, shields and pots cost (10 + magnitude) times the kind's price, so a +2 sword is 12 * 15
// = 180. Missiles cost their count times the price, which makes an empty stack free, and a drink
// stays at ten times its price whatever its magnitude. Neither the negative nor the unidentified
// flag lowers a price.
TEST_F(Shop, PriceOfAWord) {
  struct Case {
    const char* what;
    ItemWord w;
    int price;
  } cases[] = {
      {"+2 sword", word(SWORD, 2), 12 * 15},
      {"-1 shield costs as a +1", word(SHIELD, 1, ITEM_NEGATIVE), 11 * 20},
      {"plain sword", word(SWORD), 10 * 15},
      {"pot of capacity 4", word(POT, 4), 14 * 36},
      {"five missiles", word(MISSILES, 5), 5 * 49},
      {"no missiles", word(MISSILES, 0), 0},
      {"drink ignores its magnitude", word(DRINK, 3), 10 * 23},
      {"unidentified food", word(FOOD, 0, ITEM_UNIDENTIFIED), 10 * 30},
      {"a floor feature is priced like any other", word(ENTRANCE), 10 * 11},
  };
  for (const Case& c : cases) EXPECT_EQ(shop_price(c.w), c.price) << c.what;
}

TEST_F(Shop, OpeningRollsTenItemsAndRestsOnLeave) {
  seed_random(77);
  // The expected stock is rolled first, then the same seed is set again for open_shop. The two
  // agree only while open_shop rolls its rows in order and draws no other random number before or
  // between them.
  std::array<ItemWord, SHOP_STOCK_ROWS> expected{};
  for (ItemWord& w : expected) w = roll_item_word(3);
  seed_random(77);
  shop_screen.shop_stock = ShopStock{};
  // Starts away from leave, so the last check proves that opening moves the cursor.
  shop_screen.shop_cursor = 4;
  open_shop(3);
  EXPECT_TRUE(shop_screen.shop_stock.open);
  EXPECT_EQ(shop_screen.shop_stock.rows, expected);
  EXPECT_EQ(shop_screen.shop_cursor, SHOP_LEAVE_ROW);
}

// Right adds 16 to the cursor and searches onward from there, left takes 16 away and searches
// back. From bag row 3, right aims at 19 and goes on to 21 if only stock row 5 is filled; from row
// 12 it aims at 28, past the end, and lands on leave. From leave, both keys aim at bag row 10 and
// differ only in the direction of the search.
TEST_F(Shop, CursorSkipsEmptyRows) {
  struct Case {
    const char* what;
    std::vector<int> bag;        // filled bag slots
    std::vector<int> stock_rows; // filled stock rows
    int from;
    InputMask key;
    int to;
  } cases[] = {
      {"up from leave: last filled stock row", {0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 26, INPUT_UP, 25},
      {"up from leave skips empty stock rows", {0}, {2, 4}, 26, INPUT_UP, 20},
      {"down from leave wraps to the first filled bag slot", {1, 2}, {0}, 26, INPUT_DOWN, 1},
      {"up from bag slot 0 wraps to leave", {0, 1}, {0}, 0, INPUT_UP, 26},
      {"down past the last bag item reaches the stock", {0, 1}, {3}, 1, INPUT_DOWN, 19},
      {"right on bag row 3: stock row 3", {3}, {3}, 3, INPUT_RIGHT, 19},
      {"right on bag row 3, row 3 empty: next filled below", {3}, {5}, 3, INPUT_RIGHT, 21},
      {"right on bag row 3, nothing below: leave", {3}, {1}, 3, INPUT_RIGHT, 26},
      {"right on bag row 12: leave", {12}, {0, 1, 2}, 12, INPUT_RIGHT, 26},
      {"left on stock row 2: bag row 2", {2}, {2}, 18, INPUT_LEFT, 2},
      {"left on stock row 2, bag row 2 empty: previous filled", {0, 5}, {2}, 18, INPUT_LEFT, 0},
      {"left on leave: bag row 10, then upward", {4}, {0}, 26, INPUT_LEFT, 4},
      {"right on leave: bag row 10, then onward to the stock", {4}, {6}, 26, INPUT_RIGHT, 22},
      {"an empty bag and stock keep the cursor on leave", {}, {}, 26, INPUT_DOWN, 26},
  };
  for (const Case& c : cases) {
    // Each case needs an empty bag and stock again, or rows filled by the case before would stop
    // the cursor.
    SetUp();
    for (int s : c.bag) player.bag[s] = ItemInstance{DRINK, 0, 1, 0};
    for (int r : c.stock_rows) shop_screen.shop_stock.rows[r] = word(FOOD);
    shop_screen.shop_cursor = c.from;
    press(c.key);
    EXPECT_EQ(shop_screen.shop_cursor, c.to) << c.what;
    EXPECT_EQ(play_turn.play_state, PLAY_SHOP) << c.what;
  }
}

// The +2 sword brings 12 * 15 = 180 and costs 180 again, so the money returns to 5. The worn mark
// is lost on the way, because a stock word does not bring it back.
TEST_F(Shop, SellingPaysWhatBuyingBackCosts) {
  player.bag[0] = ItemInstance{SWORD, 2, 1, 1};  // worn: sold like any other
  player.bag[1] = ItemInstance{DRINK, 0, 0, 0};
  player.money = 5;
  shop_screen.shop_cursor = 0;
  press(INPUT_A);
  EXPECT_EQ(player.money, 5 + 180);
  EXPECT_EQ(player.bag[0], EMPTY_ITEM);
  EXPECT_EQ(shop_screen.shop_stock.rows[0], word(SWORD, 2));
  EXPECT_EQ(shop_screen.shop_cursor, 1) << "moves on to the next filled row";

  shop_screen.shop_cursor = SHOP_FIRST_STOCK_ROW;
  press(INPUT_A);
  EXPECT_EQ(player.money, 5);
  EXPECT_EQ(player.bag[0], (ItemInstance{SWORD, 2, 1, 0})) << "bought into the lowest empty slot";
  EXPECT_EQ(shop_screen.shop_stock.rows[0], 0);
  // The stock is empty after the purchase, so the search for the next filled row ends on leave.
  EXPECT_EQ(shop_screen.shop_cursor, SHOP_LEAVE_ROW);
}

// Each bag slot owns eight entries of pot_contents, starting at slot * 8, so the pot in slot 2
// holds entries 16 to 23. The sale is worth 504 + 165 + 230 + 147 = 1046.
TEST_F(Shop, SellingAPotPaysForItsContentsAndEmptiesIt) {
  player.bag[2] = ItemInstance{POT, 4, 1, 0};
  player.pot_contents[16] = ItemInstance{SWORD, 1, 1, 0};
  player.pot_contents[17] = ItemInstance{DRINK, 0, 0, 0};
  player.pot_contents[18] = ItemInstance{MISSILES, 3, 1, 0};
  player.bag[3] = ItemInstance{FOOD, 0, 1, 0};
  const int value = 14 * 36 + 11 * 15 + 10 * 23 + 3 * 49;
  EXPECT_EQ(shop_sale_value(2), value);
  stock({{0, word(DRINK)}, {1, word(DRINK)}});
  shop_screen.shop_cursor = 2;
  press(INPUT_B);
  EXPECT_EQ(player.money, value);
  EXPECT_EQ(player.bag[2], EMPTY_ITEM);
  for (int e = 16; e < 24; ++e) EXPECT_EQ(player.pot_contents[e], EMPTY_ITEM) << e;
  EXPECT_EQ(shop_screen.shop_stock.rows[2], word(POT, 4))
      << "offered in the first free row, empty";
}

// With no free row the sold item is simply gone: the stock stays unchanged, yet the full 10 * 30
// is paid.
TEST_F(Shop, SaleIntoAFullStockStillPays) {
  fill_stock();
  player.bag[0] = ItemInstance{FOOD, 0, 1, 0};
  shop_screen.shop_cursor = 0;
  press(INPUT_A);
  EXPECT_EQ(player.money, 300);
  EXPECT_EQ(player.bag[0], EMPTY_ITEM);
  for (ItemWord w : shop_screen.shop_stock.rows) EXPECT_EQ(w, word(DRINK));
  EXPECT_EQ(first_free_stock_row(), -1);
}

// Tests both sides of the limit: 179 is one short of 12 * 15 and changes nothing, while exactly
// 180 is enough and leaves 0.
TEST_F(Shop, ShortMoneyBuysNothing) {
  stock({{4, word(SWORD, 2)}});
  player.money = 179;
  shop_screen.shop_cursor = 20;
  press(INPUT_A);
  EXPECT_EQ(player.money, 179);
  EXPECT_EQ(shop_screen.shop_stock.rows[4], word(SWORD, 2));
  EXPECT_EQ(player.bag[0], EMPTY_ITEM);
  EXPECT_EQ(shop_screen.shop_cursor, 20);
  player.money = 180;
  press(INPUT_A);
  EXPECT_EQ(player.money, 0);
  EXPECT_EQ(player.bag[0].kind, SWORD);
}

TEST_F(Shop, FullBagPutsThePurchaseOnTheFloor) {
  for (ItemInstance& slot : player.bag) slot = ItemInstance{FOOD, 0, 1, 0};
  object_grid[cell_index(10, 10)] = word(DRINK);  // the cat's own cell is taken
  stock({{0, word(SWORD, 1)}});
  player.money = 1000;
  shop_screen.shop_cursor = SHOP_FIRST_STOCK_ROW;
  press(INPUT_A);
  EXPECT_EQ(player.money, 1000 - 165);
  EXPECT_EQ(shop_screen.shop_stock.rows[0], 0);
  int found = 0;
  // Searches the 3 by 3 block around the cat. Her own cell still holds the drink, so the one match
  // must be on a neighbour.
  for (int y = 9; y <= 11; ++y)
    for (int x = 9; x <= 11; ++x) found += object_grid[cell_index(x, y)] == word(SWORD, 1);
  EXPECT_EQ(found, 1) << "dropped next to the cat";
}

TEST_F(Shop, BoughtItemsKeepTheirIdentification) {
  stock({{0, word(MISSILES, 4, ITEM_UNIDENTIFIED)}, {1, word(SHIELD, 1, ITEM_NEGATIVE)}});
  player.money = 1000;
  shop_screen.shop_cursor = SHOP_FIRST_STOCK_ROW;
  press(INPUT_A);
  // The first purchase moves the cursor to the next filled row, so this press buys the shield
  // without setting the cursor again.
  press(INPUT_A);
  EXPECT_EQ(player.bag[0], (ItemInstance{MISSILES, 4, 0, 0})) << "unlike a pick-up";
  EXPECT_EQ(player.bag[1], (ItemInstance{SHIELD, -1, 1, 0}));
}

TEST_F(Shop, CancelGoesToLeaveAndConfirmThereLeaves) {
  player.bag[0] = ItemInstance{POT, 4, 1, 0};
  player.bag[1] = ItemInstance{SWORD, 0, 1, 0};
  // A reference into the table, so the checks at the end see what leaving did to the slot itself.
  Creature& keeper = creature_table[3];
  keeper = special_kind(MONSTER_SHOPKEEPER);
  keeper.x = keeper.y = 12;
  terrain_grid[cell_index(12, 12)] |= (3 + OCCUPANT_FIRST_CREATURE) << 8;
  fill_stock();
  shop_screen.shop_cursor = 1;
  press(INPUT_C);
  EXPECT_EQ(shop_screen.shop_cursor, SHOP_LEAVE_ROW);
  EXPECT_EQ(play_turn.play_state, PLAY_SHOP);
  EXPECT_TRUE(shop_screen.shop_stock.open);

  press(INPUT_A);
  EXPECT_EQ(play_turn.play_state, PLAY_MONSTER_MOVE) << "leaving takes the cat's turn";
  EXPECT_FALSE(shop_screen.shop_stock.open);
  EXPECT_EQ(first_free_stock_row(), -1);
  EXPECT_EQ(player.bag[0].kind, SWORD) << "the bag is sorted on leaving";
  EXPECT_EQ(keeper.x, -1);
  EXPECT_EQ(keeper.hp, 0);
  EXPECT_EQ(occupant_of(terrain_grid[cell_index(12, 12)]), OCCUPANT_NONE);
  // Clearing the occupant must not wipe the region, or the keeper's cell would turn into rock.
  EXPECT_EQ(terrain_grid[cell_index(12, 12)] & TERRAIN_REGION, REGION_FIRST_ROOM);
}

// The dead keeper sits in the lower slot, so a search that ignored hit points would take it and
// leave the living one standing.
TEST_F(Shop, RemoveShopKeeperTakesTheFirstLivingOne) {
  Creature& fallen = creature_table[1];
  fallen = special_kind(MONSTER_SHOPKEEPER);
  fallen.hp = 0;
  fallen.x = fallen.y = 6;
  Creature& living = creature_table[4];
  living = special_kind(MONSTER_SHOPKEEPER);
  living.x = living.y = 7;
  terrain_grid[cell_index(7, 7)] |= (4 + OCCUPANT_FIRST_CREATURE) << 8;
  remove_shop_keeper();
  EXPECT_EQ(fallen.x, 6);
  EXPECT_EQ(living.x, -1);
  EXPECT_EQ(occupant_of(terrain_grid[cell_index(7, 7)]), OCCUPANT_NONE);
  const auto before = creature_table;
  remove_shop_keeper();  // none left: nothing happens
  for (int s = 0; s < CREATURE_SLOTS; ++s) EXPECT_EQ(creature_table[s].x, before[s].x);
}

}  // namespace
