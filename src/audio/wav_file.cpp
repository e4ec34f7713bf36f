/*
 * Converts between the bytes of a wave file and 16-bit samples. decode_wav walks the chunks, lets
 * read_format check the format chunk, and converts the samples only after the walk, so the format
 * and data chunks may come in either order. encode_wav writes a fixed 44-byte header and then the
 * samples through the put functions, low byte first whatever the machine's own byte order.
 */
#include "audio/wav_file.h"

#include <cstring>

namespace audio {
namespace {

constexpr uint16_t FORMAT_PCM = 1;

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t le32(const uint8_t* p) {
  // Each byte is widened before its shift, as a byte of 128 or more moved up 24 bits would not fit
  // a signed int.
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
bool tag_is(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
void put_tag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

struct Format {
  uint16_t channels = 0, bits = 0, block_align = 0;
  uint32_t rate = 0;
};

// Bytes beyond the first 16 are ignored. The format may be partly filled when this returns false,
// so the caller must not use it then.
bool read_format(const uint8_t* p, uint32_t size, Format& f) {
  if (size < 16) return false;
  if (le16(p) != FORMAT_PCM) return false;
  f.channels = le16(p + 2);
  f.rate = le32(p + 4);
  f.block_align = le16(p + 12);
  f.bits = le16(p + 14);
  if (f.channels != 1 && f.channels != 2) return false;
  if (f.bits != 8 && f.bits != 16) return false;
  if (f.rate < 1000 || f.rate > 384000) return false;
  // 16-bit stereo must have 2 * 16 / 8 = 4 bytes a frame. The match also means that decode_wav
  // never divides by a zero block_align.
  return f.block_align == f.channels * f.bits / 8;
}

}  // namespace

std::optional<platform::PcmSound> decode_wav(const uint8_t* data, size_t size) {
  if (!data || size < 12 || !tag_is(data, "RIFF") || !tag_is(data + 8, "WAVE")) return std::nullopt;
  // The RIFF size is often wrong in files found in the wild; the chunks are walked to the real
  // end of the buffer instead, and every chunk must fit inside it.
  Format format;
  bool have_format = false;
  const uint8_t* samples = nullptr;
  uint32_t sample_bytes = 0;
  size_t pos = 12;
  // pos never passes size, so this subtraction cannot wrap around.
  while (size - pos >= 8) {
    const uint8_t* chunk = data + pos;
    uint32_t chunk_size = le32(chunk + 4);
    if (chunk_size > size - pos - 8) return std::nullopt;
    const uint8_t* body = chunk + 8;
    // The first chunk of each kind counts; repeated and unknown ones are stepped over.
    if (tag_is(chunk, "fmt ") && !have_format) {
      if (!read_format(body, chunk_size, format)) return std::nullopt;
      have_format = true;
    } else if (tag_is(chunk, "data") && !samples) {
      samples = body;
      sample_bytes = chunk_size;
    }
    pos += 8 + static_cast<size_t>(chunk_size);
    if (chunk_size & 1) pos += pos < size ? 1 : 0;  // the pad byte; a file may end without it
  }
  if (!have_format || !samples) return std::nullopt;
  if (sample_bytes == 0 || sample_bytes % format.block_align != 0) return std::nullopt;

  platform::PcmSound sound;
  sound.rate = static_cast<int>(format.rate);
  sound.channels = format.channels;
  if (format.bits == 8) {
    sound.samples.resize(sample_bytes);
    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    for (uint32_t i = 0; i < sample_bytes; ++i)
      sound.samples[i] = static_cast<int16_t>((samples[i] - 128) * 256);
  } else {
    sound.samples.resize(sample_bytes / 2);
    for (uint32_t i = 0; i < sample_bytes / 2; ++i)
      sound.samples[i] = static_cast<int16_t>(le16(samples + 2 * i));
  }
  return sound;
}

std::vector<uint8_t> encode_wav(const platform::PcmSound& sound) {
  const uint32_t channels = static_cast<uint32_t>(sound.channels);
  const uint32_t rate = static_cast<uint32_t>(sound.rate);
  const uint32_t data_bytes = static_cast<uint32_t>(sound.samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + data_bytes);
  put_tag(out, "RIFF");
  // The size counts what follows this field: 4 bytes for the WAVE tag, 24 for the format chunk, 8
  // for the data chunk's header, then the samples.
  put32(out, 36 + data_bytes);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put32(out, 16);
  put16(out, FORMAT_PCM);
  put16(out, channels);
  put32(out, rate);
  put32(out, rate * channels * 2);
  put16(out, channels * 2);
  put16(out, 16);
  put_tag(out, "data");
  put32(out, data_bytes);
  for (int16_t s : sound.samples) put16(out, static_cast<uint16_t>(s));
  return out;
}

}  // namespace audio
