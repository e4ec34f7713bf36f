// Every file the game opens goes through here. Read-only files (pictures, sounds, tables) come from
// the data directory; the player's own files are written to the save directory and read from it
// when they exist there, else from the data directory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;

void set_data_dir(std::string dir);
void set_save_dir(std::string dir);
const std::string& data_dir();
const std::string& save_dir();

// The save directory by default: $XDG_DATA_HOME/porutika, else ~/.local/share/porutika.
std::string default_save_dir();

// True for the files that belong to the player: "is_begun.dat", "savedat1.dat" ... "savedat4.dat",
// "ranking.dat", "scores.dat", "log.txt".
bool is_player_file(std::string_view name);

// The path a name is read from: the save directory for a player file that exists there, else the
// data directory. A name with a directory part or "..", or an empty name, has no path.
std::optional<std::string> read_path(std::string_view name);

// Reads a whole file; nothing when it cannot be opened.
std::optional<Bytes> read_file(std::string_view name);

// Writes a player file into the save directory (created when missing), replacing it whole.
// False for names that are not player files, or when writing fails.
bool write_player_file(std::string_view name, const Bytes& bytes);

// The same writer for a file of the player's kept elsewhere (the settings): `name` (a plain file
// name) in `dir`, which is created when missing, replaced whole.
bool write_file_replacing(const std::string& dir, std::string_view name, const Bytes& bytes);

// Files outside the data and save directories: the settings, the pack search, screenshots.
// Reads a whole file by path, refusing anything that is not a regular file or is larger than
// `max_bytes`; nothing when it cannot.
std::optional<Bytes> read_file_at(const std::string& path, size_t max_bytes);
bool is_regular_file(const std::string& path);
bool is_directory(const std::string& path);

// Where the running program lies (resolved, without the file name); nothing when unknown.
std::optional<std::string> executable_dir();
// The settings directory: $XDG_CONFIG_HOME/porutika, else ~/.config/porutika; empty when neither
// is known.
std::string config_dir();
// The player's pictures folder ($XDG_PICTURES_DIR, or its line in user-dirs.dirs) when it exists,
// else the save directory.
std::string pictures_dir();

}  // namespace platform
