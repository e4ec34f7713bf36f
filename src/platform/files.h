// Every file the game opens goes through here. Read-only files (pictures, sounds, tables) come from
// the data directory; the player's own files are written to the save directory and read from it
// when they exist there, else from the data directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;

// One operation of the writers, for the test seam below.
enum class FileOp { Open, Write, Fsync, Close, Rename, SyncDir };

// The files layer's run-long state: where the files are, the last failure, the player files whose
// latest write failed, the test seam's armed fault and the save folder's lock. Not saved;
// reset_files_layer() gives a new program's state (and lets the lock go).
struct FilesLayerState {
  std::string data_dir = ".";
  std::string save_dir;               // empty until set, then default_save_dir() on first use
  std::string error;                  // what last_file_error() reports
  std::vector<std::string> behind;    // player files whose latest write failed
  struct ArmedFault {
    FileOp op = FileOp::Open;
    int remaining = 0;
  } fault;                            // fail_file_op's armed fault
  long operations = 0;                // writer steps taken, for PORUTIKA_KILL_AT_FILE_OP
  int lock_fd = -1;                   // the save folder's lock, held until the program ends
  std::string locked_dir;             // the folder it locks
};
extern FilesLayerState files_layer;
void reset_files_layer();

void set_data_dir(std::string dir);
void set_save_dir(std::string dir);
const std::string& data_dir();
const std::string& save_dir();

// The save directory by default: $XDG_DATA_HOME/porutika, else ~/.local/share/porutika.
std::string default_save_dir();

// No file the game reads is anywhere near this big; anything larger is refused unread.
constexpr size_t READ_LIMIT = 64u << 20;

// Reads a whole regular file of the data directory of at most `max_bytes` bytes; nothing when it
// cannot be opened, is not a regular file, is larger (found before anything is allocated for it)
// or the name has a directory part or "..".
std::optional<Bytes> read_file(std::string_view name, size_t max_bytes = READ_LIMIT);
// The first `max_bytes` bytes of a regular file (all of a shorter one).
std::optional<Bytes> read_file_start(std::string_view name, size_t max_bytes);

// A player file as read: its bytes, or nothing when it is missing; `refused` when it is there but
// cannot be the player's file (a loop of links, a link to a folder or a device, a folder), with
// the reason in last_file_error().
struct PlayerFileRead {
  std::optional<Bytes> bytes;
  bool refused = false;
};
// Reads a player file (the caller names it) from the save directory, through any symbolic link to
// it, or, when it is not there, the file of that name in the data directory (`whole` as
// read_file, else as read_file_start). Finishes an interrupted unit first.
PlayerFileRead read_player_file(std::string_view name, size_t max_bytes, bool whole = true);

// One player file's new contents.
struct PlayerFileChange {
  std::string_view name;
  const Bytes& bytes;
};

// The one writer of player files. Replaces the named files of the save directory as one unit
// (each where it really lies: through a symbolic link, the link's target is replaced and the link
// stays):
// either every file has its new contents or every file keeps its old ones, even when the process
// is killed or the machine loses power at any moment (an interrupted unit is finished by the next
// read, see recover_player_files). Every write, close, fsync and rename is checked; on a failure
// the temporaries are removed, the old files stay, the reason is kept for last_file_error() and
// the result is false. False too for a name with a directory part, and for a file that cannot be
// replaced (a loop of links, a link to anything but a regular file, a folder).
bool write_player_files(std::span<const PlayerFileChange> changes);
inline bool write_player_files(std::initializer_list<PlayerFileChange> changes) {
  return write_player_files(std::span(changes.begin(), changes.size()));
}
inline bool write_player_file(std::string_view name, const Bytes& bytes) {
  return write_player_files({{name, bytes}});
}

// Renames a player file of the save directory (through a link, the file it names, in its own
// folder) to `new_name` there (made unique with "-2", "-3" ... when taken), out of the game's
// way; the path it got, or "" when there was nothing to move or the rename failed.
std::string set_aside_player_file(std::string_view name, const std::string& new_name);

