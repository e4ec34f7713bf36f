// The inventory screens: status, bag, command list, description, curse notice and the suspend
// prompt. None of them spends a turn; each closes through PLAY_WAIT_RELEASE or hands over to the
// next screen.
#include "play/play_task.h"

#include "app/tasks.h"
#include "audio/sound.h"
#include "creatures/flights.h"
#include "creatures/monster_turns.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ids/sounds.h"
#include "items/drops.h"
#include "items/inventory_rules.h"
#include "items/item_effects.h"
#include "state/bag_menus.h"
#include "state/floor_map.h"
#include "state/item_data.h"
#include "state/item_words.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"
#include "state/pot_screens.h"

namespace {

const char* bag_title() { return sj("もちものＪ"); }

void finish_frame() { flip_screen(); }

// Every close goes by way of PLAY_WAIT_RELEASE rather than straight to PLAY_WALK; the key that
// closed the screen is still down at this point.
void close_to_walking() {
  set_play_state(PLAY_WAIT_RELEASE);
  play_sound(SOUND_CONFIRM, SOUND_ASYNC);
}

// Equipping, taking off and exchanging; a worn cursed item refuses to come off.
void equip_selected(int s) {
  ItemInstance& item = player.bag[s];
  const int category = item_category(item.kind);
  // The slot of the item now worn in this category, or -1 when none is; each branch below compares
  // it with the chosen slot.
  const int w = equipped_slot(category);
  if (w == s) {
    // A negative modifier is what makes a worn item cursed here; zero already comes off freely.
    if (item.modifier < 0)
      play_turn.play_state = PLAY_CURSED;
    else
      item.equipped = 0;
  } else if (w == -1) {
    item.equipped = 1;
  } else if (player.bag[w].modifier < 0) {
    // It is the worn item's curse that blocks an exchange. With a -1 sword worn in slot 5,
    // choosing slot 2 shows the notice and changes neither flag.
    play_turn.play_state = PLAY_CURSED;
  } else {
    item.equipped = 1;
    // The old item gives up its flag in the same step, so the exchange leaves one worn item in the
    // category.
    player.bag[w].equipped = 0;
  }
  // Reached from all the branches above, so a weapon or shield counts as identified even when the
  // exchange was refused.
  if (category == CATEGORY_WEAPON || category == CATEGORY_SHIELD) item.identified = 1;
}

// Stores what will fly and how, then hands over to aiming; start_throw later adds the direction
// and begins the monsters' turn, so cancelling the aim costs nothing. A worn item is ignored and
// the command list stays open.
void aim_selected(int s, int mode) {
  if (player.bag[s].equipped == 1) return;
  play_turn.flight.item = s;
  play_turn.flight.mode = mode;
  set_play_state(PLAY_AIM);
}

void drop_selected(int s) {
  const ItemInstance& item = player.bag[s];
  if (item.kind == KIND_EMPTY || item.equipped == 1) return;
  // `item` refers to the slot itself, so its word has to be made before the slot is emptied on the
  // next line.
  drop_at(player.x, player.y, item_to_word(item));
  empty_bag_slot(s);
  sort_bag();
  // Sorting may leave the cursor on an empty slot; bag_frame moves it on before it is used again.
  play_turn.play_state = PLAY_BAG;
}

// A command that sets no play state leaves the command list open, as a successful equip does; the
// two empty commands also end here without effect.
void run_command(int s) {
  switch (item_command(item_category(player.bag[s].kind), bag_menus.command_row)) {
    case ITEM_CMD_EQUIP: equip_selected(s); break;
    case ITEM_CMD_THROW: aim_selected(s, FLIGHT_THROW); break;
    case ITEM_CMD_SHOOT: aim_selected(s, FLIGHT_SHOOT); break;
    case ITEM_CMD_EXAMINE: play_turn.play_state = PLAY_EXAMINE; break;
    case ITEM_CMD_DROP: drop_selected(s); break;
    case ITEM_CMD_USE: use_selected_item(); break;
    case ITEM_CMD_PUT_IN: pot_put_in(s); break;
    case ITEM_CMD_TAKE_OUT: pot_take_out(s); break;
    case ITEM_CMD_BREAK: break_pot(s); break;
    case ITEM_CMD_NONE:
    case ITEM_CMD_NOTHING: break;
  }
}

// Moves the command row by `step`, past the rows that cannot be selected.
void move_command_row(int step, int category) {
  // Four steps come back to the starting row, so the search ends even when no row can be selected.
  for (int tries = 0; tries < 4; ++tries) {
    // The remainder of a negative number is negative in C++, hence the added 4: from row 0
    // upwards, -1 % 4 is -1, and (-1 + 4) % 4 gives row 3.
    bag_menus.command_row = ((bag_menus.command_row + step) % 4 + 4) % 4;
    // ITEM_CMD_NOTHING rows are not skipped. In a category with two commands, stepping down from
    // row 1 passes rows 2 and 3 and lands on row 0.
    if (item_command(category, bag_menus.command_row) != ITEM_CMD_NONE) return;
  }
}

// The next filled bag slot from `from` in direction `step` (modulo 16), `from` itself last.
int next_filled_slot(int from, int step) {
  // Counting from 1 leaves `from` for the last try. A `from` of -1 with step 1 tries slot 0 first,
  // which is how bag_frame places a cursor that has no slot yet.
  for (int i = 1; i <= BAG_SLOTS; ++i) {
    int s = ((from + step * i) % BAG_SLOTS + BAG_SLOTS) % BAG_SLOTS;
    if (player.bag[s].kind != KIND_EMPTY) return s;
  }
  // Reached when no slot is filled; bag_frame uses this result to tell an empty bag.
  return -1;
}

}  // namespace

