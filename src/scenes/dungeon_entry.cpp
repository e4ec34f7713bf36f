/*
 * Resets the status display and the turn counters for a floor that is already built, then hands
 * slot 0 to play_task with end_adventure registered for the adventure's end. The floor banner is
 * formatted and shown separately.
 */
#include "scenes/dungeon_entry.h"

#include <algorithm>

#include "app/tasks.h"
#include "dungeon/map_view.h"
#include "gfx/sjis.h"
#include "gfx/text.h"
#include "play/play_task.h"
#include "scenes/adventure_end.h"
#include "state/adventure_outcome.h"
#include "state/dungeon_view.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {
constexpr int GAUGE_LENGTH = 160;
}

void show_floor_banner() {
  static const char* const FORMATS[3] = {N_("ひなのダンジョン%sかい"), N_("とーてむやま%sかい"),
                                         N_("ラストダンジョン%sかい")};
  // Keeps the index inside the three formats whatever the record holds.
  const int d = std::clamp(player.dungeon, 0, 2);
  char banner[64];
  fill_format(banner, sizeof banner, sj(FORMATS[d]), format_count(player.floor).c_str());
  show_banner(banner);
}

void enter_dungeon() {
  // The face of the cat's health fifth, loaded into surface 2 at (384, 0).
  dungeon_view.shown_player_face = -1;
  update_player_face();
  dungeon_view.shown_partner_face = 2;
  // Multiplying first keeps the fraction: 50 of 100 gives 50 * 160 / 100 = 80, while dividing
  // first would give 0.
  dungeon_view.shown_fullness =
      player.max_fullness > 0 ? player.fullness * GAUGE_LENGTH / player.max_fullness : 0;
  dungeon_view.shown_damage = 2 * player.hp;
  play_turn.step_frame = 0;
  play_turn.walk_counter = 0;
  play_turn.latched_command = CMD_NONE;
  play_turn.idle_frames = 0;
  play_turn.anim_counter = 0;
  adventure_outcome.end_of_adventure = end_adventure;
  install_task(0, play_task);
}
