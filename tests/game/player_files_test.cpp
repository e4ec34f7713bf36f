// The player's files on a failing disk: every write, flush, close and rename of every player-file
// action is made to fail in turn, and the files must stay as they were (or, once the unit was
// decided, become wholly new), the player must be told, and nothing may be left behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/tasks.h"
#include "play/play_task.h"
#include "app/settings.h"
#include "save/book_file.h"
#include "save/file_failures.h"
#include "save/player_files.h"
#include "save/ranking.h"
#include "save/save_file.h"
#include "save_fixture.h"
#include "state/adventure.h"
#include "state/adventure_outcome.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

using platform::Bytes;
using platform::FileOp;
using savetest::SaveDir;

// A small game that passes the load checks.
void make_playable_state(int money) {
  adventure.camera_x = adventure.camera_y = 0;
  // The whole record is replaced, book_index included, so a caller that needs a certain book sets
  // it after this call.
  player = PlayerRecord{};
  player.hp = 10;
  player.max_hp = 20;
  player.fullness = 100;
  player.max_fullness = 200;
  player.x = 5;
  player.y = 6;
  player.money = money;
  for (Creature& c : creature_table) c = Creature{};
  terrain_grid.fill(1);
  object_grid.fill(0);
  adventure.floor_lit = 0;
  adventure.shop_intro_pending = 0;
}

// This overwrites the global game state as well, since encode_save() reads from there. The money
// is what tells one save from another.
Bytes save_with_money(int money) {
  make_playable_state(money);
  return encode_save();
}

class PlayerFiles : public SaveDir {
 protected:
  // Armed faults and the failure notice outlive a single test, so both are cleared before the
  // folder is torn down.
  void TearDown() override {
    platform::clear_file_faults();
    acknowledge_file_failure();
    SaveDir::TearDown();
  }

  // The files every action starts from.
  void write_old_files() {
    write("is_begun.dat", {2, 1, 2, 0, 0, 0, 2, 0});
    // Books count from 0 but file names from 1: savedat2.dat belongs to book 1 and savedat3.dat to
    // book 2.
    write("savedat2.dat", save_with_money(111));
    write("savedat3.dat", save_with_money(222));
    write("ranking.dat", {'O', 'L', 'D', '\n'});
    // The score is stored high byte first: 0x23 * 256 + 0x28 = 8960 + 40 = 9000.
    write("scores.dat", {0, 3, 0, 0, 0x23, 0x28});  // 9000 on floor 3
  }
  std::map<std::string, Bytes> snapshot(const std::vector<std::string>& names) {
    std::map<std::string, Bytes> out;
    for (const auto& n : names) out[n] = read(n);
    return out;
  }
  // Lists the folder directly, because temporaries and the list of a pending unit are not among
  // the names an action declares.
  std::vector<std::string> leftovers() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
      const std::string name = e.path().filename().string();
      if (name.find(".tmp") != std::string::npos || name.find(".pending") != std::string::npos)
        out.push_back(name);
    }
    return out;
  }
};

// One player-file action with the files it may change. act is a plain function pointer, so its
// lambda captures nothing and has to set up the game state itself; it returns true on success.
struct Action {
  const char* what;
  std::vector<std::string> files;
  bool (*act)();
};

const Action kActions[] = {
    {"saving an adventure", {"savedat2.dat"},
     [] {
       make_playable_state(333);
       player.book_index = 1;
       return save_adventure();
     }},
    {"moving a book on", {"is_begun.dat"}, [] { return set_book_bytes({{5, 1}, {1, BOOK_IN_PROGRESS}}); }},
    {"erasing a book", {"savedat3.dat", "is_begun.dat"}, [] { return erase_book(2); }},
    {"recording a run", {"ranking.dat", "scores.dat"},
     [] {
       make_playable_state(20000);
       adventure_outcome.end_cause = "NEW";
       record_run();
       return !file_failure_notice();
     }},
    {"erasing the ranking", {"ranking.dat"}, [] { return erase_ranking(); }},
};

