// The same seed and the same keys give the same game, frame for frame: through descents, game
// overs, the screens after them and the next adventure; and a recorded run replays exactly.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "monkey_input.h"
#include "soak_game_run.h"

namespace {

using soak::GameRun;
using soak::Json;

struct RepeatCase {
  const char* name;
  const char* start;  // "" starts at the logos
  int seed;
  uint32_t keys_seed;
  uint64_t frames;
  // What the run must pass through for the comparison to mean something.
  bool descends;
  bool leaves_the_dungeon;
  bool comes_back;
};

// What ctest shows beside the case's name (without it, the case's raw bytes).
void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

// Chosen by playing them: each goes where its flags say.
const RepeatCase repeat_cases[] = {
    {"descent", "0:1", 5, 5, 1500, true, false, false},
    {"two_game_overs", "0:1", 6, 6, 5000, false, true, true},
    {"partner_game_over", "2:20", 11, 5, 4000, false, true, true},
    {"from_the_logos", "", 2, 52, 5000, false, true, true},
};

class RepeatedRun : public ::testing::TestWithParam<RepeatCase> {
 protected:
  void SetUp() override {
    if (!soak::fs::exists(soak::fs::path(PK_PACK_DIR) / "fonts.bmp")) GTEST_SKIP() << "no pack";
  }
};

TEST_P(RepeatedRun, GivesTheSameDumpsAndScreens) {
  const RepeatCase& c = GetParam();
  MonkeyOptions keys;
  keys.seed = c.keys_seed;
  keys.frames = c.frames;
  const std::string script = monkey_script(keys);
  const auto dumps = soak::every(100, c.frames);
  const auto shots = soak::every(500, c.frames);

  GameRun a(std::string(c.name) + "_a"), b(std::string(c.name) + "_b");
  for (GameRun* r : {&a, &b}) {
    const std::string start = *c.start ? "--start " + std::string(c.start) : "";
    const std::string options = start + " --seed " +
                                std::to_string(c.seed) + " --frames " + std::to_string(c.frames) +
                                " --input " + r->write("keys.txt", script);
    ASSERT_EQ(r->run(options, dumps, shots), 0) << r->output();
  }

  std::set<std::string> seen;
  bool was_in_play = *c.start != 0, left = false;
  for (uint64_t f : dumps) {
    const std::string da = soak::slurp(a.dump_file(f)), db = soak::slurp(b.dump_file(f));
    ASSERT_EQ(da.empty(), db.empty()) << "one run ended before frame " << f;
    if (da.empty()) break;  // the keys chose the title's quit entry
    ASSERT_EQ(da, db) << "the runs part at frame " << f << " or before";
    Json j;
    ASSERT_TRUE(soak::parse_json(da, j)) << f;
    const bool in_play = j["in_play"].num() == 1;
    if (in_play) seen.insert(std::to_string(j["player"]["dungeon"].num()) + ":" +
                             std::to_string(j["player"]["floor"].num()));
    if (was_in_play && !in_play) left = true;
    if (left && in_play) seen.insert("back");
    was_in_play = in_play;
  }
  for (uint64_t f : shots)
    EXPECT_EQ(soak::slurp(a.shot_file(f)), soak::slurp(b.shot_file(f))) << "screen of frame " << f;

  // When the rules change, these runs may stop reaching their events; pick new seeds then.
  const std::string where = "visited:" + [&] {
    std::string s;
    for (const auto& v : seen) s += " " + v;
    return s;
  }();
  if (c.descends) {
    EXPECT_GE(seen.size(), 2u) << where;
  }
  if (c.leaves_the_dungeon) {
    EXPECT_TRUE(left) << where;
  }
  if (c.comes_back) {
    EXPECT_TRUE(seen.count("back")) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RepeatedRun, ::testing::ValuesIn(repeat_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordedRun, ReplaysFrameForFrame) {
  if (!soak::fs::exists(soak::fs::path(PK_PACK_DIR) / "fonts.bmp")) GTEST_SKIP() << "no pack";
  MonkeyOptions keys;
  keys.seed = 21;
  keys.frames = 3000;
  const auto dumps = soak::every(250, keys.frames);
  const auto shots = soak::every(1000, keys.frames);

  GameRun recorded("recorded"), replayed("replayed");
  const std::string recording = (recorded.dir / "run.rec").string();
  // The replay is given no seed: the recording carries it.
  ASSERT_EQ(recorded.run("--start 1:4 --seed 9 --frames 3000 --record " + recording + " --input " +
                             recorded.write("keys.txt", monkey_script(keys)),
                         dumps, shots),
            0)
      << recorded.output();
  // Nor the start: the recording carries the options it was made with.
  ASSERT_EQ(replayed.run("--replay " + recording, dumps, shots), 0) << replayed.output();
  for (uint64_t f : dumps) {
    const std::string d = soak::slurp(recorded.dump_file(f));
    ASSERT_EQ(d, soak::slurp(replayed.dump_file(f))) << "the replay parts at frame " << f << " or before";
  }
  for (uint64_t f : shots)
    EXPECT_EQ(soak::slurp(recorded.shot_file(f)), soak::slurp(replayed.shot_file(f))) << f;
}

}  // namespace
