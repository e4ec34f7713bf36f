#include "base/random.h"

namespace {
uint32_t g_state = 1;
uint64_t g_draws = 0;
}  // namespace

void seed_random(uint32_t seed) {
  g_state = seed;
  g_draws = 0;
}

int next_random() {
  g_state = g_state * 214013u + 2531011u;
  ++g_draws;
  return static_cast<int>((g_state >> 16) & 0x7FFF);
}

uint64_t random_draw_count() { return g_draws; }
uint32_t random_state() { return g_state; }
void set_random_state(uint32_t state) { g_state = state; }
