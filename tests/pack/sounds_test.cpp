#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "audio/midi_file.h"
#include "audio/midi_synth.h"
#include "audio/wav_file.h"
#include "ids/sounds.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes read_pack_file(const std::string& name) {
  std::ifstream in(std::string(PK_PACK_DIR) + "/" + name, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(PackSounds, EveryWaveIsAShortAudibleSixteenBitMonoFile) {
  EXPECT_EQ(std::size(kWaveFiles), 56u);
  std::set<Bytes> distinct;
  for (const char* name : kWaveFiles) {
    SCOPED_TRACE(name);
    const Bytes file = read_pack_file(name);
    ASSERT_GE(file.size(), 44u);
    EXPECT_EQ(file[34] | file[35] << 8, 16) << "bits per sample";
    auto pcm = audio::decode_wav(file.data(), file.size());
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_GE(pcm->duration_ms(), 60u);
    EXPECT_LE(pcm->duration_ms(), 5000u);
    double sum = 0;
    for (int16_t s : pcm->samples) sum += static_cast<double>(s) * s;
    EXPECT_GT(std::sqrt(sum / static_cast<double>(pcm->samples.size())), 1000.0) << "root mean square";
    distinct.insert(file);
  }
  EXPECT_EQ(distinct.size(), std::size(kWaveFiles)) << "two sounds are the same file";
}

TEST(PackSounds, TheSoundsTheGameWaitsForAreShort) {
  const std::pair<const char*, uint32_t> limits[] = {
      {SOUND_CONFIRM, 200}, {SOUND_LID, 800}, {VOICE_AKERUNE, 800}};
  for (auto [name, max_ms] : limits) {
    const Bytes file = read_pack_file(name);
    auto pcm = audio::decode_wav(file.data(), file.size());
    ASSERT_TRUE(pcm) << name;
    EXPECT_LE(pcm->duration_ms(), max_ms) << name;
  }
}

int peak_of(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// A wave that starts or stops away from zero, or sits on an offset, clicks as it starts and as
// it is cut off by the next one.
TEST(PackSounds, EveryWaveStartsAndEndsInSilenceWithoutOffset) {
  for (const char* name : kWaveFiles) {
    SCOPED_TRACE(name);
    const Bytes file = read_pack_file(name);
    auto pcm = audio::decode_wav(file.data(), file.size());
    ASSERT_TRUE(pcm);
    const std::vector<int16_t>& s = pcm->samples;
    ASSERT_GE(s.size(), 2u);
    EXPECT_LE(std::abs(s.front()), 330) << "first sample";
    EXPECT_LE(std::abs(s.back()), 330) << "last sample";
    double sum = 0;
    for (int16_t v : s) sum += v;
    EXPECT_LE(std::fabs(sum / static_cast<double>(s.size())), 100.0) << "mean";
  }
}

// The power of `samples` above `cutoff` Hz (a fourth-order high-pass: two Butterworth sections)
// in its loudest 2 ms, against the loudest 2 ms of the whole sound, in dB.
double loudest_top_against_loudest_db(const std::vector<int16_t>& samples, int rate, double cutoff) {
  std::vector<double> top(samples.begin(), samples.end());
  for (double q : {0.5412, 1.3066}) {
    const double w = 2 * 3.14159265358979 * cutoff / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha, b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : top) {
      const double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
      x2 = x1, x1 = v, y2 = y1, y1 = y, v = y;
    }
  }
  const size_t frame = static_cast<size_t>(rate) / 500;
  double loudest = 0, loudest_top = 0;
  for (size_t start = 0; start + frame <= samples.size(); start += frame) {
    double all = 0, high = 0;
    for (size_t i = start; i < start + frame; ++i) all += double(samples[i]) * samples[i], high += top[i] * top[i];
    loudest = std::max(loudest, all), loudest_top = std::max(loudest_top, high);
  }
  return 10 * std::log10((loudest_top + 1e-9) / (loudest + 1e-9));
}

// The sounds heard many times a minute (the blow, the menus' tap, picking up, the stairs, a gulp,
// a level) keep out of the top octave: a full-range snap or tick in them tires the ear the
// hundredth time. Their loudest moment above 7 kHz stays far under their loudest moment.
TEST(PackSounds, TheSoundsHeardMostNeverSnapIntoTheTopOctave) {
  for (const char* name : {SOUND_SWING, SOUND_CONFIRM, SOUND_PICKUP, SOUND_STAIRS, SOUND_GULP, SOUND_LEVEL_UP}) {
    const Bytes file = read_pack_file(name);
    auto pcm = audio::decode_wav(file.data(), file.size());
    ASSERT_TRUE(pcm) << name;
    EXPECT_LT(loudest_top_against_loudest_db(pcm->samples, pcm->rate, 7000), -40.0) << name;
  }
}

// An h is its vowel whispered, dark and under the vowel: in the lines whose "ha" or "hi" once
// burst as a flat hiss up to the top of the band, the loudest moment above 7 kHz stays well
// under the line's loudest.
TEST(PackSounds, TheHOfALineIsAWhisperNotAHiss) {
  for (const char* name : {VOICE_GOHAN, VOICE_ED5, VOICE_HINA_ED1}) {
    const Bytes file = read_pack_file(name);
    auto pcm = audio::decode_wav(file.data(), file.size());
    ASSERT_TRUE(pcm) << name;
    EXPECT_LT(loudest_top_against_loudest_db(pcm->samples, pcm->rate, 7000), -15.0) << name;
  }
}

// About 1 dB below full scale: the most a sound may reach on its own or over the jingle.
constexpr int kHeadroomPeak = 29200;

TEST(PackSounds, EveryWaveKeepsHeadroom) {
  for (const char* name : kWaveFiles) {
    const Bytes file = read_pack_file(name);
    auto pcm = audio::decode_wav(file.data(), file.size());
    ASSERT_TRUE(pcm) << name;
    EXPECT_LE(peak_of(pcm->samples), kHeadroomPeak) << name;
  }
}

// The power of the 50 ms windows louder than -40 dB full scale, in dB: how loud a sound is
// while it sounds, whatever its length or its silences.
double active_loudness_db(const std::vector<int16_t>& samples, int rate) {
  const size_t window = static_cast<size_t>(rate) / 20;
  double sum = 0;
  int loud = 0;
  for (size_t start = 0; start + window <= samples.size(); start += window) {
    double power = 0;
    for (size_t i = start; i < start + window; ++i) power += std::pow(samples[i] / 32768.0, 2);
    power /= static_cast<double>(window);
    if (power > 1e-4) sum += power, ++loud;
  }
  return loud ? 10 * std::log10(sum / loud) : -200;
}

// One effect twice as loud as the next, or a voice lost under the blows, is the first thing a
// player notices: every wave is within 3 dB of the pack's middle loudness.
TEST(PackSounds, EveryWaveIsWithinThreeDecibelsOfOneLoudness) {
  std::vector<std::pair<double, std::string>> loudness;
  for (const char* name : kWaveFiles) {
    const Bytes file = read_pack_file(name);
    auto pcm = audio::decode_wav(file.data(), file.size());
    ASSERT_TRUE(pcm) << name;
    loudness.emplace_back(active_loudness_db(pcm->samples, pcm->rate), name);
  }
  std::vector<std::pair<double, std::string>> sorted = loudness;
  std::sort(sorted.begin(), sorted.end());
  const double middle = sorted[sorted.size() / 2].first;
  for (const auto& [db, name] : loudness) EXPECT_NEAR(db, middle, 3.0) << name;
}

// The logo's voice starts 37 frames after the jingle (about 1.2 s); however the frames fall
// around then, the two mixed as the game mixes them stay below full scale with 1 dB to spare.
TEST(PackSounds, TheLogoVoiceOverTheJingleDoesNotClip) {
  const Bytes mid = read_pack_file(MUSIC_LOGO), wav = read_pack_file(VOICE_LOGO);
  auto seq = audio::parse_midi(mid.data(), mid.size());
  auto voice = audio::decode_wav(wav.data(), wav.size());
  ASSERT_TRUE(seq && voice);
  const auto music = audio::render_midi(*seq, voice->rate, 2);  // each speaker on its own
  const size_t frames = music.samples.size() / 2;
  for (double at = 0.9; at <= 1.8; at += 0.05) {
    const size_t offset = static_cast<size_t>(at * voice->rate);
    int peak = 0;
    for (size_t i = 0; i < voice->samples.size() && offset + i < frames; ++i)
      for (size_t side = 0; side < 2; ++side)
        peak = std::max(peak, std::abs(voice->samples[i] + music.samples[2 * (offset + i) + side]));
    EXPECT_LE(peak, kHeadroomPeak) << "voice at " << at << " s";
  }
}

TEST(PackSounds, TheLogoJingleIsAFewSecondsOfMidi) {
  const Bytes file = read_pack_file(MUSIC_LOGO);
  auto seq = audio::parse_midi(file.data(), file.size());
  ASSERT_TRUE(seq);
  EXPECT_GE(seq->notes.size(), 20u);
  EXPECT_GE(seq->length, 3.0);
  EXPECT_LE(seq->length, 5.0);
  // A little width: the speakers differ, yet the two stay mostly one picture (the tune and the
  // bass are in the middle), and neither side is much louder than the other.
  const auto music = audio::render_midi(*seq, audio::MIDI_RATE, 2);
  double ll = 0, rr = 0, lr = 0;
  for (size_t i = 0; i + 1 < music.samples.size(); i += 2) {
    const double l = music.samples[i], r = music.samples[i + 1];
    ll += l * l, rr += r * r, lr += l * r;
  }
  const double correlation = lr / std::sqrt(ll * rr);
  EXPECT_LT(correlation, 0.97);
  EXPECT_GT(correlation, 0.6);
  EXPECT_NEAR(10 * std::log10(ll / rr), 0.0, 1.5);
}

// The share of a frame's energy that lies between 3 and 8 kHz (a Hann-windowed 512-point
// spectrum), for a voice's brightness.
double top_share(const std::vector<int16_t>& samples, size_t start, int rate) {
  constexpr size_t N = 512;
  std::vector<std::complex<double>> a(N);
  for (size_t i = 0; i < N; ++i)
    a[i] = samples[start + i] * (0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / N));
  for (size_t i = 1, j = 0; i < N; ++i) {  // an iterative radix-2 transform
    size_t bit = N >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= N; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
    for (size_t i = 0; i < N; i += len) {
      std::complex<double> wk = 1;
      for (size_t k = 0; k < len / 2; ++k, wk *= w) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v, a[i + k + len / 2] = u - v;
      }
    }
  }
  double top = 0, all = 0;
  for (size_t k = 1; k < N / 2; ++k) {
    const double f = static_cast<double>(k) * rate / N, power = std::norm(a[k]);
    all += power;
    if (f >= 3000 && f < 8000) top += power;
  }
  return all > 0 ? top / all : 0;
}

