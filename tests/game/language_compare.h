// Comparing two runs that differ only in the language their texts were shown in: the state dump
// with the shown texts' values emptied, and the windows of the walking screen that hold text.
#pragma once

#include <string>

namespace language_compare {

// The dump with the values of the fields that hold shown text emptied.
inline std::string without_texts(std::string dump) {
  for (const char* field : {"\"message\":", "\"banner\":", "\"end_cause\":"}) {
    for (size_t at = dump.find(field); at != std::string::npos; at = dump.find(field, at + 1)) {
      size_t open = dump.find('"', at + std::string(field).size());
      if (open == std::string::npos) break;
      size_t close = open + 1;
      while (close < dump.size() && dump[close] != '"') close += dump[close] == '\\' ? 2 : 1;
      dump.erase(open + 1, close - open - 1);
    }
  }
  return dump;
}

// The windows of the walking screen that hold text: the message line and the pages, the floor
// banner, the dungeon's name and floor in the status bar.
inline bool in_text_window(int x, int y) {
  struct Box {
    int x, y, w, h;
  };
  static const Box boxes[] = {{144, 424, 336, 32}, {0, 224, 640, 32}, {420, 456, 220, 24}};
  for (const Box& b : boxes)
    if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) return true;
  return false;
}

}  // namespace language_compare
