// The byte-text form of the game's data tables: hex pairs, quoted strings copied byte for byte, and
// comments between slashes (a quote inside a comment still opens a string). The generator decodes
// what it wrote to prove each table has its size; the pack tests decode the tables to check them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pack {

inline int byte_text_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

inline std::vector<uint8_t> decode_byte_text(std::string_view text) {
  std::vector<uint8_t> out;
  bool comment = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      size_t end = text.find('"', i + 1);
      if (end == std::string_view::npos) end = text.size();
      out.insert(out.end(), text.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                 text.begin() + static_cast<std::ptrdiff_t>(end));
      i = end;
    } else if (c == '/') {
      comment = !comment;
    } else if (comment || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',') {
      continue;
    } else {
      char low = i + 1 < text.size() ? text[++i] : '0';
      out.push_back(static_cast<uint8_t>(byte_text_digit(c) * 16 + byte_text_digit(low)));
    }
  }
  return out;
}

}  // namespace pack
