/*
 * Walks the output frames, finds each one's position in the source and blends the two source
 * frames around it; unusable or empty input gives an empty result.
 */
#include "platform/resample.h"

namespace platform {

std::vector<int16_t> to_stereo_at_rate(const PcmSound& sound, int out_rate) {
  std::vector<int16_t> out;
  if (sound.rate <= 0 || sound.channels <= 0 || out_rate <= 0) return out;
  const size_t channels = static_cast<size_t>(sound.channels);
  const size_t in_frames = sound.samples.size() / channels;
  if (in_frames == 0) return out;
  const uint64_t out_frames = in_frames * static_cast<uint64_t>(out_rate) / sound.rate;
  out.resize(out_frames * 2);
  auto sample = [&](size_t frame, size_t ch) -> int32_t {
    // Mono feeds both sides; channels past the second are never read.
    return sound.samples[frame * channels + (ch < channels ? ch : 0)];
  };
  for (uint64_t i = 0; i < out_frames; ++i) {
    // Position in the source in 16.16 fixed point; linear interpolation between neighbours.
    const uint64_t pos = i * static_cast<uint64_t>(sound.rate) * 65536 / out_rate;
    const size_t f = static_cast<size_t>(pos >> 16);
    // The last source frame has no successor, so it blends with itself.
    const size_t g = f + 1 < in_frames ? f + 1 : f;
    // 64 bits, because a full-range step of 65535 times this fraction overflows 32.
    const int64_t t = static_cast<int64_t>(pos & 0xFFFF);
    for (size_t ch = 0; ch < 2; ++ch) {
      const int64_t a = sample(f, ch), b = sample(g, ch);
      out[i * 2 + ch] = static_cast<int16_t>(a + (((b - a) * t) >> 16));
    }
  }
  return out;
}

}  // namespace platform
