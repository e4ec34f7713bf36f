// The backend that shows the game to a player: an SDL2 window on the desktop, a canvas in the
// browser. Which one is linked decides which this returns.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace platform {

std::unique_ptr<Backend> make_window_backend();

}  // namespace platform
