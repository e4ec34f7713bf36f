// Timing two pieces of work in the same run, so that a ratio between them holds on a machine
// whose speed changes with what else runs on it: the best of five rounds of 40 calls.
#pragma once

#include <algorithm>
#include <chrono>

template <typename F>
double seconds_per_call(F&& f) {
  using clock = std::chrono::steady_clock;
  double best = 1e9;
  for (int run = 0; run < 5; ++run) {
    auto t0 = clock::now();
    for (int i = 0; i < 40; ++i) f();
    best = std::min(best, std::chrono::duration<double>(clock::now() - t0).count() / 40);
  }
  return best;
}
