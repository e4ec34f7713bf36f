#include "app/tasks.h"

#include "app/frame_loop_state.h"
#include "app/input_sampling.h"
#include "base/random.h"
#include "platform/platform.h"

ProgramState program;
TaskTable task_table;

void install_task(int slot, FrameTask task) {
  if (slot < 0 || slot >= TASK_SLOTS) return;
  if (task_table.first_installation) {
    task_table.first_installation = false;
    task_table.slots = {};
    probe_joystick();
    frame_loop_state.last_frame_time = platform::backend().ticks_ms();
  }
  task_table.slots[slot] = task;
}

FrameTask installed_task(int slot) {
  return slot >= 0 && slot < TASK_SLOTS ? task_table.slots[slot] : nullptr;
}

void frame_tick() {
  (void)next_random();
  // The slots as they stood when the tick began: a task installed during the tick runs from the
  // next frame on, and the other slots of this tick still run.
  const auto run = task_table.slots;
  for (FrameTask t : run)
    if (t) t();
  ++program.frame_counter;
}

void reset_tasks() {
  task_table = TaskTable{};
  // The frame speed is a loaded setting and outlives a reset of the run.
  program = ProgramState{.frame_speed = program.frame_speed};
}