// Gives the command in a row of the list for a category. ITEM_CMD_NOTHING can be highlighted but
// does nothing, while ITEM_CMD_NONE is stepped over by move_command_row. The category number is
// the table index, so a new category needs its row at the matching place.
ItemCommand item_command(int category, int row) {
  static const ItemCommand kTable[11][4] = {
      {ITEM_CMD_NOTHING, ITEM_CMD_NOTHING, ITEM_CMD_NOTHING, ITEM_CMD_NOTHING},
      {ITEM_CMD_EQUIP, ITEM_CMD_THROW, ITEM_CMD_EXAMINE, ITEM_CMD_DROP},
      {ITEM_CMD_EQUIP, ITEM_CMD_THROW, ITEM_CMD_EXAMINE, ITEM_CMD_DROP},
      {ITEM_CMD_USE, ITEM_CMD_THROW, ITEM_CMD_EXAMINE, ITEM_CMD_DROP},
      {ITEM_CMD_USE, ITEM_CMD_THROW, ITEM_CMD_EXAMINE, ITEM_CMD_DROP},
      {ITEM_CMD_USE, ITEM_CMD_THROW, ITEM_CMD_EXAMINE, ITEM_CMD_DROP},
      {ITEM_CMD_PUT_IN, ITEM_CMD_TAKE_OUT, ITEM_CMD_EXAMINE, ITEM_CMD_BREAK},
      {ITEM_CMD_NOTHING, ITEM_CMD_NOTHING, ITEM_CMD_NOTHING, ITEM_CMD_NOTHING},
      {ITEM_CMD_SHOOT, ITEM_CMD_THROW, ITEM_CMD_EXAMINE, ITEM_CMD_DROP},
      {ITEM_CMD_EQUIP, ITEM_CMD_THROW, ITEM_CMD_EXAMINE, ITEM_CMD_DROP},
      {ITEM_CMD_EXAMINE, ITEM_CMD_DROP, ITEM_CMD_NONE, ITEM_CMD_NONE},
  };
  // A category outside the table (a record a pack got wrong) offers only rows that do nothing.
  if (category < 0 || category > CATEGORY_EXAMINE) category = CATEGORY_NONE;
  if (row < 0 || row > 3) return ITEM_CMD_NONE;
  return kTable[category][row];
}

// Turns the stored cursor into a slot number that is fit for indexing, or -1. The slot may still
// be empty, so a caller that needs an item has to test its kind as well.
int selected_slot() {
  return bag_menus.bag_cursor >= 0 && bag_menus.bag_cursor < BAG_SLOTS
             ? bag_menus.bag_cursor
             : -1;
}

