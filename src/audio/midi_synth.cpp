#include "audio/midi_synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace audio {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double TAIL_SECONDS = 1.0;  // room after the last event for releases and cymbals
// Notes are rendered one by one; a file that holds thousands of keys at once is cut at this average
// polyphony so that rendering stays quick whatever the file says.
constexpr size_t MAX_AVERAGE_VOICES = 16;

enum class Timbre { Piano, Bell, Organ, Pluck, Bass, Strings, Brass, Reed, Lead };

struct Envelope {
  double attack, decay, sustain, release;
};

Timbre timbre_of(int program) {
  switch (program / 8) {
    case 0: return Timbre::Piano;
    case 1: return Timbre::Bell;
    case 2: return Timbre::Organ;
    case 3: return Timbre::Pluck;
    case 4: return Timbre::Bass;
    case 5:
    case 6: return Timbre::Strings;
    case 7: return Timbre::Brass;
    case 8:
    case 9: return Timbre::Reed;
    default: return Timbre::Lead;
  }
}

Envelope envelope_of(Timbre t) {
  switch (t) {
    case Timbre::Piano: return {0.004, 0.9, 0.15, 0.25};
    case Timbre::Bell: return {0.002, 0.7, 0.0, 0.5};
    case Timbre::Organ: return {0.01, 0.05, 0.9, 0.06};
    case Timbre::Pluck: return {0.002, 0.5, 0.05, 0.15};
    case Timbre::Bass: return {0.005, 0.3, 0.6, 0.08};
    case Timbre::Strings: return {0.08, 0.2, 0.8, 0.3};
    case Timbre::Brass: return {0.03, 0.15, 0.75, 0.1};
    case Timbre::Reed: return {0.02, 0.1, 0.85, 0.08};
    case Timbre::Lead: return {0.005, 0.15, 0.6, 0.1};
  }
  return {0.01, 0.1, 0.7, 0.1};
}

// The level at time t of a key held for `gate` seconds (exponential decay towards the sustain).
double envelope_at(const Envelope& e, double t, double gate) {
  auto held = [&](double u) {
    if (u < e.attack) return u / e.attack;
    return e.sustain + (1 - e.sustain) * std::exp(-(u - e.attack) * 4 / e.decay);
  };
  if (t < gate) return held(t);
  return held(gate) * std::exp(-(t - gate) * 5 / e.release);
}

// The waveform of a timbre at phase p (in cycles), t seconds into the note.
double wave_at(Timbre timbre, double p, double t) {
  const double w = 2 * PI * p;
  switch (timbre) {
    case Timbre::Piano: return std::sin(w) + 0.35 * std::sin(2 * w) * std::exp(-t * 6) + 0.1 * std::sin(3 * w);
    case Timbre::Bell: return std::sin(w + 2.5 * std::exp(-t * 5) * std::sin(3.5 * w));
    case Timbre::Organ: return std::sin(w) + 0.5 * std::sin(2 * w) + 0.25 * std::sin(4 * w);
    case Timbre::Pluck: {
      const double tri = 4 * std::fabs(p - std::floor(p) - 0.5) - 1;
      return tri * (0.6 + 0.4 * std::exp(-t * 12)) + 0.3 * std::sin(2 * w) * std::exp(-t * 10);
    }
    case Timbre::Bass: return 4 * std::fabs(p - std::floor(p) - 0.5) - 1 + 0.4 * std::sin(w);
    case Timbre::Strings:
    case Timbre::Brass: {
      // A few harmonics of a sawtooth: bright without aliasing at the higher keys.
      double s = 0;
      for (int k = 1; k <= 6; ++k) s += std::sin(k * w) / k;
      return s * 0.7;
    }
    case Timbre::Reed: return std::sin(w) + 0.3 * std::sin(3 * w) + 0.15 * std::sin(5 * w);
    case Timbre::Lead: return std::sin(w) + 0.33 * std::sin(3 * w) + 0.2 * std::sin(5 * w) + 0.14 * std::sin(7 * w);
  }
  return 0;
}

// A fixed-seed noise source for the drums: the same file always sounds the same.
class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed | 1) {}
  double next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<double>(s_) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t s_;
};

