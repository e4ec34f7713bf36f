// The one random generator of the game. Every draw of every rule comes from here, in order, so that
// a seed plus the input of every frame reproduces a game exactly.
#pragma once

#include <cstdint>

// The generator's state. Lives for the program and is seeded at its start (and by tests); not
// saved. Reached through the functions below.
struct RandomGenerator {
  uint32_t state = 1;
  uint64_t draws = 0;  // since the last seeding
};
extern RandomGenerator random_generator;

void seed_random(uint32_t seed);
// The next result, 0 ... 32767.
int next_random();
// Draws so far since the last seeding (for tests and bug reports).
uint64_t random_draw_count();
uint32_t random_state();
void set_random_state(uint32_t state);
