#include "play/start_option.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/tasks.h"
#include "play/dungeon_entry.h"
#include "play/play_task.h"
#include "play/print_floor.h"

namespace {

std::optional<FloorRequest> requested;

// The floor is built in the first frame rather than at start-up, once the display and the font
// are ready; the play task then draws that same frame.
void start_task() {
  start_new_adventure(requested->dungeon, requested->floor);
  play_task();
}

int handle_start(std::string_view value, const CommandLine&) {
  requested = parse_floor_request(value);
  if (!requested) {
    std::fprintf(stderr, "--start: expected D:F with D 0 ... 2 and F 1 or more, got \"%.*s\"\n",
                 static_cast<int>(value.size()), value.data());
    return EXIT_BAD_ARGUMENTS;
  }
  return OPTION_CONTINUE;
}

}  // namespace

GameOption start_option() {
  GameOption o;
  o.name = "--start";
  o.value_name = "D:F";
  o.help = "begin a new adventure in dungeon D (0-2) on floor F, skipping the logos and the title";
  o.handle = handle_start;
  return o;
}

FrameTask start_first_task() { return requested ? start_task : nullptr; }
