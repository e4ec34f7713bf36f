// The desktop's choices behind the platform layer's link-time seams.
#include <SDL.h>

#include <string>

#include "platform/player_error.h"
#include "platform/player_file_sync.h"
#include "platform/quiet_stderr.h"
#include "platform/sdl_backend.h"
#include "platform/window_backend.h"

namespace platform {

std::unique_ptr<Backend> make_window_backend() { return make_sdl_backend(); }

void after_player_file_write() {}

namespace {

// Needs no SDL_Init; without a display it shows nothing and the line on stderr stays.
void show_sdl_message_box(const char* title, const std::string& line) {
  // A long line is broken after its "; " parts, so that the box stays narrower than a screen.
  std::string text = line;
  for (size_t at = text.find("; "); at != std::string::npos; at = text.find("; ", at + 2)) text[at + 1] = '\n';
  QuietStderr quiet;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text.c_str(), nullptr);
}

const bool g_box_registered = (set_usual_message_box_shower(show_sdl_message_box), true);

}  // namespace

}  // namespace platform
