// The browser backend: the 640x480 screen on a canvas, the keyboard and the first gamepad read
// through Emscripten's HTML5 API, Web Audio for the wave voice and the music voice, and the
// player's files in IndexedDB. Its JavaScript half is web/porutika_library.js.
//
// The game's loop runs as it does on the desktop; the build's Asyncify turns every idle() into a
// return to the browser, so a wait (the frame pacing, a waiting sound) never blocks the page.
#pragma once

#include <string>

namespace platform {

// Puts the screen as the page shows it, as a PNG data URL, where the page's tests look for it
// (under `name`, the file name the screenshot option was given).
void publish_screenshot(const std::string& name);

// Tells the page that the game has ended, with the program's exit code.
void program_ended(int exit_code);

}  // namespace platform
