#include "platform/files.h"

#include "platform/player_file_sync.h"

#include <fcntl.h>
#include <sys/file.h>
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
void reset_files_layer() {
  if (files_layer.lock_fd >= 0) ::close(files_layer.lock_fd);
  files_layer = FilesLayerState{};
}

namespace {

// The unit in flight: written once all its temporaries are safely on the disk, removed once every
// one of them has replaced its file. Each line names a file of the unit, the process whose
// temporary holds its new contents, and that temporary's size and checksum.
constexpr const char* PENDING_UNIT = "player-files.pending";
constexpr const char* TEMP_SUFFIX = ".tmp";
constexpr const char* WRITE_PROBE = "write-probe";
// Held locked (flock) by the one program that uses the save folder.
constexpr const char* LOCK_FILE = "porutika.lock";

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

// Rejects separators and dot names so that join cannot lead out of its folder.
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

// lstat does not follow links, so a symbolic link is not regular here, even one to a regular file.
bool is_regular(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool exists_at_all(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// A temporary of this process beside `path`: "path.PID.tmp". The process id keeps two programs
// that write beside the same file (a settings file shared by two save folders) apart, and tells
// a dead program's temporary from a live one's.
std::string temporary_for(const std::string& path, long pid = ::getpid()) {
  return path + "." + std::to_string(pid) + TEMP_SUFFIX;
}

bool process_alive(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

// Writes, flushes to the disk and closes a new file; a failure leaves no file behind.
bool write_durably(const std::string& path, const Bytes& bytes, bool flush_to_disk = true) {
  if (!may(FileOp::Open)) return failed("cannot create " + path);
  // A leftover temporary is emptied and reused; a symbolic link at this path makes the open fail.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return failed("cannot create " + path);
  auto give_up = [&](const char* what) {
    // close and unlink may change errno, so the cause is kept for the message.
    const int e = errno;
    ::close(fd);
    ::unlink(path.c_str());
    errno = e;
    return failed(std::string(what) + path);
  };
  size_t done = 0;
  while (done < bytes.size()) {
    if (!may(FileOp::Write)) return give_up("cannot write ");
    // One call writes at most 1 MiB and may write less; `done` carries on from there, so 2.5 MiB
    // take at least three.
    const ssize_t n = ::write(fd, bytes.data() + done, std::min<size_t>(bytes.size() - done, 1u << 20));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return give_up("cannot write ");
    done += static_cast<size_t>(n);
  }
  if (flush_to_disk && (!may(FileOp::Fsync) || ::fsync(fd) != 0)) return give_up("cannot flush ");
  if (!may(FileOp::Close)) return give_up("cannot close ");
  // give_up is not used here: it would close the descriptor a second time.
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

// With `whole`, a file over max_bytes gives nothing; without it, the first max_bytes come back.
// O_NONBLOCK keeps the open from hanging on a pipe before fstat can turn it away.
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
      // With a limit of 100, a whole read goes on to byte 101 to prove the file too long, while a
      // partial read stops at 100.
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


// Where a file of the save folder really is: itself when it is a regular file or missing, else
// the end of its chain of symbolic links (so that a save kept in a synced folder through a link
// is written there and the link stays). A link whose target is missing gives the target's path
// when the target's folder exists. Nothing, with the reason in `why`, for a loop, a link to
// anything but a regular file, or anything else that is not a regular file.
std::optional<std::string> resolve_target(const std::string& path, std::string& why) {
  std::string at = path;
  for (int hops = 0; hops <= 40; ++hops) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0) {
      if (errno != ENOENT) {
        why = at + ": " + std::strerror(errno);
        return std::nullopt;
      }
      if (at != path && !std::filesystem::is_directory(parent_of(at))) {
        why = path + " is a link into a missing folder (" + at + ")";
        return std::nullopt;
      }
      return at;
    }
    if (S_ISREG(st.st_mode)) return at;
    if (!S_ISLNK(st.st_mode)) {
      why = at == path ? path + " is not a regular file"
                       : path + " is a link to " + at + ", which is not a regular file";
      return std::nullopt;
    }
    char target[4096];
    const ssize_t n = ::readlink(at.c_str(), target, sizeof target - 1);
    if (n < 0) {
      why = at + ": " + std::strerror(errno);
      return std::nullopt;
    }
    const std::string next(target, static_cast<size_t>(n));
    at = next.empty() || next[0] == '/' ? next : parent_of(at) + "/" + next;
  }
  why = path + " is a loop of symbolic links";
  return std::nullopt;
}

// Removes the temporaries of programs that are no longer running beside `path`, and the
// temporary without a process id that older versions of the game wrote ("path.tmp").
void remove_dead_temporaries_of(const std::string& path) {
  const std::string dir = parent_of(path);
  const std::string base = std::filesystem::path(path).filename().string();
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(dir, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() < base.size() + 4 || name.compare(0, base.size(), base) != 0 ||
        name.compare(name.size() - 4, 4, TEMP_SUFFIX) != 0)
      continue;
    const std::string middle = name.substr(base.size(), name.size() - base.size() - 4);
    bool stale = middle.empty();
    if (!stale && middle[0] == '.' && middle.size() > 1 && middle.size() <= 11 &&
        middle.find_first_not_of("0123456789", 1) == std::string::npos) {
      const long pid = std::strtol(middle.c_str() + 1, nullptr, 10);
      stale = pid != ::getpid() && !process_alive(pid);
    }
    const std::string full = join(dir, name);
    if (stale && is_regular(full)) ::unlink(full.c_str());
  }
}

}  // namespace

uint64_t unit_checksum(const Bytes& bytes) {
  uint64_t h = 0xcbf29ce484222325ull;  // 64-bit FNV-1a
  for (uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ull;
  return h;
}

std::string pending_unit_line(const PendingFile& e) {
  char numbers[80];
  std::snprintf(numbers, sizeof numbers, " %ld %llu %016llx\n", e.pid,
                static_cast<unsigned long long>(e.size), static_cast<unsigned long long>(e.checksum));
  return e.name + numbers;
}

namespace {

bool lock_save_dir(const std::string& dir, std::string& error) {
#ifdef __EMSCRIPTEN__
  // The browser build keeps one game per tab through the page's own lock.
  (void)dir, (void)error;
  return true;
#else
  if (files_layer.lock_fd >= 0) {
    if (files_layer.locked_dir == dir) return true;
    ::close(files_layer.lock_fd);
    files_layer.lock_fd = -1;
  }
  const std::string path = join(dir, LOCK_FILE);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    ::close(fd);
    if (e == EWOULDBLOCK) {
      error = "another porutika is already using " + dir;
      return false;
    }
    return true;  // a file system without locks (some network shares): the game runs unlocked
  }
  files_layer.lock_fd = fd;
  files_layer.locked_dir = dir;
  return true;
#endif
}

std::optional<Bytes> read_named(std::string_view name, size_t max_bytes, bool whole) {
  if (!is_plain_name(name)) return std::nullopt;
  return read_regular(join(files_layer.data_dir, name), max_bytes, whole);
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

std::optional<Bytes> read_file(std::string_view name, size_t max_bytes) {
  return read_named(name, max_bytes, true);
}

std::optional<Bytes> read_file_start(std::string_view name, size_t max_bytes) {
  return read_named(name, max_bytes, false);
}

PlayerFileRead read_player_file(std::string_view name, size_t max_bytes, bool whole) {
  PlayerFileRead out;
  if (!is_plain_name(name)) return out;
  recover_player_files();
  const std::string saved = join(save_dir(), name);
  if (exists_at_all(saved)) {
    std::string why;
    const auto target = resolve_target(saved, why);
    if (!target) {
      files_layer.error = why;
      out.refused = true;
      return out;
    }
    // A link to a file not written yet reads as missing, like the file itself.
    if (is_regular(*target)) {
      out.bytes = read_regular(*target, max_bytes, whole);
      return out;
    }
  }
  out.bytes = read_named(name, max_bytes, whole);
  return out;
}

namespace {

bool write_units(std::span<const PlayerFileChange> changes) {
  for (auto c = changes.begin(); c != changes.end(); ++c) {
    if (!is_plain_name(c->name) || c->name == PENDING_UNIT || c->name == LOCK_FILE) {
      files_layer.error = "not a player file: " + std::string(c->name);
      return false;
    }
    for (auto d = changes.begin(); d != c; ++d)
      if (d->name == c->name) {
        files_layer.error = "written twice in one unit: " + std::string(c->name);
        return false;
      }
  }
  if (changes.empty()) return true;
  const std::string& dir = save_dir();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  recover_player_files();

  // Each file is replaced where it really lies, through any link to it.
  std::vector<std::string> targets;
  for (const auto& c : changes) {
    std::string why;
    auto target = resolve_target(join(dir, c.name), why);
    if (!target) {
      files_layer.error = "cannot replace " + why;
      return false;
    }
    targets.push_back(std::move(*target));
  }
  std::vector<std::string> temps;
  auto drop_temps = [&temps] {
    for (const auto& t : temps) ::unlink(t.c_str());
    return false;
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    std::string tmp = temporary_for(targets[i]);
    if (!write_durably(tmp, changes[i].bytes)) return drop_temps();
    temps.push_back(std::move(tmp));
  }
  const std::string pending = join(dir, PENDING_UNIT);
  if (changes.size() > 1) {
    std::string list;
    for (const auto& c : changes)
      list += pending_unit_line({std::string(c.name), ::getpid(), c.bytes.size(), unit_checksum(c.bytes)});
    const std::string pending_tmp = temporary_for(pending);
    if (!write_durably(pending_tmp, Bytes(list.begin(), list.end()))) return drop_temps();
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
  for (size_t i = 0; i < changes.size(); ++i) {
    if (!rename_over(temps[i], targets[i])) {
      if (changes.size() == 1) ::unlink(temps[i].c_str());
      return false;
    }
  }
  for (size_t i = 0; i < targets.size(); ++i) {
    const std::string folder = parent_of(targets[i]);
    bool flushed = false;
    for (size_t j = 0; j < i; ++j) flushed = flushed || parent_of(targets[j]) == folder;
    if (!flushed && !sync_dir(folder)) return false;
  }
  if (changes.size() > 1) {
    // The list goes for good before any later temporary of the same names can appear.
    remove_quietly(pending);
    flush_dir_quietly(dir);
  }
  return true;
}

}  // namespace

bool write_player_files(std::span<const PlayerFileChange> changes) {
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

std::optional<std::vector<PendingFile>> parse_pending_unit(const Bytes& list) {
  std::vector<PendingFile> files;
  std::string line;
  for (uint8_t b : list) {
    if (b != '\n') {
      if (line.size() > 80) return std::nullopt;
      line.push_back(static_cast<char>(b));
      continue;
    }
    char name[65] = {};
    long pid = 0;
    unsigned long long size = 0, sum = 0;
    int used = 0;
    if (std::sscanf(line.c_str(), "%64s %ld %llu %16llx%n", name, &pid, &size, &sum, &used) != 4 ||
        static_cast<size_t>(used) != line.size() || pid <= 0 || pending_unit_line({name, pid, size, sum}) != line + "\n")
      return std::nullopt;
    PendingFile f{name, pid, size, sum};
    if (!is_plain_name(f.name) || f.name == PENDING_UNIT || f.name == LOCK_FILE) return std::nullopt;
    for (const auto& n : files)
      if (n.name == f.name) return std::nullopt;
    files.push_back(std::move(f));
    line.clear();
  }
  // The list is written whole before it is renamed into place: a broken last line is no list.
  if (!line.empty() || files.empty()) return std::nullopt;
  return files;
}

void recover_player_files() {
  const std::string dir = save_dir();
  const std::string pending = join(dir, PENDING_UNIT);
  if (!is_regular(pending)) return;
  const auto list = read_regular(pending, PENDING_UNIT_BYTES, true);
  const auto files = list ? parse_pending_unit(*list) : std::nullopt;
  if (files) {
    // Every temporary still there must hold what the list says it holds; one that does not was
    // damaged (or is not the unit's), and the rest of the unit is rolled back with it.
    std::vector<std::pair<std::string, std::string>> renames;
    bool intact = true;
    for (const auto& f : *files) {
      std::string why;
      const auto target = resolve_target(join(dir, f.name), why);
      if (!target) {
        intact = false;
        continue;
      }
      const std::string tmp = temporary_for(*target, f.pid);
      if (!is_regular(tmp)) continue;  // renamed already
      const auto bytes = read_regular(tmp, READ_LIMIT, true);
      if (!bytes || bytes->size() != f.size || unit_checksum(*bytes) != f.checksum) intact = false;
      renames.emplace_back(tmp, *target);
    }
    for (const auto& [tmp, target] : renames) {
      if (!intact) {
        ::unlink(tmp.c_str());
      } else if (!rename_over(tmp, target)) {
        return;  // tried again at the next read
      }
    }
    for (const auto& [tmp, target] : renames)
      if (parent_of(target) != dir) flush_dir_quietly(parent_of(target));
  }
  if (!sync_dir(dir)) return;
  remove_quietly(pending);
  flush_dir_quietly(dir);
}

bool write_file_replacing(const std::string& path, const Bytes& bytes, bool flush_to_disk) {
  // Only a file may be replaced: a device, a pipe, a folder or a link to one stays as it is.
  std::string why;
  const auto target = resolve_target(path, why);
  if (!target) {
    errno = EINVAL;
    files_layer.error = "cannot replace " + why;
    return false;
  }
  const std::string tmp = temporary_for(*target);
  if (!write_durably(tmp, bytes, flush_to_disk)) return false;
  if (!rename_over(tmp, *target)) {
    ::unlink(tmp.c_str());
    return false;
  }
  return !flush_to_disk || sync_dir(parent_of(*target));
}

bool may_write_output(const std::string& path, std::string& why) {
  return resolve_target(path, why).has_value();
}

bool may_read_input(const std::string& path, size_t max_bytes, std::string& why) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    why = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
    return false;
  }
  if (static_cast<uint64_t>(st.st_size) > max_bytes) {
    why = "larger than " + std::to_string(max_bytes >> 20) + " MiB";
    return false;
  }
  return true;
}

void remove_dead_temporaries(const std::string& dir, std::string_view name) {
  if (!is_plain_name(name)) return;
  remove_dead_temporaries_of(join(dir, name));
}

std::string set_aside_player_file(std::string_view name, const std::string& new_name) {
  if (!is_plain_name(name) || !is_plain_name(new_name)) return "";
  const std::string dir = save_dir();
  std::string why;
  // Through a link, the file itself is set aside in its own folder; the link then names a
  // missing file, which the next write makes anew.
  const auto from = resolve_target(join(dir, name), why);
  if (!from || !is_regular(*from)) return "";
  const std::string folder = parent_of(*from);
  std::string to = join(folder, new_name);
  for (int n = 2; exists_at_all(to) && n < 1000; ++n) to = join(folder, new_name + "-" + std::to_string(n));
  if (exists_at_all(to) || !rename_over(*from, to) || !sync_dir(folder)) return "";
  return to;
}

const std::string& last_file_error() { return files_layer.error; }

bool prepare_save_dir(std::span<const std::string_view> player_files, std::string& error) {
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
  // Before anything is read or cleaned: only the one program using the folder may finish or
  // remove what a dead one left.
  std::string why;
  if (!lock_save_dir(dir, why)) {
    if (why.rfind("another porutika", 0) == 0) {
      error = why;
      return false;
    }
    return refuse(why);
  }
  recover_player_files();
  for (std::string_view name : player_files) {
    if (!is_plain_name(name)) continue;
    std::string target_why;
    const std::string path = join(dir, name);
    remove_dead_temporaries_of(path);
    // A file kept elsewhere through a link has its temporaries beside it.
    if (const auto target = resolve_target(path, target_why); target && *target != path)
      remove_dead_temporaries_of(*target);
  }
  for (const char* own : {PENDING_UNIT, WRITE_PROBE}) remove_dead_temporaries_of(join(dir, own));
  const std::string probe = temporary_for(join(dir, WRITE_PROBE));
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

bool is_regular_file(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool exists(const std::string& path) { return exists_at_all(path); }

bool is_directory(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

bool make_directories(const std::string& dir) {
  std::error_code ec;
  // The error is ignored: what counts is whether the folder exists afterwards.
  std::filesystem::create_directories(dir, ec);
  return is_directory(dir);
}

std::optional<std::string> executable_dir() {
  std::error_code ec;
  // Follows the link Linux keeps to the running program, so the answer does not depend on the
  // current folder.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty() || !exe.has_parent_path()) return std::nullopt;
  return exe.parent_path().string();
}

std::string config_dir() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored; with no HOME either, the result is empty.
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
    // The key must open the line, so a commented-out or indented entry is passed over; the first
    // match decides.
    if (line.substr(0, key.size()) != key) continue;
    line.remove_prefix(key.size());
    const size_t quote = line.find('"');
    if (quote == std::string_view::npos) return {};
    std::string value(line.substr(0, quote));
    // With a home of /home/cat, `$HOME/Pictures` becomes /home/cat/Pictures.
    if (value.rfind("$HOME", 0) == 0) value = home_dir + value.substr(5);
    // A folder set to the home folder itself means the user switched pictures off.
    if (value.empty() || value[0] != '/' || value == home_dir || value == home_dir + "/") return {};
    return value;
  }
  return {};
}

}  // namespace

// The environment, then the user-dirs file, then the save folder; the first two count only if the
// folder exists.
std::string pictures_dir() {
  const char* env = std::getenv("XDG_PICTURES_DIR");
  if (env && *env == '/' && is_directory(env)) return env;
  const std::string listed = pictures_dir_from_user_dirs();
  if (!listed.empty() && is_directory(listed)) return listed;
  return save_dir();
}

}  // namespace platform
