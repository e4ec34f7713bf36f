// A recording of a game: the seed and the input mask of every frame. Played back, it reproduces
// the game frame for frame, in a window or headless, because every rule counts frames and draws
// from the one seeded generator.
//
// The file is text:  "porutika recording 1", "seed N", then one line "option NAME VALUE" for each
// game option the run was started with (such as --start), "frames N", then N masks as two hex
// digits each, separated by blanks or line ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/input.h"

struct Recording {
  uint32_t seed = 0;
  // The game's own options of the recorded run, in command-line order, so that a replay starts
  // the same way.
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<InputMask> masks;
};

std::string recording_text(const Recording& recording);
// False with a one-line reason for anything but a whole, well-formed recording.
bool parse_recording(std::string_view text, Recording& recording, std::string& error);
