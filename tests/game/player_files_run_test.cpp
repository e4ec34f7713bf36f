// The built game facing folders and outputs it cannot write, and a kill in the middle of a run.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <string>
#include <thread>

#include "app/recording.h"
#include "soak_game_run.h"

namespace {

namespace fs = std::filesystem;
using soak::GameRun;

// std::system returns a wait status, not an exit code. A signal death is reported as 128 plus the
// signal, as shells do, so SIGKILL gives 137 whether the shell or the game itself was the process
// that died.
int exit_code_of(const std::string& cmd) {
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The options go to the shell as they stand, which lets callers append redirections such as 2>.
std::string game(const std::string& options) {
  return std::string(PK_GAME_BINARY) + " --headless --data " + PK_PACK_DIR + " " + options;
}

class RunFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the data pack the game cannot be run as intended, so the tests are skipped rather
    // than failed.
    if (!fs::exists(fs::path(PK_PACK_DIR) / "fonts.bmp")) GTEST_SKIP() << "no pack yet";
  }
};

TEST_F(RunFiles, AnUnusableSaveFolderEndsTheStartWithOneLine) {
  GameRun run("unusable_save");
  const std::string plain = run.write("plain-file", "x");
  for (const std::string& dir : {std::string("/dev/null"), std::string("/proc/nope"), plain}) {
    const std::string out = (run.dir / "out.txt").string();
    EXPECT_EQ(exit_code_of(game("--save-dir " + dir + " --frames 5 2>" + out)), 1) << dir;
    const std::string said = soak::slurp(out);
    EXPECT_NE(said.find("save folder '" + dir + "'"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

TEST_F(RunFiles, OutputsThatCannotBeWrittenEndTheRunWithoutSuccess) {
  GameRun run("bad_outputs");
  const std::string save = " --save-dir " + (run.dir / "save").string() + " 2>/dev/null";
  // An unwritable recording ends with code 2, an unwritable dump or screenshot with code 1.
  EXPECT_EQ(exit_code_of(game("--frames 3 --record /nonexistent/r.txt" + save)), 2);
  EXPECT_EQ(exit_code_of(game("--frames 3 --dump 1:/nonexistent/d.json" + save)), 1);
  EXPECT_EQ(exit_code_of(game("--frames 3 --screenshot 1:/nonexistent/s.png" + save)), 1);
  // The counterpart: the same kind of command with a writable path succeeds, so the codes above
  // come from the paths.
  EXPECT_EQ(exit_code_of(game("--frames 3 --dump 1:" + (run.dir / "d.json").string() + save)), 0);
}

TEST_F(RunFiles, AKilledRunKeepsTheRecordingOfWhatWasPlayed) {
  GameRun run("killed_recording");
  const std::string file = (run.dir / "r.txt").string();
  // The fortieth step of the file writers comes several rewrites of the recording into the run.
  EXPECT_EQ(exit_code_of("PORUTIKA_KILL_AT_FILE_OP=40 " +
                         game("--seed 3 --frames 5000 --record " + file + " --save-dir " +
                              (run.dir / "save").string())),
            128 + SIGKILL);
  Recording r;
  std::string error;
  // The recording must parse as a whole even though the process was killed between file steps.
  ASSERT_TRUE(parse_recording(soak::slurp(file), r, error)) << error;
  EXPECT_EQ(r.seed, 3u);
  EXPECT_GE(r.masks.size(), 60u);
}

// What lies in a folder: each entry's name with its size and change time.
std::map<std::string, std::string> listing(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    struct stat st {};
    ::lstat(e.path().c_str(), &st);
    out[e.path().filename().string()] = std::to_string(st.st_size) + " " +
                                        std::to_string(st.st_mtim.tv_sec) + "." +
                                        std::to_string(st.st_mtim.tv_nsec);
  }
  return out;
}

TEST_F(RunFiles, ASecondCopyOnTheSameSaveFolderIsRefusedUntilTheFirstIsGone) {
  GameRun run("two_copies");
  const fs::path save = run.dir / "save";
  // The first copy runs flat out for far longer than the test takes.
  const std::string first_cmd = "exec " + game("--save-dir " + save.string() +
                                               " --frames 100000000 >/dev/null 2>&1");
  const char* argv[] = {"sh", "-c", first_cmd.c_str(), nullptr};
  pid_t first = 0;
  ASSERT_EQ(::posix_spawn(&first, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
  for (int i = 0; i < 500 && !fs::exists(save / "log.txt"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(save / "log.txt"));
  const auto before = listing(save);
  const std::string said = (run.dir / "said.txt").string();
  EXPECT_EQ(exit_code_of(game("--save-dir " + save.string() + " --frames 5 2>" + said)), 1);
  const std::string line = soak::slurp(said);
  EXPECT_EQ(line, "porutika: another porutika is already using " + save.string() + "\n");
  EXPECT_EQ(listing(save), before);  // not a file touched
  EXPECT_EQ(::waitpid(first, nullptr, WNOHANG), 0) << "the first copy must run on unharmed";
  // Killed, the first copy's lock goes with it.
  ::kill(first, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  EXPECT_EQ(exit_code_of(game("--save-dir " + save.string() + " --frames 5 2>/dev/null")), 0);
}

// Outputs go only to a new path or over a regular file, inputs come only from a regular file:
// anything else is one line and exit code 2, before anything is written.
TEST_F(RunFiles, OutputsAndInputsThatAreNotRegularFilesAreRefused) {
  GameRun run("not_regular");
  const fs::path fifo = run.dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  fs::create_directories(run.dir / "folder");
  fs::create_symlink("/dev/null", run.dir / "to-null");
  const std::string save = " --save-dir " + (run.dir / "save").string();
  struct Case {
    std::string options;
  } cases[] = {
      {"--record /dev/null"}, {"--record " + fifo.string()}, {"--record " + (run.dir / "folder").string()},
      {"--record " + (run.dir / "to-null").string()}, {"--dump 1:/dev/null"},
      {"--screenshot 1:" + fifo.string()}, {"--screenshot 1:" + (run.dir / "to-null").string()},
      {"--input /dev/zero"}, {"--input " + fifo.string()}, {"--replay /dev/zero"},
      {"--input " + (run.dir / "folder").string()},
  };
  for (const Case& c : cases) {
    const std::string said = (run.dir / "said.txt").string();
    EXPECT_EQ(exit_code_of(game("--frames 3 " + c.options + save + " 2>" + said)), 2) << c.options;
    const std::string line = soak::slurp(said);
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    EXPECT_FALSE(fs::exists(run.dir / "save")) << c.options;
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_empty(run.dir / "folder"));
  // A script larger than the limit is refused unread; a link to a regular file is followed.
  const fs::path big = run.dir / "big.txt";
  { std::ofstream(big) << "0 -\n"; }
  fs::resize_file(big, (64u << 20) + 1);
  EXPECT_EQ(exit_code_of(game("--frames 3 --input " + big.string() + save + " 2>/dev/null")), 2);
  const fs::path out = run.dir / "real.json";
  { std::ofstream(out) << "old"; }
  fs::create_symlink(out, run.dir / "to-real");
  EXPECT_EQ(exit_code_of(game("--frames 3 --dump 1:" + (run.dir / "to-real").string() + save +
                              " 2>/dev/null")), 0);
  EXPECT_TRUE(fs::is_symlink(run.dir / "to-real"));
  EXPECT_EQ(soak::slurp(out).substr(0, 1), "{");
}

}  // namespace
