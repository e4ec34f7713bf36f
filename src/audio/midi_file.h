// Standard MIDI files (format 0 and 1) read into a list of timed notes for the synthesizer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace audio {

constexpr int MIDI_DRUM_CHANNEL = 9;  // channel 10 as musicians count
constexpr uint8_t MIDI_PAN_CENTRE = 64;  // controller 10's middle: 0 is hard left, 127 hard right
// Controller 74 (brightness): at 64 and above an instrument sounds as it always does; below, its
// top is rolled off, from about 6 kHz at 48 down an octave for every 16 steps.
constexpr uint8_t MIDI_BRIGHTNESS_FULL = 64;

struct MidiNote {
  double start = 0;   // seconds from the beginning of the sequence
  double length = 0;  // seconds the key is held
  uint8_t channel = 0, key = 0, velocity = 0, program = 0;
  uint8_t pan = MIDI_PAN_CENTRE;  // the channel's place between the speakers when the key is struck
  uint8_t brightness = MIDI_BRIGHTNESS_FULL;  // the channel's brightness when the key is struck
};

struct MidiSequence {
  std::vector<MidiNote> notes;  // in order of start
  double length = 0;            // seconds until the last event of any track
};

// A sequence longer than this, or with more notes, is cut there: the game's only tune is a jingle,
// and a hostile file must not make the synthesizer render hours of sound.
constexpr double MIDI_MAX_SECONDS = 120;
constexpr size_t MIDI_MAX_NOTES = 20000;

// Nothing when the header is not a format 0 or 1 file with at least one track. A track that runs
// past the end of the file or holds a broken event ends there, keeping the events before it.
std::optional<MidiSequence> parse_midi(const uint8_t* data, size_t size);

}  // namespace audio
