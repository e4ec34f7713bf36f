#include "app/settings.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "platform/files.h"

namespace {

constexpr size_t MAX_SETTINGS_BYTES = 64 * 1024;

const char* const kNewFile[] = {
    "# ぽるてぃか settings. Each line is \"key = value\"; a line starting with # is a comment.",
    "# scale: the window's size as a multiple of 640x480 (1-16); 0 = the largest that fits",
    "# fullscreen, mute: yes or no",
    "# music_volume, effect_volume: 0 (silent) to 100",
};

enum class Field { Scale, Fullscreen, Music, Effects, Mute };
struct Known {
  std::string_view key;
  Field field;
};
constexpr Known kKnown[] = {
    {"scale", Field::Scale},
    {"fullscreen", Field::Fullscreen},
    {"music_volume", Field::Music},
    {"effect_volume", Field::Effects},
    {"mute", Field::Mute},
};

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool parse_int(std::string_view s, int min, int max, int& out) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < min || v > max) return false;
  out = v;
  return true;
}

bool parse_bool(std::string_view s, bool& out) {
  for (std::string_view yes : {"yes", "true", "on", "1"})
    if (s == yes) return out = true, true;
  for (std::string_view no : {"no", "false", "off", "0"})
    if (s == no) return out = false, true;
  return false;
}

bool set_field(platform::Preferences& p, Field f, std::string_view v) {
  switch (f) {
    case Field::Scale: return parse_int(v, 0, 16, p.scale);
    case Field::Fullscreen: return parse_bool(v, p.fullscreen);
    case Field::Music: return parse_int(v, 0, platform::MAX_VOLUME, p.music_volume);
    case Field::Effects: return parse_int(v, 0, platform::MAX_VOLUME, p.effect_volume);
    case Field::Mute: return parse_bool(v, p.mute);
  }
  return false;
}

std::string field_text(const platform::Preferences& p, Field f) {
  switch (f) {
    case Field::Scale: return std::to_string(p.scale);
    case Field::Fullscreen: return p.fullscreen ? "yes" : "no";
    case Field::Music: return std::to_string(p.music_volume);
    case Field::Effects: return std::to_string(p.effect_volume);
    case Field::Mute: return p.mute ? "yes" : "no";
  }
  return {};
}

// The key of a "key = value" line, or nothing for comments, blank lines and sections.
std::string_view key_of(std::string_view line) {
  line = trim(line);
  if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') return {};
  return trim(line.substr(0, line.find('=')));
}

// Keys are plain names: letters, digits, "_", "-" and ".".
bool is_key(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

const Known* known(std::string_view key) {
  for (const auto& k : kKnown)
    if (k.key == key) return &k;
  return nullptr;
}

void warn(const std::string& line) { std::fprintf(stderr, "porutika: %s\n", line.c_str()); }

}  // namespace

bool parse_settings(std::string_view text, SettingsFile& out, std::string& reason) {
  out = SettingsFile{};
  SettingsFile file;
  int number = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark from an editor
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++number;
    const std::string where = "line " + std::to_string(number) + ": ";
    for (char c : raw)
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r') {
        reason = where + "a control character";
        return false;
      }
    file.lines.emplace_back(raw);
    const std::string_view line = trim(raw);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line[0] == '[') {
      if (line.back() != ']') {
        reason = where + "a section name without its ]";
        return false;
      }
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || !is_key(trim(line.substr(0, eq)))) {
      reason = where + "not \"key = value\"";
      return false;
    }
    const std::string_view key = trim(line.substr(0, eq));
    const std::string_view value = trim(line.substr(eq + 1));
    if (const Known* k = known(key); k && !set_field(file.values, k->field, value)) {
      reason = where + "\"" + std::string(value) + "\" is no value for " + std::string(key);
      return false;
    }
  }
  out = std::move(file);
  return true;
}

std::string settings_text(const SettingsFile& file, const platform::Preferences& values) {
  std::vector<std::string> lines = file.lines;
  if (lines.empty()) lines.assign(std::begin(kNewFile), std::end(kNewFile));
  // A file without its last line end gets one, so that added keys start on a line of their own.
  while (!lines.empty() && trim(lines.back()).empty()) lines.pop_back();
  for (const auto& k : kKnown) {
    bool found = false;
    for (auto& line : lines)
      if (key_of(line) == k.key) {
        line = std::string(k.key) + " = " + field_text(values, k.field);
        found = true;
      }
    if (!found) lines.push_back(std::string(k.key) + " = " + field_text(values, k.field));
  }
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

SettingsState settings_state;

void load_settings(const std::string& dir) {
  settings_state.dir = dir;
  settings_state.file = SettingsFile{};
  settings_state.write_failure_said = false;
  if (dir.empty()) return;
  // What a killed run's write left behind goes first (a running game's own write stays).
  platform::remove_dead_temporaries(dir, SETTINGS_FILE);
  const std::string path = dir + "/" + SETTINGS_FILE;
  if (!platform::is_regular_file(path)) return;
  const auto bytes = platform::read_file_at(path, MAX_SETTINGS_BYTES);
  std::string reason = "larger than 64 KiB or unreadable";
  if (!bytes || !parse_settings(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                                settings_state.file, reason))
    warn(path + " is damaged (" + reason + "); using the default settings until one changes");
}

const platform::Preferences& loaded_settings() { return settings_state.file.values; }

void start_following_settings(const platform::Preferences& shown) { settings_state.shown = shown; }

void follow_settings(const platform::Preferences& now) {
  if (now == settings_state.shown) return;
  // Only what changed is taken over, so that a --scale or --fullscreen of this run alone is not
  // written down unless the player changes that setting himself.
  platform::Preferences values = settings_state.file.values;
  const platform::Preferences& was = settings_state.shown;
  if (now.scale != was.scale) values.scale = now.scale;
  if (now.fullscreen != was.fullscreen) values.fullscreen = now.fullscreen;
  if (now.music_volume != was.music_volume) values.music_volume = now.music_volume;
  if (now.effect_volume != was.effect_volume) values.effect_volume = now.effect_volume;
  if (now.mute != was.mute) values.mute = now.mute;
  settings_state.shown = now;
  if (values == settings_state.file.values || settings_state.dir.empty()) return;
  const std::string text = settings_text(settings_state.file, values);
  const std::string path = settings_state.dir + "/" + SETTINGS_FILE;
  if (!platform::make_directories(settings_state.dir) ||
      !platform::write_file_replacing(path, platform::Bytes(text.begin(), text.end()))) {
    if (!settings_state.write_failure_said)
      warn("cannot write " + path + ": " + platform::last_file_error());
    settings_state.write_failure_said = true;
    return;
  }
  settings_state.file.values = values;
  // Later writes rewrite the lines just written.
  SettingsFile written;
  std::string ignored;
  if (parse_settings(text, written, ignored)) settings_state.file = std::move(written);
}
