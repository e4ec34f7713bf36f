/*
 * Brings the screen up in a fixed order, backend, first task, black frame, and closes it again at
 * the end.
 */
#include "app/display.h"

#include <cstring>

#include "gfx/surface.h"

bool init_display(const platform::DisplayOptions& options, FrameTask first_task, std::string& error) {
  auto& b = platform::backend();
  // A failed open installs no task and draws nothing.
  if (!b.open(options, error)) return false;
  // The window's creation is where the task chain starts.
  install_task(0, first_task);
  if (uint16_t* back = surface_pixels(SURFACE_BACK))
    std::memset(back, 0, sizeof(uint16_t) * SURFACE_WIDTH * SURFACE_HEIGHT);
  flip_screen();
  return true;
}

void restore_display() {
  if (platform::has_backend()) platform::backend().close();
}
