/*
 * Reads the two ranking files into a fixed set of entries, places the finished run among them and
 * turns the entries back into bytes. ranking_with_run puts the run in an extra last slot, rank_run
 * sorts, and the encoders get only the first RANKING_SIZE entries, so the lowest one falls away. A
 * text and its score are paired by position alone, which is why both encoders skip entries by the
 * same test and record_run writes both files as one unit. The holders serve the ranking page byte
 * by byte, apart from this path.
 */
#include "save/ranking.h"

#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "save/file_failures.h"
#include "state/adventure_outcome.h"
#include "state/player_record.h"

namespace {

// Fifteen words of at most 99 bytes with their line ends fit many times over; what lies further on
// is never read by the ranking anyway.
constexpr size_t RANKING_READ_BYTES = 64 * 1024;
constexpr size_t SCORES_READ_BYTES = RANKING_SIZE * SCORE_RECORD_BYTES;

std::optional<platform::Bytes> read_ranking_file(const char* name) {
  // Converting one side to string_view compares the characters; two plain pointers would compare
  // addresses.
  return read_player_bytes(
      name, name == std::string_view(SCORES_FILE) ? SCORES_READ_BYTES : RANKING_READ_BYTES, false);
}

bool is_blank(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The score record at `at`, reading 0 for bytes past the end.
RankEntry score_at(const platform::Bytes& scores, size_t at) {
  auto byte = [&](size_t i) -> uint32_t { return at + i < scores.size() ? scores[at + i] : 0; };
  RankEntry e;
  e.dungeon = static_cast<int>(byte(0));
  e.floor = static_cast<int>(byte(1));
  // The bytes are already uint32_t here, so shifting the first one by 24 cannot overflow a signed
  // int.
  e.score = static_cast<int32_t>(byte(2) << 24 | byte(3) << 16 | byte(4) << 8 | byte(5));
  return e;
}

}  // namespace

std::array<RankEntry, RANKING_SIZE> parse_ranking(const platform::Bytes& ranking,
                                                  const platform::Bytes& scores) {
  std::array<RankEntry, RANKING_SIZE> entries{};
  size_t at = 0;
  for (int i = 0; i < RANKING_SIZE; ++i) {
    while (at < ranking.size() && is_blank(ranking[at])) ++at;
    std::string word;
    while (at < ranking.size() && !is_blank(ranking[at])) {
      // A word longer than an entry's text buffer keeps what fits.
      if (word.size() < RANK_TEXT_BYTES - 1) word.push_back(static_cast<char>(ranking[at]));
      // Advances even when the byte was dropped, so the tail of a long word is not taken for the
      // next entry's text.
      ++at;
    }
    RankEntry e = score_at(scores, static_cast<size_t>(i) * SCORE_RECORD_BYTES);
    e.text = std::move(word);
    // erase_ranking empties only the texts; this keeps the scores left behind from ranking against
    // new runs.
    if (e.text.empty()) e.score = 0;
    entries[i] = std::move(e);
  }
  return entries;
}

// Each entry moves up past the lower scores before it, and n follows the run. With 500, 300 and
// zeros stored, a run of 400 swaps with the 300 at j = 1, so n becomes 1, and the 300 then swaps
// with the zero at j = 2. The comparison is strict, so a run ranks behind stored entries of equal
// score.
int rank_run(std::array<RankEntry, RANKING_SIZE + 1>& entries) {
  int n = RANKING_SIZE;
  for (int i = 1; i <= RANKING_SIZE; ++i) {
    for (int j = 0; j < i; ++j) {
      if (entries[j].score < entries[i].score) {
        std::swap(entries[i], entries[j]);
        if (n == i) n = j;
        else if (n == j) n = i;
      }
    }
  }
  return n;
}

platform::Bytes ranking_text(const RankEntry* entries, int count) {
  platform::Bytes out;
  for (int i = 0; i < count; ++i) {
    if (entries[i].score <= 0) continue;
    out.insert(out.end(), entries[i].text.begin(), entries[i].text.end());
    out.push_back('\n');
  }
  return out;
}

platform::Bytes score_records(const RankEntry* entries, int count) {
  platform::Bytes out;
  for (int i = 0; i < count; ++i) {
    const RankEntry& e = entries[i];
    if (e.score <= 0) continue;
    const uint32_t m = static_cast<uint32_t>(e.score);
    // The cast below keeps the low byte of each value, so the shifts need no mask: 70000 is
    // 0x00011170 and is written as 00 01 11 70.
    for (uint32_t b : {static_cast<uint32_t>(e.dungeon), static_cast<uint32_t>(e.floor), m >> 24,
                       m >> 16, m >> 8, m})
      out.push_back(static_cast<uint8_t>(b));
  }
  return out;
}

RankingWithRun ranking_with_run() {
  // A file that yields nothing counts as empty, so the run then competes with fifteen entries of
  // score 0.
  const platform::Bytes ranking = read_ranking_file(RANKING_FILE).value_or(platform::Bytes{});
  const platform::Bytes scores = read_ranking_file(SCORES_FILE).value_or(platform::Bytes{});
  const auto stored = parse_ranking(ranking, scores);

  std::array<RankEntry, RANKING_SIZE + 1> entries;
  std::copy(stored.begin(), stored.end(), entries.begin());
  RankEntry& run = entries[RANKING_SIZE];
  run.text = adventure_outcome.end_cause
                 ? std::string(adventure_outcome.end_cause,
                               strnlen(adventure_outcome.end_cause, RANK_TEXT_BYTES - 1))
                 : "";
  run.score = player.money;
  run.floor = player.floor & 0xFF;
  run.dungeon = player.dungeon & 0xFF;

  RankingWithRun out;
  out.position = rank_run(entries);
  out.ranking = ranking_text(entries.data(), RANKING_SIZE);
  out.scores = score_records(entries.data(), RANKING_SIZE);
  return out;
}

int record_run() {
  const RankingWithRun r = ranking_with_run();
  // The names and the money of the runs change together or not at all.
  noted(platform::write_player_files({{RANKING_FILE, r.ranking}, {SCORES_FILE, r.scores}}),
        "the ranking");
  return r.position;
}

bool erase_ranking() { return noted(platform::write_player_file(RANKING_FILE, {}), "the ranking"); }

void RankingHolder::reopen(const char* name) {
  // Closing first means a failed read leaves an empty, closed holder instead of the previous file.
  close();
  if (auto bytes = read_ranking_file(name)) {
    bytes_ = std::move(*bytes);
    open_ = true;
  }
}

void RankingHolder::close() {
  bytes_.clear();
  at_ = 0;
  open_ = false;
}

int RankingHolder::next_byte() {
  if (at_ >= bytes_.size()) return -1;
  return bytes_[at_++];
}

RankEntry next_score_record(RankingHolder& holder) {
  platform::Bytes record;
  for (int i = 0; i < SCORE_RECORD_BYTES; ++i) {
    int b = holder.next_byte();
    record.push_back(static_cast<uint8_t>(b < 0 ? 0 : b));
  }
  return score_at(record, 0);
}
