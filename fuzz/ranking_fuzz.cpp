// Any bytes as "ranking.dat" and "scores.dat" (split at the first byte's value) must parse into
// fifteen bounded entries and rank a new run without reading outside either file.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "save/ranking.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t split = std::min<size_t>(data[0], size - 1);
  const platform::Bytes ranking(data + 1, data + 1 + split);
  const platform::Bytes scores(data + 1 + split, data + size);
  const auto stored = parse_ranking(ranking, scores);
  std::array<RankEntry, RANKING_SIZE + 1> entries;
  std::copy(stored.begin(), stored.end(), entries.begin());
  for (const RankEntry& e : stored)
    if (e.text.size() >= RANK_TEXT_BYTES) __builtin_trap();
  entries[RANKING_SIZE].text = "RUN";
  entries[RANKING_SIZE].score = 100;
  const int n = rank_run(entries);
  if (n < 0 || n > RANKING_SIZE) __builtin_trap();
  const platform::Bytes text = ranking_text(entries.data(), RANKING_SIZE);
  const platform::Bytes records = score_records(entries.data(), RANKING_SIZE);
  asm volatile("" : : "r"(text.size() + records.size()));
  return 0;
}
