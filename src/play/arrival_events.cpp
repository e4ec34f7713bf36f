// What the cat meets on the cell she arrives on: stairs, chests, money, traps, the handkerchief
// and items, and the monster house she walks into.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "audio/sound.h"
#include "base/random.h"
#include "dungeon/map_view.h"
#include "dungeon/traps.h"
#include "gfx/sjis.h"
#include "gfx/text_format.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ids/sounds.h"
#include "items/item_names.h"
#include "play/play_task.h"
#include "state/adventure.h"
#include "state/adventure_outcome.h"
#include "state/floor_change.h"
#include "state/floor_map.h"
#include "state/item_data.h"
#include "state/item_words.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

constexpr int MISSILES_MAX = 99;
constexpr int LAST_DUNGEON = 2;
constexpr int LAST_FLOOR = 30;

// Cursor 0 is the yes line in chest_prompt_frame, so a chest prompt entered through here starts on
// yes whatever was chosen last time.
void stand_still() {
  floor_change.yes_no_cursor = 0;
  player.pose = POSE_STANDING;
  player.bob = 0;
  play_turn.walk_counter = 0;
}

void clear_object(int x, int y) { object_grid[cell_index(x, y)] = 0; }

void pick_up_money(int x, int y, int magnitude) {
  clear_object(x, y);
  // With magnitude 3, a random remainder of 4 gives (4 + 10) * 3 = 42.
  const int amount = (next_random() % 10 + 10) * magnitude;
  player.money += amount;
  char text[MESSAGE_TEXT_SIZE];
  std::snprintf(text, sizeof text, "%s", fill_text(sj("%sＫひろった"), {format_count(amount)}).c_str());
  show_message(40, text);
  play_sound(SOUND_PICKUP, SOUND_ASYNC);
}

void run_trap(int kind, int x, int y) {
  switch (kind) {
    case TRAP_MINE: trap_mine(x, y, adventure.camera_x, adventure.camera_y); break;
    case TRAP_SLEEP_GAS: trap_sleep_gas(x, y, adventure.camera_x, adventure.camera_y); break;
    case TRAP_CORROSION_GAS:
      trap_corrosion_gas(x, y, adventure.camera_x, adventure.camera_y);
      break;
    case TRAP_PIT: trap_pit(x, y); break;
    case TRAP_SUMMON: trap_summon(x, y); break;
    case TRAP_MULTIPLY: trap_multiply(x, y); break;
    default: break;
  }
}

// Keep in step with the cases of run_trap: a trap kind missing here would fall through
// arrival_events to pick_up and be handled as an item.
bool is_placed_trap(int kind) {
  return kind == TRAP_MINE || kind == TRAP_SLEEP_GAS || kind == TRAP_CORROSION_GAS ||
         kind == TRAP_PIT || kind == TRAP_SUMMON || kind == TRAP_MULTIPLY;
}

// The last of the 144 carried instances (bag, then pot contents) holding `kind`, or -1.
int last_carried_of_kind(int kind) {
  int found = -1;
  // Stops short of FLOOR_ITEM_INDEX, so the item underfoot never counts as carried.
  for (int i = 0; i < FLOOR_ITEM_INDEX; ++i)
    if (item_at(i).kind == kind) found = i;
  return found;
}

}  // namespace

// Ends in one of three ways: missiles join a carried stack, the item takes a free bag slot, or it
// stays on the cell and is only noted as the floor item. A dash always takes the third way, as
// does a full bag without a matching missile stack.
void pick_up(unsigned word, bool dash) {
  const ItemWord w = static_cast<ItemWord>(word);
  const int kind = word_kind(w);
  const int category = item_category(kind);
  const int magnitude = word_magnitude(w);
  char text[MESSAGE_TEXT_SIZE];

  // Sorted before the search because `stack` is an index: a sort between finding it and using it
  // could leave it pointing at another item.
  sort_bag();
  const int stack = last_carried_of_kind(kind);
  if (category == CATEGORY_MISSILE && stack >= 0 && !dash) {
    clear_object(player.x, player.y);
    ItemInstance& carried = item_at(stack);
    // 95 carried and 10 found make 99, not 105.
    carried.modifier = std::min(carried.modifier + magnitude, MISSILES_MAX);
    const char* kind_name = item_kind(kind).name.data();
    std::snprintf(text, sizeof text, "%s",
                  fill_text(sjn("%sＭ%sＮをひろった", magnitude),
                            {translate_plural(kind_name, magnitude), format_count(magnitude)})
                      .c_str());
    show_message(40, text);
    sort_bag();
    play_sound(SOUND_PICKUP, SOUND_ASYNC);
    return;
  }

  if (bag_count() < BAG_SLOTS && !dash) {
    clear_object(player.x, player.y);
    // The count doubles as the index of the first free slot, which relies on the bag being filled
    // from slot 0 without gaps.
    const int slot = bag_count();
    ItemInstance& item = player.bag[slot];
    item = word_to_item(w, category, item.equipped);
    // The name is looked up by slot, so the text must be built before sort_bag() can move the
    // item.
    std::snprintf(text, sizeof text, "%s", fill_text(sj("%sをひろった"), {item_display_name(slot)}).c_str());
    show_message(40, text);
    sort_bag();
    play_sound(SOUND_PICKUP, SOUND_ASYNC);
    return;
  }

  // The object grid is left alone here, so the item still lies on the cell for a later arrival.
  player.floor_item = word_to_item(w, category, player.floor_item.equipped);
  std::snprintf(text, sizeof text, "%s",
                fill_text(sj("%sのうえにいる！"), {item_display_name(FLOOR_ITEM_INDEX)}).c_str());
  show_message(40, text);
}

