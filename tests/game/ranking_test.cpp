/*
 * Checks that a finished run is ranked and stored in two parallel files: ranking.dat holds a line
 * of text per entry, scores.dat a six-byte record of dungeon, floor and big-endian money. Ranks
 * count from 0, and 15 means the run did not place. Tests prepare the files with store() or
 * write(), end a run with finish_run() and compare the stored bytes, so they pin the file format
 * as well as the order.
 */
#include <gtest/gtest.h>

#include <string>

#include "gfx/sjis.h"
#include "play/play_task.h"
#include "save/ranking.h"
#include "save_fixture.h"
#include "state/adventure_outcome.h"
#include "state/player_record.h"

namespace {

using savetest::SaveDir;

class Ranking : public SaveDir {
 protected:
  // Sets the globals that describe a run before record_run() ranks it, and passes on the rank.
  int finish_run(const char* cause, int money, int floor = 3, int dungeon = 1) {
    adventure_outcome.end_cause = cause;
    player.money = money;
    player.floor = floor;
    player.dungeon = dungeon;
    return record_run();
  }
  // Stores runs "R0", "R1", ... with the given money, best first.
  void store(const std::vector<int>& money) {
    platform::Bytes text, scores;
    for (size_t i = 0; i < money.size(); ++i) {
      const std::string line = "R" + std::to_string(i) + "\n";
      text.insert(text.end(), line.begin(), line.end());
      const uint32_t m = static_cast<uint32_t>(money[i]);
      // Dungeon 0 and floor 1, then the money from its high byte down. The cast keeps the low
      // eight bits, so 300 becomes 0, 0, 1, 44.
      for (uint32_t b : {0u, 1u, m >> 24, m >> 16, m >> 8, m}) scores.push_back(static_cast<uint8_t>(b));
    }
    write("ranking.dat", text);
    write("scores.dat", scores);
  }
  std::string text() {
    const platform::Bytes b = read("ranking.dat");
    return std::string(b.begin(), b.end());
  }
};

TEST_F(Ranking, TheFirstRunOnEmptyFilesTakesPlaceZero) {
  write("ranking.dat", {});
  write("scores.dat", {});
  EXPECT_EQ(finish_run("ABC", 1500, 260, 2), 0);
  EXPECT_EQ(text(), "ABC\n");
  EXPECT_EQ(read("scores.dat"), (platform::Bytes{2, 4, 0x00, 0x00, 0x05, 0xDC}));  // floor 260 & 0xFF
}

TEST_F(Ranking, MissingFilesReadAsEmpty) {
  EXPECT_EQ(finish_run(sj("おとしあなにおちる"), 10), 0);
  EXPECT_EQ(from_sjis(text()), "おとしあなにおちる\n");
}

TEST_F(Ranking, RunsAreOrderedByMoneyAndANewRunRanksBelowAnEqualOne) {
  std::vector<int> full(15);
  for (int i = 0; i < 15; ++i) full[i] = 1000 - 10 * i;
  store(full);
  const platform::Bytes text_before = read("ranking.dat"), scores_before = read("scores.dat");
  // All fifteen places hold 860 or more, so 5 finds none and neither file may change.
  EXPECT_EQ(finish_run("LOW", 5), 15);
  EXPECT_EQ(read("ranking.dat"), text_before);
  EXPECT_EQ(read("scores.dat"), scores_before);

  store({500, 400, 300, 200});
  EXPECT_EQ(finish_run("NEW", 300), 3);
  EXPECT_EQ(text(), "R0\nR1\nR2\nNEW\nR3\n");
  const platform::Bytes s = read("scores.dat");
  ASSERT_EQ(s.size(), 30u);
  EXPECT_EQ(s[3 * 6 + 0], 1);  // the new run's dungeon and floor
  EXPECT_EQ(s[3 * 6 + 1], 3);
  EXPECT_EQ(s[4 * 6 + 5], 200);
}

TEST_F(Ranking, ARunWithoutMoneyIsNeverWritten) {
  store({500, 400});
  EXPECT_EQ(finish_run("NONE", 0), 15);  // it passes no entry, not even the empty ones
  EXPECT_EQ(text(), "R0\nR1\n");
  EXPECT_EQ(read("scores.dat").size(), 12u);
}

TEST_F(Ranking, AfterErasingTheNamesOnlyTheNewRunIsWritten) {
  store({500, 400, 300});
  erase_ranking();
  EXPECT_EQ(read("ranking.dat").size(), 0u);
  EXPECT_EQ(read("scores.dat").size(), 18u);  // kept
  // The old 500 still lies in scores.dat but has no name beside it, so it does not outrank 7.
  EXPECT_EQ(finish_run("NEW", 7), 0);
  EXPECT_EQ(text(), "NEW\n");
  EXPECT_EQ(read("scores.dat"), (platform::Bytes{1, 3, 0, 0, 0, 7}));
}

TEST_F(Ranking, TheReaderSplitsOnBlanksAndBoundsEveryEntry) {
  // A run of blanks separates words without making an empty entry: this gives A, B, C and the long
  // word, which is cut to 99 characters.
  const std::string t = "A\r\nB  C\t\n" + std::string(300, 'x') + "\n";
  const platform::Bytes scores = {0, 1, 0, 0, 0, 9, 0, 2, 0, 0, 1};  // the second record is short
  const auto e = parse_ranking(platform::Bytes(t.begin(), t.end()), scores);
  EXPECT_EQ(e[0].text, "A");
  EXPECT_EQ(e[0].score, 9);
  EXPECT_EQ(e[1].text, "B");
  EXPECT_EQ(e[1].score, 256);  // 00 00 01 and then a zero for the missing byte
  EXPECT_EQ(e[2].text, "C");
  EXPECT_EQ(e[2].score, 0);
  EXPECT_EQ(e[3].text.size(), 99u);
  EXPECT_EQ(e[4].text, "");
  EXPECT_EQ(e[4].score, 0);
}

}  // namespace
