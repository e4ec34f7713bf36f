/*
 * Answers the frame loop from plain fields: input goes out as the test set it, and frames and
 * waits are merely counted. A wave is just a start time and a length, compared with the virtual
 * clock when asked; holding sound freezes that comparison.
 */
#include "platform/headless_backend.h"

#include "platform/signals.h"

namespace platform {

bool HeadlessBackend::open(const DisplayOptions&, std::string&) { return true; }

void HeadlessBackend::close() { music_.reset(); }

bool HeadlessBackend::termination_requested() const { return termination_signalled(); }

bool HeadlessBackend::key_down(Key key) const {
  auto i = static_cast<size_t>(key);
  return i < keys_.size() && keys_.test(i);
}

bool HeadlessBackend::read_joystick(JoystickReading& reading) {
  if (joystick_count_ <= 0 || !joystick_ok_) return false;
  reading = joystick_;
  return true;
}

void HeadlessBackend::idle(uint32_t ms) {
  idle_requested_ += ms;
  if (idle_advances_) now_ += ms;
}

void HeadlessBackend::present(const uint16_t*, int, bool) { ++presents_; }

void HeadlessBackend::play_wave(std::shared_ptr<const PcmSound> sound) {
  wave_start_ = now_;
  wave_length_ = sound ? sound->duration_ms() : 0;
}

bool HeadlessBackend::wave_playing() {
  // Unsigned difference: keeps working across a wrap of the clock.
  const uint32_t now = sound_held_ ? held_since_ : now_;
  // A 500 ms wave started at 1000 plays through 1499; a null sound has length 0 and is over at
  // once.
  return now - wave_start_ < wave_length_;
}

void HeadlessBackend::hold_sound(bool held) {
  // A repeated hold must not move held_since_, or the release would shift the start too little.
  if (held == sound_held_) return;
  sound_held_ = held;
  if (held) held_since_ = now_;
  else wave_start_ += now_ - held_since_;  // the wave goes on from where it was held
}

void HeadlessBackend::play_music(std::shared_ptr<MusicStream> music) { music_ = std::move(music); }

void HeadlessBackend::stop_music() { music_.reset(); }

}  // namespace platform
