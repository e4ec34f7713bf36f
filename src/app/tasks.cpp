#include "app/tasks.h"

#include "app/frame_clock.h"
#include "app/input_sampling.h"
#include "base/random.h"
#include "platform/platform.h"

ProgramState program;

namespace {
FrameTask g_slots[TASK_SLOTS] = {};
bool g_first_installation = true;
}  // namespace

void install_task(int slot, FrameTask task) {
  if (slot < 0 || slot >= TASK_SLOTS) return;
  if (g_first_installation) {
    g_first_installation = false;
    for (auto& s : g_slots) s = nullptr;
    probe_joystick();
    start_frame_clock(platform::backend().ticks_ms());
  }
  g_slots[slot] = task;
}

FrameTask installed_task(int slot) {
  return slot >= 0 && slot < TASK_SLOTS ? g_slots[slot] : nullptr;
}

void frame_tick() {
  (void)next_random();
  // The slots as they stood when the tick began: a task installed during the tick runs from the
  // next frame on, and the other slots of this tick still run.
  FrameTask run[TASK_SLOTS];
  for (int s = 0; s < TASK_SLOTS; ++s) run[s] = g_slots[s];
  for (FrameTask t : run)
    if (t) t();
  ++program.frame_counter;
}

void reset_tasks() {
  for (auto& s : g_slots) s = nullptr;
  g_first_installation = true;
  // The frame speed is a loaded setting and outlives a reset of the run.
  const int8_t speed = program.frame_speed;
  program = ProgramState{};
  program.frame_speed = speed;
}
