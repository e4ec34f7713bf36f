/*
 * Turns settings text into a SettingsFile and back, keeping the player's own lines. The kKeys
 * table ties each key's name to the functions that read and write it, so parse_settings and
 * settings_text share one list. The running game's copy is in settings_state: load_settings fills
 * it, and start_following_settings must store what the window shows before follow_settings
 * compares against it. The three follow functions hand their change to write_settings, which
 * writes only when something differs from the file's contents and then parses the written text
 * back into the state.
 */
#include "app/settings.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "gfx/catalogue.h"
#include "platform/files.h"

namespace {

// The warning in load_settings spells this limit out as 64 KiB, so the two change together.
constexpr size_t MAX_SETTINGS_BYTES = 64 * 1024;
// A warning names this many lines at most, then counts the rest.
constexpr size_t NAMED_PROBLEMS = 5;

// Stands in for the player's lines when there are none. Each line starts with "#", so split_line
// gives it an empty key and settings_text never takes an explanation for a setting.
const char* const kNewFile[] = {
    "# ぽるてぃか settings. Each line is \"key = value\"; # or ; starts a comment.",
    "# scale: the window's size as a multiple of 640x480 (1-16); 0 = the largest that fits",
    "# fullscreen, mute: yes or no",
    "# music_volume, effect_volume: 0 (silent) to 100",
    "# up, down, left, right, confirm, second, cancel, modifier: keys, e.g. confirm = Z, Space",
    "# pad_up ... pad_modifier: controller buttons (A, B, X, Y, LeftShoulder, DPadUp, ...)",
    "# language: ja or en; without it the game follows the locale",
};

// The carriage return goes from the end only: lines are split at the newline, so a file with CRLF
// line ends leaves one there. The result is a view into the caller's text.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// tolower is undefined for negative values, and bytes of UTF-8 text can be negative as plain char,
// hence the cast.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The whole text must be one number within the range: "12x", "+5" and an overflowing number all
// fail, as does "17" for a scale of 0 to 16. `out` is set only on success, which is what
// SettingKey::read promises.
bool parse_int(std::string_view s, int min, int max, int& out) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < min || v > max) return false;
  out = v;
  return true;
}

// The comma expressions assign first and then return true; any other word leaves `out` as it was.
bool parse_bool(std::string_view s, bool& out) {
  const std::string v = lower(s);
  for (std::string_view yes : {"yes", "true", "on", "1"})
    if (v == yes) return out = true, true;
  for (std::string_view no : {"no", "false", "off", "0"})
    if (v == no) return out = false, true;
  return false;
}

std::string yes_no(bool b) { return b ? "yes" : "no"; }

// The input is a template parameter because the table holds plain function pointers, which could
// not carry it as captured data.
template <int GameInput>
bool read_keys(std::string_view v, SettingsFile& f) { return parse_key_list(v, f.bindings.keys[GameInput]); }
template <int GameInput>
std::string write_keys(const SettingsFile& f) { return key_list_text(f.bindings.keys[GameInput]); }
template <int GameInput>
bool read_buttons(std::string_view v, SettingsFile& f) { return parse_button_list(v, f.bindings.buttons[GameInput]); }
template <int GameInput>
std::string write_buttons(const SettingsFile& f) { return button_list_text(f.bindings.buttons[GameInput]); }

// Makes two rows per input: PK_BINDING_KEYS(GAME_UP, "up") gives "up" for the keys and "pad_up"
// for the buttons. `name` must be a string literal, since "pad_" is joined to it at compile time.
#define PK_BINDING_KEYS(input, name)                                              \
  {name, read_keys<input>, write_keys<input>, false},                             \
  {"pad_" name, read_buttons<input>, write_buttons<input>, false}

