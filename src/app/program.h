// The whole program: command line, start-up, the frame loop and the exit sequence.
#pragma once

#include "app/game_hooks.h"

// Returns the process exit code: 0 after a normal run, 1 when the pack or the display is
// unusable, 2 for a bad command line.
int run_program(int argc, char** argv, const GameHooks& hooks);
