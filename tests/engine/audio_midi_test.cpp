#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "audio/midi_file.h"
#include "audio/midi_synth.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Appends the lowest `bytes` bytes of v, highest first: 96 in two bytes becomes 00 60.
void be(Bytes& b, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Takes seven bits at a time from the low end, then appends the groups in reverse, the high bit
// marking those with more to follow. 200 gives 0x48 and then 0x81, written as 81 48; zero still
// gives one byte.
void vlq(Bytes& b, uint32_t v) {
  Bytes rev;
  rev.push_back(v & 0x7F);
  while (v >>= 7) rev.push_back(static_cast<uint8_t>(0x80 | (v & 0x7F)));
  b.insert(b.end(), rev.rbegin(), rev.rend());
}
// One event: its delta time and its bytes.
Bytes ev(uint32_t delta, Bytes bytes) {
  Bytes b;
  vlq(b, delta);
  b.insert(b.end(), bytes.begin(), bytes.end());
  return b;
}
// The tempo is microseconds per quarter note in three bytes: 1000000 becomes 0F 42 40. Bits above
// the 24th are dropped.
Bytes tempo(uint32_t delta, uint32_t us) { return ev(delta, {0xFF, 0x51, 0x03, uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)}); }
Bytes end_of_track() { return ev(0, {0xFF, 0x2F, 0x00}); }