void arrival_events(bool dash) {
  // Copied before any event runs, so the region check at the end still looks at the arrival cell
  // should an event move the player.
  const int x = player.x, y = player.y;
  if (!in_map(x, y)) return;
  reveal_at(x, y);
  floor_change.last_arrival_x = x;
  floor_change.last_arrival_y = y;

  const ItemWord w = object_grid[cell_index(x, y)];
  const int kind = word_kind(w);
  if (kind == OBJ_STAIRS) {
    if (player.dungeon == LAST_DUNGEON && player.floor == LAST_FLOOR) {
      clear_pages();
      add_page_text(sj("つふぃるー、"));
      add_page_text(sj("この、すぐしたから、"));
      add_page_text(sj("ひなちゃんのにおいがする。"));
      message_pager.pages_pending = 1;
    }
    play_turn.play_state = PLAY_STAIRS_PROMPT;
    stand_still();
  } else if (kind == OBJ_CHEST) {
    play_turn.play_state = PLAY_CHEST;
    stand_still();
  } else if (kind == OBJ_GOLD) {
    pick_up_money(x, y, word_magnitude(w));
  } else if (is_placed_trap(kind)) {
    run_trap(kind, x, y);
  } else if (kind == OBJ_HANDKERCHIEF) {
    show_message(40, sj("ひなのはんかちをひろった"));
    win_adventure(sj("ひなのはんかちをひろう"));
    player.pose = POSE_STANDING;
    play_turn.play_state = PLAY_GOAL;
    play_sound(SOUND_PICKUP, SOUND_ASYNC);
  } else if (kind != OBJ_NONE && kind != OBJ_ENTRANCE) {
    // Whatever no branch above has claimed is taken for an item, so a new kind of map object needs
    // its own branch before this one.
    pick_up(w, dash);
  }

  const int region = region_of(terrain_grid[cell_index(x, y)]);
  // Announced on the change of region only: walking on inside the house stays quiet, while leaving
  // and coming back announces it again.
  if (region != floor_change.last_region && region == REGION_MONSTER_HOUSE)
    show_message(40, sj("モンスターハウスだ！"));
  floor_change.last_region = region;
}


// One frame of the chest prompt: the command is handled first, then the screen is drawn, so the
// frame that answers the prompt still shows the box once more.
void chest_prompt_frame(int camera_x, int camera_y) {
  switch (menu_command()) {
    case CMD_UP:
    case CMD_DOWN:
      // With two lines, up and down both just swap 0 and 1.
      floor_change.yes_no_cursor = 1 - floor_change.yes_no_cursor;
      break;
    case CMD_STATUS:
      set_play_state(PLAY_WALK);
      break;
    case CMD_ATTACK:
      if (floor_change.yes_no_cursor == 0)
        open_chest(player.x, player.y);
      else
        set_play_state(PLAY_WALK);  // the chest stays and asks again next time
      break;
    default:
      break;
  }
  draw_play_screen();
  // Both positions keep a margin of 32 from the 640x480 screen's edges: 488 + 120 = 608 across and
  // 336 + 112 = 448 down.
  const int bx = 3 * player.x < camera_x ? 32 : 488;
  const int by = 3 * player.y < camera_y ? 32 : 336;
  blend_rect(bx, by, 120, 112, WINDOW_BLUE);
  draw_text(bx + 12, by + 12, sj("あけますか？"));
  draw_menu_text(bx + 12, by + 60, sj("はいＪ"), play_turn.anim_counter,
                 floor_change.yes_no_cursor == 0);
  draw_menu_text(bx + 12, by + 84, sj("いいえＡ"), play_turn.anim_counter,
                 floor_change.yes_no_cursor == 1);
  unlock_surface(SURFACE_BACK);
  flip_screen();
}
