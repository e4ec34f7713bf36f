#include "play/dungeon_entry.h"

#include "app/tasks.h"
#include "dungeon/floor_start.h"
#include "dungeon/map_view.h"
#include "gfx/effects.h"
#include "gfx/sjis.h"
#include "gfx/text.h"
#include "play/play_states.h"
#include "play/play_task.h"
#include "play/player_record.h"

#include <cstdio>

namespace {

constexpr int GAUGE_LENGTH = 160;

const char* const BANNER_FORMATS[3] = {"ひなのダンジョン%sかい", "とーてむやま%sかい",
                                       "ラストダンジョン%sかい"};

}  // namespace

void enter_dungeon_minimal() {
  shown_player_face = -1;
  update_player_face();
  shown_partner_face = 2;
  shown_fullness = player.max_fullness > 0 ? player.fullness * GAUGE_LENGTH / player.max_fullness : 0;
  shown_damage = 2 * player.hp;
  step_frame = 0;
  walk_counter = 0;
  latched_command = CMD_NONE;
  idle_frames = 0;
  anim_counter = 0;
  install_task(0, play_task);
}

void start_new_adventure(int dungeon, int floor) {
  player.dungeon = dungeon;
  player.book_index = 0;
  begin_adventure_floor();
  if (floor > 1) {
    // The floor is built as the descent from the floor above would build it; then the whole
    // theme and the four monster sheets of that floor are loaded, as a resumed game does.
    player.floor = floor - 1;
    next_floor();
    load_floor_theme();
    load_floor_sheets();
  }
  clear_remembered_commands();
  char banner[64];
  fill_format(banner, sizeof banner, sj(BANNER_FORMATS[dungeon]), format_fullwidth(player.floor));
  show_banner(banner);
  enter_dungeon_minimal();
}
