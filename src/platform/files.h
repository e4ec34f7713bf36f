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

}  // namespace platform
