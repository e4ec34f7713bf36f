#include "app/tasks.h"

#include "app/frame_loop.h"
#include "app/input_sampling.h"
#include "base/random.h"
#include "platform/platform.h"

bool quit_requested = false;
int current_book = -1;
int8_t frame_speed = DEFAULT_FRAME_SPEED;
uint64_t frame_counter = 0;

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
  ++frame_counter;
}

void reset_tasks() {
  for (auto& s : g_slots) s = nullptr;
  g_first_installation = true;
  quit_requested = false;
  current_book = -1;
  frame_counter = 0;
}
