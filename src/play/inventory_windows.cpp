// The windows the inventory screens share: the tiled frame, the bag list, the pot panel, the
// command box, the status window and the wavy notice.
#include <cstring>

#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ids/surfaces.h"
#include "items/inventory_rules.h"
#include "items/item_names.h"
#include "play/play_task.h"
#include "state/bag_menus.h"
#include "state/item_data.h"
#include "state/play_turn.h"
#include "state/player_record.h"
#include "state/pot_screens.h"

namespace {

constexpr int TILE = 16;
constexpr int FRAME_SHEET_X = 432;  // left, inner and right columns follow every 16 pixels
constexpr int FRAME_SHEET_Y = 96;   // top, inner and bottom rows likewise

// One row of frame tiles at y from the sheet row sy.
void frame_row(int x, int y, int w, int sy) {
  // The end tiles are fixed and the inner tile repeats between them: a width of 208 takes a left
  // tile, eleven inner tiles and a right tile.
  blit_keyed(x, y, SURFACE_TILES, FRAME_SHEET_X, sy, TILE, TILE);
  for (int tx = x + TILE; tx < x + w - TILE; tx += TILE)
    blit_keyed(tx, y, SURFACE_TILES, FRAME_SHEET_X + TILE, sy, TILE, TILE);
  // Placed from the right edge and drawn last, so with a width that is no multiple of 16 it
  // overlaps the last inner tile and the window keeps its exact width.
  blit_keyed(x + w - TILE, y, SURFACE_TILES, FRAME_SHEET_X + 2 * TILE, sy, TILE, TILE);
}

}  // namespace

void draw_window_frame(int x, int y, int w, int h) {
  frame_row(x, y, w, FRAME_SHEET_Y);
  // The same overlap works vertically. A pot panel for one entry is 40 high: rows at 0 and 16,
  // then the bottom row at 24.
  for (int ty = y + TILE; ty < y + h - TILE; ty += TILE) frame_row(x, ty, w, FRAME_SHEET_Y + TILE);
  frame_row(x, y + h - TILE, w, FRAME_SHEET_Y + 2 * TILE);
}

void draw_bag_list(int x, const char* title, int prices) {
  // The wider window makes room for the money and the value column, which starts at x + 236,
  // beyond the plain width of 208.
  draw_window_frame(x, 16, prices ? 352 : 208, 448);
  lock_surface(SURFACE_BACK);
  if (prices) {
    draw_text(x + 188, 28, sj("Ｋ"));
    draw_number(x + 204, 28, player.money, 8);
  }
  draw_text(x + 12, 28, title);
  for (int i = 0; i < BAG_SLOTS; ++i) {
    const ItemInstance& item = player.bag[i];
    // The sixteen rows run from 76 to 436, inside a window that ends at 464.
    const int y = 76 + 24 * i;
    if (item.equipped == 1) draw_text(x + 12, y, sj("Ｊ"));
    if (item.kind != KIND_EMPTY) draw_text(x + 28, y, category_glyph(item_category(item.kind)));
    draw_item_name(x + 44, y, i, i == bag_menus.bag_cursor);
    if (prices && item.kind != KIND_EMPTY) {
      int value = item_value(i);
      // A pot is worth its own value plus that of its contents. item_value takes one index for
      // both bag slots and pot entries, and pot_entry_index makes the latter. All possible entries
      // are added, whatever the pot's capacity.
      if (item_category(item.kind) == CATEGORY_POT)
        for (int e = 0; e < POT_CAPACITY_MAX; ++e) value += item_value(pot_entry_index(i, e));
      draw_number(x + 236, y, value, 6);
    }
  }
  unlock_surface(SURFACE_BACK);
}

