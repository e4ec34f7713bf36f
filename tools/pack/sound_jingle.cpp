// kd_logo.mid: the cheerful four-second jingle of the logo, written as a format 0 MIDI file.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "pack/sound_parts.h"

namespace pack {
namespace {

constexpr int TICKS_PER_BEAT = 480;
constexpr uint32_t TEMPO_US = 400000;  // 150 beats a minute

// The logo's voice comes in about 1.2 s after the jingle starts (beat 3 at 150 beats a minute):
// the jingle plays that stretch a little softer (about 6 dB; the voice's own peaks are held low
// as well), so voice and music together keep their headroom however the frames fall, and the
// loud phrase ends it.
double dynamics(double beat) {
  if (beat < 2) return 1.0;
  if (beat < 5.5) return 0.5;
  if (beat < 6.5) return 0.7;
  return 1.0;
}


struct Event {
  uint32_t tick;
  int order;  // note-offs before note-ons at the same tick
  std::vector<uint8_t> bytes;
};

class Score {
 public:
  void program(int channel, int program) { events_.push_back({0, 0, {uint8_t(0xC0 | channel), uint8_t(program)}}); }
  // Where the channel sits between the speakers, 0 (left) ... 64 (middle) ... 127 (right), for
  // a player that places its channels.
  void pan(int channel, int position) { events_.push_back({0, 0, {uint8_t(0xB0 | channel), 10, uint8_t(position)}}); }
  // How bright the channel sounds (controller 74): below 64 its top is rolled off.
  void brightness(int channel, int value) { events_.push_back({0, 0, {uint8_t(0xB0 | channel), 74, uint8_t(value)}}); }
  // A note from `beat` for `beats`, both in beats.
  void note(int channel, int key, double beat, double beats, int velocity) {
    velocity = static_cast<int>(velocity * dynamics(beat) + 0.5);
    const auto on = static_cast<uint32_t>(beat * TICKS_PER_BEAT);
    const auto off = static_cast<uint32_t>((beat + beats) * TICKS_PER_BEAT) - 10;
    events_.push_back({on, 2, {uint8_t(0x90 | channel), uint8_t(key), uint8_t(velocity)}});
    events_.push_back({off, 1, {uint8_t(0x80 | channel), uint8_t(key), 0}});
  }

  Bytes file() {
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    Bytes track = {0x00, 0xFF, 0x51, 0x03, uint8_t(TEMPO_US >> 16), uint8_t(TEMPO_US >> 8), uint8_t(TEMPO_US)};
    uint32_t last = 0;
    for (const Event& e : events_) {
      put_vlq(track, e.tick - last);
      last = e.tick;
      track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    Bytes out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, uint8_t(TICKS_PER_BEAT >> 8), uint8_t(TICKS_PER_BEAT & 0xFF),
                 'M', 'T', 'r', 'k'};
    put_be32(out, static_cast<uint32_t>(track.size()));
    out.insert(out.end(), track.begin(), track.end());
    return out;
  }

 private:
  static void put_vlq(Bytes& b, uint32_t v) {
    uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while (v >>= 7) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
    while (n) b.push_back(buf[--n]);
  }
  static void put_be32(Bytes& b, uint32_t v) {
    for (int i = 3; i >= 0; --i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  std::vector<Event> events_;
};

}  // namespace

void make_logo_jingle(Pack& p) {
  enum { MELODY = 0, BELLS = 1, CHORDS = 2, BASS = 3, DRUMS = 9 };
  Score s;
  s.program(MELODY, 1);   // the bright piano: the synthesizer's fuller one
  s.program(BELLS, 9);    // glockenspiel
  s.program(CHORDS, 4);   // electric piano
  s.program(BASS, 33);    // finger bass
  // Some width: the tune and the bass in the middle, the chords well to the left, the bells well
  // to the right, the drums just off centre (the sides about 11 dB under the middle).
  s.pan(MELODY, 64);
  s.pan(BELLS, 118);
  s.pan(CHORDS, 10);
  s.pan(BASS, 64);
  s.pan(DRUMS, 72);
  // The piano and the glockenspiel rolled off above about 6 kHz, so the bells' ring stays sweet
  // instead of glassy.
  s.brightness(MELODY, 48);
  s.brightness(BELLS, 48);
  s.brightness(DRUMS, 48);  // the tamed kit: a snare in its band, hi-hats that only tick

  // Melody in eighths (key, beats): up the C major chord, a little turn, and home to a held C.
  const std::pair<int, double> tune[] = {{67, .5}, {72, .5}, {76, .5}, {79, .5}, {81, .5}, {79, .5},
                                         {76, 1},  {77, .5}, {76, .5}, {74, .5}, {71, .5}, {72, .5},
                                         {74, .5}, {76, .5}, {79, .5}, {84, 3.5}};
  // The held C and the piano's own chord under it are kept down for far longer than they sound,
  // so the strings die away by themselves, well under hearing, before the keys are let go.
  constexpr double RING = 4.4;
  double beat = 0;
  for (auto [key, beats] : tune) {
    const bool last = beat + beats >= 11.5;  // the held C
    s.note(MELODY, key, beat, last ? RING : beats, 100);
    s.note(BELLS, key + 12, beat, std::min(beats, 0.5), 60);
    beat += beats;
  }
  for (int key : {48, 64, 67, 72}) s.note(MELODY, key, 8, RING, 34);
  // Two beats a chord: C, A minor, F, G, then C held.
  const int chords[][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {55, 60, 64}};
  const int roots[] = {36, 33, 41, 43, 36};
  for (int c = 0; c < 5; ++c) {
    // The electric piano only lands the last chord and is let go under the ringing piano: its
    // held tone never dies by itself.
    for (int k : chords[c]) s.note(CHORDS, k, 2 * c, c == 4 ? 1.5 : 2, 55);
    // The bass only plucks the last root, and the piano's low C carries it on (the bass's held
    // tone would stop dead when let go).
    s.note(BASS, roots[c], 2 * c, c == 4 ? 0.5 : 1, 90);
    if (c < 4) s.note(BASS, roots[c] + 7, 2 * c + 1, 1, 80);
  }
  // A soft kit that is heard all the same: the bass drum and the snare a little under the tune,
  // the hi-hats ticking eighths with an accent on the beat, and a small fill of two toms into the
  // last bar. (Under the logo's voice the whole band plays softer; see dynamics.)
  for (int b = 0; b < 8; ++b) {
    s.note(DRUMS, b % 2 ? 38 : 36, b, 0.25, b % 2 ? 66 : 84);
    s.note(DRUMS, 42, b, 0.25, 44);
    if (b < 7) s.note(DRUMS, 42, b + 0.5, 0.25, 30);
  }
  s.note(DRUMS, 47, 7.5, 0.25, 50);
  s.note(DRUMS, 45, 7.75, 0.25, 56);
  // The last beat lands on the bass drum and a short, soft crash: the tamed kit's cymbal is a
  // splash of about half a second in the middle highs, not a second of bright noise.
  s.note(DRUMS, 36, 8, 0.5, 84);
  s.note(DRUMS, 49, 8, 1, 46);
  p.write("kd_logo.mid", s.file());
}

}  // namespace pack