// Names must be lower case, because lookups lower the file's key and compare exactly. The order of
// the rows is the order in which settings_text appends missing keys.
const SettingKey kKeys[] = {
    {"scale", [](std::string_view v, SettingsFile& f) { return parse_int(v, 0, 16, f.values.scale); },
     [](const SettingsFile& f) { return std::to_string(f.values.scale); }, true},
    {"fullscreen", [](std::string_view v, SettingsFile& f) { return parse_bool(v, f.values.fullscreen); },
     [](const SettingsFile& f) { return yes_no(f.values.fullscreen); }, true},
    {"music_volume",
     [](std::string_view v, SettingsFile& f) { return parse_int(v, 0, platform::MAX_VOLUME, f.values.music_volume); },
     [](const SettingsFile& f) { return std::to_string(f.values.music_volume); }, true},
    {"effect_volume",
     [](std::string_view v, SettingsFile& f) { return parse_int(v, 0, platform::MAX_VOLUME, f.values.effect_volume); },
     [](const SettingsFile& f) { return std::to_string(f.values.effect_volume); }, true},
    {"mute", [](std::string_view v, SettingsFile& f) { return parse_bool(v, f.values.mute); },
     [](const SettingsFile& f) { return yes_no(f.values.mute); }, true},
    {"language",
     [](std::string_view v, SettingsFile& f) {
       // A refused code leaves f.language alone. If no other line sets it, it stays empty, and
       // settings_text then passes over the language's lines.
       if (!language_from_code(v)) return false;
       f.language = std::string(v);
       return true;
     },
     [](const SettingsFile& f) { return f.language; }, false},
    PK_BINDING_KEYS(GAME_UP, "up"),
    PK_BINDING_KEYS(GAME_DOWN, "down"),
    PK_BINDING_KEYS(GAME_LEFT, "left"),
    PK_BINDING_KEYS(GAME_RIGHT, "right"),
    PK_BINDING_KEYS(GAME_CONFIRM, "confirm"),
    PK_BINDING_KEYS(GAME_SECOND, "second"),
    PK_BINDING_KEYS(GAME_CANCEL, "cancel"),
    PK_BINDING_KEYS(GAME_MODIFIER, "modifier"),
};
#undef PK_BINDING_KEYS

// A "key = value" line taken apart; the comment after the value is kept for the rewrite.
struct SettingLine {
  // All three parts are views into the line given to split_line, so they are valid only until that
  // line is changed or freed.
  std::string_view key;
  std::string_view value;
  std::string_view after_value;  // the spaces and comment that follow the value
};

// Nothing (empty key) for comments, blank lines and sections.
SettingLine split_line(std::string_view raw) {
  SettingLine out;
  std::string_view line = trim(raw);
  if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') return out;
  const size_t eq = line.find('=');
  out.key = trim(line.substr(0, eq));
  // A line without "=" becomes all key. parse_settings reports it, yet settings_text still matches
  // it by name, so a bare "mute" is rewritten as "mute = no".
  if (eq == std::string_view::npos) {
    out.key = line;
    return out;
  }
  std::string_view rest = line.substr(eq + 1);
  const size_t comment = rest.find_first_of("#;");
  std::string_view value = rest.substr(0, comment);
  const std::string_view trimmed = trim(value);
  out.value = trimmed;
  // Measured from just after the "=" to the end of the trimmed value, so the spaces before a
  // comment stay with the comment. In "scale = 2  # big" the value ends at offset 2 and "  # big"
  // is kept. With an empty value, all that follows the "=" is kept.
  const size_t value_end = trimmed.empty() ? 0 : static_cast<size_t>(trimmed.data() + trimmed.size() - rest.data());
  out.after_value = comment == std::string_view::npos ? std::string_view{} : rest.substr(value_end);
  return out;
}

// Keys are plain names: letters, digits, "_", "-" and ".".
bool is_key(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

// Null for a name not in the table; parse_settings then lets the line pass without a problem.
const SettingKey* known(std::string_view key) {
  const std::string k = lower(key);
  for (const auto& s : kKeys)
    if (k == s.name) return &s;
  return nullptr;
}

void warn(const std::string& line) { std::fprintf(stderr, "porutika: %s\n", line.c_str()); }

}  // namespace

