// Frame tasks: every screen is a function that draws one frame and installs its successor.
#pragma once

#include <array>
#include <cstdint>

using FrameTask = void (*)();

constexpr int TASK_SLOTS = 4;

// The installed frame tasks, for the program's whole run; never saved.
struct TaskTable {
  std::array<FrameTask, TASK_SLOTS> slots{};
  // The first install_task empties the slots, probes the joystick and starts the frame clock.
  bool first_installation = true;
};
extern TaskTable task_table;

void install_task(int slot, FrameTask task);
FrameTask installed_task(int slot);
// Draws and discards one random number, then runs the tasks of slots 0 to 3.
void frame_tick();
// Empties the slots, arms the first installation again and starts the program record afresh,
// keeping the loaded frame speed (tests).
void reset_tasks();

// The frame speed used when "custom.dat" gives none.
constexpr int8_t DEFAULT_FRAME_SPEED = 19;

// What lives as long as the program: never saved, read and written by the frame loop, the scenes
// and the play task's quit prompt.
struct ProgramState {
  // Set by the title menu's quit entry and the dungeon's quit prompt; nothing clears it.
  bool quit_requested = false;
  // The save book in use, -1 for none.
  int current_book = -1;
  // The first byte of "custom.dat", signed.
  int8_t frame_speed = DEFAULT_FRAME_SPEED;
  // Frames run since the first task was installed; frame 0 is the first call of the task in slot 0.
  uint64_t frame_counter = 0;
};
extern ProgramState program;
