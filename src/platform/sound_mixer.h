// The two voices every sound backend mixes: one wave, resampled to the output rate as it plays, and
// one music stream. Plain code without any audio library, so any backend can call it from its own
// audio callback. Not thread-safe: a backend with a sound thread holds its lock around each call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace platform {

class SoundMixer {
 public:
  void play_wave(std::shared_ptr<const PcmSound> sound);  // cuts off the wave playing
  bool wave_playing() const;
  void play_music(std::shared_ptr<MusicStream> music);  // cuts off the music playing
  void stop_music() { music_.reset(); }
  bool music_playing() const { return music_ != nullptr; }
  // The level of each voice, 0 (silent) ... 1 (as the file holds it): the player's volume settings.
  void set_gains(float wave, float music) {
    wave_gain_ = wave;
    music_gain_ = music;
  }

  // Fills `frames` interleaved stereo frames at `rate` Hz with the sum of both voices, bent softly
  // below full scale where it would clip.
  void render(float* out, size_t frames, int rate);
  void render(int16_t* out, size_t frames, int rate);

 private:
  void mix_wave(float* out, size_t frames, int rate);

  std::shared_ptr<const PcmSound> wave_;
  uint64_t wave_pos_ = 0;  // in source frames, 32.32 fixed point
  std::shared_ptr<MusicStream> music_;
  float wave_gain_ = 1, music_gain_ = 1;
  std::vector<float> scratch_;
};

}  // namespace platform