// Starts from the defaults, so a key that is absent or has a bad value keeps its default unless
// another line sets it. When a key occurs twice, the last usable line wins.
void parse_settings(std::string_view text, SettingsFile& out, std::vector<std::string>& problems) {
  out = SettingsFile{};
  problems.clear();
  int number = 0;
  // Left in place, the mark would become part of the first line's key or hide its "#". It is not
  // stored in out.lines either, so a rewritten file starts without it.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark from an editor
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(start, end - start);
    // For a last line without a newline this passes the end of the text and stops the loop. A
    // final newline adds no empty line.
    start = end + 1;
    ++number;
    // Stored before any check, so that lines with problems also survive a rewrite.
    out.lines.emplace_back(raw);
    auto problem = [&](const std::string& why) { problems.push_back("line " + std::to_string(number) + ": " + why); };
    bool control = false;
    // Compared as unsigned so that UTF-8 bytes from 0x80 up do not count as negative and thus as
    // control characters.
    for (char c : raw) control |= static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r';
    if (control) {
      problem("a control character");
      continue;
    }
    const std::string_view line = trim(raw);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line[0] == '[') {
      if (line.back() != ']') problem("a section name without its ]");
      continue;
    }
    const SettingLine s = split_line(raw);
    // The "=" is looked for separately because split_line also returns a key for a line without
    // one.
    if (line.find('=') == std::string_view::npos || !is_key(s.key)) {
      problem("not \"key = value\"");
      continue;
    }
    if (const SettingKey* k = known(s.key); k && !k->read(s.value, out))
      problem("\"" + std::string(s.value) + "\" is no value for " + k->name);
  }
}