// A claimed length of zero or more goes into the chunk header in place of the real one, while the
// body stays as it is.
Bytes track(const std::vector<Bytes>& events, int64_t claimed = -1) {
  Bytes body;
  for (const Bytes& e : events) body.insert(body.end(), e.begin(), e.end());
  Bytes b = {'M', 'T', 'r', 'k'};
  be(b, claimed >= 0 ? static_cast<uint32_t>(claimed) : static_cast<uint32_t>(body.size()), 4);
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

// track_count changes the announced number alone; the chunks in `tracks` are appended regardless.
// The 6 in the header is the size of the three two-byte fields that follow it.
Bytes midi(uint16_t format, uint16_t division, const std::vector<Bytes>& tracks, int track_count = -1) {
  Bytes b = {'M', 'T', 'h', 'd', 0, 0, 0, 6};
  be(b, format, 2);
  be(b, track_count >= 0 ? track_count : static_cast<uint32_t>(tracks.size()), 2);
  be(b, division, 2);
  for (const Bytes& t : tracks) b.insert(b.end(), t.begin(), t.end());
  return b;
}

std::optional<audio::MidiSequence> parse(const Bytes& b) {
  Bytes exact(b);  // exactly sized, so that the sanitizer sees any read past the end
  return audio::parse_midi(exact.data(), exact.size());
}

// 96 ticks a quarter note at 60 beats a minute: one quarter note is one second.
Bytes small_tune() {
  // Delta times add up: the keys start at tick 0 and end at 96, the drum runs from 144 to 192, and
  // so the tune lasts two seconds. The program change must come before the notes that are expected
  // to carry it.
  return midi(0, 96,
              {track({tempo(0, 1000000), ev(0, {0xC0, 0x18}), ev(0, {0x90, 60, 100}),
                      ev(0, {64, 90}),             // running status: a second key
                      ev(96, {0x80, 60, 0}),       // C ends after one second
                      ev(0, {0x90, 64, 0}),        // velocity 0 ends E
                      ev(0, {0xF0, 0x02, 0x7E, 0xF7}),  // a system-exclusive message is skipped
                      ev(48, {0x99, 36, 127}), ev(48, {0x89, 36, 0}),  // a drum
                      ev(0, {0xB0, 7, 100}),       // a controller is ignored
                      end_of_track()})});
}

TEST(MidiReader, ReadsNotesWithRunningStatusProgramsAndTempo) {
  auto seq = parse(small_tune());
  ASSERT_TRUE(seq);
  // A fatal check, because the three references below would index past the end of a shorter list.
  ASSERT_EQ(seq->notes.size(), 3u);
  const auto& c = seq->notes[0];
  const auto& e = seq->notes[1];
  const auto& drum = seq->notes[2];
  EXPECT_EQ(c.key, 60);
  EXPECT_EQ(c.velocity, 100);
  EXPECT_EQ(c.program, 0x18);
  EXPECT_DOUBLE_EQ(c.start, 0);
  EXPECT_DOUBLE_EQ(c.length, 1.0);
  EXPECT_EQ(e.key, 64);
  EXPECT_EQ(e.velocity, 90);
  EXPECT_DOUBLE_EQ(e.length, 1.0);
  // The low four bits of the status bytes 0x99 and 0x89 hold the channel, here 9.
  EXPECT_EQ(drum.channel, audio::MIDI_DRUM_CHANNEL);
  EXPECT_DOUBLE_EQ(drum.start, 1.5);
  EXPECT_DOUBLE_EQ(drum.length, 0.5);
  EXPECT_DOUBLE_EQ(seq->length, 2.0);
}

TEST(MidiReader, FormatOneAppliesTheTempoTrackToEveryTrack) {
  // Tempo 60 for the first quarter note, then 240; the notes are in a second track.
  Bytes file = midi(1, 96,
                    {track({tempo(0, 1000000), tempo(96, 250000), end_of_track()}),
                     track({ev(0, {0x91, 67, 80}), ev(192, {0x81, 67, 0}), ev(0, {0x91, 69, 80}),
                            end_of_track()})});
  auto seq = parse(file);
  ASSERT_TRUE(seq);
  ASSERT_EQ(seq->notes.size(), 2u);
  // The 192 ticks straddle the tempo change: 96 at one second a quarter note and 96 at a quarter
  // of a second give 1 + 0.25.
  EXPECT_DOUBLE_EQ(seq->notes[0].length, 1.25);
  EXPECT_DOUBLE_EQ(seq->notes[1].start, 1.25);
  // A key never released ends with the sequence.
  EXPECT_DOUBLE_EQ(seq->notes[1].length, 0.0);
  EXPECT_EQ(seq->notes[1].channel, 1);
}

// The high byte of the division, 0xE7, is -25 as a signed byte, and the low byte 0x28 is 40. The
// 500 ticks therefore last half a second; had the tempo counted, the length would differ.
TEST(MidiReader, TimeCodeDivisionCountsTicksInFrames) {
  // 25 frames a second, 40 ticks a frame: 1000 ticks a second, whatever the tempo.
  Bytes file = midi(0, 0xE728, {track({tempo(0, 250000), ev(0, {0x90, 60, 1}), ev(500, {0x80, 60, 0}),
                                        end_of_track()})});
  auto seq = parse(file);
  ASSERT_TRUE(seq);
  ASSERT_EQ(seq->notes.size(), 1u);
  EXPECT_DOUBLE_EQ(seq->notes[0].length, 0.5);
}

TEST(MidiReader, RejectsBrokenHeaders) {
  // A well-formed track, so the cases using it can fail on their header alone.
  const Bytes one_track = track({ev(0, {0x90, 60, 1}), end_of_track()});
  struct Case {
    std::string what;
    Bytes file;
  };
  // Bytes 4 to 7 hold the header length, highest first. A 4 in byte 7 makes it 4, and 0x7F in byte
  // 6 makes it 0x7F06, or 32518, far more than the file holds.
  const Case cases[] = {
      {"empty", {}},
      {"not a MIDI file", {'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96}},
      {"header cut short", [] { Bytes b = small_tune(); b.resize(10); return b; }()},
      {"header length below six", [&] { Bytes b = small_tune(); b[7] = 4; return b; }()},
      {"header length past the end", [&] { Bytes b = small_tune(); b[6] = 0x7F; return b; }()},
      {"format 2", midi(2, 96, {one_track})},
      {"no tracks announced", midi(0, 96, {one_track}, 0)},
      {"no track chunk present", midi(0, 96, {})},
      {"division zero", midi(0, 0, {one_track})},
      {"time code with zero ticks a frame", midi(0, 0xE700, {one_track})},
  };
  for (const Case& c : cases) EXPECT_FALSE(parse(c.file)) << c.what;
}

TEST(MidiReader, ABrokenTrackEndsWhereItBreaksAndKeepsWhatCameBefore) {
  struct Case {
    std::string what;
    Bytes file;
  };
  const Bytes note = ev(0, {0x90, 60, 100});
  // In the second case the fault sits in a track of its own: 0x40 is a data byte with no earlier
  // status to run on. The note must then survive from the first track.
  const Case cases[] = {
      {"track length past the end of the file", midi(0, 96, {track({note, ev(10, {0x80, 60, 0})}, 5000)})},
      {"data byte where a status was expected at the start",
       midi(0, 96, {track({note}), track({ev(0, {0x40, 0x40})})}, 2)},
      {"status byte inside the data", midi(0, 96, {track({note, ev(10, {0x90, 0x90, 0x10})})})},
      {"meta event longer than its track", midi(0, 96, {track({note, ev(0, {0xFF, 0x01, 0x7F, 'a'})})})},
      {"variable-length number of five bytes", midi(0, 96, {track({note, ev(0, {}), {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}})})},
      {"system message in a track", midi(0, 96, {track({note, ev(0, {0xF8})})})},
  };
  for (const Case& c : cases) {
    auto seq = parse(c.file);
    ASSERT_TRUE(seq) << c.what;
    // Several cases never release the key, so this also requires that a note still open at the
    // break is kept.
    ASSERT_EQ(seq->notes.size(), 1u) << c.what;
    EXPECT_EQ(seq->notes[0].key, 60) << c.what;
  }
  // Every cut of a valid file is read safely.
  const Bytes full = small_tune();
  // The results are dropped, since a cut may or may not leave a usable file. What matters is that
  // parse returns and its exact copy exposes an overrun.
  for (size_t n = 0; n <= full.size(); ++n) parse(Bytes(full.begin(), full.begin() + static_cast<long>(n)));
}

TEST(MidiReader, AHugeDeltaTimeIsCutAtTheLengthLimit) {
  // One tick is a quarter note of about 16.8 seconds, and 0x0FFFFFFF is the largest delta four
  // bytes can hold, so the release would fall some 4.5 billion seconds in.
  Bytes file = midi(0, 1, {track({tempo(0, 0xFFFFFF), ev(0, {0x90, 60, 100}), ev(0x0FFFFFFF, {0x80, 60, 0}),
                                   ev(0, {0x90, 62, 100}), end_of_track()})});
  auto seq = parse(file);
  ASSERT_TRUE(seq);
  // Two keys are struck, but the second comes after the huge delta and must not become a note.
  ASSERT_EQ(seq->notes.size(), 1u);
  EXPECT_LE(seq->length, audio::MIDI_MAX_SECONDS);
  auto pcm = audio::render_midi(*seq);
  // Leaves one second beyond the limit for sound that rings on after the sequence.
  EXPECT_LE(pcm.samples.size(), static_cast<size_t>((audio::MIDI_MAX_SECONDS + 1) * pcm.rate));
}

TEST(MidiSynth, RendersTheTuneToAudibleSoundOfItsLength) {
  auto seq = parse(small_tune());
  ASSERT_TRUE(seq);
  auto pcm = audio::render_midi(*seq);
  EXPECT_EQ(pcm.channels, 1);
  EXPECT_EQ(pcm.rate, audio::MIDI_RATE);
  // The keys are held until 1 s and the drum strikes at 1.5 s; the silent end is trimmed.
  EXPECT_GE(pcm.duration_ms(), 1500u);
  EXPECT_LE(pcm.duration_ms(), 3000u);
  double energy_first_second = 0;
  // The sound has one channel, so the first `rate` samples are the first second. Dividing the sum
  // by the rate below gives the mean absolute level.
  for (size_t i = 0; i < static_cast<size_t>(pcm.rate); ++i) energy_first_second += std::abs(pcm.samples[i]);
  int peak = 0;
  for (int16_t v : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_GT(energy_first_second / pcm.rate, 500);
  EXPECT_GT(peak, 8000);
  EXPECT_LT(peak, 32767) << "the soft limit keeps the loudest moment from clipping";
  // A sequence without notes gives no samples and no stream, which code asking for a stream has to
  // expect.
  EXPECT_TRUE(audio::render_midi(audio::MidiSequence{}).samples.empty());
  EXPECT_FALSE(audio::make_midi_stream(audio::MidiSequence{}));
}

TEST(MidiSynth, ThousandsOfKeysAtOnceSoundAsTheLastFewStarted) {
  // Twenty thousand short notes in one chord: the stream keeps only the newest voices, so it sounds
  // exactly like the newest voices on their own.
  audio::MidiSequence crowd, newest;
  crowd.length = newest.length = 0.5;
  for (size_t i = 0; i < audio::MIDI_MAX_NOTES; ++i) {
    audio::MidiNote n{0, 0.2, 0, static_cast<uint8_t>(40 + i % 40), 100, 0};
    crowd.notes.push_back(n);
    // Picks the last MIDI_MAX_VOICES indices, in the same order as in the crowd, so both lists end
    // with identical notes.
    if (i >= audio::MIDI_MAX_NOTES - audio::MIDI_MAX_VOICES) newest.notes.push_back(n);
  }
  const auto heard = audio::render_midi(crowd, 8000).samples, expected = audio::render_midi(newest, 8000).samples;
  // Must hold before the loop, which indexes `expected` by the size of `heard`. The tolerance of 1
  // there allows for rounding.
  ASSERT_EQ(heard.size(), expected.size());
  for (size_t i = 0; i < heard.size(); ++i) ASSERT_NEAR(heard[i], expected[i], 1) << "frame " << i;
}

// One key of each voice family and the drums, without a pan event anywhere.
Bytes every_family_tune() {
  std::vector<Bytes> events = {tempo(0, 500000)};
  const uint8_t programs[] = {0, 9, 16, 24, 33, 48, 56, 64, 80};
  for (uint8_t c = 0; c < 9; ++c) {
    events.push_back(ev(0, {uint8_t(0xC0 | c), programs[c]}));
    events.push_back(ev(20, {uint8_t(0x90 | c), uint8_t(48 + 5 * c), 90}));
  }
  for (uint8_t key : {36, 38, 42, 46, 49, 45}) events.push_back(ev(30, {0x99, key, 100}));
  events.push_back(ev(300, {0x80, 48, 0}));
  events.push_back(end_of_track());
  return midi(0, 96, {track(events)});
}

uint64_t fnv1a(const std::vector<int16_t>& samples) {
  uint64_t h = 1469598103934665603ull;
  for (int16_t v : samples)
    for (int shift : {0, 8}) h = (h ^ ((static_cast<uint16_t>(v) >> shift) & 0xFF)) * 1099511628211ull;
  return h;
}

// Pan events are new to the synthesizer; a file without them sounds exactly as it did before
// (the figure is the render the synthesizer gave before it placed channels), in both speakers.
TEST(MidiSynth, AFileWithoutPanSoundsAsItAlwaysDidInBothSpeakers) {
  auto seq = parse(every_family_tune());
  ASSERT_TRUE(seq);
  const auto mono = audio::render_midi(*seq);
  EXPECT_EQ(fnv1a(mono.samples), 0x31c754f5bb6240ffull) << std::hex << fnv1a(mono.samples);
  const auto stereo = audio::render_midi(*seq, audio::MIDI_RATE, 2);
  ASSERT_EQ(stereo.channels, 2);
  ASSERT_EQ(stereo.samples.size(), mono.samples.size() * 2);
  for (size_t i = 0; i < mono.samples.size(); ++i) {
    ASSERT_EQ(stereo.samples[2 * i], mono.samples[i]) << "frame " << i;
    ASSERT_EQ(stereo.samples[2 * i + 1], mono.samples[i]) << "frame " << i;
  }
}

// A channel placed with controller 10 moves between the speakers at equal power: hard left is
// silent on the right, and a quarter of the way keeps the sum of the two powers.
TEST(MidiSynth, PanPlacesAChannelBetweenTheSpeakersAtEqualPower) {
  auto power = [](uint8_t pan) {
    auto seq = parse(midi(0, 96, {track({ev(0, {0xC0, 80}), ev(0, {0xB0, 10, pan}), ev(0, {0x90, 69, 30}),
                                         ev(96, {0x80, 69, 0}), end_of_track()})}));
    EXPECT_TRUE(seq);
    EXPECT_EQ(seq->notes.at(0).pan, pan);
    const auto pcm = audio::render_midi(*seq, 8000, 2);
    std::pair<double, double> lr{0, 0};
    for (size_t i = 0; i + 1 < pcm.samples.size(); i += 2) {
      lr.first += std::pow(pcm.samples[i], 2.0);
      lr.second += std::pow(pcm.samples[i + 1], 2.0);
    }
    return lr;
  };
  const auto centre = power(64), left = power(0), right = power(127), quarter = power(32);
  EXPECT_DOUBLE_EQ(centre.first, centre.second);
  EXPECT_LT(left.second, left.first * 1e-6);
  EXPECT_LT(right.first, right.second * 1e-6);
  EXPECT_GT(quarter.first, quarter.second * 4);
  // A soft key keeps clear of the soft limit, so the powers add up as the pan law says.
  EXPECT_NEAR((quarter.first + quarter.second) / (centre.first + centre.second), 1.0, 0.02);
}

// Controller 74 turned down rolls a channel's top off: a high glockenspiel key keeps its
// body yet loses much of its edge (the power of the sample-to-sample steps against the whole);
// at 64 it sounds as a file without the controller does.
TEST(MidiSynth, BrightnessBelowTheMiddleRollsTheTopOff) {
  auto render = [](int brightness) {
    std::vector<Bytes> events = {ev(0, {0xC0, 9})};
    if (brightness >= 0) events.push_back(ev(0, {0xB0, 74, uint8_t(brightness)}));
    events.insert(events.end(), {ev(0, {0x90, 96, 60}), ev(48, {0x80, 96, 0}), end_of_track()});
    auto seq = parse(midi(0, 96, {track(events)}));
    EXPECT_TRUE(seq);
    EXPECT_EQ(seq->notes.at(0).brightness, brightness >= 0 ? brightness : 64);
    return audio::render_midi(*seq).samples;
  };
  auto power_and_edge = [](const std::vector<int16_t>& s) {
    double whole = 0, edge = 0;
    for (size_t i = 1; i < s.size(); ++i) whole += std::pow(s[i], 2.0), edge += std::pow(s[i] - s[i - 1], 2.0);
    return std::pair{whole, edge};
  };
  EXPECT_EQ(render(64), render(-1));
  const auto [bright_whole, bright_edge] = power_and_edge(render(64));
  const auto [dark_whole, dark_edge] = power_and_edge(render(48));
  EXPECT_GT(dark_whole, 0.3 * bright_whole);
  EXPECT_LT(dark_edge / dark_whole, 0.85 * bright_edge / bright_whole);
}

}  // namespace

// The drum channel's brightness turned down tames the snare, the hi-hats and the cymbals: the
// snare's and the crash's noise loses its top (the sample-to-sample difference, a measure of the
// highs, falls against the level), the hi-hats and the crash are over sooner; the bass drum is
// the same either way.
TEST(MidiSynth, ATamedKitKeepsItsSnareAndHatsOutOfTheTop) {
  const auto drum = [](uint8_t key, bool tamed) {
    std::vector<Bytes> events = {tempo(0, 500000)};
    if (tamed) events.push_back(ev(0, {0xB9, 74, 40}));
    events.push_back(ev(0, {0x99, key, 100}));
    events.push_back(ev(96, {0x89, key, 0}));
    events.push_back(end_of_track());
    auto seq = parse(midi(0, 96, {track(events)}));
    EXPECT_TRUE(seq);
    return audio::render_midi(*seq).samples;
  };
  const auto highs = [](const std::vector<int16_t>& s) {
    double level = 0, change = 0;
    for (size_t i = 1; i < s.size(); ++i) level += double(s[i]) * s[i], change += std::pow(double(s[i]) - s[i - 1], 2);
    return change / std::max(level, 1.0);
  };
  const auto last_sound = [](const std::vector<int16_t>& s) {
    size_t last = 0;
    for (size_t i = 0; i < s.size(); ++i)
      if (std::abs(s[i]) > 30) last = i;
    return last;
  };
  EXPECT_LT(highs(drum(38, true)), 0.8 * highs(drum(38, false)));
  for (uint8_t key : {42, 46, 49}) EXPECT_LT(last_sound(drum(key, true)), last_sound(drum(key, false))) << int(key);
  EXPECT_LT(highs(drum(49, true)), 0.8 * highs(drum(49, false)));
  EXPECT_EQ(drum(36, true), drum(36, false));
}

// The bright piano (program 1) is the fuller one: more of its strike lies in its upper partials
// than the plain piano's (the power of the sample-to-sample steps against the whole), the harder
// the key is struck the more so, and it rings on by itself after a long-held key.
TEST(MidiSynth, TheBrightPianoIsFullerAndBrighterStruckHarder) {
  const auto key = [](uint8_t program, uint8_t velocity) {
    auto seq = parse(midi(0, 96, {track({tempo(0, 500000), ev(0, {0xC0, program}), ev(0, {0x90, 72, velocity}),
                                         ev(96, {0x80, 72, 0}), end_of_track()})}));
    EXPECT_TRUE(seq);
    return audio::render_midi(*seq).samples;
  };
  const auto edge = [](const std::vector<int16_t>& s) {  // over the strike's first 0.3 s
    double whole = 0, change = 0;
    for (size_t i = 1; i < std::min<size_t>(s.size(), audio::MIDI_RATE * 3 / 10); ++i)
      whole += double(s[i]) * s[i], change += std::pow(double(s[i]) - s[i - 1], 2);
    return change / std::max(whole, 1.0);
  };
  EXPECT_GT(edge(key(1, 100)), 1.25 * edge(key(0, 100)));
  EXPECT_GT(edge(key(1, 120)), 1.2 * edge(key(1, 40)));
  EXPECT_GT(key(1, 100).size(), key(0, 100).size()) << "rings on longer after the key";
}
