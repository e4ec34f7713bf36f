/*
 * Reads a MIDI file in two passes. First read_track turns each track chunk into events stamped
 * with absolute ticks, all in one list. That list is sorted by tick, and parse_midi then walks it
 * once, turning ticks into seconds and pairing key presses with releases. The merge has to come
 * before the timing, because a tempo set in one track applies to the others.
 */
#include "audio/midi_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace audio {
namespace {

constexpr uint32_t DEFAULT_TEMPO = 500000;  // microseconds per quarter note (120 beats a minute)

// Bounded big-endian reading: every read past the end fails instead of touching memory.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : p_(data), n_(size) {}
  size_t left() const { return n_ - pos_; }
  bool u8(uint8_t& v) {
    if (!left()) return false;
    v = p_[pos_++];
    return true;
  }
  bool peek(uint8_t& v) const {
    if (!left()) return false;
    v = p_[pos_];
    return true;
  }
  // The length is checked first, so a failed read moves nothing and leaves `v` alone. More than
  // four bytes would not fit in `v`.
  bool be(int bytes, uint32_t& v) {
    if (left() < static_cast<size_t>(bytes)) return false;
    v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | p_[pos_++];
    return true;
  }
  // A variable-length quantity: at most four bytes of seven bits.
  bool vlq(uint32_t& v) {
    // Each byte adds seven bits and its top bit says that another follows: 0x81 0x48 gives 1 * 128
    // + 72 = 200. A fourth byte that still has the top bit set fails.
    v = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b;
      if (!u8(b)) return false;
      v = v << 7 | (b & 0x7F);
      if (!(b & 0x80)) return true;
    }
    return false;
  }
  bool skip(size_t k) {
    if (left() < k) return false;
    pos_ += k;
    return true;
  }
  // Moves on only when the tag matches, so the chunk loop in parse_midi skips the four bytes
  // itself otherwise.
  bool tag(const char* t) {
    if (left() < 4 || std::memcmp(p_ + pos_, t, 4) != 0) return false;
    pos_ += 4;
    return true;
  }
  const uint8_t* here() const { return p_ + pos_; }

 private:
  const uint8_t* p_;
  size_t n_;
  size_t pos_ = 0;
};

enum EventKind : uint8_t { EV_NOTE_OFF, EV_NOTE_ON, EV_PROGRAM, EV_PAN, EV_BRIGHTNESS, EV_TEMPO, EV_END };

struct Event {
  uint64_t tick;
  EventKind kind;
  uint8_t channel, a, b;
  uint32_t tempo;
};

// Needed for ignored messages as well: a wrong count would put the reader out of step with the
// events that follow.
int data_bytes(uint8_t status) {
  switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
      return 1;
    default:
      return 2;
  }
}

// The reader is a copy confined to one chunk, so a broken track cannot shift the caller's
// position. Every `break` out of the loop still reaches the end event.
void read_track(Reader r, std::vector<Event>& events) {
  uint64_t tick = 0;
  uint8_t running = 0;
  auto add = [&](EventKind kind, uint8_t channel, uint8_t a, uint8_t b, uint32_t tempo) {
    events.push_back({tick, kind, channel, a, b, tempo});
  };
  while (r.left()) {
    uint32_t delta;
    uint8_t status;
    // Only peeked at, since under running status this byte is already the first data byte and must
    // stay unread.
    if (!r.vlq(delta) || !r.peek(status)) break;
    tick += delta;
    if (status & 0x80) {
      r.u8(status);
    } else if (running) {
      status = running;
    } else {
      break;  // data without any status
    }
    if (status == 0xFF) {
      uint8_t type;
      uint32_t len;
      if (!r.u8(type) || !r.vlq(len) || r.left() < len) break;
      if (type == 0x51 && len >= 3) {
        const uint8_t* d = r.here();
        // The bytes 07 A1 20 give 500000 microseconds per quarter note. A tempo of zero is
        // dropped, as it would stop the clock.
        uint32_t tempo = static_cast<uint32_t>(d[0]) << 16 | d[1] << 8 | d[2];
        if (tempo > 0) add(EV_TEMPO, 0, 0, 0, tempo);
      }
      r.skip(len);
      if (type == 0x2F) break;
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      uint32_t len;
      if (!r.vlq(len) || !r.skip(len)) break;
      continue;
    }
    if (status >= 0xF0) break;  // system messages do not belong in a file
    running = status;
    uint8_t a = 0, b = 0;
    if (!r.u8(a) || a & 0x80) break;
    if (data_bytes(status) == 2 && (!r.u8(b) || b & 0x80)) break;
    const uint8_t channel = status & 0x0F;
    switch (status & 0xF0) {
      case 0x80:
        add(EV_NOTE_OFF, channel, a, b, 0);
        break;
      case 0x90:
        // A key press with velocity 0 is MIDI's other way of writing a release.
        add(b ? EV_NOTE_ON : EV_NOTE_OFF, channel, a, b, 0);
        break;
      case 0xC0:
        add(EV_PROGRAM, channel, a, 0, 0);
        break;
      case 0xB0:
        // The only controllers the synthesizer honours: the pan and the brightness.
        if (a == 10) add(EV_PAN, channel, b, 0, 0);
        if (a == 74) add(EV_BRIGHTNESS, channel, b, 0, 0);
        break;
      default:
        break;
    }
  }
  // Marks the last tick reached, so silence at the end of a track counts towards the sequence's
  // length.
  add(EV_END, 0, 0, 0, 0);
}

}  // namespace

