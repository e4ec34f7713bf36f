#include "platform/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Above about -1 dB the sum bends smoothly towards full scale instead of clipping, so a wave over
// the music never crackles; quieter sound passes unchanged.
constexpr float KNEE = 0.89f;

float limited(float v) {
  const float a = std::fabs(v);
  if (a <= KNEE) return v;
  const float bent = KNEE + (1 - KNEE) * std::tanh((a - KNEE) / (1 - KNEE));
  return v < 0 ? -bent : bent;
}

size_t frames_of(const PcmSound& s) {
  return s.rate > 0 && s.channels > 0 ? s.samples.size() / static_cast<size_t>(s.channels) : 0;
}

}  // namespace

void SoundMixer::play_wave(std::shared_ptr<const PcmSound> sound) {
  wave_ = sound && frames_of(*sound) > 0 ? std::move(sound) : nullptr;
  wave_pos_ = 0;
}

bool SoundMixer::wave_playing() const { return wave_ && (wave_pos_ >> 32) < frames_of(*wave_); }

void SoundMixer::play_music(std::shared_ptr<MusicStream> music) { music_ = std::move(music); }

void SoundMixer::render(float* out, size_t frames, int rate) {
  std::fill(out, out + frames * 2, 0.0f);
  if (rate <= 0) return;
  if (music_) {
    const size_t made = music_->render(out, frames, rate);
    if (made < frames) music_.reset();
    if (music_gain_ != 1)
      for (size_t i = 0; i < made * 2; ++i) out[i] *= music_gain_;
  }
  if (wave_playing()) mix_wave(out, frames, rate);
  for (size_t i = 0; i < frames * 2; ++i) out[i] = limited(out[i]);
}

void SoundMixer::mix_wave(float* out, size_t frames, int rate) {
  // Linear interpolation between neighbouring source frames, one output frame at a time: a sound
  // of any rate costs no more memory than its own samples.
  const PcmSound& s = *wave_;
  const size_t channels = static_cast<size_t>(s.channels);
  const size_t in_frames = frames_of(s);
  const uint64_t step = (static_cast<uint64_t>(s.rate) << 32) / static_cast<uint64_t>(rate);
  for (size_t i = 0; i < frames; ++i) {
    const size_t f = static_cast<size_t>(wave_pos_ >> 32);
    if (f >= in_frames) break;
    const size_t g = f + 1 < in_frames ? f + 1 : f;
    const float t = static_cast<float>(wave_pos_ & 0xFFFFFFFFu) / 4294967296.0f;
    for (size_t ch = 0; ch < 2; ++ch) {
      const size_t c = ch < channels ? ch : 0;
      const float a = s.samples[f * channels + c], b = s.samples[g * channels + c];
      out[i * 2 + ch] += (a + (b - a) * t) * (wave_gain_ / 32768.0f);
    }
    wave_pos_ += step;
  }
}

void SoundMixer::render(int16_t* out, size_t frames, int rate) {
  scratch_.resize(frames * 2);
  render(scratch_.data(), frames, rate);
  for (size_t i = 0; i < frames * 2; ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(scratch_[i] * 32768.0f, -32768.0f, 32767.0f)));
}

}  // namespace platform
