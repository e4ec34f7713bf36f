// The desktop's choices behind the platform layer's link-time seams.
#include "platform/player_file_sync.h"
#include "platform/sdl_backend.h"
#include "platform/window_backend.h"

namespace platform {

std::unique_ptr<Backend> make_window_backend() { return make_sdl_backend(); }

void after_player_file_write() {}

}  // namespace platform
