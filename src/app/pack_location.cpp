/*
 * Looks through candidate folders in order and stops at the first one the given test accepts.
 * pack_search_here collects the inputs, find_pack walks them with a test such as holds_pack, and
 * missing_pack_message lists the folders that find_pack recorded as tried.
 */
#include "app/pack_location.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "gfx/engine_assets.h"
#include "platform/files.h"

namespace {

// Folders of $XDG_DATA_DIRS: absolute ones only, the default when it is unset or empty.
std::vector<std::string> xdg_data_folders(const std::optional<std::string>& value) {
  const std::string list = value && !value->empty() ? *value : "/usr/local/share/:/usr/share/";
  std::vector<std::string> out;
  size_t start = 0;
  // The step past the last entry puts start beyond the size, which ends the loop. "/a:b::/c" gives
  // "/a" and "/c": the relative and the empty entry are dropped.
  while (start <= list.size()) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    const std::string entry = list.substr(start, end - start);
    if (!entry.empty() && entry[0] == '/') out.push_back(entry);
    start = end + 1;
  }
  return out;
}

std::string tidy(const std::filesystem::path& p) {
  // Works on the text alone, without asking the file system: "/opt/bin/../share/porutika" becomes
  // "/opt/share/porutika". One spelling for each folder lets the duplicate check in find_pack
  // compare strings.
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

PackLocation find_pack(const PackSearch& search,
                       const std::function<bool(const std::string& dir)>& holds_pack) {
  PackLocation result;
  auto look = [&](const std::string& dir) {
    // A repeated folder has already failed the test, so it is neither tested nor listed again.
    if (std::find(result.tried.begin(), result.tried.end(), dir) != result.tried.end()) return false;
    result.tried.push_back(dir);
    if (!holds_pack(dir)) return false;
    result.dir = dir;
    return true;
  };
  // An option_dir that is set hides env_dir. The chosen folder is used as written, without tidy,
  // and ends the search whether or not it holds a pack.
  const auto& chosen = search.option_dir ? search.option_dir : search.env_dir;
  if (chosen && !chosen->empty()) {
    look(*chosen);
    return result;
  }
  if (search.executable_dir) {
    const std::filesystem::path exe(*search.executable_dir);
    if (look(tidy(exe / "pack")) || look(tidy(exe / ".." / "share" / "porutika"))) return result;
  }
  for (const auto& folder : xdg_data_folders(search.xdg_data_dirs))
    if (look(tidy(std::filesystem::path(folder) / "porutika"))) return result;
  return result;
}

std::string missing_pack_message(const PackLocation& location) {
  std::string line = std::string("no asset pack (") + PICTURE_FONTS.name + ", custom.dat) found; looked in";
  for (size_t i = 0; i < location.tried.size(); ++i)
    line += (i ? ", " : " ") + location.tried[i];
  return line + " (give one with --data DIR or PORUTIKA_DATA)";
}

PackSearch pack_search_here(const std::optional<std::string>& option_dir) {
  PackSearch s;
  s.option_dir = option_dir;
  // An empty value counts as unset here; for XDG_DATA_DIRS, xdg_data_folders makes that decision.
  if (const char* env = std::getenv("PORUTIKA_DATA"); env && *env) s.env_dir = env;
  s.executable_dir = platform::executable_dir();
  if (const char* env = std::getenv("XDG_DATA_DIRS")) s.xdg_data_dirs = env;
  return s;
}

bool holds_pack(const std::string& dir) {
  return platform::is_regular_file(dir + "/" + PICTURE_FONTS.name) && platform::is_regular_file(dir + "/" + DATA_CUSTOM_FILE);
}
