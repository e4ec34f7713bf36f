/*
 * Checks the wave decoder with files assembled byte by byte. Small writers build numbers, tags and
 * chunks, and `wav` joins them into a file whose format fields, data size and set of chunks can
 * each be made wrong. The tests compare decoded samples with known values, read back what the
 * encoder wrote, and expect damaged or cut files to be refused. Decoding goes through one helper
 * that hands over an exactly sized buffer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/wav_file.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Lowest byte first, as wave files store numbers: 22050 is 0x5622 and becomes 22 56. Higher bits
// of v are dropped.
void put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(Bytes& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
void tag(Bytes& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
}
// The claimed size is written as given, but the pad byte follows the real size of the body, so a
// false claim does not shift the bytes.
void chunk(Bytes& b, const char* t, const Bytes& body, uint32_t claimed_size) {
  tag(b, t);
  put32(b, claimed_size);
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() & 1) b.push_back(0);
}

struct Fmt {
  uint16_t tag = 1, channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 16;
  int block_align = -1;  // -1: the right one
  uint32_t size = 16;
};

Bytes fmt_body(const Fmt& f) {
  Bytes b;
  put16(b, f.tag);
  put16(b, f.channels);
  put32(b, f.rate);
  // Bytes per second: 22050 * 1 * 16 / 8 = 44100 for the defaults.
  put32(b, f.rate * f.channels * f.bits / 8);
  put16(b, f.block_align >= 0 ? f.block_align : f.channels * f.bits / 8);
  put16(b, f.bits);
  // The fields above fill 16 bytes. A size of 14 cuts off the bits field, and a larger one adds
  // zeros.
  b.resize(f.size, 0);
  return b;
}

// A wave file from its parts; the claimed sizes can lie about the bodies.
Bytes wav(const Fmt& f, const Bytes& data, int64_t data_claim = -1, bool with_fmt = true,
          bool with_data = true) {
  // data_claim is 64 bits wide so that a claim of 0xFFFFFFFF stays positive and differs from -1,
  // which stands for the true size.
  Bytes b;
  tag(b, "RIFF");
  put32(b, 0);  // fixed below
  tag(b, "WAVE");
  if (with_fmt) chunk(b, "fmt ", fmt_body(f), f.size);
  if (with_data)
    chunk(b, "data", data, data_claim >= 0 ? static_cast<uint32_t>(data_claim) : static_cast<uint32_t>(data.size()));
  // The RIFF size leaves out its own tag and size field, hence the 8. It can be filled in once the
  // chunks are in place.
  const uint32_t riff = static_cast<uint32_t>(b.size() - 8);
  for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
  return b;
}

std::optional<platform::PcmSound> decode(const Bytes& b) {
  // An exactly sized copy, so that the sanitizer sees any read past the end.
  Bytes exact(b);
  return audio::decode_wav(exact.data(), exact.size());
}

TEST(WavReader, DecodesEightAndSixteenBitMonoAndStereo) {
  struct Case {
    uint16_t bits, channels;
    uint32_t rate;
    Bytes data;
    std::vector<int16_t> expected;
  };
  // Eight-bit samples are unsigned around 0x80 and are scaled by 256: 0xFF gives 127 * 256 = 32512
  // and 0x00 gives -32768. Sixteen-bit ones are signed already, so FF 7F is 32767. Stereo samples
  // stay interleaved.
  const Case cases[] = {
      {8, 1, 8000, {0x80, 0xFF, 0x00}, {0, 32512, -32768}},
      {8, 2, 11025, {0x00, 0x80, 0xC0, 0x40}, {-32768, 0, 16384, -16384}},
      {16, 1, 22050, {0x01, 0x00, 0xFF, 0x7F, 0x00, 0x80}, {1, 32767, -32768}},
      {16, 2, 44100, {0x10, 0x00, 0xF0, 0xFF}, {16, -16}},
  };
  for (const Case& c : cases) {
    Fmt f;
    f.bits = c.bits, f.channels = c.channels, f.rate = c.rate;
    auto s = decode(wav(f, c.data));
    ASSERT_TRUE(s) << c.bits << " bits, " << c.channels << " channels";
    EXPECT_EQ(s->rate, static_cast<int>(c.rate));
    EXPECT_EQ(s->channels, c.channels);
    EXPECT_EQ(s->samples, c.expected);
  }
}

TEST(WavReader, SkipsOtherChunksWithTheirPadByteAndReadsWhatItWrites) {
  platform::PcmSound sound;
  sound.rate = 22050;
  sound.samples = {0, 1000, -1000, 32767, -32768};
  Bytes file = audio::encode_wav(sound);
  // An odd-sized "LIST" chunk with its pad byte between the header and the format chunk.
  Bytes list;
  chunk(list, "LIST", {'a', 'b', 'c'}, 3);
  // Offset 12 is just past "RIFF", the size and "WAVE". The inserted 12 bytes are not added to the
  // RIFF size, so decoding must not depend on that field covering the whole file.
  file.insert(file.begin() + 12, list.begin(), list.end());
  auto s = decode(file);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->samples, sound.samples);
  EXPECT_EQ(s->rate, 22050);
}

TEST(WavReader, RejectsFilesItCannotPlayOrThatLieAboutTheirSize) {
  const Bytes two_samples = {1, 0, 2, 0};
  // Gives a default format with one thing changed, so that each case using it differs from a
  // playable file in its named respect.
  auto with = [](auto change) {
    Fmt f;
    change(f);
    return f;
  };
  struct Case {
    std::string what;
    Bytes file;
  };
  // Byte 8 is the first letter of "WAVE" and byte 16 the low byte of the format chunk's size.
  // Setting the latter to 100 claims far more than the 16 bytes that follow.
  std::vector<Case> cases = {
      {"empty file", {}},
      {"only the RIFF tag", {'R', 'I', 'F', 'F'}},
      {"not RIFF", [&] { Bytes b = wav(Fmt{}, two_samples); b[0] = 'X'; return b; }()},
      {"not WAVE", [&] { Bytes b = wav(Fmt{}, two_samples); b[8] = 'A'; return b; }()},
      {"data longer than the file", wav(Fmt{}, two_samples, 4000)},
      {"data size at the limit of 32 bits", wav(Fmt{}, two_samples, 0xFFFFFFFF)},
      {"format chunk longer than the file",
       [&] { Bytes b = wav(Fmt{}, {}, -1, true, false); b[16] = 100; return b; }()},
      {"format chunk too short", wav(with([](Fmt& f) { f.size = 14; }), two_samples)},
      {"floating-point samples", wav(with([](Fmt& f) { f.tag = 3; f.bits = 32; }), two_samples)},
      {"compressed samples", wav(with([](Fmt& f) { f.tag = 2; }), two_samples)},
      {"24-bit samples", wav(with([](Fmt& f) { f.bits = 24; }), {1, 2, 3})},
      {"three channels", wav(with([](Fmt& f) { f.channels = 3; }), {1, 0, 2, 0, 3, 0})},
      {"no channels", wav(with([](Fmt& f) { f.channels = 0; }), two_samples)},
      {"rate zero", wav(with([](Fmt& f) { f.rate = 0; }), two_samples)},
      {"block size that does not match", wav(with([](Fmt& f) { f.block_align = 1; }), two_samples)},
      {"half a sample", wav(Fmt{}, {1, 0, 2})},
      {"half a stereo frame", wav(with([](Fmt& f) { f.channels = 2; }), {1, 0, 2, 0, 3, 0})},
      {"no format chunk", wav(Fmt{}, two_samples, -1, false, true)},
      {"no data chunk", wav(Fmt{}, two_samples, -1, true, false)},
      {"no samples", wav(Fmt{}, {})},
  };
  // The format chunk claiming more than the file holds: cut the file inside it.
  Bytes cut = wav(Fmt{}, two_samples);
  // Keeps the 12-byte file header, the 8-byte chunk header and 10 of the 16 format bytes.
  cut.resize(12 + 8 + 10);
  cases.push_back({"file cut inside the format chunk", cut});
  for (const Case& c : cases) EXPECT_FALSE(decode(c.file)) << c.what;
}

TEST(WavReader, EveryCutOfAValidFileIsRejectedWithoutReadingPastIt) {
  platform::PcmSound sound;
  sound.samples = {5, 6, 7, 8};
  const Bytes file = audio::encode_wav(sound);
  // Stops one short of the full size; the whole file is decoded afterwards, which shows that the
  // cuts alone caused the refusals.
  for (size_t n = 0; n < file.size(); ++n)
    EXPECT_FALSE(decode(Bytes(file.begin(), file.begin() + static_cast<long>(n)))) << n << " bytes";
  EXPECT_TRUE(decode(file));
}

}  // namespace