size_t render_tone(const MidiNote& n, int rate, std::vector<float>& out, size_t first) {
  const Timbre timbre = timbre_of(n.program);
  const Envelope env = envelope_of(timbre);
  const double freq = 440 * std::pow(2.0, (n.key - 69) / 12.0);
  const double gate = std::max(n.length, 0.05);
  const size_t count = static_cast<size_t>((gate + env.release) * rate);
  const double gain = n.velocity / 127.0 * 0.22;
  const bool vibrato = timbre == Timbre::Reed || timbre == Timbre::Strings;
  double phase = 0;
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double f = vibrato && t > 0.15 ? freq * (1 + 0.004 * std::sin(2 * PI * 5.5 * t)) : freq;
    phase += f / rate;
    out[first + i] += static_cast<float>(wave_at(timbre, phase, t) * envelope_at(env, t, gate) * gain);
  }
  return count;
}

size_t render_drum(const MidiNote& n, int rate, std::vector<float>& out, size_t first) {
  Noise noise(n.key * 2654435761u + static_cast<uint32_t>(first));
  const int key = n.key;
  double length = 0.12, tone_from = 0, tone_to = 0, tone_amp = 0, noise_amp = 0.5, noise_decay = 0.04,
         tone_decay = 0.1, bright = 0.5;
  if (key == 35 || key == 36) {  // bass drum
    length = 0.35, tone_from = 150, tone_to = 45, tone_amp = 1.0, noise_amp = 0.15, noise_decay = 0.01,
    tone_decay = 0.12;
  } else if (key == 38 || key == 40 || key == 37 || key == 39) {  // snare, rim, clap
    length = 0.25, tone_from = 220, tone_to = 180, tone_amp = 0.4, noise_amp = 0.7, noise_decay = 0.07,
    tone_decay = 0.05, bright = 0.7;
  } else if (key == 42 || key == 44) {  // closed hi-hat
    length = 0.08, noise_amp = 0.45, noise_decay = 0.02, bright = 0.95;
  } else if (key == 46) {  // open hi-hat
    length = 0.3, noise_amp = 0.4, noise_decay = 0.12, bright = 0.95;
  } else if (key == 49 || key == 51 || key == 52 || key == 55 || key == 57 || key == 59) {  // cymbals
    length = 1.0, noise_amp = 0.4, noise_decay = 0.35, bright = 0.9;
  } else if (key >= 41 && key <= 50) {  // toms, tuned by key
    const double f = 80 + (key - 41) * 18;
    length = 0.3, tone_from = f * 1.4, tone_to = f, tone_amp = 0.8, noise_amp = 0.15, noise_decay = 0.02,
    tone_decay = 0.12;
  }
  const size_t count = static_cast<size_t>(length * rate);
  const double gain = n.velocity / 127.0 * 0.35;
  double phase = 0, last = 0;
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    double s = 0;
    if (tone_amp > 0) {
      phase += (tone_to + (tone_from - tone_to) * std::exp(-t * 30)) / rate;
      s += tone_amp * std::sin(2 * PI * phase) * std::exp(-t / tone_decay);
    }
    const double white = noise.next();
    const double hiss = bright * (white - last) + (1 - bright) * white;  // brighter = more highpass
    last = white;
    s += noise_amp * hiss * std::exp(-t / noise_decay);
    out[first + i] += static_cast<float>(s * gain);
  }
  return count;
}

}  // namespace

platform::PcmSound render_midi(const MidiSequence& sequence, int rate) {
  platform::PcmSound pcm;
  pcm.rate = rate;
  pcm.channels = 1;
  if (sequence.notes.empty() || rate <= 0) return pcm;
  const double seconds = std::min(sequence.length, MIDI_MAX_SECONDS) + TAIL_SECONDS;
  std::vector<float> mix(static_cast<size_t>(seconds * rate), 0.0f);
  size_t budget = mix.size() * MAX_AVERAGE_VOICES;
  for (const MidiNote& n : sequence.notes) {
    const size_t first = static_cast<size_t>(n.start * rate);
    if (first >= mix.size()) continue;
    const size_t used = n.channel == MIDI_DRUM_CHANNEL ? render_drum(n, rate, mix, first)
                                                       : render_tone(n, rate, mix, first);
    if (used >= budget) break;
    budget -= used;
  }
  // Bring the loudest moment to a fixed level, and trim the tail where it has become inaudible.
  float peak = 0;
  for (float v : mix) peak = std::max(peak, std::fabs(v));
  if (peak <= 0) return pcm;
  size_t end = mix.size();
  while (end > 0 && std::fabs(mix[end - 1]) < peak * 1e-3f) --end;
  const float scale = 32767.0f * 0.85f / peak;
  pcm.samples.resize(end);
  for (size_t i = 0; i < end; ++i)
    pcm.samples[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * scale, -32767.0f, 32767.0f)));
  return pcm;
}

}  // namespace audio
