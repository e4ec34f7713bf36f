#include "platform/files.h"

#include "platform/player_file_sync.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {

FilesLayerState files_layer;
void reset_files_layer() { files_layer = FilesLayerState{}; }

namespace {

// The unit in flight: written once all its temporaries are safely on the disk, removed once every
// one of them has replaced its file. Its lines name the files of the unit.
constexpr const char* PENDING_UNIT = "player-files.pending";
constexpr const char* TEMP_SUFFIX = ".tmp";
constexpr const char* WRITE_PROBE = "write-probe.tmp";

constexpr std::string_view kPlayerFiles[] = {"is_begun.dat", "savedat1.dat", "savedat2.dat",
                                             "savedat3.dat", "savedat4.dat", "ranking.dat",
                                             "scores.dat",   "log.txt"};

// The kill test's hook: with PORUTIKA_KILL_AT_FILE_OP=N in the environment the process kills
// itself just before the Nth operation of the writers, so that a script can stop the game at
// every step of a save in turn.

long kill_point() {
  static const long at = [] {
    const char* v = std::getenv("PORUTIKA_KILL_AT_FILE_OP");
    return v && *v ? std::strtol(v, nullptr, 10) : 0L;
  }();
  return at;
}

// Called before every step of the writers: the kill test's hook.
void step_taken() {
  if (const long at = kill_point(); at > 0 && ++files_layer.operations == at) std::raise(SIGKILL);
}

// Called before every operation; false when the seam makes this one fail.
bool may(FileOp op) {
  step_taken();
  if (files_layer.fault.remaining > 0 && files_layer.fault.op == op && --files_layer.fault.remaining == 0) {
    errno = op == FileOp::Rename ? EIO : ENOSPC;
    return false;
  }
  return true;
}

bool failed(const std::string& what) {
  files_layer.error = what + ": " + std::strerror(errno);
  return false;
}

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

std::string parent_of(const std::string& path) {
  const auto parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

bool is_regular(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Writes, flushes to the disk and closes a new file; a failure leaves no file behind.
bool write_durably(const std::string& path, const Bytes& bytes, bool flush_to_disk = true) {
  if (!may(FileOp::Open)) return failed("cannot create " + path);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return failed("cannot create " + path);
  auto give_up = [&](const char* what) {
    const int e = errno;
    ::close(fd);
    ::unlink(path.c_str());
    errno = e;
    return failed(std::string(what) + path);
  };
  size_t done = 0;
  while (done < bytes.size()) {
    if (!may(FileOp::Write)) return give_up("cannot write ");
    const ssize_t n = ::write(fd, bytes.data() + done, std::min<size_t>(bytes.size() - done, 1u << 20));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return give_up("cannot write ");
    done += static_cast<size_t>(n);
  }
  if (flush_to_disk && (!may(FileOp::Fsync) || ::fsync(fd) != 0)) return give_up("cannot flush ");
  if (!may(FileOp::Close)) return give_up("cannot close ");
  if (::close(fd) != 0) {
    ::unlink(path.c_str());
    return failed("cannot close " + path);
  }
  return true;
}

// Makes the renames and removals inside a directory survive a power cut.
bool sync_dir(const std::string& dir) {
  if (!may(FileOp::SyncDir)) return failed("cannot flush the folder " + dir);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return failed("cannot open the folder " + dir);
  const bool ok = ::fsync(fd) == 0;
  const int e = errno;
  ::close(fd);
  errno = e;
  return ok || failed("cannot flush the folder " + dir);
}

// The same where a failure changes nothing for the caller (the step is done either way).
void flush_dir_quietly(const std::string& dir) {
  step_taken();
  if (const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

bool rename_over(const std::string& from, const std::string& to) {
  if (!may(FileOp::Rename) || ::rename(from.c_str(), to.c_str()) != 0)
    return failed("cannot replace " + to);
  return true;
}

void remove_quietly(const std::string& path) {
  step_taken();
  ::unlink(path.c_str());
}

std::optional<Bytes> read_regular(const std::string& path, size_t max_bytes, bool whole) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      (whole && static_cast<uint64_t>(st.st_size) > max_bytes)) {
    ::close(fd);
    return std::nullopt;
  }
  Bytes bytes(std::min<uint64_t>(static_cast<uint64_t>(st.st_size), max_bytes));
  size_t have = 0;
  for (;;) {
    // One byte beyond the limit tells a file that grew while it was read.
    if (have == bytes.size()) {
      if (have > max_bytes || (!whole && have == max_bytes)) break;
      bytes.resize(std::min(have + 4096, max_bytes + 1));
    }
    const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  ::close(fd);
  if (have > max_bytes) {
    if (whole) return std::nullopt;
    have = max_bytes;
  }
  bytes.resize(have);
  return bytes;
}

std::optional<Bytes> read_named(std::string_view name, size_t max_bytes, bool whole) {
  if (is_player_file(name)) recover_player_files();
  auto path = read_path(name);
  if (!path) return std::nullopt;
  return read_regular(*path, max_bytes, whole);
}

void remove_temporaries(const std::string& dir) {
  for (auto name : kPlayerFiles) {
    const std::string tmp = join(dir, std::string(name) + TEMP_SUFFIX);
    if (is_regular(tmp)) ::unlink(tmp.c_str());
  }
  for (const char* name : {WRITE_PROBE, "player-files.pending.tmp"}) {
    const std::string tmp = join(dir, name);
    if (is_regular(tmp)) ::unlink(tmp.c_str());
  }
}

}  // namespace

void set_data_dir(std::string dir) { files_layer.data_dir = std::move(dir); }
void set_save_dir(std::string dir) { files_layer.save_dir = std::move(dir); }
const std::string& data_dir() { return files_layer.data_dir; }
const std::string& save_dir() {
  if (files_layer.save_dir.empty()) files_layer.save_dir = default_save_dir();
  return files_layer.save_dir;
}

std::string default_save_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/porutika";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/porutika";
  return "./porutika-save";
}

bool is_player_file(std::string_view name) {
  return std::find(std::begin(kPlayerFiles), std::end(kPlayerFiles), name) != std::end(kPlayerFiles);
}

std::optional<std::string> read_path(std::string_view name) {
  if (!is_plain_name(name)) return std::nullopt;
  if (is_player_file(name)) {
    std::string saved = join(save_dir(), name);
    if (is_regular(saved)) return saved;
  }
  return join(files_layer.data_dir, name);
}

std::optional<Bytes> read_file(std::string_view name, size_t max_bytes) {
  return read_named(name, max_bytes, true);
}

std::optional<Bytes> read_file_start(std::string_view name, size_t max_bytes) {
  return read_named(name, max_bytes, false);
}

namespace {

bool write_units(std::initializer_list<PlayerFileChange> changes) {
  for (auto c = changes.begin(); c != changes.end(); ++c) {
    if (!is_plain_name(c->name) || !is_player_file(c->name)) {
      files_layer.error = "not a player file: " + std::string(c->name);
      return false;
    }
    for (auto d = changes.begin(); d != c; ++d)
      if (d->name == c->name) {
        files_layer.error = "written twice in one unit: " + std::string(c->name);
        return false;
      }
  }
  const std::string& dir = save_dir();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  recover_player_files();

  std::vector<std::string> temps;
  auto drop_temps = [&temps] {
    for (const auto& t : temps) ::unlink(t.c_str());
    return false;
  };
  for (const auto& c : changes) {
    std::string tmp = join(dir, std::string(c.name) + TEMP_SUFFIX);
    if (!write_durably(tmp, c.bytes)) return drop_temps();
    temps.push_back(std::move(tmp));
  }
  const std::string pending = join(dir, PENDING_UNIT);
  if (changes.size() > 1) {
    Bytes list;
    for (const auto& c : changes) {
      list.insert(list.end(), c.name.begin(), c.name.end());
      list.push_back('\n');
    }
    const std::string pending_tmp = pending + TEMP_SUFFIX;
    if (!write_durably(pending_tmp, list)) return drop_temps();
    if (!rename_over(pending_tmp, pending)) {
      ::unlink(pending_tmp.c_str());
      return drop_temps();
    }
    if (!sync_dir(dir)) {
      ::unlink(pending.c_str());
      return drop_temps();
    }
  }
  // From here on the unit is decided: what a failure or a crash leaves unrenamed, the next read
  // of a player file renames.
  size_t i = 0;
  for (const auto& c : changes) {
    if (!rename_over(temps[i], join(dir, c.name))) {
      if (changes.size() == 1) ::unlink(temps[i].c_str());
      return false;
    }
    ++i;
  }
  if (!sync_dir(dir)) return false;
  if (changes.size() > 1) {
    // The list goes for good before any later temporary of the same names can appear.
    remove_quietly(pending);
    flush_dir_quietly(dir);
  }
  return true;
}

}  // namespace

bool write_player_files(std::initializer_list<PlayerFileChange> changes) {
  const bool ok = write_units(changes);
  after_player_file_write();
  for (const auto& c : changes) {
    const auto at = std::find(files_layer.behind.begin(), files_layer.behind.end(), c.name);
    if (ok && at != files_layer.behind.end()) files_layer.behind.erase(at);
    if (!ok && at == files_layer.behind.end()) files_layer.behind.emplace_back(c.name);
  }
  return ok;
}

bool player_files_behind() { return !files_layer.behind.empty(); }

std::optional<std::vector<std::string>> parse_pending_unit(const Bytes& list) {
  std::vector<std::string> names;
  std::string line;
  for (uint8_t b : list) {
    if (b != '\n') {
      if (line.size() > 32) return std::nullopt;
      line.push_back(static_cast<char>(b));
      continue;
    }
    if (!is_player_file(line)) return std::nullopt;
    for (const auto& n : names)
      if (n == line) return std::nullopt;
    names.push_back(std::move(line));
    line.clear();
  }
  // The list is written whole before it is renamed into place: a broken last line is no list.
  if (!line.empty() || names.empty()) return std::nullopt;
  return names;
}

void recover_player_files() {
  const std::string dir = save_dir();
  const std::string pending = join(dir, PENDING_UNIT);
  if (!is_regular(pending)) return;
  const auto list = read_regular(pending, PENDING_UNIT_BYTES, true);
  const auto names = list ? parse_pending_unit(*list) : std::nullopt;
  for (auto name : kPlayerFiles) {
    const std::string tmp = join(dir, std::string(name) + TEMP_SUFFIX);
    if (!is_regular(tmp)) continue;
    const bool in_unit = names && std::find(names->begin(), names->end(), name) != names->end();
    if (in_unit) {
      if (!rename_over(tmp, join(dir, name))) return;  // tried again at the next read
    } else if (!names) {
      ::unlink(tmp.c_str());  // a list nobody wrote: nothing of it can be trusted
    }
  }
  if (!sync_dir(dir)) return;
  remove_quietly(pending);
  flush_dir_quietly(dir);
}

bool write_file_replacing(const std::string& path, const Bytes& bytes, bool flush_to_disk) {
  const std::string tmp = path + TEMP_SUFFIX;
  if (!write_durably(tmp, bytes, flush_to_disk)) return false;
  if (!rename_over(tmp, path)) {
    ::unlink(tmp.c_str());
    return false;
  }
  return !flush_to_disk || sync_dir(parent_of(path));
}

std::string set_aside_player_file(std::string_view name, const std::string& new_name) {
  if (!is_player_file(name) || !is_plain_name(new_name) || is_player_file(new_name)) return "";
  const std::string dir = save_dir();
  const std::string from = join(dir, name);
  if (!is_regular(from)) return "";
  std::string to = join(dir, new_name);
  for (int n = 2; std::filesystem::exists(to) && n < 1000; ++n)
    to = join(dir, new_name + "-" + std::to_string(n));
  if (std::filesystem::exists(to) || !rename_over(from, to) || !sync_dir(dir)) return "";
  return to;
}

const std::string& last_file_error() { return files_layer.error; }

bool prepare_save_dir(std::string& error) {
  const std::string& dir = save_dir();
  auto refuse = [&](const std::string& why) {
    error = "the save folder '" + dir + "' cannot hold the player's files: " + why +
            " (use --save-dir DIR)";
    return false;
  };
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return refuse(ec.message());
  if (!std::filesystem::is_directory(dir, ec)) return refuse("it is not a folder");
  recover_player_files();
  remove_temporaries(dir);
  const std::string probe = join(dir, WRITE_PROBE);
  if (!write_durably(probe, Bytes{'o', 'k', '\n'})) return refuse(files_layer.error);
  ::unlink(probe.c_str());
  return true;
}

void fail_file_op(FileOp op, int nth) { files_layer.fault = {op, nth}; }
void clear_file_faults() { files_layer.fault = {}; }
bool file_fault_armed() { return files_layer.fault.remaining > 0; }

std::optional<Bytes> read_file_at(const std::string& path, size_t max_bytes) {
  return read_regular(path, max_bytes, true);
}

bool is_regular_file(const std::string& path) { return is_regular(path); }

bool is_directory(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

bool make_directories(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return is_directory(dir);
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
