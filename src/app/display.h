// Opens the window (or the headless screen) and takes over the display.
#pragma once

#include <string>

#include "app/tasks.h"
#include "platform/platform.h"

// Opens the backend set with platform::set_backend, installs `first_task` in slot 0 (which
// starts the frame clock) and shows one all-black frame, in the pixel format set in
// screen.is565 beforehand. False with a reason when there is no display.
bool init_display(const platform::DisplayOptions& options, FrameTask first_task, std::string& error);
// The end of the exit sequence: gives the screen back and closes the window.
void restore_display();
