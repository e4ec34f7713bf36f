#include "devtools/start_option.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/tasks.h"
#include "devtools/practice_start.h"
#include "devtools/print_floor.h"
#include "play/play_task.h"

DevtoolsState devtools;

namespace {

// The floor is built in the first frame rather than at start-up, once the display and the font
// are ready; the play task then draws that same frame.
void start_task() {
  start_new_adventure(devtools.start_request->dungeon, devtools.start_request->floor);
  play_task();
}

int handle_start(std::string_view value, const CommandLine&) {
  devtools.start_request = parse_floor_request(value);
  if (!devtools.start_request) {
    report_bad_floor_request("--start", value);
    return EXIT_BAD_ARGUMENTS;
  }
  return OPTION_CONTINUE;
}

}  // namespace

GameOption start_option() {
  GameOption o;
  o.name = "--start";
  o.value_name = "D:F";
  o.help = "practise in dungeon D (0-2) from floor F (up to 10, 21, 31), skipping the logos and the title;"
           " not saved, not ranked";
  o.handle = handle_start;
  return o;
}

FrameTask start_first_task() { return devtools.start_request ? start_task : nullptr; }
