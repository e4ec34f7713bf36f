#include "devtools/practice_start.h"

#include <algorithm>

#include "dungeon/floor_start.h"
#include "play/play_task.h"
#include "scenes/dungeon_entry.h"
#include "scenes/scene_machine.h"
#include "scenes/scene_state.h"
#include "state/play_turn.h"
#include "state/player_record.h"

void start_new_adventure(int dungeon, int floor) {
  dungeon = std::clamp(dungeon, 0, 2);
  player.dungeon = dungeon;
  player.book_index = 0;
  scene_machine.practice_run = true;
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
  show_floor_banner();
  enter_dungeon();
}
