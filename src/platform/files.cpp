#include "platform/files.h"

#include "platform/player_file_sync.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

std::string g_data_dir = ".";
std::string g_save_dir;

bool is_plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::string join(const std::string& dir, std::string_view name) {
  std::string path = dir.empty() ? std::string(".") : dir;
  path += '/';
  path += name;
  return path;
}

}  // namespace

void set_data_dir(std::string dir) { g_data_dir = std::move(dir); }
void set_save_dir(std::string dir) { g_save_dir = std::move(dir); }
const std::string& data_dir() { return g_data_dir; }
const std::string& save_dir() {
  if (g_save_dir.empty()) g_save_dir = default_save_dir();
  return g_save_dir;
}

std::string default_save_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/porutika";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/porutika";
  return "./porutika-save";
}

bool is_player_file(std::string_view name) {
  static constexpr std::string_view kPlayerFiles[] = {
      "is_begun.dat", "savedat1.dat", "savedat2.dat", "savedat3.dat", "savedat4.dat",
      "ranking.dat",  "scores.dat",   "log.txt"};
  for (auto f : kPlayerFiles)
    if (f == name) return true;
  return false;
}

std::optional<std::string> read_path(std::string_view name) {
  if (!is_plain_name(name)) return std::nullopt;
  if (is_player_file(name)) {
    std::string saved = join(save_dir(), name);
    std::error_code ec;
    if (std::filesystem::is_regular_file(saved, ec)) return saved;
  }
  return join(g_data_dir, name);
}

std::optional<Bytes> read_file(std::string_view name) {
  auto path = read_path(name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes;
}

bool write_player_file(std::string_view name, const Bytes& bytes) {
  if (!is_plain_name(name) || !is_player_file(name)) return false;
  std::error_code ec;
  std::filesystem::create_directories(save_dir(), ec);
  // Write beside the file and rename over it, so that a failed write never leaves half a save.
  std::string path = join(save_dir(), name);
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) return false;
  after_player_file_write();
  return true;
}

}  // namespace platform
