// The ranking of the fifteen finished runs with the most money: "ranking.dat" (one result text
// per line, best first) and "scores.dat" (six bytes per run in the same order: dungeon, floor,
// money big-endian).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/files.h"

// The two player files of the ranking, written together.
inline constexpr const char* RANKING_FILE = "ranking.dat";
inline constexpr const char* SCORES_FILE = "scores.dat";

constexpr int RANKING_SIZE = 15;
constexpr int RANK_TEXT_BYTES = 100;  // a result text is at most 99 bytes
constexpr int SCORE_RECORD_BYTES = 6;

struct RankEntry {
  std::string text;  // Shift_JIS, no blanks
  int dungeon = 0;
  int floor = 0;
  int32_t score = 0;
};

// The fifteen stored entries read from the two files' bytes; an entry without a text scores 0.
std::array<RankEntry, RANKING_SIZE> parse_ranking(const platform::Bytes& ranking,
                                                  const platform::Bytes& scores);
// Adds the run to the entries, best first; returns its position, RANKING_SIZE when it dropped out.
int rank_run(std::array<RankEntry, RANKING_SIZE + 1>& entries);
// The two files' contents for the entries that scored more than 0.
platform::Bytes ranking_text(const RankEntry* entries, int count);
platform::Bytes score_records(const RankEntry* entries, int count);

// The ranking with the finished run (end_cause, money, floor and dungeon of the player record)
// entered: its position 0 ... 14, or 15 when it is not in the ranking, and both files' new
// contents. Only the first bytes of each file that can hold the ranking are read, however long
// the files are.
struct RankingWithRun {
  int position = RANKING_SIZE;
  platform::Bytes ranking, scores;
};
RankingWithRun ranking_with_run();
// Enters the finished run into both files, both replaced as one unit (a failure keeps both as
// they were and is noted for the player); returns its position.
int record_run();
// "らんきんぐをけす": "ranking.dat" becomes empty; "scores.dat" is left as it is. False (noted)
// when the file could not be written.
bool erase_ranking();

// A ranking file read in step by the ranking page: one holder for each file (the scene machine's
// state holds them).
class RankingHolder {
 public:
  // Forgets what it held and takes the whole named file (nothing when it is missing).
  void reopen(const char* name);
  void close();
  bool is_open() const { return open_; }
  // The next byte, or -1 at the end (and when nothing is open).
  int next_byte();

 private:
  platform::Bytes bytes_;
  size_t at_ = 0;
  bool open_ = false;
};

// Reads one six-byte score record from the holder; bytes past its end count as 0.
RankEntry next_score_record(RankingHolder& holder);
