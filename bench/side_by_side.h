// Timing pieces of work so that a figure holds on a machine whose speed changes with what else
// runs on it. Each piece runs in rounds of about a millisecond; a time is the median of many
// rounds, and two pieces compared are timed in alternating rounds, so that each ratio is taken
// between rounds that saw the same load and the median ratio is reported. (The best of a few
// rounds of each, taken one piece after the other, once gave a keyed blit at half the time of a
// plain memcpy, which it cannot be: one piece had run in a quiet moment, the other under load.)
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace side_by_side_detail {

using clock = std::chrono::steady_clock;
constexpr int ROUNDS = 41;
constexpr double ROUND_SECONDS = 0.001;

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// How many calls make one round of about ROUND_SECONDS (at least one), after a warm-up.
template <typename F>
int calls_per_round(F& f) {
  f();
  int calls = 1;
  for (;;) {
    auto t0 = clock::now();
    for (int i = 0; i < calls; ++i) f();
    const double took = std::chrono::duration<double>(clock::now() - t0).count();
    if (took >= ROUND_SECONDS / 4 || calls >= (1 << 20))
      return std::max(1, static_cast<int>(calls * ROUND_SECONDS / std::max(took, 1e-9)));
    calls *= 4;
  }
}

template <typename F>
double round_seconds_per_call(F& f, int calls) {
  auto t0 = clock::now();
  for (int i = 0; i < calls; ++i) f();
  return std::chrono::duration<double>(clock::now() - t0).count() / calls;
}

}  // namespace side_by_side_detail

// The median seconds per call of f.
template <typename F>
double seconds_per_call(F&& f) {
  namespace d = side_by_side_detail;
  const int calls = d::calls_per_round(f);
  std::vector<double> times;
  for (int r = 0; r < d::ROUNDS; ++r) times.push_back(d::round_seconds_per_call(f, calls));
  return d::median(times);
}

// Two pieces of work timed in alternating rounds: the median seconds per call of each and the
// median of the rounds' ratios a / b.
struct SideBySide {
  double a = 0, b = 0, ratio = 0;
};

template <typename A, typename B>
SideBySide side_by_side(A&& a, B&& b) {
  namespace d = side_by_side_detail;
  const int calls_a = d::calls_per_round(a), calls_b = d::calls_per_round(b);
  std::vector<double> ta, tb, ratios;
  for (int r = 0; r < d::ROUNDS; ++r) {
    ta.push_back(d::round_seconds_per_call(a, calls_a));
    tb.push_back(d::round_seconds_per_call(b, calls_b));
    ratios.push_back(ta.back() / tb.back());
  }
  return {d::median(ta), d::median(tb), d::median(ratios)};
}
