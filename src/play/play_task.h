// The dungeon play task: its state machine, the turn cycle's counters, the command codes read
// from the input mask, the banner and the shared screen helpers (aiming, throws).
#pragma once

#include <cstdint>

#include "app/input.h"

#include "state/play_task_state.h"


void play_task();
Command command_from_input(InputMask (*reader)());
Command menu_command();
void show_banner(const char* text);
int aim_direction(int camera_x, int camera_y);
void start_throw(int direction_command, int camera_x, int camera_y);

// Draws backdrop, map view and status bar, and unlocks the back buffer ("draw the dungeon").
void draw_dungeon();
