/*
 * Turns a recording into its text form and reads it back. Writer and reader spell out the same
 * words in the same order, so a change to one has to be matched in the other. The reader consumes
 * the text word by word through a shrinking view and stops with a reason at the first word that
 * does not fit.
 */
#include "app/recording.h"

#include <cctype>
#include <charconv>

namespace {

// Reads the next blank-separated word.
std::string_view next_word(std::string_view& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  size_t j = i;
  while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
  std::string_view word = text.substr(i, j - i);
  // The blank behind the word stays for the next call to skip; once the text is used up, the word
  // returned is empty.
  text = text.substr(j);
  return word;
}

template <typename T>
bool number(std::string_view s, T& out, int base = 10) {
  // The end test refuses a number with a tail: "12x" stops at the x and fails.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, base);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::string recording_text(const Recording& r) {
  static const char* hex = "0123456789abcdef";
  std::string s = "porutika recording 1\nseed " + std::to_string(r.seed) + "\n";
  for (const auto& [name, value] : r.options) s += "option " + name + " " + value + "\n";
  s += "frames " + std::to_string(r.masks.size()) + "\n";
  for (size_t i = 0; i < r.masks.size(); ++i) {
    s += hex[r.masks[i] >> 4];
    s += hex[r.masks[i] & 15];
    // i = 31 ends the first full line of 32 masks; with 33 masks, the last one ends a line of its
    // own.
    s += (i % 32 == 31 || i + 1 == r.masks.size()) ? '\n' : ' ';
  }
  return s;
}

bool parse_recording(std::string_view text, Recording& r, std::string& error) {
  if (next_word(text) != "porutika" || next_word(text) != "recording" || next_word(text) != "1") {
    error = "not a porutika recording";
    return false;
  }
  uint64_t frames = 0;
  if (next_word(text) != "seed" || !number(next_word(text), r.seed)) {
    error = "the recording has no seed";
    return false;
  }
  // The recording is filled in while reading, so after a failure it can hold a part.
  r.options.clear();
  std::string_view word = next_word(text);
  while (word == "option") {
    const std::string_view name = next_word(text), value = next_word(text);
    if (name.size() < 3 || name.substr(0, 2) != "--" || value.empty()) {
      error = "the recording has a broken option line";
      return false;
    }
    r.options.emplace_back(name, value);
    word = next_word(text);
  }
  // Each mask takes at least three characters, which bounds the count before reserving.
  if (word != "frames" || !number(next_word(text), frames) || frames > text.size()) {
    error = "the recording has no usable frame count";
    return false;
  }
  r.masks.clear();
  r.masks.reserve(frames);
  for (uint64_t i = 0; i < frames; ++i) {
    const std::string_view w = next_word(text);
    unsigned v = 0;
    // Two hex digits keep the value within 0 to 255.
    if (w.size() != 2 || !number(w, v, 16)) {
      error = "the recording ends or breaks at frame " + std::to_string(i);
      return false;
    }
    r.masks.push_back(static_cast<InputMask>(v));
  }
  if (!next_word(text).empty()) {
    error = "the recording has more masks than its frame count";
    return false;
  }
  return true;
}
