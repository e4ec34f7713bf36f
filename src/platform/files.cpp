#include "platform/files.h"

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
  return write_file_replacing(save_dir(), name, bytes);
}

bool write_file_replacing(const std::string& dir, std::string_view name, const Bytes& bytes) {
  if (!is_plain_name(name)) return false;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Write beside the file and rename over it, so that a failed write never leaves half a file.
  std::string path = join(dir, name);
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

std::optional<Bytes> read_file_at(const std::string& path, size_t max_bytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > max_bytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes bytes(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
  return bytes;
}

bool is_regular_file(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool is_directory(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

std::optional<std::string> executable_dir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty() || !exe.has_parent_path()) return std::nullopt;
  return exe.parent_path().string();
}

std::string config_dir() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/porutika";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config/porutika";
  return {};
}

namespace {

// The pictures folder that xdg-user-dirs wrote down: XDG_PICTURES_DIR="$HOME/Pictures".
std::string pictures_dir_from_user_dirs() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  const std::string home_dir = home ? home : "";
  const std::string config = xdg && *xdg == '/' ? std::string(xdg)
                             : home_dir.empty()  ? std::string()
                                                 : home_dir + "/.config";
  if (config.empty()) return {};
  const auto bytes = read_file_at(config + "/user-dirs.dirs", 64 * 1024);
  if (!bytes) return {};
  const std::string text(bytes->begin(), bytes->end());
  const std::string key = "XDG_PICTURES_DIR=\"";
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    start = end + 1;
    if (line.substr(0, key.size()) != key) continue;
    line.remove_prefix(key.size());
    const size_t quote = line.find('"');
    if (quote == std::string_view::npos) return {};
    std::string value(line.substr(0, quote));
    if (value.rfind("$HOME", 0) == 0) value = home_dir + value.substr(5);
    // A folder set to the home folder itself means the user switched pictures off.
    if (value.empty() || value[0] != '/' || value == home_dir || value == home_dir + "/") return {};
    return value;
  }
  return {};
}

}  // namespace

std::string pictures_dir() {
  const char* env = std::getenv("XDG_PICTURES_DIR");
  if (env && *env == '/' && is_directory(env)) return env;
  const std::string listed = pictures_dir_from_user_dirs();
  if (!listed.empty() && is_directory(listed)) return listed;
  return save_dir();
}

}  // namespace platform
