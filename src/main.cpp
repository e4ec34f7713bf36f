#include "app/program.h"
#include "app/tasks.h"
#include "app/version.h"
#include "devtools/print_floor.h"
#include "devtools/start_option.h"
#include "devtools/state_dump.h"
#include "play/play_task.h"
#include "save/player_files.h"
#include "save/save_file.h"
#include "scenes/logo.h"
#include "state/item_data.h"

int main(int argc, char** argv) {
  GameHooks hooks;
  hooks.version = porutika_version;
  hooks.check_pack = check_item_tables;
  hooks.dump_state = dump_state_json;
  hooks.options.push_back(print_floor_option());
  hooks.options.push_back(start_option());
  hooks.first_task = []() -> FrameTask {
    if (FrameTask start = start_first_task()) return start;
    return first_logo_task();
  };
  hooks.save_on_exit = save_on_exit;
  hooks.player_files.assign(player_file_names().begin(), player_file_names().end());
  hooks.between_turns = adventure_between_turns;
  return run_program(argc, argv, hooks);
}
