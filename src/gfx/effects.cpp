/*
 * Animates the dungeon's effects from one shared record, a frame per call. A start function sets
 * position and counter; the matching step draws from the effects sheet and then moves the counter,
 * and the caller decides from the returned value when most of them are over. Rain ends itself and
 * returns only 1 or 0. Sparks, explosions and particles return nothing: ambient_step and
 * particles_step are called for every drawn status bar and keep them going.
 */
#include "gfx/effects.h"

#include "base/random.h"
#include "base/sine.h"
#include "gfx/engine_assets.h"
#include "gfx/surface.h"

EffectsState effects;

namespace {

// Short names for the parts of the record each effect works on.
auto& fx = effects.fx;
auto& burst = effects.burst;
auto& rain = effects.rain;
using Rain = EffectsState::Rain;
constexpr int EXPLOSIONS = EffectsState::EXPLOSIONS;
constexpr int EXPLOSION_FREE = EffectsState::EXPLOSION_FREE;

// Callers divide by 100 and add 100 to the angle for the other axis. Sixteen sprites 25 apart, or
// eighty 5 apart, span 400 steps.
int S(int k) { return sine_at(k); }

void sprite32(int sx, int sy, int x, int y) { blit_keyed(x, y, SURFACE_EFFECTS_SHEET, sx, sy, 32, 32); }
void sprite16(int sx, int sy, int x, int y) { blit_keyed(x, y, SURFACE_EFFECTS_SHEET, sx, sy, 16, 16); }

}  // namespace

void burst_start(int x, int y) { burst = {x, y, 0}; }

int burst_step() {
  blit_keyed(burst.x, burst.y, SURFACE_EFFECTS_SHEET, 384 + 48 * burst.frame, 160, 48, 48);
  return ++burst.frame;
}

void sparkle_start(int cx, int cy, int row) {
  fx.cx = cx;
  fx.cy = cy;
  fx.row = row;
  fx.counter = 240;
}

// The counter is both radius and angle, so two opposite sprites spiral in on the centre. It falls
// from 240 by 10 and reaches 0 on the 24th call; ring_step runs on the same countdown.
int gather_step() {
  int r = fx.counter;
  int sx = 528 + 32 * ((r / 10) % 2);
  int dx = r * S(r) / 100, dy = r * S(r + 100) / 100;
  sprite32(sx, fx.row, fx.cx + dx, fx.cy + dy);
  sprite32(sx, fx.row, fx.cx - dx, fx.cy - dy);
  fx.counter -= 10;
  return fx.counter;
}

int ring_step() {
  int r = fx.counter;
  for (int k = 0; k < 16; ++k) {
    int sx = 528 + 32 * (((r / 10) + k) % 2);
    sprite32(sx, fx.row, fx.cx + r * S(r + 25 * k) / 100, fx.cy + r * S(r + 25 * k + 100) / 100);
  }
  fx.counter -= 10;
  return fx.counter;
}

void picture_start(int cx, int cy, int row) {
  fx.cx = cx;
  fx.cy = cy;
  fx.row = row;
  fx.counter = 0;
}

int scan_step() {
  // Draws every second row, even rows on one call and odd rows on the next, so two successive
  // calls cover the 48-row picture.
  for (int i = fx.counter % 2; i < 48; i += 2)
    blit_keyed(fx.cx, fx.cy + i, SURFACE_EFFECTS_SHEET, 592, fx.row + i, 48, 1);
  return ++fx.counter;
}

int wave_step() {
  for (int i = 0; i < 48; ++i) {
    // Each row is shifted by its own sine value, 5 pixels at a value of 100. The 21 per row bends
    // the picture, and the 39 per frame makes the bend travel.
    const int x = fx.cx + 5 * S(39 * fx.counter + 21 * i) / 100;
    blit_keyed(x, fx.cy + i, SURFACE_EFFECTS_SHEET, 592, fx.row + i, 48, 1);
  }
  return ++fx.counter;
}

void sprite_start(int x, int y, int sx, int sy) {
  fx.cx = x;
  fx.cy = y;
  fx.sx = sx;
  fx.sy = sy;
  fx.counter = 12;
}

int blink_step() {
  sprite32(fx.counter < 7 ? fx.sx + 32 : fx.sx, fx.sy, fx.cx, fx.cy);
  return --fx.counter;
}

int hop_step() {
  sprite32(fx.sx, fx.sy, fx.cx, fx.cy);
  // Six calls, counter 12 to 7, raise the sprite 48 pixels and six lower it again. The stored
  // position itself moves, so it is back at the start only after all twelve.
  fx.cy += fx.counter >= 7 ? -8 : 8;
  return --fx.counter;
}

void rain_start(int sx0, int sy0, int sx1, int sy1) {
  rain.running = true;
  for (int i = 0; i < Rain::DROPS; ++i) {
    rain.x[i] = next_random() % 624;
    // Starting heights from 0 to -463 stagger the drops' arrival; those above the screen move but
    // are not drawn.
    rain.y[i] = -(next_random() % 464);
    rain.cell[i] = next_random() % 2;
  }
  rain.sx[0] = sx0;
  rain.sy[0] = sy0;
  rain.sx[1] = sx1;
  rain.sy[1] = sy1;
  rain.frames = 0;
}

void rain_stop() { rain.running = false; }

