// A small synthesizer of the game's own: renders a MIDI sequence once to PCM, with a few simple
// voices chosen by the General MIDI program family and a noise drum kit on the drum channel.
#pragma once

#include "audio/midi_file.h"
#include "platform/platform.h"

namespace audio {

constexpr int MIDI_RATE = 22050;

// Mono 16-bit PCM of the whole sequence and the release of its last notes; empty without notes.
platform::PcmSound render_midi(const MidiSequence& sequence, int rate = MIDI_RATE);

}  // namespace audio
