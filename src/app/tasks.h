// Frame tasks: every screen is a function that draws one frame and installs its successor.
#pragma once

#include <cstdint>

using FrameTask = void (*)();

constexpr int TASK_SLOTS = 4;

void install_task(int slot, FrameTask task);
FrameTask installed_task(int slot);

// Set by the title menu's quit entry and the dungeon's quit prompt; nothing clears it.
extern bool quit_requested;
// The save book in use, -1 for none.
extern int current_book;
// The first byte of "custom.dat", signed.
extern int8_t frame_speed;
// Frames run since the first task was installed; frame 0 is the first call of the task in slot 0.
extern uint64_t frame_counter;
