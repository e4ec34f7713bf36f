// The dungeon's short effect animations and its ambient sparks, explosions and deep-floor
// particles. Every sprite comes from the tile sheet on SURFACE_EFFECTS_SHEET; positions are screen pixels.
// Each step draws one frame onto the back buffer and returns the effect's new counter.
#pragma once

#include <array>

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
// Ends the rain at once (also done when its last drop falls).
void rain_stop();

void fire_start(int x, int y);
int fire_step();

void sparks_start(int frames);
void explosion_start(int cx, int cy);
void reset_particles();
void reset_sparks_and_explosions();
void ambient_step();
void particles_step(int floor);

// What the effects hold between frames, for the program's whole run; never saved. The sparkle,
// picture, sprite and fire effects share `fx`: only one runs at a time.
struct EffectsState {
  struct Shared {
    int cx = 0, cy = 0;
    int counter = 0;
    int row = 0;
    int sx = 0, sy = 0;
  } fx;
  struct Burst {
    int x = 0, y = 0, frame = 0;
  } burst;
  struct Rain {
    static constexpr int DROPS = 50;
    bool running = false;
    std::array<int, DROPS> x{}, y{}, cell{};  // cell -1: a drop that died
    int sx[2] = {0, 0}, sy[2] = {0, 0};
    int frames = 0;
  } rain;
  struct Particle {
    int x = 0, y = 0, phase = 0;
  };
  std::array<Particle, 80> particles{};
  struct Spark {
    int x = 0, y = 0, phase = -1;
  };
  std::array<Spark, 80> sparks{};
  // Frames the sparks still run; -1 when they are off.
  int spark_timer = -1;
  static constexpr int EXPLOSIONS = 5;
  static constexpr int EXPLOSION_FREE = 22;  // the counter of a slot no explosion uses
  struct Explosion {
    int cx = 0, cy = 0, counter = EXPLOSION_FREE;
  };
  std::array<Explosion, EXPLOSIONS> explosions{};
};
extern EffectsState effects;