// Replaces any file by path (dumps, recordings) the same careful way; without `flush_to_disk` the
// file survives a kill of the program but not necessarily a power cut.
bool write_file_replacing(const std::string& path, const Bytes& bytes, bool flush_to_disk = true);
// True when `path` may receive an output (a recording, a dump, a screenshot): it is missing or a
// regular file, through any symbolic links; else false with the reason in `why`.
bool may_write_output(const std::string& path, std::string& why);
// True when `path` is a regular file (through links) of at most `max_bytes`; else false with the
// reason in `why` ("not a regular file").
bool may_read_input(const std::string& path, size_t max_bytes, std::string& why);
// Removes the temporaries that programs no longer running left beside dir/name (every writer's
// temporary is "NAME.PID.tmp"), and an older version's "NAME.tmp".
void remove_dead_temporaries(const std::string& dir, std::string_view name);

// What went wrong in the last failed write or check, for the player ("No space left on device").
const std::string& last_file_error();
// True when the latest write of some player file failed (so the run ends without success).
bool player_files_behind();

// Makes the save directory usable: creates it when missing, takes its lock for the rest of the
// run (one program per save folder: "another porutika is already using DIR" in `error` when a
// running program holds it), finishes or rolls back a unit of player files a crash interrupted,
// removes the temporaries of dead programs beside the named player files and proves a file can be
// written there. False with one line in `error` when the directory cannot hold the player's files.
bool prepare_save_dir(std::span<const std::string_view> player_files, std::string& error);
// Finishes a unit of player files whose commit a crash interrupted, or rolls it back when a
// temporary does not hold what the list says; run before player files are read. Nothing happens
// when no unit is pending.
void recover_player_files();

// One line of a pending unit's list ("player-files.pending"): "NAME PID SIZE CHECKSUM", the file,
// the process whose temporary ("NAME.PID.tmp" beside the file) holds its new contents, and their
// size and 64-bit FNV-1a checksum in hex.
struct PendingFile {
  std::string name;
  long pid = 0;
  uint64_t size = 0;
  uint64_t checksum = 0;
};
// The list of a pending unit; nothing when it is not such a list (each line whole and ended,
// plain distinct names).
constexpr size_t PENDING_UNIT_BYTES = 1024;
std::optional<std::vector<PendingFile>> parse_pending_unit(const Bytes& list);
// The list's line for one file, and the checksum it records.
std::string pending_unit_line(const PendingFile& file);
uint64_t unit_checksum(const Bytes& bytes);

// A seam for tests: the nth (1 = the next) call of one operation of the writers fails as a full
// disk would. The count starts when the fault is armed; one fault is armed at a time.
void fail_file_op(FileOp op, int nth);
void clear_file_faults();
// True while an armed fault has not struck yet.
bool file_fault_armed();

// Files outside the data and save directories: the settings, the pack search, screenshots.
// Reads a whole file by path, refusing anything that is not a regular file or is larger than
// `max_bytes`; nothing when it cannot.
std::optional<Bytes> read_file_at(const std::string& path, size_t max_bytes);
// True for a regular file, through any symbolic links.
bool is_regular_file(const std::string& path);
// True when anything is at `path` (a dangling link too).
bool exists(const std::string& path);
bool is_directory(const std::string& path);
// Creates a folder and its parents when missing; true when it is there afterwards.
bool make_directories(const std::string& dir);

// Where the running program lies (resolved, without the file name); nothing when unknown.
std::optional<std::string> executable_dir();
// The settings directory: $XDG_CONFIG_HOME/porutika, else ~/.config/porutika; empty when neither
// is known.
std::string config_dir();
// The player's pictures folder ($XDG_PICTURES_DIR, or its line in user-dirs.dirs) when it exists,
// else the save directory.
std::string pictures_dir();

}  // namespace platform
