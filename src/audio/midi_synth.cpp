#include "audio/midi_synth.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <cmath>
#include <vector>

namespace audio {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double TAIL_SECONDS = 1.0;  // room after the last event for releases and cymbals

enum class Timbre { Piano, Grand, Bell, Organ, Pluck, Bass, Strings, Brass, Reed, Lead };

struct Envelope {
  double attack, decay, sustain, release;
};

Timbre timbre_of(int program) {
  if (program == 1) return Timbre::Grand;  // the bright acoustic piano: the fuller piano below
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
    // Its strings ring down by themselves, and a key let go is damped over most of a second, as a
    // real piano's felt settles, rather than cut.
    case Timbre::Grand: return {0.002, 2.5, 0.0, 0.8};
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
    case Timbre::Grand: return 0;  // made by grand_at, which knows how hard the key was struck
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

// One key sounding: what it plays and how far it has got.
struct Voice {
  bool drum = false;
  Timbre timbre = Timbre::Piano;
  Envelope env{};
  double freq = 0, gate = 0, gain = 0;
  // Where the key sits between the speakers: a centred one goes to both unchanged.
  bool centred = true;
  double left = 1, right = 1;
  bool vibrato = false;
  // A key struck with the brightness turned down passes two gentle low-pass poles (0: none).
  double tone_k = 0, tone1 = 0, tone2 = 0;
  // The drum's voice: a falling tone and filtered noise.
  double tone_from = 0, tone_to = 0, tone_amp = 0, noise_amp = 0, noise_decay = 0, tone_decay = 0,
         bright = 0, last_noise = 0;
  // A snare's or a hi-hat's noise passes its own band instead (0: that edge is open): the low
  // edge a one-pole high-pass, the high edge a one-pole low-pass, `band_gain` making up the loss.
  double band_low_k = 0, band_high_k = 0, band_gain = 1, band_low = 0, band_high = 0;
  // A steep band instead: two poles at the low edge, and at the high edge a two-pole low-pass
  // whose response falls to nothing at the rate's limit (one pole there would let the fizz by).
  bool steep = false;
  double band_low2 = 0, lp_b0 = 0, lp_b1 = 0, lp_a1 = 0, lp_a2 = 0, lp_x1 = 0, lp_x2 = 0, lp_y1 = 0, lp_y2 = 0;
  Noise noise{1};
  double phase = 0;
  // The fuller piano: how bright the strike is (from the velocity) and its hammer's knock.
  double strike = 0, hammer = 0;
  size_t age = 0, length = 0;  // in frames
  uint64_t serial = 0;          // order of starting
};

Voice tone_voice(const MidiNote& n, int rate) {
  Voice v;
  v.timbre = timbre_of(n.program);
  v.env = envelope_of(v.timbre);
  v.freq = 440 * std::pow(2.0, (n.key - 69) / 12.0);
  v.gate = std::max(n.length, 0.05);
  v.length = static_cast<size_t>((v.gate + v.env.release) * rate);
  v.gain = n.velocity / 127.0 * 0.22;
  v.vibrato = v.timbre == Timbre::Reed || v.timbre == Timbre::Strings;
  v.strike = 0.45 + 0.4 * n.velocity / 127.0;
  if (n.brightness < MIDI_BRIGHTNESS_FULL) {
    const double cutoff = std::min(6000 * std::exp2((n.brightness - 48) / 16.0), 0.45 * rate);
    v.tone_k = 1 - std::exp(-2 * PI * cutoff / rate);
  }
  return v;
}

// Gives a drum's noise the band from `low` to `high` Hz (0: that side open), each edge kept
// below the rate's limit.
void band(Voice& v, double low, double high, double gain, int rate) {
  const auto pole = [rate](double f) { return 1 - std::exp(-2 * PI * std::min(f, 0.45 * rate) / rate); };
  v.band_low_k = low > 0 ? pole(low) : 0;
  v.band_high_k = high > 0 ? pole(high) : 0;
  v.band_gain = gain;
}

// Makes the band set by `band` steep, its high edge at `high` Hz (a Butterworth low-pass).
void steep_band(Voice& v, double high, int rate) {
  const double w = 2 * PI * std::min(high, 0.45 * rate) / rate, alpha = std::sin(w) / std::sqrt(2.0), c = std::cos(w);
  const double a0 = 1 + alpha;
  v.steep = true;
  v.lp_b0 = (1 - c) / 2 / a0, v.lp_b1 = (1 - c) / a0, v.lp_a1 = -2 * c / a0, v.lp_a2 = (1 - alpha) / a0;
}

Voice drum_voice(const MidiNote& n, int rate, size_t first) {
  Voice v;
  v.drum = true;
  v.noise = Noise(n.key * 2654435761u + static_cast<uint32_t>(first));
  const int key = n.key;
  // The drum channel's brightness turned down tames the kit: the snare and the hi-hats keep to
  // their own bands and die sooner, a cymbal too. At full brightness the kit sounds as it always did.
  const bool tamed = n.brightness < MIDI_BRIGHTNESS_FULL;
  double length = 0.12;
  v.noise_amp = 0.5, v.noise_decay = 0.04, v.tone_decay = 0.1, v.bright = 0.5;
  if (key == 35 || key == 36) {  // bass drum
    length = 0.35, v.tone_from = 150, v.tone_to = 45, v.tone_amp = 1.0, v.noise_amp = 0.15,
    v.noise_decay = 0.01, v.tone_decay = 0.12;
  } else if (key == 38 || key == 40 || key == 37 || key == 39) {  // snare, rim, clap
    length = 0.25, v.tone_from = 220, v.tone_to = 180, v.tone_amp = 0.4, v.noise_amp = 0.7,
    v.noise_decay = 0.07, v.tone_decay = 0.05, v.bright = 0.7;
    // Tamed, the wires' rattle keeps to about 1 to 5 kHz, with steep edges (above that a snare is
    // only fizz), over a little more of the drum's own tone.
    if (tamed) v.noise_decay = 0.06, v.tone_amp = 0.55, band(v, 1000, 5000, 1.9, rate), steep_band(v, 5000, rate);
  } else if (key == 42 || key == 44) {  // closed hi-hat
    length = 0.08, v.noise_amp = 0.45, v.noise_decay = 0.02, v.bright = 0.95;
    if (tamed) length = 0.06, v.noise_decay = 0.012, band(v, 7000, 0, 1.5, rate);  // a quick tick of the highs
  } else if (key == 46) {  // open hi-hat
    length = 0.3, v.noise_amp = 0.4, v.noise_decay = 0.12, v.bright = 0.95;
    if (tamed) v.noise_decay = 0.09, band(v, 6000, 0, 1.4, rate);
  } else if (key == 49 || key == 51 || key == 52 || key == 55 || key == 57 || key == 59) {  // cymbals
    length = 1.0, v.noise_amp = 0.4, v.noise_decay = 0.35, v.bright = 0.9;
    // Tamed, a cymbal is a short soft splash of about 2.5 to 6 kHz instead of a second of fizz.
    if (tamed) length = 0.6, v.noise_decay = 0.16, band(v, 2500, 6000, 1.6, rate);
  } else if (key >= 41 && key <= 50) {  // toms, tuned by key
    const double f = 80 + (key - 41) * 18;
    length = 0.3, v.tone_from = f * 1.4, v.tone_to = f, v.tone_amp = 0.8, v.noise_amp = 0.15,
    v.noise_decay = 0.02, v.tone_decay = 0.12;
  }
  v.length = static_cast<size_t>(length * rate);
  v.gain = n.velocity / 127.0 * 0.35;
  return v;
}

// An equal-power pan (the two gains' squares sum to 2 everywhere), scaled so that the middle is
// exactly the unpanned sound: a file without pan events plays as it always did.
void place(Voice& v, uint8_t pan) {
  if (pan == MIDI_PAN_CENTRE) return;
  const double u = pan < MIDI_PAN_CENTRE ? (pan - 64.0) / 64.0 : std::min((pan - 64.0) / 63.0, 1.0);
  const double angle = (u + 1) * PI / 4;
  v.centred = false;
  v.left = std::sqrt(2.0) * std::cos(angle);
  v.right = std::sqrt(2.0) * std::sin(angle);
}

// The fuller piano at t seconds into the key: ten partials, each dying at its own rate (the higher
// sooner), stretched a little sharp as a real string's are, more of the upper ones the harder the
// key is struck, and a short soft knock of the hammer at the start.
double grand_at(Voice& v, double t, int rate) {
  const double w = 2 * PI * v.phase;
  double s = 0, weight = 1;
  for (int k = 1; k <= 10; ++k, weight *= v.strike) {
    const double stretch = k * std::sqrt(1 + 0.0004 * k * k);
    if (v.freq * stretch > 0.45 * rate) break;
    s += weight / std::pow(k, 1.1) * std::exp(-t * (0.4 + 0.55 * k)) * std::sin(w * stretch);
  }
  v.hammer += 0.35 * (v.noise.next() - v.hammer);
  s += 0.25 * v.strike * v.hammer * std::exp(-t / 0.004);
  return 0.8 * s;
}

double next_sample(Voice& v, int rate) {
  const double t = static_cast<double>(v.age++) / rate;
  if (!v.drum) {
    const double f = v.vibrato && t > 0.15 ? v.freq * (1 + 0.004 * std::sin(2 * PI * 5.5 * t)) : v.freq;
    v.phase += f / rate;
    const double tone = v.timbre == Timbre::Grand ? grand_at(v, t, rate) : wave_at(v.timbre, v.phase, t);
    const double s = tone * envelope_at(v.env, t, v.gate) * v.gain;
    if (v.tone_k <= 0) return s;
    v.tone1 += v.tone_k * (s - v.tone1);
    v.tone2 += v.tone_k * (v.tone1 - v.tone2);
    return v.tone2;
  }
  double s = 0;
  if (v.tone_amp > 0) {
    v.phase += (v.tone_to + (v.tone_from - v.tone_to) * std::exp(-t * 30)) / rate;
    s += v.tone_amp * std::sin(2 * PI * v.phase) * std::exp(-t / v.tone_decay);
  }
  const double white = v.noise.next();
  double hiss = v.bright * (white - v.last_noise) + (1 - v.bright) * white;  // brighter = more highpass
  v.last_noise = white;
  if (v.band_low_k > 0 || v.band_high_k > 0) {
    double x = white;
    if (v.steep) {
      const double y = v.lp_b0 * (x + v.lp_x2) + v.lp_b1 * v.lp_x1 - v.lp_a1 * v.lp_y1 - v.lp_a2 * v.lp_y2;
      v.lp_x2 = v.lp_x1, v.lp_x1 = x, v.lp_y2 = v.lp_y1, v.lp_y1 = y, x = y;
    } else if (v.band_high_k > 0) {
      x = v.band_high += v.band_high_k * (x - v.band_high);
    }
    if (v.band_low_k > 0) x -= v.band_low += v.band_low_k * (x - v.band_low);
    if (v.band_low_k > 0 && v.steep) x -= v.band_low2 += v.band_low_k * (x - v.band_low2);
    hiss = v.band_gain * x;
  }
  s += v.noise_amp * hiss * std::exp(-t / v.noise_decay);
  return s * v.gain;
}

class MidiStream : public platform::MusicStream {
 public:
  explicit MidiStream(MidiSequence sequence) : sequence_(std::move(sequence)) {}

  size_t render(float* out, size_t frames, int rate) override {
    if (rate <= 0) return 0;
    if (rate != rate_) {  // the first call, or a device that changed its rate: start from here
      rate_ = rate;
      end_ = static_cast<size_t>((std::min(sequence_.length, MIDI_MAX_SECONDS) + TAIL_SECONDS) * rate);
    }
    size_t i = 0;
    for (; i < frames && pos_ < end_; ++i, ++pos_) {
      if (next_ >= sequence_.notes.size() && voices_.empty()) break;  // every key has faded out
      while (next_ < sequence_.notes.size() && sequence_.notes[next_].start * rate_ <= static_cast<double>(pos_))
        start(sequence_.notes[next_++]);
      double left = 0, right = 0;
      for (size_t k = 0; k < voices_.size();) {
        const double s = next_sample(voices_[k], rate_);
        if (voices_[k].centred) {
          left += s;
          right += s;
        } else {
          left += s * voices_[k].left;
          right += s * voices_[k].right;
        }
        if (voices_[k].age >= voices_[k].length) {
          voices_[k] = voices_.back();
          voices_.pop_back();
        } else {
          ++k;
        }
      }
      // A soft limit in place of the loudness a whole-file render could measure beforehand.
      out[i * 2] = static_cast<float>(std::tanh(left * MASTER_GAIN));
      out[i * 2 + 1] = static_cast<float>(std::tanh(right * MASTER_GAIN));
    }
    return i;
  }

 private:
  void start(const MidiNote& n) {
    Voice v = n.channel == MIDI_DRUM_CHANNEL ? drum_voice(n, rate_, pos_) : tone_voice(n, rate_);
    place(v, n.pan);
    v.serial = serial_++;
    if (voices_.size() < MIDI_MAX_VOICES) {
      voices_.push_back(v);
      return;
    }
    // The oldest key gives way: a file holding thousands of keys at once costs no more per frame.
    auto oldest = std::min_element(voices_.begin(), voices_.end(),
                                   [](const Voice& a, const Voice& b) { return a.serial < b.serial; });
    *oldest = v;
  }

  static constexpr double MASTER_GAIN = 1.6;
  MidiSequence sequence_;
  int rate_ = 0;
  size_t pos_ = 0, end_ = 0, next_ = 0;
  uint64_t serial_ = 0;
  std::vector<Voice> voices_;
};

}  // namespace

std::shared_ptr<platform::MusicStream> make_midi_stream(MidiSequence sequence) {
  if (sequence.notes.empty()) return nullptr;
  return std::make_shared<MidiStream>(std::move(sequence));
}

platform::PcmSound render_midi(const MidiSequence& sequence, int rate, int channels) {
  platform::PcmSound pcm;
  pcm.rate = rate;
  pcm.channels = channels == 2 ? 2 : 1;
  auto stream = make_midi_stream(sequence);
  if (!stream || rate <= 0) return pcm;
  std::vector<float> block(2 * 4096);
  for (;;) {
    const size_t made = stream->render(block.data(), 4096, rate);
    for (size_t i = 0; i < made; ++i) {
      if (pcm.channels == 2) {
        pcm.samples.push_back(static_cast<int16_t>(std::lround(block[i * 2] * 32767.0f)));
        pcm.samples.push_back(static_cast<int16_t>(std::lround(block[i * 2 + 1] * 32767.0f)));
      } else {  // the middle of the two: exactly either one where nothing is panned
        pcm.samples.push_back(static_cast<int16_t>(std::lround((block[i * 2] + block[i * 2 + 1]) * 0.5f * 32767.0f)));
      }
    }
    if (made < 4096) break;
  }
  // The inaudible end of the releases is trimmed, whole frames at a time.
  size_t end = pcm.samples.size() / pcm.channels;
  auto silent = [&](size_t frame) {
    for (int c = 0; c < pcm.channels; ++c)
      if (std::abs(pcm.samples[frame * pcm.channels + c]) >= 32) return false;
    return true;
  };
  while (end > 0 && silent(end - 1)) --end;
  pcm.samples.resize(end * pcm.channels);
  return pcm;
}

}  // namespace audio