// A voice whose "i" and "e" ring mostly at 3-8 kHz sounds shrill and sibilant: few of a line's
// loud moments (a hissed consonant, the odd bright vowel) may have most of their energy up there.
TEST(PackSounds, NoVoiceIsMostlyItsTopBand) {
  for (const char* name : kWaveFiles) {
    if (std::string_view(name).starts_with("snd") || std::string_view(name).starts_with("22as")) continue;
    SCOPED_TRACE(name);
    const Bytes file = read_pack_file(name);
    auto pcm = audio::decode_wav(file.data(), file.size());
    ASSERT_TRUE(pcm);
    const std::vector<int16_t>& s = pcm->samples;
    std::vector<std::pair<double, size_t>> frames;  // power, start
    for (size_t start = 0; start + 512 <= s.size(); start += 441) {
      double power = 0;
      for (size_t i = start; i < start + 512; ++i) power += static_cast<double>(s[i]) * s[i];
      frames.emplace_back(power, start);
    }
    ASSERT_FALSE(frames.empty());
    const double loudest = std::max_element(frames.begin(), frames.end())->first;
    int loud = 0, bright = 0;
    for (const auto& [power, start] : frames) {
      if (power < loudest / 100) continue;  // more than 20 dB below the loudest
      ++loud;
      bright += top_share(s, start, pcm->rate) > 0.7;
    }
    EXPECT_LE(bright, loud * 3 / 10) << bright << " of " << loud << " loud frames";
  }
}

