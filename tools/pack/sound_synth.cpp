#include "pack/sound_synth.h"

#include <algorithm>

#include "audio/wav_file.h"

namespace pack::sound {

void Resonator::set(double freq, double bandwidth) {
  const double t = 1.0 / RATE;
  c_ = -std::exp(-2 * PI * bandwidth * t);
  b_ = 2 * std::exp(-PI * bandwidth * t) * std::cos(2 * PI * freq * t);
  a_ = 1 - b_ - c_;
}

void BandPass::set(double freq, double bandwidth) {
  const double r = std::exp(-PI * bandwidth / RATE);
  b_ = 2 * r * std::cos(2 * PI * freq / RATE);
  c_ = -r * r;
  g_ = (1 - r * r) / 2;
}

double soft_triangle(double phase, double freq, double limit) {
  double sum = 0;
  // A harmonic fades out over the last third below the limit, so a sweep never switches one off.
  for (int k = 1; k * freq < limit && k <= 15; k += 2) {
    const double fade = std::min(1.0, 3 * (1 - k * freq / limit));
    sum += fade * (k % 4 == 1 ? 1.0 : -1.0) * std::sin(2 * PI * k * phase) / (k * k);
  }
  return sum * 8 / (PI * PI);
}

void add(Wave& into, const Wave& w, double at, double gain) {
  const size_t first = samples_in(at);
  if (into.size() < first + w.size()) into.resize(first + w.size(), 0.0f);
  for (size_t i = 0; i < w.size(); ++i) into[first + i] += static_cast<float>(w[i] * gain);
}

Wave level_out(const Wave& w, double threshold, double ratio) {
  float peak = 0;
  for (float v : w) peak = std::max(peak, std::fabs(v));
  if (peak <= 0) return w;
  const size_t ahead = samples_in(0.003);
  const double release = std::exp(-1.0 / (0.06 * RATE)), attack = std::exp(-1.0 / (0.002 * RATE));
  // The level follows the loudest sample coming up in the next few milliseconds, so the gain is
  // already down when a loud mora arrives.
  std::vector<double> level(w.size(), 0.0);
  double env = 0;
  for (size_t i = w.size(); i-- > 0;) {
    const double a = std::fabs(w[i]) / peak;
    env = a > env ? a : env * std::exp(-1.0 / (0.001 * RATE));
    level[i] = env;
  }
  Wave out(w.size());
  double smooth = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    const double target = level[std::min(i + ahead, w.size() - 1)];
    smooth = target > smooth ? attack * smooth + (1 - attack) * target : release * smooth + (1 - release) * target;
    const double gain = smooth > threshold ? std::pow(smooth / threshold, 1 / ratio - 1) : 1.0;
    out[i] = static_cast<float>(w[i] * gain);
  }
  return out;
}

Wave room(const Wave& dry, double wet, double decay, double tail) {
  // A Schroeder reverberator: parallel damped combs for the tail, then two all-passes to thicken
  // the echoes; the delays are mutually prime so no echo lines up into a flutter.
  constexpr size_t COMBS[] = {397, 491, 547, 577};
  constexpr size_t PASSES[] = {113, 37};
  constexpr size_t PRE_DELAY = 161;  // about 7 ms: the nearest wall
  const size_t tail_samples = samples_in(tail);
  Wave out(dry.size() + tail_samples, 0.0f);
  std::vector<std::vector<double>> comb_lines;
  std::vector<double> comb_gain, comb_damp(std::size(COMBS), 0.0);
  for (size_t d : COMBS) {
    comb_lines.emplace_back(d, 0.0);
    comb_gain.push_back(std::pow(10.0, -3.0 * static_cast<double>(d) / (decay * RATE)));
  }
  std::vector<std::vector<double>> pass_lines;
  for (size_t d : PASSES) pass_lines.emplace_back(d, 0.0);
  size_t n = 0;
  for (size_t i = 0; i < out.size(); ++i, ++n) {
    const double x = i >= PRE_DELAY && i - PRE_DELAY < dry.size() ? dry[i - PRE_DELAY] : 0.0;
    double sum = 0;
    for (size_t c = 0; c < comb_lines.size(); ++c) {
      std::vector<double>& line = comb_lines[c];
      double& slot = line[n % line.size()];
      const double y = slot;
      comb_damp[c] += 0.45 * (y - comb_damp[c]);  // walls swallow the highs first
      slot = x + comb_gain[c] * comb_damp[c];
      sum += y;
    }
    double y = sum / static_cast<double>(comb_lines.size());
    for (std::vector<double>& line : pass_lines) {
      double& slot = line[n % line.size()];
      const double delayed = slot;
      slot = y + 0.6 * delayed;
      y = delayed - 0.6 * slot;
    }
    const double d = i < dry.size() ? dry[i] : 0.0;
    out[i] = static_cast<float>(d + wet * y);
  }
  // The tail is let go gently rather than cut.
  const size_t fade = tail_samples * 3 / 5;
  for (size_t i = 0; i < fade; ++i)
    out[out.size() - 1 - i] *= static_cast<float>(smooth_step(static_cast<double>(i), 0, static_cast<double>(fade)));
  return out;
}

