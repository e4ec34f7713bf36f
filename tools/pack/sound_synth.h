// Building blocks of the pack's synthesized sounds: oscillators, noise, filters and envelopes on
// floating-point mono buffers at one fixed rate. Everything is deterministic.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace pack::sound {

constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;

using Wave = std::vector<float>;

inline size_t samples_in(double seconds) { return static_cast<size_t>(seconds * RATE + 0.5); }

// A fixed-seed xorshift noise source.
class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed * 2654435761u | 1) {}
  double white() {  // -1 ... 1
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<double>(s_) / 2147483648.0 - 1.0;
  }
  double uniform() { return (white() + 1) / 2; }  // 0 ... 1

 private:
  uint32_t s_;
};

// A two-pole resonator with unit gain at 0 Hz, set by centre frequency and bandwidth: the formant
// filter of the voices and the band-pass of the noises.
class Resonator {
 public:
  void set(double freq, double bandwidth);
  double run(double x) {
    const double y = a_ * x + b_ * y1_ + c_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double a_ = 1, b_ = 0, c_ = 0, y1_ = 0, y2_ = 0;
};

// A band-pass with unit gain at its centre (the resonator above normalised), for noises.
class BandPass {
 public:
  void set(double freq, double bandwidth);
  double run(double x) {
    const double y = g_ * (x - x2_) + b_ * y1_ + c_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double g_ = 0, b_ = 0, c_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class LowPass {
 public:
  void set(double cutoff) { k_ = 1 - std::exp(-2 * PI * cutoff / RATE); }
  double run(double x) { return y_ += k_ * (x - y_); }

 private:
  double k_ = 1, y_ = 0;
};

// A phase accumulator in cycles.
class Phase {
 public:
  double step(double freq) {
    p_ += freq / RATE;
    p_ -= std::floor(p_);
    return p_;
  }
  double value() const { return p_; }

 private:
  double p_ = 0;
};

inline double sine(double phase) { return std::sin(2 * PI * phase); }
// A triangle built from its odd harmonics up to `limit` Hz, so a sweeping or high note does not
// alias; phase in cycles.
double soft_triangle(double phase, double freq, double limit = 7000);

// Rises linearly over `attack`, then falls exponentially with time constant `decay`.
inline double attack_decay(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}
// 0 before `start`, 1 after `start + length`, a smooth step between.
inline double smooth_step(double t, double start, double length) {
  if (t <= start) return 0;
  if (t >= start + length) return 1;
  const double x = (t - start) / length;
  return x * x * (3 - 2 * x);
}
// Exponential glide from `from` to `to` over `length` seconds, then `to`.
inline double glide(double t, double from, double to, double length) {
  const double x = t <= 0 ? 0 : t >= length ? 1 : t / length;
  return from * std::pow(to / from, x);
}

// A buffer of `seconds` filled with f(t).
template <typename F>
Wave render(double seconds, F f) {
  Wave w(samples_in(seconds));
  for (size_t i = 0; i < w.size(); ++i) w[i] = static_cast<float>(f(static_cast<double>(i) / RATE));
  return w;
}

// Adds `w` into `into` from `at` seconds on, growing `into` as needed.
void add(Wave& into, const Wave& w, double at, double gain = 1);

// Evens out the loudness of `w`: whatever rises above `threshold` (a fraction of its peak) is
// turned down by `ratio`, smoothly and a few milliseconds ahead, as a voice is levelled in a studio.
Wave level_out(const Wave& w, double threshold, double ratio);

// `dry` heard in a small room: a few early reflections and a short damped tail (`decay` seconds
// to fall 60 dB), mixed in at `wet`. The result is `tail` seconds longer, fading out at its end.
Wave room(const Wave& dry, double wet, double decay, double tail);
// Only the room's first few reflections, folded inside `dry`'s own length (for a sound the game
// waits on); the last few milliseconds are let go so the end stays at zero.
Wave early_reflections(const Wave& dry, double wet);

// Every file of the pack is brought to this active loudness (the power of its 50 ms windows above
// -40 dB full scale), so no effect or voice jumps out of the others or sinks under them.
constexpr double LOUDNESS_DB = -16;
// The most any sample may reach: about 1.2 dB below full scale.
constexpr double CEILING = 0.87;

// The active loudness of `w` in dB full scale: the mean power of its 50 ms windows louder than -40 dB.
double active_loudness_db(const Wave& w);

// Brings `w` to `loudness_db` while no sample passes `ceiling`: what would pass it is held down by a
// limiter that turns the gain down a few milliseconds ahead and lets it back up slowly.
Wave to_loudness(const Wave& w, double loudness_db, double ceiling);

// Short fades at both ends (no clicks), the loudness brought to `loudness_db` with no sample above
// `ceiling`, then 16-bit wave file bytes.
std::vector<uint8_t> to_wav_file(Wave w, double loudness_db = LOUDNESS_DB, double ceiling = CEILING);

}  // namespace pack::sound
