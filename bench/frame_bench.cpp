// One whole dungeon frame into the back buffer: the drifting background, the map view around the
// cat, the status bar with mini-map and gauges, and the one-line message. Reported also as a share
// of the frame period, the time a frame may take at the default speed.
#include <benchmark/benchmark.h>

#include <chrono>

#include "dungeon_frame.h"

namespace {

void BM_DungeonFrame(benchmark::State& state) {
  if (!bench::prepare_floor(PK_PACK_DIR)) {
    state.SkipWithError("the asset pack is missing: build the pack target first");
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    benchmark::DoNotOptimize(bench::draw_dungeon_frame());
    benchmark::ClobberMemory();
  }
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The mean time of one frame in percent of the frame period.
  state.counters["percent_of_frame_period"] =
      benchmark::Counter(100.0 * elapsed / bench::frame_period(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DungeonFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5);

}  // namespace
