// A small synthesizer of the game's own: plays a MIDI sequence as it is heard, with a few simple
// voices chosen by the General MIDI program family and a noise drum kit on the drum channel. It
// needs no audio library, so every backend's mixer can pull it from a plain audio callback.
#pragma once

#include <cstddef>
#include <memory>

#include "audio/midi_file.h"
#include "platform/platform.h"

namespace audio {

constexpr int MIDI_RATE = 22050;
// At most this many keys sound at once; a new key takes the place of the oldest. Keeps the work
// per frame bounded whatever the file holds.
constexpr size_t MIDI_MAX_VOICES = 24;

// The sequence as a stream for the backend's mixer; nothing without notes.
std::shared_ptr<platform::MusicStream> make_midi_stream(MidiSequence sequence);

// The whole stream rendered at once (for tests and tools): interleaved left and right with
// `channels` 2, else the middle of the two; empty without notes.
platform::PcmSound render_midi(const MidiSequence& sequence, int rate = MIDI_RATE, int channels = 1);

}  // namespace audio
