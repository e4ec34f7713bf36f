// The real backend: an SDL2 window showing the 640x480 screen scaled to fit, the keyboard, the
// first joystick or game controller, and an audio device mixing one wave voice with one music voice.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace platform {

std::unique_ptr<Backend> make_sdl_backend();

}  // namespace platform