// A pot keeps its capacity in its modifier. Limiting it to 0 ... POT_CAPACITY_MAX keeps loops over
// the capacity within the entries a pot has.
int clamp_capacity(int modifier) {
  return modifier < 0 ? 0 : modifier > POT_CAPACITY_MAX ? POT_CAPACITY_MAX : modifier;
}

void empty_item(ItemInstance& item) { item = EMPTY_ITEM; }

void empty_bag_slot(int s) {
  empty_item(player.bag[s]);
  // A pot on the floor is only a word: what it held cannot go with it, and must not turn up in
  // whatever item takes the slot next.
  for (int e = 0; e < POT_CAPACITY_MAX; ++e) empty_item(item_at(pot_entry_index(s, e)));
}

// The way out shared by the description and the curse notice. The command row is not touched, so
// the list reopens on the command that led here.
void back_to_item_menu_on(Command c) {
  if (!leaves_notice(c)) return;
  play_turn.play_state = PLAY_ITEM_MENU;
  play_sound(SOUND_CONFIRM, SOUND_ASYNC);
}

// Input is handled before drawing, so the frame that closes the screen still shows the window once
// more.
void status_screen_frame() {
  const Command c = menu_command();
  if (c == CMD_STATUS || c == CMD_BAG || c == CMD_ATTACK) close_to_walking();
  draw_dungeon();
  draw_status_window(290);
  finish_frame();
}

void bag_frame() {
  // The cursor is put right before any input is read, since dropping, using or sorting can leave
  // it on an empty slot. With slots 0 to 4 filled and the cursor on 5, the search runs through 15,
  // wraps and returns 0.
  const bool any = next_filled_slot(0, 1) != -1;
  if (!any)
    bag_menus.bag_cursor = -1;
  else if (selected_slot() == -1 || player.bag[bag_menus.bag_cursor].kind == KIND_EMPTY)
    bag_menus.bag_cursor =
        next_filled_slot(selected_slot() == -1 ? -1 : bag_menus.bag_cursor, 1);

  const Command c = menu_command();
  // With an empty bag the cursor is -1, so moving and confirming are shut off and backing out
  // remains.
  if (any && is_up(c)) {
    bag_menus.bag_cursor = next_filled_slot(bag_menus.bag_cursor, -1);
  } else if (any && is_down(c)) {
    bag_menus.bag_cursor = next_filled_slot(bag_menus.bag_cursor, 1);
  } else if (any && confirms(c)) {
    play_turn.play_state = PLAY_ITEM_MENU;
    // Each opening from the bag starts at the first command, whereas the return from a notice
    // keeps the row.
    bag_menus.command_row = 0;
    play_sound(SOUND_CONFIRM, SOUND_ASYNC);
  } else if (backs_out(c)) {
    close_to_walking();
  }

  // Read after the input, so the pot panel follows the cursor within the same frame.
  const int s = selected_slot();
  pot_screens.pot_panel_shown = s != -1 && item_category(player.bag[s].kind) == CATEGORY_POT;
  if (pot_screens.pot_panel_shown) {
    // The bag screen shows the pot's contents without choosing among them, so no entry is
    // highlighted.
    pot_screens.pot_cursor = -1;
    pot_screens.pot_panel_capacity = clamp_capacity(player.bag[s].modifier);
  }
  draw_dungeon();
  draw_bag_list(100, bag_title(), 0);
  if (pot_screens.pot_panel_shown) draw_pot_panel(296);
  finish_frame();
}

