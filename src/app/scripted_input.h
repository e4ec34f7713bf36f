// Scripted keys for a headless run. One line per change: "FRAME KEYS", where KEYS is "-" (no key)
// or a comma list of key names (Up, Down, Left, Right, KP1 ... KP9, Z, X, C, V, Space, Enter,
// Escape, Shift), held from that frame until the next line. "#" starts a comment.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

using KeySet = std::bitset<platform::KEY_COUNT>;

struct InputScript {
  struct Step {
    uint64_t frame;
    KeySet keys;
  };
  std::vector<Step> steps;  // frames strictly increasing
  KeySet keys_at(uint64_t frame) const;
};

std::optional<platform::Key> key_by_name(std::string_view name);
const char* key_name(platform::Key key);
// False with a one-line reason naming the line.
bool parse_input_script(std::string_view text, InputScript& script, std::string& error);
