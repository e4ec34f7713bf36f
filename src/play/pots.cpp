/*
 * Runs the screens that move items between the bag and a pot in one of its slots. The two commands
 * only choose a play state; after that, one call a frame looks up the selected slot and hands it
 * to the putting, taking or notice screen. The putting and taking screens read a command, change
 * the items and then draw the result. A pot's contents are not in its own record: they are entries
 * of the item table, found from the bag slot number. Cursors and play state are shared globals, so
 * each frame goes on where the last one stopped.
 */
#include "play/play_task.h"

#include "audio/sound.h"
#include "base/random.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ids/item_kinds.h"
#include "ids/sounds.h"
#include "items/drops.h"
#include "items/inventory_rules.h"
#include "items/item_names.h"
#include "state/floor_map.h"
#include "state/item_data.h"
#include "state/item_words.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"
#include "state/pot_screens.h"

namespace {

ItemInstance& entry(int s, int e) { return item_at(pot_entry_index(s, e)); }
// A pot's modifier is its capacity. The loops over entries take it from here, clamped, and not as
// the raw number.
int capacity_of(int s) { return clamp_capacity(player.bag[s].modifier); }

int first_empty_entry(int s) {
  for (int e = 0; e < capacity_of(s); ++e)
    if (entry(s, e).kind == KIND_EMPTY) return e;
  return -1;
}

int filled_entries(int s) {
  int n = 0;
  for (int e = 0; e < capacity_of(s); ++e) n += entry(s, e).kind != KIND_EMPTY;
  return n;
}

// The next candidate (or filled entry) from `from` in direction `step`, modulo `n`, `from` last.
template <typename Accept>
int next_accepted(int from, int step, int n, Accept accept) {
  // `i` runs up to n, so `from` itself is tried last and a sole accepted entry keeps the cursor.
  // With n = 0 the loop does not run, so nothing is divided by zero.
  for (int i = 1; i <= n; ++i) {
    // The remainder of a negative number is negative, hence the added n: from 0 with step -1 and n
    // = 5 gives -1, then 4.
    int k = ((from + step * i) % n + n) % n;
    if (accept(k)) return k;
  }
  return -1;
}

// Puts a cursor on an accepted entry: -1 when there is none, else the cursor where it is when
// that entry is still accepted, else the next accepted one after it (from the top when it was
// off the list).
template <typename Accept>
void settle_cursor(int& cursor, int n, Accept accept) {
  // All n entries are tried here, so the starting point does not matter. Below it does: an
  // off-list cursor starts from -1, which makes entry 0 the first one tried.
  if (next_accepted(0, 1, n, accept) == -1)
    cursor = -1;
  else if (cursor < 0 || cursor >= n || !accept(cursor))
    cursor = next_accepted(cursor < 0 || cursor >= n ? -1 : cursor, 1, n, accept);
}

void put_frame(int s) {
  // Settled before the command is read, because the last frame may have emptied the slot under the
  // cursor.
  settle_cursor(pot_screens.put_cursor, BAG_SLOTS, is_put_candidate);

  const Command c = menu_command();
  if (pot_screens.put_cursor != -1 && (is_up(c) || is_down(c))) {
    pot_screens.put_cursor =
        next_accepted(pot_screens.put_cursor, is_up(c) ? -1 : 1, BAG_SLOTS, is_put_candidate);
  } else if (backs_out(c)) {
    play_turn.play_state = PLAY_ITEM_MENU;
    play_sound(SOUND_CONFIRM, SOUND_ASYNC);
  } else if (confirms(c) && pot_screens.put_cursor != -1) {
    play_sound(SOUND_CONFIRM, SOUND_ASYNC);
    const int e = first_empty_entry(s);
    // The screen stays open after an item goes in, so the pot can fill up here and room is checked
    // at each confirm.
    if (e == -1) {
      play_turn.play_state = PLAY_POT_PUT_FULL;
    } else {
      ItemInstance& item = player.bag[pot_screens.put_cursor];
      // The first copy must be stored before the search for a second place. A copy pot of capacity
      // 3 with only entry 0 filled gets the item in entries 1 and 2; with one entry free it gets a
      // single copy.
      entry(s, e) = item;
      if (player.bag[s].kind == KIND_COPY_POT)
        if (int again = first_empty_entry(s); again != -1) entry(s, again) = item;
      // `item` refers to the bag slot itself, so it is emptied only after the last copy is made.
      empty_item(item);
    }
  }
  draw_dungeon();
  draw_bag_list(36, sj("もちものＪ"), 0);
  draw_command_box(240);
  draw_put_panel(348);
  flip_screen();
}

void take_frame(int s) {
  const int cap = capacity_of(s);
  auto filled = [s](int e) { return entry(s, e).kind != KIND_EMPTY; };
  settle_cursor(pot_screens.pot_cursor, cap, filled);

  const Command c = menu_command();
  if (pot_screens.pot_cursor != -1 && (is_up(c) || is_down(c))) {
    pot_screens.pot_cursor =
        next_accepted(pot_screens.pot_cursor, is_up(c) ? -1 : 1, cap, filled);
  } else if (backs_out(c)) {
    play_turn.play_state = PLAY_ITEM_MENU;
    play_sound(SOUND_CONFIRM, SOUND_ASYNC);
  } else if (confirms(c)) {
    play_sound(SOUND_CONFIRM, SOUND_ASYNC);
    if (pot_screens.pot_cursor != -1 && filled(pot_screens.pot_cursor)) {
      int slot = -1;
      for (int b = 0; b < BAG_SLOTS && slot == -1; ++b)
        if (player.bag[b].kind == KIND_EMPTY) slot = b;
      if (slot == -1) {
        play_turn.play_state = PLAY_POT_BAG_FULL;
      } else {
        player.bag[slot] = entry(s, pot_screens.pot_cursor);
        // The entries behind this one do not move up. The gap stays until first_empty_entry finds
        // it for a later item.
        empty_item(entry(s, pot_screens.pot_cursor));
        // Taking the last item closes the screen, as there is nothing left to choose.
        if (filled_entries(s) == 0) play_turn.play_state = PLAY_ITEM_MENU;
      }
    }
  }
  draw_dungeon();
  draw_bag_list(36, sj("もちものＪ"), 0);
  draw_command_box(240);
  draw_pot_panel(348);
  flip_screen();
}

// The four notices: a wavy line over the lists until the player backs out.
void notice_frame(PlayState state) {
  back_to_item_menu_on(menu_command());
  draw_dungeon();
  const int cursor = selected_slot() == -1 ? 0 : selected_slot();
  switch (state) {
    // With the pot or put panel open as well, the lists stand 32 pixels further left (36 becomes
    // 4, 348 becomes 316) to make room for the notice.
    case PLAY_POT_PUT_FULL:
      draw_bag_list(4, sj("もちものＪ"), 0);
      draw_command_box(208);
      draw_put_panel(316);
      draw_list_notice(520, pot_screens.put_cursor < 0 ? 0 : pot_screens.put_cursor,
                       sj("はいりません"));
      break;
    case PLAY_POT_FULL:
      draw_bag_list(36, sj("もちものＪ"), 0);
      draw_command_box(240);
      draw_list_notice(348, cursor, sj("はいりません"));
      break;
    case PLAY_POT_BAG_FULL:
      draw_bag_list(4, sj("もちものＪ"), 0);
      draw_command_box(208);
      draw_pot_panel(316);
      draw_list_notice(520, cursor, sj("だせません"));
      break;
    default:
      draw_bag_list(36, sj("もちものＪ"), 0);
      draw_command_box(240);
      draw_list_notice(348, cursor, sj("だせません"));
      break;
  }
  flip_screen();
}

}  // namespace