void item_menu_frame() {
  const int s = selected_slot();
  // Without a slot the category becomes CATEGORY_NONE, so moving the row still looks up a valid
  // table entry.
  const int category = s == -1 ? CATEGORY_NONE : item_category(player.bag[s].kind);
  const Command c = menu_command();
  if (is_up(c)) {
    move_command_row(-1, category);
  } else if (is_down(c)) {
    move_command_row(1, category);
  } else if (confirms(c) && s != -1 && player.bag[s].kind != KIND_EMPTY) {
    play_sound(SOUND_CONFIRM, SOUND_WAIT);
    run_command(s);
  } else if (backs_out(c)) {
    play_turn.play_state = PLAY_BAG;
    // Equipping leaves this list open without sorting, so the chosen item keeps its slot until the
    // list closes. The cursor is a slot number and may rest on a different item after the sort.
    sort_bag();
    play_sound(SOUND_CONFIRM, SOUND_ASYNC);
  }
  draw_dungeon();
  draw_bag_list(68, bag_title(), 0);
  draw_command_box(272);
  finish_frame();
}

void examine_frame() {
  back_to_item_menu_on(menu_command());
  draw_dungeon();
  draw_bag_list(36, bag_title(), 0);
  draw_command_box(240);
  const int s = selected_slot();
  if (s != -1) {
    const ItemInstance& item = player.bag[s];
    lock_surface(SURFACE_BACK);
    // The windows stand side by side: the list covers 36 to 244, the command box 240 to 344 and
    // this panel starts at 348. It uses the command box's height and vertical position.
    blend_rect(348, 21 * s + 16, 152, 112, WINDOW_BLUE);
    if (item.identified == 1)
      draw_text_wrapped(360, 21 * s + 28, translate(item_description(item.kind)), 8);
    else
      draw_text_masked(360, 21 * s + 28, translate(item_description(item.kind)), 8);
    unlock_surface(SURFACE_BACK);
  }
  finish_frame();
}

void cursed_frame() {
  back_to_item_menu_on(menu_command());
  draw_dungeon();
  draw_bag_list(36, bag_title(), 0);
  draw_command_box(240);
  const int s = selected_slot();
  // Row 0 stands in when there is no slot, since the row sets the height of the notice on the
  // screen.
  draw_list_notice(348, s == -1 ? 0 : s, sj("のろわれている！"));
  finish_frame();
}

void suspend_prompt_frame() {
  const Command c = menu_command();
  if (backs_out(c) || c == CMD_BAG || (c == CMD_ATTACK && bag_menus.quit_cursor == 1)) {
    close_to_walking();
    // Set back to "no", so the prompt does not reopen on "yes" after a refusal.
    bag_menus.quit_cursor = 1;
    bag_menus.quit_save_failed = false;
  } else if (c == CMD_ATTACK) {
    // Saved here, while the player can still be told of a failure and keep playing (or try
    // again); the frame loop then ends and its exit sequence saves the same state once more.
    bag_menus.quit_save_failed = !save_on_exit();
    // Quitting waits for a save that did not fail. save_on_exit also returns true when there is no
    // current book, so such a game can end as well.
    if (!bag_menus.quit_save_failed) program.quit_requested = true;
  } else if (is_up(c) || is_down(c)) {
    bag_menus.quit_cursor = 1 - bag_menus.quit_cursor;
  }
  draw_dungeon();
  lock_surface(SURFACE_BACK);
  blend_rect(260, 184, 120, 112, WINDOW_BLUE);
  draw_text(272, 196, sj("ちゅうだん？"));
  draw_menu_text(272, 244, sj("はいＪ"), play_turn.anim_counter,
                 bag_menus.quit_cursor == 0);
  draw_menu_text(272, 268, sj("いいえＡ"), play_turn.anim_counter,
                 bag_menus.quit_cursor == 1);
  // The flag outlives the frame, so the message stays until a later try succeeds or the prompt is
  // closed.
  if (bag_menus.quit_save_failed) {
    blend_rect(224, 304, 192, 32, WINDOW_BLUE);
    draw_text(232, 312, sj("セーブできませんでした"));
  }
  unlock_surface(SURFACE_BACK);
  finish_frame();
}

void use_selected_item() {
  const int s = selected_slot();
  if (s == -1) return;
  begin_monster_turn();
  // Cleared before the effect works; clearing afterwards would throw away any pages the effect had
  // added.
  clear_pages();
  const PlayState next = apply_item_effect(player.bag[s].kind);
  // The kind has been read by now, so the slot can go. The next state is set last, from the
  // effect's result.
  empty_item(player.bag[s]);
  set_play_state(next);
}