// The jingle's kit is soft yet heard: the drums on their own are a few decibels under the rest
// of the band on its own, neither lost under it nor over the tune.
TEST(PackSounds, TheJinglesDrumsSitAFewDecibelsUnderTheBand) {
  const Bytes file = read_pack_file(MUSIC_LOGO);
  auto seq = audio::parse_midi(file.data(), file.size());
  ASSERT_TRUE(seq);
  auto power_of = [&](bool drums) {
    audio::MidiSequence part = *seq;
    std::erase_if(part.notes, [&](const audio::MidiNote& n) { return (n.channel == 9) != drums; });
    double sum = 0;
    for (int16_t v : audio::render_midi(part).samples) sum += double(v) * v;
    return sum;
  };
  const double drums_db = 10 * std::log10(power_of(true) / power_of(false));
  EXPECT_GT(drums_db, -10.0);
  EXPECT_LT(drums_db, -3.0);
}

// The jingle's last chord dies away by itself: from its landing on, no 50 ms stretch that is
// still audible (above -60 dB full scale) is followed by one more than 6 dB softer, so the file's
// end is a ring-out and not a cut.
TEST(PackSounds, TheJinglesLastChordRingsOutInsteadOfStopping) {
  const Bytes file = read_pack_file(MUSIC_LOGO);
  auto seq = audio::parse_midi(file.data(), file.size());
  ASSERT_TRUE(seq);
  const auto music = audio::render_midi(*seq);
  const size_t window = audio::MIDI_RATE / 20;
  std::vector<double> db;
  for (size_t start = 0; start + window <= music.samples.size(); start += window) {
    double power = 0;
    for (size_t i = start; i < start + window; ++i) power += std::pow(music.samples[i] / 32768.0, 2);
    db.push_back(10 * std::log10(power / static_cast<double>(window) + 1e-12));
  }
  db.push_back(-120);  // after the file's end
  const double landing = 8 * 60.0 / 150;  // the last chord lands on beat 8
  ASSERT_GT(db.size(), landing * 20 + 4);
  for (size_t w = static_cast<size_t>(landing * 20) + 2; w + 1 < db.size(); ++w)
    if (db[w] > -60) {
      EXPECT_GT(db[w + 1], db[w] - 6.0) << "at " << w * 0.05 << " s";
    }
}

}  // namespace
