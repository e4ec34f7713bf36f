// Any bytes as a wave file and as a MIDI file: the readers and the synthesizer must stay inside
// their buffers whatever the file holds.
#include <cstddef>
#include <cstdint>

#include "audio/midi_file.h"
#include "audio/midi_synth.h"
#include "audio/wav_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  audio::decode_wav(data, size);
  if (auto song = audio::parse_midi(data, size)) audio::render_midi(*song, 2000);
  return 0;
}