TEST_F(PlayerFiles, EveryFailingStepKeepsTheOldFilesOrCompletesTheUnitAndIsTold) {
  const FileOp ops[] = {FileOp::Open, FileOp::Write, FileOp::Fsync, FileOp::Close, FileOp::Rename,
                        FileOp::SyncDir};
  for (const Action& a : kActions) {
    write_old_files();
    const auto old_files = snapshot(a.files);
    // A run without faults yields the new files to compare with. If they equalled the old ones,
    // the comparisons below could not tell a kept file from a replaced one, hence the assertion
    // that they differ.
    ASSERT_TRUE(a.act()) << a.what;
    const auto new_files = snapshot(a.files);
    ASSERT_NE(old_files, new_files) << a.what;
    for (FileOp op : ops) {
      // Each pass fails the nth operation of one kind. An action that writes twice is struck at 1
      // and 2; at 3 the fault stays armed, the action must succeed, and the loop moves on to the
      // next kind.
      for (int nth = 1;; ++nth) {
        write_old_files();
        acknowledge_file_failure();
        // Armed only after the old files are in place, so that the count begins with the action's
        // own operations.
        platform::fail_file_op(op, nth);
        const bool ok = a.act();
        // This has to be asked before the faults are cleared, since clearing disarms them and
        // every pass would then look struck.
        const bool struck = !platform::file_fault_armed();
        platform::clear_file_faults();
        const std::string where = std::string(a.what) + ", op " + std::to_string(int(op)) +
                                  " #" + std::to_string(nth);
        if (!struck) {
          EXPECT_TRUE(ok) << where;
          break;
        }
        EXPECT_FALSE(ok) << where;
        EXPECT_TRUE(file_failure_notice()) << where;
        EXPECT_TRUE(platform::player_files_behind()) << where;
        platform::recover_player_files();
        const auto now = snapshot(a.files);
        // Until every new file is on the disk nothing may change; after that the unit is
        // decided and the next read finishes it.
        const bool before_commit = op != FileOp::Rename && op != FileOp::SyncDir;
        // A failed rename or folder sync may fall on either side of the decision, so old and new
        // are both accepted. The maps are compared whole, so a mixture, such as a new ranking.dat
        // beside an old scores.dat, matches neither and fails.
        if (before_commit)
          EXPECT_EQ(now, old_files) << where;
        else
          EXPECT_TRUE(now == old_files || now == new_files) << where;
        EXPECT_EQ(leftovers(), std::vector<std::string>{}) << where;
        // Bounds the loop in case the fault strikes on every pass.
        ASSERT_LT(nth, 20) << where;
      }
    }
  }
  // A later success clears the failure.
  EXPECT_TRUE(erase_ranking());
  EXPECT_FALSE(platform::player_files_behind());
}

// A process id above the kernel's largest: the program that wrote these temporaries is dead.
constexpr long DEAD = 4999999;

