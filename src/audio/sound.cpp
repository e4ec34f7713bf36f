#include "audio/sound.h"

#include <memory>

#include "audio/midi_file.h"
#include "audio/midi_synth.h"
#include "audio/wav_file.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

// How long the waiting modes give the processor away between looks at the wave player.
constexpr uint32_t WAIT_STEP_MS = 2;
// A backend that never reports the end of a wave must not hold the game for ever.
constexpr uint32_t WAIT_GRACE_MS = 1000;

void wait_for_wave(platform::Backend& b, uint32_t duration_ms) {
  const uint32_t start = b.ticks_ms();
  while (b.wave_playing() && !b.termination_requested() &&
         b.ticks_ms() - start < duration_ms + WAIT_GRACE_MS)
    b.idle(WAIT_STEP_MS);
}

}  // namespace

// Every call reads and decodes the file afresh: the sounds are small and a changed file is heard
// at once.
void play_sound(const char* file_name, SoundMode mode) {
  if (!file_name || !platform::has_backend()) return;
  platform::Backend& b = platform::backend();
  const bool if_idle = mode == SOUND_ASYNC_IF_IDLE || mode == SOUND_WAIT_IF_IDLE;
  if (if_idle && b.wave_playing()) return;
  const auto bytes = platform::read_file(file_name);
  if (!bytes) return;
  auto pcm = audio::decode_wav(bytes->data(), bytes->size());
  if (!pcm) return;
  auto sound = std::make_shared<const platform::PcmSound>(std::move(*pcm));
  b.play_wave(sound);
  if (mode == SOUND_WAIT || mode == SOUND_WAIT_IF_IDLE) wait_for_wave(b, sound->duration_ms());
}

void play_music(const char* file_name) {
  if (!file_name || !platform::has_backend()) return;
  platform::Backend& b = platform::backend();
  b.stop_music();
  const auto bytes = platform::read_file(file_name);
  if (!bytes) return;
  auto sequence = audio::parse_midi(bytes->data(), bytes->size());
  if (!sequence) return;
  // Only the notes are read here; the backend's mixer synthesizes them as they play.
  if (auto music = audio::make_midi_stream(std::move(*sequence))) b.play_music(std::move(music));
}
