// The player's settings file, settings.ini in the settings folder ($XDG_CONFIG_HOME/porutika):
// lines of "key = value" for the window scale, full screen, the two volumes, mute, the language and
// the bound keys and buttons. Keys are read in any case; "#" and ";" start a comment, on a line of its own or
// after a value. Comments and keys this version does not know are kept when the file is written
// back. A line the game cannot use is named in one warning and the rest of the file still counts;
// only a file that cannot be read at all gives the defaults.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/input_mapping.h"
#include "platform/platform.h"

constexpr const char* SETTINGS_FILE = "settings.ini";

struct SettingsFile {
  platform::Preferences values;
  Bindings bindings = default_bindings();
  // "ja" or "en" once chosen in the file or the overlay; "" leaves the choice to the locale.
  std::string language;
  std::vector<std::string> lines;  // as read, without line ends; empty for a new file
};

// One key of the file. A new setting is one more row of the table in settings.cpp.
struct SettingKey {
  const char* name;  // lower case, as written back
  // False when the value is none for this key; `into` is then unchanged.
  bool (*read)(std::string_view value, SettingsFile& into);
  std::string (*write)(const SettingsFile& from);
  // Written into a file that lacks it even when it holds the default (else only once changed).
  bool always_written;
};

// Reads every line it can use; `problems` gets "line N: why" for each line it cannot.
void parse_settings(std::string_view text, SettingsFile& out, std::vector<std::string>& problems);
// The file's text holding `values` and `bindings`: known keys rewritten where they stand (their
// comments kept), missing ones added, every other line kept. Without a language chosen, the
// language's lines stay as they are.
std::string settings_text(const SettingsFile& file, const platform::Preferences& values,
                          const Bindings& bindings);
std::string settings_text(const SettingsFile& file, const platform::Preferences& values);

// The running game's settings: the folder, the file as read (or last written), what the window
// showed at the last look, and whether a failed write was already said. Lives for the program; the
// file itself is what is kept, this record is not.
struct SettingsState {
  std::string dir;
  SettingsFile file;
  platform::Preferences shown;
  bool write_failure_said = false;
  // settings.ini is there but is no regular file (a loop of links, a link to a folder or a
  // device): said once, never read, never replaced.
  bool refused = false;
};
extern SettingsState settings_state;

// The running game's settings, read once from `dir` (nothing is read or written when it is empty).
// Warnings go to stderr, one line each.
void load_settings(const std::string& dir);
const platform::Preferences& loaded_settings();
const Bindings& loaded_bindings();
// Called with what the backend shows right after the window opened, then once a frame: whatever
// the player changed since the last call is written to the file.
void start_following_settings(const platform::Preferences& shown);
void follow_settings(const platform::Preferences& now);
// At a first start (a settings folder without the file) writes the file with the defaults and
// its explanations, and says true; the game then shows its hint. False otherwise.
bool first_start_writes_settings();
// The bindings the controls screen changed, written to the file when they differ from it.
void follow_bindings(const Bindings& now);
// The language the overlay switched to ("ja", "en"), written to the file when it differs from it.
void follow_language(const std::string& code);