int rain_step() {
  if (!rain.running) return 0;
  bool live = false;
  for (int i = 0; i < Rain::DROPS; ++i) {
    if (rain.cell[i] < 0) continue;  // a drop that died
    live = true;
    int c = rain.cell[i];
    if (rain.y[i] >= 0) sprite16(rain.sx[c], rain.sy[c], rain.x[i], rain.y[i]);
    rain.y[i] += 16;
    if (rain.y[i] > 464) {
      if (rain.frames >= 50) {
        // Skipping the rest matters: the toggle at the end of the loop uses the saved c and would
        // bring the drop back to life. From frame 50 on, drops are no longer renewed, and the
        // first call that finds none alive returns 0.
        rain.cell[i] = -1;
        continue;
      }
      rain.x[i] = next_random() % 624;
      rain.y[i] = 0;
    }
    rain.cell[i] = 1 - c;
  }
  rain.frames += 1;
  if (!live) {
    rain_stop();
    return 0;
  }
  return 1;
}

void fire_start(int x, int y) {
  fx.cx = x;
  fx.cy = y;
  fx.counter = 0;
}

int fire_step() {
  int c = fx.counter;
  int fy = (c == 0 || c == 20) ? 208 : (c % 2 == 1 ? 304 : 256);
  blit_keyed(fx.cx, fx.cy, SURFACE_EFFECTS_SHEET, 480, fy, 48, 48);
  return ++fx.counter;
}

void sparks_start(int frames) {
  // Idle sparks get a phase from -1 to -8, a wait of that many frames, so they do not all light up
  // together. Sparks already showing keep their phase.
  for (auto& s : effects.sparks)
    if (s.phase < 0) s.phase = -1 - (next_random() % 8);
  effects.spark_timer = frames;
}

void explosion_start(int cx, int cy) {
  int slot = -1;
  for (int i = 0; i < EXPLOSIONS; ++i)
    if (effects.explosions[i].counter == EXPLOSION_FREE) {
      slot = i;
      break;
    }
  if (slot < 0) {
    slot = 0;
    // With no free slot, the explosion that has run longest is replaced: counters 3, 9, 15, 1, 7
    // give slot 2.
    for (int i = 1; i < EXPLOSIONS; ++i)
      if (effects.explosions[i].counter > effects.explosions[slot].counter) slot = i;
  }
  effects.explosions[slot] = {cx, cy, 0};
}

void reset_particles() {
  for (auto& p : effects.particles) {
    p.phase = next_random() % 4;
    p.x = next_random() % 624;
    p.y = next_random() % 464;
  }
}

void reset_sparks_and_explosions() {
  for (auto& s : effects.sparks) s.phase = -1;
  for (auto& e : effects.explosions) e.counter = EXPLOSION_FREE;
}

void ambient_step() {
  if (effects.spark_timer != -1) {
    for (auto& s : effects.sparks) {
      // While the timer is 4 or more, a spark that finishes phase 3 restarts elsewhere. The last
      // four calls, timer 3 to 0, start none and let those showing finish: one at phase 0 gets
      // through all four pictures and ends at -1.
      if (effects.spark_timer >= 4) {
        if (s.phase >= 0) sprite16(272 + 16 * (s.phase % 2), 48 + 16 * (s.phase / 2), s.x, s.y);
        s.phase = s.phase == 3 ? 0 : s.phase + 1;
        if (s.phase == 0) {
          s.x = next_random() % 624;
          s.y = next_random() % 464;
        }
      } else if (s.phase >= 0) {
        sprite16(272 + 16 * (s.phase % 2), 48 + 16 * (s.phase / 2), s.x, s.y);
        s.phase = s.phase == 3 ? -1 : s.phase + 1;
      }
    }
    effects.spark_timer -= 1;
  }
  for (auto& e : effects.explosions) {
    int d = e.counter;
    if (d >= EXPLOSION_FREE) continue;
    for (int k = 0; k < 80; ++k) {
      int a = 29 * d + 5 * k;
      // Two rings of 80 sprites grow with d: at d = 10 and a sine of 100 they reach 200 and 180
      // pixels. The last two frames, 20 and 21, change to other pictures, and the increment to 22
      // then frees the slot.
      int x1 = e.cx + d * S(a) * 20 / 100, y1 = e.cy + d * S(a + 100) * 20 / 100;
      int x2 = e.cx + d * S(a) * 18 / 100, y2 = e.cy + d * S(a + 100) * 18 / 100;
      if (d < 20) {
        sprite16(272 + 16 * (k % 2), 48, x1, y1);
        sprite16(288 - 16 * (k % 2), 48, x2, y2);
      } else {
        sprite16((d - 3) * 16, 64, x1, y1);
        sprite16((d - 3) * 16, 64, x2, y2);
      }
    }
    e.counter = d + 1;
  }
}

void particles_step(int floor) {
  if (floor <= 25) return;
  static constexpr int P[4] = {480, 496, 512, 496};
  for (auto& p : effects.particles) {
    p.x += 8;
    p.y += 8;
    p.phase += 1;
    sprite16(P[p.phase % 4], 352, p.x, p.y);
    if (p.x >= 640 || p.y >= 480) {
      // Particles drift down and right, so they re-enter by the left or top edge, in proportion to
      // its length: 480 + 640 = 1120. A q of 300 enters at the left at height 300; 700 enters at
      // the top at x = 220.
      int q = next_random() % 1120;
      if (q < 480) {
        p.y = q;
        p.x = -(next_random() % 16);
      } else {
        p.x = q - 480;
        p.y = -(next_random() % 16);
      }
      p.phase = next_random() % 4;
    }
  }
}
