/*
 * Steps a linear congruential generator held in one shared state, so each draw changes all later
 * results, and counts the draws since seeding.
 */
#include "base/random.h"

RandomGenerator random_generator;

void seed_random(uint32_t seed) {
  random_generator.state = seed;
  random_generator.draws = 0;
}

int next_random() {
  random_generator.state = random_generator.state * 214013u + 2531011u;
  ++random_generator.draws;
  // From state 1 the new state is 2745024, whose upper bits give 41.
  return static_cast<int>((random_generator.state >> 16) & 0x7FFF);
}

uint64_t random_draw_count() { return random_generator.draws; }
uint32_t random_state() { return random_generator.state; }
void set_random_state(uint32_t state) { random_generator.state = state; }