TEST_F(PlayerFiles, AnInterruptedUnitIsFinishedOnlyWhenItsTemporariesHoldWhatItsListSays) {
  const Bytes text{'N', 'E', 'W', '\n'}, scores{0, 1, 0, 0, 0, 7}, stray(10, 'x');
  auto temporary = [this](const std::string& name, const Bytes& bytes) {
    std::ofstream(dir_ / (name + "." + std::to_string(DEAD) + ".tmp"), std::ios::binary)
        << std::string(bytes.begin(), bytes.end());
  };
  auto list = [this](std::initializer_list<std::pair<std::string, Bytes>> files) {
    std::string text;
    for (const auto& [name, bytes] : files)
      text += platform::pending_unit_line({name, DEAD, bytes.size(), platform::unit_checksum(bytes)});
    std::ofstream(dir_ / "player-files.pending", std::ios::binary) << text;
  };
  // Killed after the list of the unit was written: any read finishes the unit.
  write_old_files();
  temporary("ranking.dat", text);
  temporary("scores.dat", scores);
  list({{"ranking.dat", text}, {"scores.dat", scores}});
  EXPECT_EQ(read("ranking.dat"), text);
  EXPECT_EQ(read("scores.dat"), scores);
  EXPECT_EQ(leftovers(), std::vector<std::string>{});
  // A temporary that is not what the list says (a stray 10-byte file) rolls the whole unit back.
  write_old_files();
  const Bytes old_save = read("savedat2.dat");
  temporary("savedat2.dat", stray);
  temporary("is_begun.dat", {1, 1, 1, 1, 0, 0, 0, 0});
  list({{"savedat2.dat", save_with_money(5)}, {"is_begun.dat", {1, 1, 1, 1, 0, 0, 0, 0}}});
  EXPECT_EQ(read("savedat2.dat"), old_save);
  EXPECT_EQ(read("is_begun.dat"), (Bytes{2, 1, 2, 0, 0, 0, 2, 0}));
  EXPECT_EQ(leftovers(), std::vector<std::string>{});
  // Killed before the list: the dead program's temporaries (and an older version's) go at start,
  // another running program's stay.
  temporary("ranking.dat", {'H', 'A', 'L', 'F'});
  std::ofstream(dir_ / "savedat2.dat.tmp", std::ios::binary) << "HALF";
  const std::string live = "scores.dat." + std::to_string(getppid()) + ".tmp";
  std::ofstream(dir_ / live, std::ios::binary) << "LIVE";
  std::string error;
  ASSERT_TRUE(platform::prepare_save_dir(player_file_names(), error)) << error;
  EXPECT_EQ(read("ranking.dat"), (Bytes{'O', 'L', 'D', '\n'}));
  EXPECT_EQ(leftovers(), std::vector<std::string>{live});
}

// Players keep their saves in a synced folder through symbolic links: every player file is read
// through a link and written to where it points, the link kept; a link that cannot lead to the
// player's file is refused on stderr and to the player, and nothing is written through it.
TEST_F(PlayerFiles, PlayerFilesGoThroughLinksAndUnusableLinksAreRefused) {
  namespace fs = std::filesystem;
  const fs::path synced = dir_ / "synced";
  fs::create_directories(synced);
  fs::create_directories(dir_ / "a-folder");
  enum Read { Old, Missing, Refused };
  struct Case {
    const char* what;
    std::function<fs::path(const std::string& name)> target;  // what the link points at
    Read read;
    bool writable;
  };
  const Case cases[] = {
      {"a link to a file", [&](const std::string& n) {
         std::ofstream(synced / n, std::ios::binary) << "OLD";
         return synced / n;
       }, Old, true},
      {"a dangling link into a folder", [&](const std::string& n) { return synced / n; }, Missing, true},
      // The synced folder not there (a drive not mounted): said, never taken for empty books.
      {"a dangling link into no folder", [&](const std::string& n) { return dir_ / "gone" / n; }, Refused, false},
      {"a loop", [&](const std::string& n) {
         fs::create_symlink(dir_ / n, dir_ / (n + ".loop"));
         return dir_ / (n + ".loop");
       }, Refused, false},
      {"a link to a folder", [&](const std::string&) { return dir_ / "a-folder"; }, Refused, false},
      {"a link to /dev/zero", [&](const std::string&) { return fs::path("/dev/zero"); }, Refused, false},
  };
  const Bytes fresh{'N', 'E', 'W'};
  for (std::string name : {"is_begun.dat", "savedat1.dat", "ranking.dat", "scores.dat"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(name + ", " + c.what);
      for (const auto& e : fs::directory_iterator(synced)) fs::remove(e.path());
      fs::remove(dir_ / name);
      fs::remove(dir_ / (name + ".loop"));
      const fs::path target = c.target(name);
      fs::create_symlink(target, dir_ / name);
      file_failures = FileFailures{};
      testing::internal::CaptureStderr();
      const auto bytes = read_player_bytes(name, 100);
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_EQ(file_failure_notice(), c.read == Refused);
      EXPECT_EQ(said.find(name) != std::string::npos, c.read == Refused) << said;
      if (c.read == Old) {
        EXPECT_EQ(bytes, (Bytes{'O', 'L', 'D'}));
      }
      if (c.read == Refused) {
        EXPECT_FALSE(bytes);
      }
      EXPECT_EQ(platform::write_player_file(name, fresh), c.writable);
      EXPECT_TRUE(fs::is_symlink(dir_ / name));  // the link stays in every case
      if (c.writable) {
        EXPECT_EQ(read(name), fresh);
        std::ifstream in(target, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "NEW");
      }
      EXPECT_EQ(leftovers(), std::vector<std::string>{});
    }
    fs::remove(dir_ / name);
  }
  EXPECT_TRUE(fs::is_character_file("/dev/zero"));
  EXPECT_TRUE(fs::is_empty(dir_ / "a-folder"));
  platform::clear_file_faults();
  file_failures = FileFailures{};
}

