/*
 * Parses a text script of held keys into steps and answers which keys are down at a given frame.
 * The parser refuses frames that do not increase, and the lookup relies on that order for its
 * binary search. Key names are translated both ways through one table.
 */
#include "app/scripted_input.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>

namespace {

// A name's position is its key's number, so the order has to match platform::Key. A key without a
// name here would leave a null pointer, which the comparison in key_by_name cannot take.
constexpr const char* kKeyNames[platform::KEY_COUNT] = {
    "Up",  "Down", "Left", "Right", "KP1", "KP2",   "KP3",  "KP4",    "KP5",  "KP6", "KP7",
    "KP8", "KP9",  "Z",    "X",     "C",   "V",     "Space", "Enter", "Escape", "Shift"};

bool same_letters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// 'text', appended piece by piece: "'" + std::string(...) sets off a false -Wrestrict in GCC 12's
// Release build.
std::string quoted(std::string_view text) {
  std::string out = "'";
  out += text;
  out += '\'';
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<platform::Key> key_by_name(std::string_view name) {
  for (int k = 0; k < platform::KEY_COUNT; ++k)
    if (same_letters(name, kKeyNames[k])) return static_cast<platform::Key>(k);
  return std::nullopt;
}

const char* key_name(platform::Key key) {
  const int k = static_cast<int>(key);
  return k >= 0 && k < platform::KEY_COUNT ? kKeyNames[k] : "?";
}

KeySet InputScript::keys_at(uint64_t frame) const {
  // The last step at or before the frame, found by halving: the frames strictly increase.
  auto after = std::upper_bound(steps.begin(), steps.end(), frame,
                                [](uint64_t f, const Step& s) { return f < s.frame; });
  // With steps at 10 and 20, frame 15 finds 20 as the first later step and takes the keys of 10.
  // Frame 9 comes before both, so no key is held.
  return after == steps.begin() ? KeySet{} : std::prev(after)->keys;
}

bool parse_input_script(std::string_view text, InputScript& script, std::string& error) {
  script.steps.clear();
  int line_no = 0;
  while (!text.empty()) {
    // Blank and comment lines are counted too, so that the number in an error matches the line in
    // an editor.
    ++line_no;
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(line_no) + ": " + why;
      return false;
    };
    size_t split = 0;
    while (split < line.size() && !std::isspace(static_cast<unsigned char>(line[split]))) ++split;
    const std::string_view frame_text = line.substr(0, split);
    const std::string_view keys_text = trim(line.substr(split));
    uint64_t frame = 0;
    auto [end, ec] = std::from_chars(frame_text.data(), frame_text.data() + frame_text.size(), frame);
    // The whole first word has to be a number: "12x", "-1" and a value beyond 64 bits are refused.
    if (ec != std::errc() || end != frame_text.data() + frame_text.size())
      return fail(quoted(frame_text) + " is not a frame number");
    // A repeated frame is refused as well, so one frame cannot have two sets of keys.
    if (!script.steps.empty() && frame <= script.steps.back().frame)
      return fail("frame " + std::to_string(frame) + " does not come after the line before");
    if (keys_text.empty()) return fail("no keys after the frame (use - for none)");
    KeySet keys;
    if (keys_text != "-") {
      std::string_view rest = keys_text;
      // Each piece between commas has to be a key name, so "Z,,X" and a trailing comma fail on an
      // empty name. Naming a key twice only sets the same bit again.
      while (true) {
        const auto comma = rest.find(',');
        const std::string_view name = trim(rest.substr(0, comma));
        auto key = key_by_name(name);
        if (!key) return fail("unknown key " + quoted(name));
        keys.set(static_cast<size_t>(*key));
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
      }
    }
    script.steps.push_back({frame, keys});
  }
  return true;
}