std::string settings_text(const SettingsFile& file, const platform::Preferences& values,
                          const Bindings& bindings) {
  // Works on a copy; the caller's SettingsFile is unchanged whether or not the text is then
  // written.
  std::vector<std::string> lines = file.lines;
  if (lines.empty()) lines.assign(std::begin(kNewFile), std::end(kNewFile));
  // A file without its last line end gets one, so that added keys start on a line of their own.
  while (!lines.empty() && trim(lines.back()).empty()) lines.pop_back();
  // Carries the new values only so that the table's write functions can read them; its `lines` are
  // not used.
  SettingsFile now;
  now.values = values;
  now.bindings = bindings;
  now.language = file.language;
  const SettingsFile defaults;
  for (const auto& k : kKeys) {
    const std::string value = k.write(now);
    // No language chosen: a line the game could not use stays for the player to mend.
    if (value.empty() && std::string_view(k.name) == "language") continue;
    bool found = false;
    // Does not stop at the first match: a repeated key is rewritten on each of its lines, so the
    // last one, which counts on reading, holds the new value too.
    for (auto& line : lines) {
      const SettingLine s = split_line(line);
      if (s.key.empty() || lower(s.key) != k.name) continue;
      // The comment stays, less any control character, so that the line written reads back.
      std::string comment;
      for (char c : s.after_value)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\r') comment += c;
      // `s` views the text being replaced, so the comment had to be copied out before this
      // assignment.
      line = std::string(k.name) + " = " + value + comment;
      found = true;
    }
    // Defaults are compared as text. An unchanged "up" is therefore not added, while "mute" is
    // added even at its default.
    if (!found && (k.always_written || value != k.write(defaults)))
      lines.push_back(std::string(k.name) + " = " + value);
  }
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

std::string settings_text(const SettingsFile& file, const platform::Preferences& values) {
  return settings_text(file, values, file.bindings);
}

SettingsState settings_state;

// Each early return leaves the defaults in place. `shown` is not reset here, so
// start_following_settings has to come after this call.
void load_settings(const std::string& dir) {
  settings_state.dir = dir;
  settings_state.file = SettingsFile{};
  settings_state.write_failure_said = false;
  settings_state.refused = false;
  if (dir.empty()) return;
  // What a killed run's write left behind goes first (a running game's own write stays).
  platform::remove_dead_temporaries(dir, SETTINGS_FILE);
  const std::string path = dir + "/" + SETTINGS_FILE;
  if (!platform::is_regular_file(path)) {
    if (platform::exists(path)) {
      warn(path + " is not a regular file (a loop of links, or a link to a folder or a device); "
                  "the default settings are used and it is left as it is");
      // Makes write_settings and first_start_writes_settings return before they touch the path.
      settings_state.refused = true;
    }
    return;
  }
  // On failure `refused` stays false and no lines are held, so the next changed setting writes a
  // new file from kNewFile.
  const auto bytes = platform::read_file_at(path, MAX_SETTINGS_BYTES);
  if (!bytes) {
    warn(path + " cannot be read (larger than 64 KiB or unreadable); using the default settings until one changes");
    return;
  }
  std::vector<std::string> problems;
  parse_settings(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                 settings_state.file, problems);
  if (problems.empty()) return;
  std::string named;
  // With seven problems, five are named and "; and 2 more" follows.
  for (size_t i = 0; i < problems.size() && i < NAMED_PROBLEMS; ++i) named += (i ? "; " : "") + problems[i];
  if (problems.size() > NAMED_PROBLEMS) named += "; and " + std::to_string(problems.size() - NAMED_PROBLEMS) + " more";
  warn(path + ": ignoring what cannot be used (" + named + "); the other lines count");
}

// Refers into settings_state, so the values seen through it change after a successful write.
const platform::Preferences& loaded_settings() { return settings_state.file.values; }
const Bindings& loaded_bindings() { return settings_state.file.bindings; }

void start_following_settings(const platform::Preferences& shown) { settings_state.shown = shown; }

namespace {

// Compares with what the file holds, not with what is shown, so calls that change nothing cost no
// write.
void write_settings(const platform::Preferences& values, const Bindings& bindings, const std::string& language) {
  if ((values == settings_state.file.values && bindings == settings_state.file.bindings &&
       language == settings_state.file.language) ||
      settings_state.dir.empty() || settings_state.refused)
    return;
  // A copy, so that settings_state.file keeps matching the disk if the write fails.
  SettingsFile from = settings_state.file;
  from.language = language;
  const std::string text = settings_text(from, values, bindings);
  const std::string path = settings_state.dir + "/" + SETTINGS_FILE;
  if (!platform::make_directories(settings_state.dir) ||
      !platform::write_file_replacing(path, platform::Bytes(text.begin(), text.end()))) {
    // Only load_settings clears this flag, so a folder that stays unwritable gives one warning,
    // not one per change.
    if (!settings_state.write_failure_said)
      warn("cannot write " + path + ": " + platform::last_file_error());
    settings_state.write_failure_said = true;
    return;
  }
  // Later writes rewrite the lines just written.
  SettingsFile written;
  // Any bad lines kept from the player's file were already reported at loading, so their problems
  // are dropped here.
  std::vector<std::string> ignored;
  parse_settings(text, written, ignored);
  settings_state.file = std::move(written);
}

}  // namespace

void follow_settings(const platform::Preferences& now) {
  if (now == settings_state.shown) return;
  // Only what changed is taken over, so that a --scale or --fullscreen of this run alone is not
  // written down unless the player changes that setting himself.
  platform::Preferences values = settings_state.file.values;
  // A reference to `shown`, so all comparisons must be done before `shown` is overwritten below.
  // With scale 2 in the file and 3 from the command line, switching mute writes the new mute and
  // still scale 2.
  const platform::Preferences& was = settings_state.shown;
  if (now.scale != was.scale) values.scale = now.scale;
  if (now.fullscreen != was.fullscreen) values.fullscreen = now.fullscreen;
  if (now.music_volume != was.music_volume) values.music_volume = now.music_volume;
  if (now.effect_volume != was.effect_volume) values.effect_volume = now.effect_volume;
  if (now.mute != was.mute) values.mute = now.mute;
  // Moved on before the write, so a failing write is not tried again every frame.
  settings_state.shown = now;
  write_settings(values, settings_state.file.bindings, settings_state.file.language);
}

// Passes the file's own values, not the shown ones, so a setting meant for this run alone is not
// written along with the bindings.
void follow_bindings(const Bindings& now) {
  write_settings(settings_state.file.values, now, settings_state.file.language);
}

void follow_language(const std::string& code) {
  write_settings(settings_state.file.values, settings_state.file.bindings, code);
}

// Relies on load_settings having set the folder; a file that is already there is never replaced.
bool first_start_writes_settings() {
  if (settings_state.dir.empty() || settings_state.refused) return false;
  const std::string path = settings_state.dir + "/" + SETTINGS_FILE;
  if (platform::is_regular_file(path) || !platform::make_directories(settings_state.dir)) return false;
  const std::string text = settings_text(settings_state.file, settings_state.file.values, settings_state.file.bindings);
  if (!platform::write_file_replacing(path, platform::Bytes(text.begin(), text.end()))) return false;
  std::vector<std::string> ignored;
  // Takes in the explanation lines just written, so that later changes edit this text in place.
  parse_settings(text, settings_state.file, ignored);
  return true;
}
