// Where the asset pack is: the folder given on the command line, else $PORUTIKA_DATA, else the
// pack beside the program (the build tree's pack/), else the installed data folder
// (../share/porutika from the program, then each folder of $XDG_DATA_DIRS).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct PackSearch {
  std::optional<std::string> option_dir;      // --data
  std::optional<std::string> env_dir;         // $PORUTIKA_DATA
  std::optional<std::string> executable_dir;  // the folder the program lies in
  std::optional<std::string> xdg_data_dirs;   // $XDG_DATA_DIRS as it stands
};

struct PackLocation {
  std::optional<std::string> dir;  // nothing when no place holds a pack
  std::vector<std::string> tried;  // every place looked at, in order
};

// A folder given by the player (--data, $PORUTIKA_DATA) is the only place looked at: a wrong one
// is reported, not passed over.
PackLocation find_pack(const PackSearch& search,
                       const std::function<bool(const std::string& dir)>& holds_pack);
// The one line said when no pack was found.
std::string missing_pack_message(const PackLocation& location);

// The search as this run sees it: the environment and the program's own folder.
PackSearch pack_search_here(const std::optional<std::string>& option_dir);
// True when `dir` holds the files every pack has ("fonts.bmp", "custom.dat").
bool holds_pack(const std::string& dir);