void draw_pot_panel(int x) {
  const int s = selected_slot();
  if (s < 0) return;
  const int c = clamp_capacity(pot_screens.pot_panel_capacity);
  // Slides the panel down with the slot while keeping it inside the list's height of 448: the step
  // per slot is (448 - height) / 16. A capacity of 4 is 112 high and moves 21 a slot, so slot 15
  // puts it at 331 and its bottom at 443. Multiplying before dividing keeps the fraction until the
  // end.
  const int top = (18 - c) * s * 24 / 16 + 16;
  draw_window_frame(x, top, 208, 24 * c + 16);
  lock_surface(SURFACE_BACK);
  for (int i = 0; i < c; ++i) {
    // Pot entries share the index space of item_at and draw_item_name, so they need the slot as
    // well as the entry number.
    const int index = pot_entry_index(s, i);
    const int y = top + 12 + 24 * i;
    if (item_at(index).kind != KIND_EMPTY)
      draw_text(x + 12, y, category_glyph(item_category(item_at(index).kind)));
    draw_item_name(x + 28, y, index, i == pot_screens.pot_cursor);
  }
  unlock_surface(SURFACE_BACK);
}

void draw_command_box(int x) {
  const int s = selected_slot();
  if (s < 0 || player.bag[s].kind == KIND_EMPTY) return;
  const int category = item_category(player.bag[s].kind);
  lock_surface(SURFACE_BACK);
  // The 21 is draw_pot_panel's rule for a window of four rows. With the list's own spacing of 24
  // the box would run off the bottom of the screen at the last slots.
  blend_rect(x, 21 * s + 16, 104, 112, WINDOW_BLUE);
  for (int k = 0; k < 4; ++k)
    draw_menu_text(x + 12, 21 * s + 28 + 24 * k, category_command(category, k),
                   play_turn.anim_counter, k == bag_menus.command_row);
  unlock_surface(SURFACE_BACK);
}

void draw_status_window(int y) {
  lock_surface(SURFACE_BACK);
  blend_rect(100, y, 440, 164, WINDOW_BLUE);
  draw_text(112, y + 12, sj("つふぃるのじょうたい"));
  draw_text(136, y + 36, sj("たいりょく"));
  draw_number(232, y + 36, player.hp, 3);
  draw_text(280, y + 36, sj("Ｉ"));
  draw_number(296, y + 36, player.max_hp, 3);
  draw_text(376, y + 36, sj("れべる"));
  draw_number(472, y + 36, player.level, 3);
  draw_text(136, y + 60, sj("まんぷくど"));
  // Fullness is kept in hundredths and the division drops the rest, so 9950 is shown as 99.
  draw_number(232, y + 60, player.fullness / 100, 3);
  draw_text(280, y + 60, sj("Ｉ"));
  draw_number(296, y + 60, player.max_fullness / 100, 3);
  draw_text(376, y + 60, sj("つよさ"));
  draw_number(472, y + 60, player.strength, 3);
  draw_text(136, y + 84, sj("しょじきん"));
  draw_number(232, y + 84, player.money, 12);
  draw_text(424, y + 84, sj("Ｋ"));
  draw_text(136, y + 108, sj("けいけんち"));
  draw_number(232, y + 108, player.experience, 6);
  draw_text(328, y + 108, sj("Ｉ"));
  // The second figure is worked out here as 50 times the level, 150 at level 3.
  draw_number(344, y + 108, player.level * 50, 6);
  draw_text(136, y + 132, sj("ぶき"));
  draw_number(184, y + 132, equipment_value(CATEGORY_WEAPON), 2);
  draw_text(248, y + 132, sj("たて"));
  draw_number(296, y + 132, equipment_value(CATEGORY_SHIELD), 2);
  unlock_surface(SURFACE_BACK);
}

void draw_list_notice(int box_x, int r, const char* text) {
  // Counts bytes, at 8 pixels each. A full-width Shift-JIS character has two bytes and so gets 16
  // pixels; eight of them make a box of 8 * 16 + 16 = 144.
  const int n = static_cast<int>(std::strlen(text));
  lock_surface(SURFACE_BACK);
  // For a height of 32 the step per slot is (448 - 32) / 16 = 26, which keeps the notice inside
  // the list's height at row 15 too.
  blend_rect(box_x, 26 * r + 16, 8 * n + 16, 32, WINDOW_BLUE);
  draw_text_wavy(box_x + 8, 26 * r + 24, text, play_turn.anim_counter * 41, 4);
  unlock_surface(SURFACE_BACK);
}
