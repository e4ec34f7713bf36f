// What the inventory screens, the pots and the item effects share inside the item code: the
// commands of each category, the slot under the cursor, pot entries and emptied records.
#pragma once

#include "state/play_turn.h"
#include "state/player_record.h"

// How the menus read a command: 1 and 5 move up and down, 3 and 7 right and left.
constexpr bool is_up(Command c) { return c == CMD_UP; }
constexpr bool is_down(Command c) { return c == CMD_DOWN; }
constexpr bool is_right(Command c) { return c == CMD_RIGHT; }
constexpr bool is_left(Command c) { return c == CMD_LEFT; }
constexpr bool confirms(Command c) { return is_right(c) || c == CMD_BAG || c == CMD_ATTACK; }
constexpr bool backs_out(Command c) { return is_left(c) || c == CMD_STATUS; }
// The notices over the command list leave with any of these.
constexpr bool leaves_notice(Command c) { return backs_out(c) || c == CMD_BAG || c == CMD_ATTACK; }
// Back to the command list with the menu sound when `c` leaves a notice.
void back_to_item_menu_on(Command c);

// The command of a row in the command list.
enum ItemCommand : int {
  ITEM_CMD_NONE,     // a row that cannot be selected
  ITEM_CMD_NOTHING,  // selectable, does nothing (traps)
  ITEM_CMD_EQUIP,
  ITEM_CMD_THROW,
  ITEM_CMD_SHOOT,
  ITEM_CMD_EXAMINE,
  ITEM_CMD_DROP,
  ITEM_CMD_USE,
  ITEM_CMD_PUT_IN,
  ITEM_CMD_TAKE_OUT,
  ITEM_CMD_BREAK,
};
ItemCommand item_command(int category, int row);

// The bag cursor when it names a bag slot, else -1 (an item loss may leave it on a pot entry).
int selected_slot();
// A pot's capacity as the screens use it: its modifier, kept within the eight entries it has.
int clamp_capacity(int modifier);
// The item index of entry e (0 ... 7) of the pot in bag slot s.
constexpr int pot_entry_index(int s, int e) { return FIRST_POT_ITEM + POT_CAPACITY_MAX * s + e; }
// The empty-slot convention: kind 0, modifier 0, identified 1, equipped 0.
void empty_item(ItemInstance& item);
// A bag slot leaves the bag for good (dropped): the record and the pot entries that belong to it.
void empty_bag_slot(int s);

// The "put in" panel at x: every bag slot that may go into a pot.
void draw_put_panel(int x);
bool is_put_candidate(int s);
