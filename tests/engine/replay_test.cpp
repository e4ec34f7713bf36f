/*
 * Runs the game binary headless through the shell and judges it by its exit status, its printed
 * output and the files it leaves behind. The fixture gives each test an empty folder and builds
 * the common command line. One test records a scripted run and replays it to compare screenshots;
 * the others cover state dumps, refused input and an interrupt during play.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/recording.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class GameRun : public ::testing::Test {
 protected:
  // The skip comes first, so without a pack no folder is made. The process id in the name keeps
  // test processes running side by side apart, and leftovers are removed so that an old file
  // cannot satisfy a check.
  void SetUp() override {
    if (!fs::exists(fs::path(PK_PACK_DIR) / "fonts.bmp")) GTEST_SKIP() << "no pack yet";
    dir = fs::path(::testing::TempDir()) / ("replay_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  // Returns the exit status, or -1 when the shell did not exit normally. The options are split by
  // the shell like typed words. Both output streams go to out.txt, which the next run overwrites,
  // so read it before calling again.
  int run(const std::string& options) {
    const std::string cmd = std::string(PK_GAME_BINARY) + " --headless --data " + PK_PACK_DIR +
                            " --save-dir " + (dir / "save").string() + " " + options +
                            " >" + (dir / "out.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path dir;
};

TEST_F(GameRun, ARecordingReplaysToTheSameScreens) {
  // A line sets the keys held from its frame until the next line, and "-" releases them all. Frame
  // 41 therefore holds Z and KP3: Z alone gives mask 0x10, so KP3 adds 0x06, making 0x16.
  std::ofstream(dir / "keys.txt") << "0 -\n10 Z\n12 -\n40 Down\n41 Z,KP3\n43 -\n70 Enter\n72 -\n";
  std::string shots;
  for (int f : {0, 11, 42, 99}) shots += " --screenshot " + std::to_string(f) + ":" + (dir / ("a" + std::to_string(f) + ".png")).string();
  ASSERT_EQ(run("--seed 77 --frames 100 --input " + (dir / "keys.txt").string() + " --record " +
                (dir / "rec.txt").string() + shots),
            0)
      << slurp(dir / "out.txt");

  Recording rec;
  std::string error;
  ASSERT_TRUE(parse_recording(slurp(dir / "rec.txt"), rec, error)) << error;
  EXPECT_EQ(rec.seed, 77u);
  ASSERT_EQ(rec.masks.size(), 100u);
  EXPECT_EQ(rec.masks[9], 0);
  EXPECT_EQ(rec.masks[10], 0x10);
  EXPECT_EQ(rec.masks[41], 0x16);
  EXPECT_EQ(rec.masks[70], 0x20);

  std::string replay_shots;
  for (int f : {0, 11, 42, 99}) replay_shots += " --screenshot " + std::to_string(f) + ":" + (dir / ("b" + std::to_string(f) + ".png")).string();
  // Neither a seed nor a frame count is passed, so the replay has to take both from the recording.
  ASSERT_EQ(run("--replay " + (dir / "rec.txt").string() + replay_shots), 0) << slurp(dir / "out.txt");
  for (int f : {0, 11, 42, 99}) {
    const std::string a = slurp(dir / ("a" + std::to_string(f) + ".png"));
    // A missing file reads as an empty string, so without this check two absent screenshots would
    // compare equal.
    EXPECT_FALSE(a.empty()) << f;
    EXPECT_EQ(a, slurp(dir / ("b" + std::to_string(f) + ".png"))) << "frame " << f;
  }
}

TEST_F(GameRun, DumpsCarryTheFrameAndUnreachedFramesAreReported) {
  // Five frames are numbered 0 to 4: the first dump falls on the last frame, and the second asks
  // for one that never comes.
  ASSERT_EQ(run("--seed 1 --frames 5 --dump 4:" + (dir / "d.json").string() + " --dump 9:" +
                (dir / "never.json").string()),
            0);
  EXPECT_EQ(slurp(dir / "d.json").rfind("{\"frame\": 4", 0), 0u) << slurp(dir / "d.json");
  EXPECT_FALSE(fs::exists(dir / "never.json"));
  EXPECT_NE(slurp(dir / "out.txt").find("frame 9 was never reached"), std::string::npos);
}

TEST_F(GameRun, BadFilesAndAMissingPackAreRefused) {
  std::ofstream(dir / "bad.txt") << "3 Q\n";
  EXPECT_EQ(run("--input " + (dir / "bad.txt").string()), 2);
  EXPECT_NE(slurp(dir / "out.txt").find("line 1"), std::string::npos);
  EXPECT_EQ(run("--replay " + (dir / "bad.txt").string()), 2);
  // Spelled out here because run() always passes the real pack folder.
  const std::string cmd = std::string(PK_GAME_BINARY) + " --headless --frames 1 --data " +
                          (dir / "empty").string() + " 2>" + (dir / "err.txt").string();
  const int status = std::system(cmd.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(slurp(dir / "err.txt").find("fonts.bmp"), std::string::npos);
}

TEST_F(GameRun, SigintEndsTheGameThroughTheExitSequence) {
  // The headless clock never waits, so the game runs flat out until the signal arrives.
  const std::string rec = (dir / "rec.txt").string();
  // The subshell ends with the status of "wait", which is that of the game. Status 0 thus shows
  // that the game caught the signal and left normally; a process killed by SIGINT would give 130.
  const std::string cmd = "(" + std::string(PK_GAME_BINARY) + " --headless --data " + PK_PACK_DIR +
                          " --save-dir " + (dir / "save").string() + " --record " + rec +
                          " >/dev/null 2>&1 & pid=$!; sleep 0.5; kill -INT $pid; wait $pid)";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  Recording r;
  std::string error;
  EXPECT_TRUE(parse_recording(slurp(rec), r, error)) << error;
  EXPECT_GT(r.masks.size(), 0u);
}

}  // namespace
