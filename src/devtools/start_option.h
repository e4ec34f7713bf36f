// "--start D:F": skip the logos and the title and begin a new adventure in dungeon D at floor F.
#pragma once

#include <optional>

#include "app/game_hooks.h"
#include "devtools/print_floor.h"

// What the development tools keep for the program's run: the floor "--start" asked for, set while
// the command line is read. Not saved.
struct DevtoolsState {
  std::optional<FloorRequest> start_request;
};
extern DevtoolsState devtools;

GameOption start_option();
// The first task when --start was given (it builds the floor in its first frame), else nullptr.
FrameTask start_first_task();
