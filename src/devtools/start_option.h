// "--start D:F": skip the logos and the title and begin a new adventure in dungeon D at floor F.
#pragma once

#include "app/game_hooks.h"

GameOption start_option();
// The first task when --start was given (it builds the floor in its first frame), else nullptr.
FrameTask start_first_task();