bool is_put_candidate(int s) {
  if (s < 0 || s >= BAG_SLOTS) return false;
  const ItemInstance& item = player.bag[s];
  // Refusing every pot also keeps the selected pot from being put into itself.
  return item.kind != KIND_EMPTY && item.equipped != 1 && item_category(item.kind) != CATEGORY_POT;
}

void draw_put_panel(int x) {
  draw_window_frame(x, 16, 208, 448);
  lock_surface(SURFACE_BACK);
  draw_text(x + 12, 28, sj("どれをいれる？"));
  for (int i = 0; i < BAG_SLOTS; ++i) {
    const ItemInstance& item = player.bag[i];
    if (item_category(item.kind) == CATEGORY_POT || item.equipped == 1) continue;
    // The row follows the slot number, not the count of rows drawn: slot 3 is at y 148 even when
    // slots before it are skipped.
    const int y = 76 + 24 * i;
    if (item.kind != KIND_EMPTY) draw_text(x + 12, y, category_glyph(item_category(item.kind)));
    draw_item_name(x + 28, y, i, i == pot_screens.put_cursor);
  }
  unlock_surface(SURFACE_BACK);
}

void pot_put_in(int s) {
  if (first_empty_entry(s) == -1) {
    play_turn.play_state = PLAY_POT_FULL;
  } else {
    play_turn.play_state = PLAY_POT_PUT;
    // Slot 0 may not be a candidate; settle_cursor moves the cursor on in the screen's first
    // frame.
    pot_screens.put_cursor = 0;
  }
}

void pot_take_out(int s) {
  // A pot of another kind and an empty one get the same refusal.
  if (player.bag[s].kind == KIND_TAKE_OUT_POT && filled_entries(s) > 0) {
    play_turn.play_state = PLAY_POT_TAKE;
    pot_screens.pot_cursor = 0;
    pot_screens.pot_panel_capacity = capacity_of(s);
  } else {
    play_turn.play_state = PLAY_POT_CANNOT_TAKE;
  }
}

void pot_state_frame(PlayState state) {
  const int s = selected_slot();
  if (s == -1) {
    // Only reachable from the command list of a pot; without a selected slot, back to the bag.
    play_turn.play_state = PLAY_BAG;
    return;
  }
  if (state == PLAY_POT_PUT)
    put_frame(s);
  else if (state == PLAY_POT_TAKE)
    take_frame(s);
  else
    notice_frame(state);
}