Wave early_reflections(const Wave& dry, double wet) {
  // The same walls as the room's: the nearest at about 7 ms, two more a little further and softer.
  constexpr size_t TAPS[] = {161, 293, 421};
  constexpr double GAIN[] = {1.0, 0.7, 0.45};
  Wave out = dry;
  for (size_t k = 0; k < std::size(TAPS); ++k)
    for (size_t i = TAPS[k]; i < out.size(); ++i) out[i] += static_cast<float>(wet * GAIN[k] * dry[i - TAPS[k]]);
  const size_t fade = std::min(out.size(), samples_in(0.008));
  for (size_t i = 0; i < fade; ++i)
    out[out.size() - 1 - i] *= static_cast<float>(smooth_step(static_cast<double>(i), 0, static_cast<double>(fade)));
  return out;
}

double active_loudness_db(const Wave& w) {
  const size_t window = RATE / 20;  // 50 ms, rounded down as every measuring tool does
  const double gate = std::pow(10.0, -40 / 10.0);
  double sum = 0;
  size_t loud = 0;
  for (size_t start = 0; start + window <= w.size(); start += window) {
    double power = 0;
    for (size_t i = start; i < start + window; ++i) power += static_cast<double>(w[i]) * w[i];
    power /= static_cast<double>(window);
    if (power > gate) sum += power, ++loud;
  }
  return loud ? 10 * std::log10(sum / static_cast<double>(loud)) : -200;
}

namespace {

// `w` times `scale`, with a gain that dips wherever a sample would pass `ceiling`: it falls over
// the 3 ms before such a sample and recovers over about 50 ms after it.
Wave limited(const Wave& w, double scale, double ceiling) {
  const size_t n = w.size();
  std::vector<double> gain(n, 1.0);
  for (size_t i = 0; i < n; ++i) {
    const double a = std::fabs(w[i] * scale);
    if (a > ceiling) gain[i] = ceiling / a;
  }
  const double fall = 1.0 / (0.003 * RATE), rise = 1 - std::exp(-1.0 / (0.05 * RATE));
  // Backwards, the gain is already down by the time a peak arrives (a straight ramp of 3 ms)...
  double ahead = 1;
  for (size_t i = n; i-- > 0;) {
    ahead = std::min(gain[i], ahead + fall);
    gain[i] = ahead;
  }
  // ...forwards, it comes back gently, never above what the backward pass allows.
  double g = gain.empty() ? 1 : gain[0];
  Wave out(n);
  for (size_t i = 0; i < n; ++i) {
    g = std::min(gain[i], g + (1 - g) * rise);
    out[i] = static_cast<float>(w[i] * scale * g);
  }
  return out;
}

}  // namespace

Wave to_loudness(const Wave& w, double loudness_db, double ceiling) {
  const double start = active_loudness_db(w);
  if (start < -150) return w;
  double scale = std::pow(10.0, (loudness_db - start) / 20);
  Wave out = limited(w, scale, ceiling);
  // The limiter takes a little loudness from a spiky sound: a few rounds give it back.
  for (int round = 0; round < 8; ++round) {
    const double miss = loudness_db - active_loudness_db(out);
    if (std::fabs(miss) < 0.05) break;
    scale *= std::pow(10.0, miss / 20);
    out = limited(w, scale, ceiling);
  }
  return out;
}

std::vector<uint8_t> to_wav_file(Wave w, double loudness_db, double ceiling) {
  // A gentle high-pass at 20 Hz takes out any standing offset, which would thump at the start and
  // the end of the sound.
  const double keep = 1 - 2 * PI * 20 / RATE;
  double last_in = 0, last_out = 0;
  for (float& v : w) {
    const double y = v - last_in + keep * last_out;
    last_in = v;
    last_out = y;
    v = static_cast<float>(y);
  }
  const size_t fade = std::min(w.size() / 4, samples_in(0.004));
  for (size_t i = 0; i < fade; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(fade);
    w[i] *= g;
    w[w.size() - 1 - i] *= g;
  }
  w = to_loudness(w, loudness_db, ceiling);
  platform::PcmSound pcm;
  pcm.rate = RATE;
  pcm.channels = 1;
  pcm.samples.resize(w.size());
  for (size_t i = 0; i < w.size(); ++i)
    pcm.samples[i] = static_cast<int16_t>(std::lround(std::clamp(w[i] * 32767.0, -32767.0, 32767.0)));
  return audio::encode_wav(pcm);
}

}  // namespace pack::sound
