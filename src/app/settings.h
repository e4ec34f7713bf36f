// The player's settings file, settings.ini in the settings folder ($XDG_CONFIG_HOME/porutika):
// lines of "key = value" for the window scale, full screen, the two volumes and mute, with "#"
// comments. Comments and keys this version does not know are kept when the file is written back.
// A damaged file gives the defaults with one warning and is left alone until a setting changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

constexpr const char* SETTINGS_FILE = "settings.ini";

struct SettingsFile {
  platform::Preferences values;
  std::vector<std::string> lines;  // as read, without line ends; empty for a new file
};

// False with a reason when the text is damaged; `out` is then a new file of defaults.
bool parse_settings(std::string_view text, SettingsFile& out, std::string& reason);
// The file's text holding `values`: known keys rewritten where they stand, missing ones added,
// every other line kept.
std::string settings_text(const SettingsFile& file, const platform::Preferences& values);

// The running game's settings: the folder, the file as read (or last written), what the window
// showed at the last look, and whether a failed write was already said. Lives for the program; the
// file itself is what is kept, this record is not.
struct SettingsState {
  std::string dir;
  SettingsFile file;
  platform::Preferences shown;
  bool write_failure_said = false;
};
extern SettingsState settings_state;

// The running game's settings, read once from `dir` (nothing is read or written when it is empty).
// Warnings go to stderr, one line each.
void load_settings(const std::string& dir);
const platform::Preferences& loaded_settings();
// Called with what the backend shows right after the window opened, then once a frame: whatever
// the player changed since the last call is written to the file.
void start_following_settings(const platform::Preferences& shown);
void follow_settings(const platform::Preferences& now);
