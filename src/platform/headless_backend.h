// A backend without window or sound device, for tests, recordings and screenshots. Its clock is
// virtual: it stands still until the frame loop idles, and idling moves it forward by exactly the
// time asked for, so each pass of the frame loop runs one frame and a run is the same on every
// machine. Waves "play" for their length in virtual time.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>

#include "platform/platform.h"

namespace platform {

class HeadlessBackend : public Backend {
 public:
  bool open(const DisplayOptions& options, std::string& error) override;
  void close() override;
  void pump_one_event() override {}
  bool termination_requested() const override;

  bool key_down(Key key) const override;
  int joystick_count() override { return joystick_count_; }
  bool read_joystick(JoystickReading& reading) override;

  uint32_t ticks_ms() override { return now_; }
  void idle(uint32_t ms) override;

  void present(const uint16_t* pixels, int pitch, bool is565) override;

  void play_wave(std::shared_ptr<const PcmSound> sound) override;
  bool wave_playing() override;
  void play_music(std::shared_ptr<MusicStream> music) override;
  void stop_music() override;
  void hold_sound(bool held) override;

  // Scripted and test control.
  void set_keys(const std::bitset<KEY_COUNT>& keys) { keys_ = keys; }
  void set_key(Key key, bool down) { keys_.set(static_cast<size_t>(key), down); }
  void set_joystick(int count, const JoystickReading& reading, bool reading_ok) {
    joystick_count_ = count;
    joystick_ = reading;
    joystick_ok_ = reading_ok;
  }
  void set_time(uint32_t ms) { now_ = ms; }
  void advance(uint32_t ms) { now_ += ms; }
  // When false, idle() leaves the clock alone (tests that move it by hand).
  void set_idle_advances_clock(bool on) { idle_advances_ = on; }
  uint32_t idle_requested_ms() const { return idle_requested_; }
  uint64_t presents() const { return presents_; }
  bool music_playing() const { return music_ != nullptr; }

 private:
  std::bitset<KEY_COUNT> keys_;
  int joystick_count_ = 0;
  JoystickReading joystick_;
  bool joystick_ok_ = false;
  uint32_t now_ = 0;
  bool idle_advances_ = true;
  uint32_t idle_requested_ = 0;
  uint64_t presents_ = 0;
  uint32_t wave_start_ = 0;
  uint32_t wave_length_ = 0;
  bool sound_held_ = false;
  uint32_t held_since_ = 0;
  std::shared_ptr<MusicStream> music_;
};

}  // namespace platform
