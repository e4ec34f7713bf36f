// The dungeon's short effect animations and its ambient sparks, explosions and deep-floor
// particles. Every sprite comes from the tile sheet on SURFACE_EFFECTS_SHEET; positions are screen pixels.
// Each step draws one frame onto the back buffer and returns the effect's new counter.
#pragma once

void burst_start(int x, int y);
int burst_step();

void sparkle_start(int cx, int cy, int row);
int gather_step();
int ring_step();

void picture_start(int cx, int cy, int row);
int scan_step();
int wave_step();

void sprite_start(int x, int y, int sx, int sy);
int blink_step();
int hop_step();

void rain_start(int sx0, int sy0, int sx1, int sy1);
int rain_step();
// Frees the rain's drops (also done when the rain ends and at process exit).
void rain_stop();

void fire_start(int x, int y);
int fire_step();

void sparks_start(int frames);
void explosion_start(int cx, int cy);
void reset_particles();
void reset_sparks_and_explosions();
void ambient_step();
void particles_step(int floor);

// For tests and the state dump.
struct EffectsSnapshot {
  int spark_timer;
  int explosion_counters[5];
  bool rain_running;
};
EffectsSnapshot effects_snapshot();