// A save that cannot be read keeps its file aside when the book is erased, also through a link:
// the damaged file stays in its own folder, and the book's new blank goes where the link points.
TEST_F(PlayerFiles, ErasingABookWhoseLinkedSaveIsUnreadableKeepsTheFileAside) {
  namespace fs = std::filesystem;
  fs::create_directories(dir_ / "synced");
  std::ofstream(dir_ / "synced" / "savedat1.dat", std::ios::binary) << "DAMAGED";
  fs::create_symlink(dir_ / "synced" / "savedat1.dat", dir_ / "savedat1.dat");
  write("is_begun.dat", {2, 0, 0, 0, 0, 0, 0, 0});
  testing::internal::CaptureStderr();
  ASSERT_TRUE(erase_book(0));
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fs::is_symlink(dir_ / "savedat1.dat"));
  std::ifstream kept(dir_ / "synced" / "unreadable-savedat1.dat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "DAMAGED");
  EXPECT_EQ(read("savedat1.dat"), platform::read_file(BLANK_SAVE_FILE).value_or(Bytes{}));
  EXPECT_EQ(book_state(0), BOOK_EMPTY);
}

// The settings' writer leaves "settings.ini.PID.tmp" when killed; the next start removes what a
// dead run left (and an older version's "settings.ini.tmp"), never a running game's.
TEST_F(PlayerFiles, TheSettingsTemporariesOfADeadRunGoAtTheNextStart) {
  const std::string dead = "settings.ini." + std::to_string(DEAD) + ".tmp";
  const std::string live = "settings.ini." + std::to_string(getppid()) + ".tmp";
  for (const std::string& n : {dead, live, std::string("settings.ini.tmp")})
    std::ofstream(dir_ / n) << "music_volume = 40\n";
  load_settings(dir_.string());
  EXPECT_EQ(leftovers(), std::vector<std::string>{live});
  std::filesystem::remove(dir_ / live);
  load_settings("");
}

TEST(PendingUnit, OnlyAWholeListOfDistinctPlainNamesWithTheirTemporariesIsTaken) {
  auto parse = [](const std::string& text) {
    return platform::parse_pending_unit(Bytes(text.begin(), text.end()));
  };
  const auto unit = parse("savedat3.dat 4242 17358 1b2c3d4e5f607182\nis_begun.dat 4242 8 00000000deadbeef\n");
  ASSERT_TRUE(unit);
  ASSERT_EQ(unit->size(), 2u);
  EXPECT_EQ((*unit)[0].name, "savedat3.dat");
  EXPECT_EQ((*unit)[0].pid, 4242);
  EXPECT_EQ((*unit)[0].size, 17358u);
  EXPECT_EQ((*unit)[1].checksum, 0xdeadbeefu);
  for (const char* bad : {"", "savedat3.dat 4242 8 00000000deadbeef",  // the last line unended
                          "../x 1 8 00000000deadbeef\n", "a/b 1 8 00000000deadbeef\n",
                          "x 0 8 00000000deadbeef\n", "x 1 8 00000000DEADBEEF\n", "x  1 8 00000000deadbeef\n",
                          "x 1 8 deadbeef\n", "x 1 8 00000000deadbeef\nx 2 9 00000000deadbeef\n",
                          "player-files.pending 1 8 00000000deadbeef\n", "savedat1.dat\n"})
    EXPECT_FALSE(parse(bad)) << bad;
}