std::optional<MidiSequence> parse_midi(const uint8_t* data, size_t size) {
  if (!data) return std::nullopt;
  Reader r(data, size);
  uint32_t header_len, format, track_count, division;
  // The check for at least 6 comes before the subtraction, which would otherwise wrap around.
  // Longer headers are accepted and their extra bytes skipped.
  if (!r.tag("MThd") || !r.be(4, header_len) || header_len < 6 || !r.be(2, format) ||
      !r.be(2, track_count) || !r.be(2, division) || !r.skip(header_len - 6))
    return std::nullopt;
  if (format > 1 || track_count == 0 || division == 0) return std::nullopt;

  // Seconds per tick: from the tempo for a beat-based division, fixed for a time-code one.
  double smpte_tick = 0;
  if (division & 0x8000) {
    // The high byte is the negated frame rate. For 0xE728 it is -25, so 25 frames of 40 ticks make
    // a tick 0.001 seconds.
    const int frames = -static_cast<int8_t>(division >> 8);
    const int per_frame = division & 0xFF;
    if (frames <= 0 || per_frame == 0) return std::nullopt;
    smpte_tick = 1.0 / ((frames == 29 ? 29.97 : frames) * per_frame);
  }

  std::vector<Event> events;
  uint32_t tracks_read = 0;
  while (tracks_read < track_count && r.left() >= 8) {
    const bool is_track = r.tag("MTrk");
    // Chunks of other kinds are stepped over and do not count towards track_count.
    if (!is_track) r.skip(4);
    uint32_t len = 0;
    r.be(4, len);
    const size_t body = std::min<size_t>(len, r.left());
    if (is_track) {
      read_track(Reader(r.here(), body), events);
      ++tracks_read;
    }
    r.skip(body);
  }
  if (tracks_read == 0) return std::nullopt;

  // Stable, so that at equal ticks the tracks keep their order and track 0's tempo comes first.
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& x, const Event& y) { return x.tick < y.tick; });

  MidiSequence seq;
  std::array<uint8_t, 16> program{};
  std::array<uint8_t, 16> pan;
  pan.fill(MIDI_PAN_CENTRE);
  std::array<uint8_t, 16> brightness;
  brightness.fill(MIDI_BRIGHTNESS_FULL);
  std::array<std::array<int32_t, 128>, 16> open;
  // -1 means the key is not held; otherwise this is an index into seq.notes, which stays valid
  // while the vector grows.
  for (auto& row : open) row.fill(-1);
  uint32_t tempo = DEFAULT_TEMPO;
  uint64_t last_tick = 0;
  double now = 0;
  auto close = [&](int channel, int key) {
    int32_t& index = open[channel][key];
    if (index >= 0) seq.notes[index].length = now - seq.notes[index].start;
    index = -1;
  };
  for (const Event& e : events) {
    const double per_tick = smpte_tick > 0 ? smpte_tick : tempo / 1e6 / division;
    // The time since the previous event is counted at the tempo in force before this one. At
    // 500000 and a division of 480, 480 ticks add half a second.
    now += static_cast<double>(e.tick - last_tick) * per_tick;
    last_tick = e.tick;
    if (now > MIDI_MAX_SECONDS) {
      // Notes still held at the cut are closed at this limit by the loop at the end.
      now = MIDI_MAX_SECONDS;
      break;
    }
    seq.length = std::max(seq.length, now);
    switch (e.kind) {
      case EV_TEMPO:
        tempo = e.tempo;
        break;
      case EV_PROGRAM:
        program[e.channel] = e.a;
        break;
      case EV_PAN:
        pan[e.channel] = e.a;
        break;
      case EV_BRIGHTNESS:
        brightness[e.channel] = e.a;
        break;
      case EV_NOTE_OFF:
        close(e.channel, e.a);
        break;
      case EV_NOTE_ON:
        close(e.channel, e.a);  // a key struck again ends its previous note
        // Past the limit notes are dropped, but the walk goes on, so held notes still get their
        // release and the length stays right.
        if (seq.notes.size() < MIDI_MAX_NOTES) {
          open[e.channel][e.a] = static_cast<int32_t>(seq.notes.size());
          seq.notes.push_back({now, 0, e.channel, e.a, e.b, program[e.channel], pan[e.channel],
                               brightness[e.channel]});
        }
        break;
      case EV_END:
        break;
    }
  }
  // Ends the keys that were never released at the last time reached; for the others close does
  // nothing.
  for (int c = 0; c < 16; ++c)
    for (int k = 0; k < 128; ++k) close(c, k);
  return seq;
}

}  // namespace audio
