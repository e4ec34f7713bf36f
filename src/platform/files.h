// Every file the game opens goes through here. Read-only files (pictures, sounds, tables) come from
// the data directory; the player's own files are written to the save directory and read from it
// when they exist there, else from the data directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;

// One operation of the writers, for the test seam below.
enum class FileOp { Open, Write, Fsync, Close, Rename, SyncDir };

// The files layer's run-long state: where the files are, the last failure, the player files whose
// latest write failed and the test seam's armed fault. Not saved; reset_files_layer() gives a new
// program's state.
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
};
extern FilesLayerState files_layer;
void reset_files_layer();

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

// No file the game reads is anywhere near this big; anything larger is refused unread.
constexpr size_t READ_LIMIT = 64u << 20;

// Reads a whole regular file of at most `max_bytes` bytes; nothing when it cannot be opened, is
// not a regular file, or is larger (found before anything is allocated for it).
std::optional<Bytes> read_file(std::string_view name, size_t max_bytes = READ_LIMIT);
// The first `max_bytes` bytes of a regular file (all of a shorter one).
std::optional<Bytes> read_file_start(std::string_view name, size_t max_bytes);

// One player file's new contents.
struct PlayerFileChange {
  std::string_view name;
  const Bytes& bytes;
};

// The one writer of player files. Replaces the named files of the save directory as one unit:
// either every file has its new contents or every file keeps its old ones, even when the process
// is killed or the machine loses power at any moment (an interrupted unit is finished by the next
// read, see recover_player_files). Every write, close, fsync and rename is checked; on a failure
// the temporaries are removed, the old files stay, the reason is kept for last_file_error() and
// the result is false. False too for names that are not player files.
bool write_player_files(std::initializer_list<PlayerFileChange> changes);
inline bool write_player_file(std::string_view name, const Bytes& bytes) {
  return write_player_files({{name, bytes}});
}

// Renames a player file of the save directory to `new_name` there (made unique with "-2", "-3"
// ... when taken), out of the game's way; the name it got, or "" when there was nothing to move
// or the rename failed.
std::string set_aside_player_file(std::string_view name, const std::string& new_name);

// Replaces any file by path (dumps, recordings) the same careful way; without `flush_to_disk` the
// file survives a kill of the program but not necessarily a power cut.
bool write_file_replacing(const std::string& path, const Bytes& bytes, bool flush_to_disk = true);

// What went wrong in the last failed write or check, for the player ("No space left on device").
const std::string& last_file_error();
// True when the latest write of some player file failed (so the run ends without success).
bool player_files_behind();

// Makes the save directory usable: creates it when missing, finishes or rolls back a unit of
// player files a crash interrupted, removes temporaries left behind and proves a file can be
// written there. False with one line in `error` when the directory cannot hold the player's files.
bool prepare_save_dir(std::string& error);
// Finishes a unit of player files whose commit a crash interrupted; run before player files are
// read. Nothing happens when no unit is pending.
void recover_player_files();

// The list of a pending unit ("player-files.pending": one player file name per line, each line
// ended); nothing when it is not such a list.
constexpr size_t PENDING_UNIT_BYTES = 512;
std::optional<std::vector<std::string>> parse_pending_unit(const Bytes& list);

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
bool is_regular_file(const std::string& path);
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
