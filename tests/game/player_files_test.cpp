// The player's files on a failing disk: every write, flush, close and rename of every player-file
// action is made to fail in turn, and the files must stay as they were (or, once the unit was
// decided, become wholly new), the player must be told, and nothing may be left behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/tasks.h"
#include "play/play_task.h"
#include "save/book_file.h"
#include "save/file_failures.h"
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

Bytes save_with_money(int money) {
  make_playable_state(money);
  return encode_save();
}

class PlayerFiles : public SaveDir {
 protected:
  void TearDown() override {
    platform::clear_file_faults();
    acknowledge_file_failure();
    SaveDir::TearDown();
  }

  // The files every action starts from.
  void write_old_files() {
    write("is_begun.dat", {2, 1, 2, 0, 0, 0, 2, 0});
    write("savedat2.dat", save_with_money(111));
    write("savedat3.dat", save_with_money(222));
    write("ranking.dat", {'O', 'L', 'D', '\n'});
    write("scores.dat", {0, 3, 0, 0, 0x23, 0x28});  // 9000 on floor 3
  }
  std::map<std::string, Bytes> snapshot(const std::vector<std::string>& names) {
    std::map<std::string, Bytes> out;
    for (const auto& n : names) out[n] = read(n);
    return out;
  }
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
    ASSERT_TRUE(a.act()) << a.what;
    const auto new_files = snapshot(a.files);
    ASSERT_NE(old_files, new_files) << a.what;
    for (FileOp op : ops) {
      for (int nth = 1;; ++nth) {
        write_old_files();
        acknowledge_file_failure();
        platform::fail_file_op(op, nth);
        const bool ok = a.act();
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
        if (before_commit)
          EXPECT_EQ(now, old_files) << where;
        else
          EXPECT_TRUE(now == old_files || now == new_files) << where;
        EXPECT_EQ(leftovers(), std::vector<std::string>{}) << where;
        ASSERT_LT(nth, 20) << where;
      }
    }
  }
  // A later success clears the failure.
  EXPECT_TRUE(erase_ranking());
  EXPECT_FALSE(platform::player_files_behind());
}

TEST_F(PlayerFiles, AnInterruptedUnitIsFinishedAndStrayTemporariesAreRemovedAtStart) {
  write_old_files();
  std::string error;
  // Killed after the list of the unit was written: the unit is finished.
  write("ranking.dat", {'O', 'L', 'D', '\n'});
  platform::Bytes text{'N', 'E', 'W', '\n'}, list{};
  std::ofstream(dir_ / "ranking.dat.tmp", std::ios::binary) << "NEW\n";
  std::ofstream(dir_ / "scores.dat.tmp", std::ios::binary) << std::string("\0\1\0\0\0\7", 6);
  std::ofstream(dir_ / "player-files.pending", std::ios::binary) << "ranking.dat\nscores.dat\n";
  EXPECT_EQ(read("ranking.dat"), text);  // any read finishes the unit
  EXPECT_EQ(read("scores.dat"), (Bytes{0, 1, 0, 0, 0, 7}));
  // Killed before: the temporaries go, the files stay.
  std::ofstream(dir_ / "ranking.dat.tmp", std::ios::binary) << "HALF";
  std::ofstream(dir_ / "savedat2.dat.tmp", std::ios::binary) << "HALF";
  ASSERT_TRUE(platform::prepare_save_dir(error)) << error;
  EXPECT_EQ(read("ranking.dat"), text);
  EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

TEST_F(PlayerFiles, ASaveFolderThatCannotBeWrittenIsRefused) {
  std::string error;
  platform::fail_file_op(FileOp::Write, 1);
  EXPECT_FALSE(platform::prepare_save_dir(error));
  EXPECT_NE(error.find("No space left"), std::string::npos) << error;
  EXPECT_EQ(leftovers(), std::vector<std::string>{});
  for (const char* bad : {"/dev/null", "/proc/nope"}) {
    platform::set_save_dir(bad);
    EXPECT_FALSE(platform::prepare_save_dir(error)) << bad;
    EXPECT_NE(error.find(bad), std::string::npos) << error;
  }
  std::ofstream(dir_ / "plain-file") << "x";
  platform::set_save_dir((dir_ / "plain-file").string());
  EXPECT_FALSE(platform::prepare_save_dir(error));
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
