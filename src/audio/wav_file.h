// RIFF WAVE files: the reader the game plays its sounds with, and the writer the pack uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"

namespace audio {

// Decodes 8- or 16-bit PCM, mono or stereo, at any rate, to 16-bit samples. Nothing for any other
// encoding, for an empty sound, and for a file whose chunks do not fit inside it.
std::optional<platform::PcmSound> decode_wav(const uint8_t* data, size_t size);

// A 16-bit PCM wave file of the sound.
std::vector<uint8_t> encode_wav(const platform::PcmSound& sound);

}  // namespace audio
