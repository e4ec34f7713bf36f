// The built game facing folders and outputs it cannot write, and a kill in the middle of a run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <string>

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

}  // namespace
