// The dungeon frame of frame_bench.cpp in the browser build (web/CMakeLists.txt builds it with
// the game's own compile and link options; bench/web_bench.py runs it in Chromium). Prints
// the median of five runs of 300 frames, in microseconds per frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "dungeon_frame.h"

int main() {
  if (!bench::prepare_floor("/pack")) {
    std::puts("web_frame_bench: no pack");
    return 1;
  }
  volatile uint16_t sink = 0;
  // Enough frames for the browser to compile the hot code with its optimizing tier.
  for (int i = 0; i < 300; ++i) sink = bench::draw_dungeon_frame();
  std::vector<double> runs;
  for (int r = 0; r < 5; ++r) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 300; ++i) sink = bench::draw_dungeon_frame();
    runs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / 300);
  }
  std::sort(runs.begin(), runs.end());
  std::printf("dungeon_frame_us %.1f\n", runs[2]);
  std::printf("percent_of_frame_period %.2f\n", runs[2] / 1e4 / bench::frame_period());
  return sink == 0xFFFF ? 0 : 0;
}