TEST_F(PlayerFiles, ASaveFolderThatCannotBeWrittenIsRefused) {
  std::string error;
  platform::fail_file_op(FileOp::Write, 1);
  EXPECT_FALSE(platform::prepare_save_dir(player_file_names(), error));
  EXPECT_NE(error.find("No space left"), std::string::npos) << error;
  EXPECT_EQ(leftovers(), std::vector<std::string>{});
  for (const char* bad : {"/dev/null", "/proc/nope"}) {
    platform::set_save_dir(bad);
    EXPECT_FALSE(platform::prepare_save_dir(player_file_names(), error)) << bad;
    EXPECT_NE(error.find(bad), std::string::npos) << error;
  }
  std::ofstream(dir_ / "plain-file") << "x";
  platform::set_save_dir((dir_ / "plain-file").string());
  EXPECT_FALSE(platform::prepare_save_dir(player_file_names(), error));
  platform::set_save_dir(dir_.string());
}

TEST_F(PlayerFiles, HugeFilesAreRefusedOrReadInPartWithoutAllocatingThem) {
  auto sparse = [this](const char* name, off_t size) {
    const int fd = ::open((dir_ / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
  };
  constexpr off_t GIGA = off_t{1} << 30;
  sparse("savedat1.dat", GIGA + GIGA / 5);
  write("is_begun.dat", {2, 0, 0, 0, 1, 0, 0, 0});
  player.book_index = 0;
  EXPECT_FALSE(save_file_readable(0));
  EXPECT_FALSE(load_adventure());
  // Starting over keeps the unreadable file aside and gives the book the blank.
  ASSERT_TRUE(erase_book(0));
  EXPECT_EQ(std::filesystem::file_size(dir_ / "unreadable-savedat1.dat"),
            static_cast<uintmax_t>(GIGA + GIGA / 5));
  EXPECT_EQ(book_state(0), BOOK_EMPTY);
  EXPECT_EQ(book_dungeon(0), 0);

  sparse("ranking.dat", GIGA);
  sparse("is_begun.dat", GIGA);
  EXPECT_EQ(read_book_file(), BookBytes{});
  make_playable_state(700);
  adventure_outcome.end_cause = "RUN";
  EXPECT_EQ(record_run(), 0);
  EXPECT_EQ(read("ranking.dat"), (Bytes{'R', 'U', 'N', '\n'}));
}

TEST_F(PlayerFiles, TheExitSavesTheBookTheAdventureWasLoadedFrom) {
  // Book 3's file was copied from book 1: it still says book_index 0.
  make_playable_state(4444);
  player.book_index = 0;
  write("savedat4.dat", encode_save());
  write("is_begun.dat", {0, 0, 0, 2, 0, 0, 0, 0});
  make_playable_state(0);
  player.book_index = 3;
  ASSERT_TRUE(load_adventure());
  EXPECT_EQ(player.book_index, 3);
  EXPECT_EQ(player.money, 4444);
  program.current_book = 3;
  play_turn.step_frame = 0;
  EXPECT_TRUE(save_on_exit());
  program.current_book = -1;
  EXPECT_FALSE(exists_in_save_dir("savedat1.dat"));
}

}  // namespace
