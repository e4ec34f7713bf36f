// The platform layer: everything the game needs from the machine (a 640x480 16-bit screen,
// keys, joystick 0, a millisecond clock, sound output and files) behind one interface.
// Three backends implement it: an SDL2 window on the desktop, a canvas in the browser, and a
// headless one for tests and recordings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;

// The keys the game reads. Names match the key names of the scripted input files.
enum class Key : uint8_t {
  Up, Down, Left, Right,
  KP1, KP2, KP3, KP4, KP5, KP6, KP7, KP8, KP9,
  Z, X, C, V, Space, Enter, Escape, Shift,
  Count
};
constexpr int KEY_COUNT = static_cast<int>(Key::Count);

struct JoystickReading {
  uint32_t x = 32767;  // 0 ... 65535, 0 = left
  uint32_t y = 32767;  // 0 ... 65535, 0 = up
  uint32_t buttons = 0;  // bit 0 = button 1 ... bit 3 = button 4
  // A game controller (a device with a known layout) also gives its buttons by their place:
  // bit n = PadButton n (platform/key_names.h), the D-pad included.
  bool is_pad = false;
  uint32_t pad_buttons = 0;
};

// 16-bit signed PCM, mono or stereo, at any rate; the backend resamples.
struct PcmSound {
  int rate = 22050;
  int channels = 1;
  std::vector<int16_t> samples;  // interleaved when stereo
  uint32_t duration_ms() const {
    return rate > 0 && channels > 0
               ? static_cast<uint32_t>(samples.size() / channels * 1000ull / rate)
               : 0;
  }
};

// Music made while it plays. The backend's mixer pulls frames from it on its sound thread (or in the
// browser's audio callback), so starting a tune costs the frame loop nothing; an implementation
// bounds its work per frame whatever its file holds.
class MusicStream {
 public:
  virtual ~MusicStream() = default;
  // Writes up to `frames` stereo frames (interleaved left, right; -1 ... 1) at `rate` Hz into `out`
  // and returns how many it wrote: fewer once the music has ended. One thread calls it at a time.
  virtual size_t render(float* out, size_t frames, int rate) = 0;
};

struct DisplayOptions {
  bool fullscreen = false;
  int scale = 0;  // 0 = fit the desktop
};

// What the player changes through the platform itself (the volume keys, full screen, the window's
// size) and the game remembers between runs.
struct Preferences {
  int scale = 0;  // 0 = fit the desktop; else the picture's whole scale in a window
  bool fullscreen = false;
  int music_volume = 100;   // 0 ... 100
  int effect_volume = 100;  // 0 ... 100
  bool mute = false;
  bool operator==(const Preferences&) const = default;
};
constexpr int MAX_VOLUME = 100;
constexpr int VOLUME_STEP = 10;

class Backend {
 public:
  virtual ~Backend() = default;

  // Opens the window (or nothing, headless). False with a reason when there is no display.
  virtual bool open(const DisplayOptions& options, std::string& error) = 0;
  virtual void close() = 0;

  // Handles at most one pending window-system event without waiting.
  virtual void pump_one_event() = 0;
  // True once the user or a signal asked the program to end (SIGINT, SIGTERM).
  virtual bool termination_requested() const = 0;

  virtual bool key_down(Key key) const = 0;
  // Any key of the keyboard by its USB usage number (platform/key_names.h), for bound keys and
  // the overlay. The default asks key_down for the game's own keys and knows no other.
  virtual bool key_code_down(uint16_t code) const;
  virtual int joystick_count() = 0;
  virtual bool read_joystick(JoystickReading& reading) = 0;

  virtual uint32_t ticks_ms() = 0;
  // Gives the processor away until about `ms` milliseconds have passed (headless: advances the clock).
  virtual void idle(uint32_t ms) = 0;

  // Shows one frame: 640x480 pixels, `pitch` pixels per row, RGB565 or RGB555.
  virtual void present(const uint16_t* pixels, int pitch, bool is565) = 0;

  // One wave voice and one music voice, mixed by the backend (platform/sound_mixer.h does both).
  virtual void play_wave(std::shared_ptr<const PcmSound> sound) = 0;  // cuts off the wave playing
  virtual bool wave_playing() = 0;
  virtual void play_music(std::shared_ptr<MusicStream> music) = 0;  // cuts off the music playing
  virtual void stop_music() = 0;
  // Holds every sound where it is (the help overlay) and lets it go on; a wave held keeps
  // playing for wave_playing, however long the hold.
  virtual void hold_sound(bool held) { (void)held; }

  // The player's preferences as the backend holds them now. Backends without window or sound
  // keep what they were given.
  virtual void set_preferences(const Preferences& p) { preferences_ = p; }
  virtual Preferences preferences() const { return preferences_; }
  // True once after the player pressed the screenshot key.
  virtual bool take_screenshot_request() { return false; }
  // The keys pressed since the last call (key codes, oldest first), so that a tap shorter than a
  // frame is seen too; backends without key events give none.
  std::vector<uint16_t> take_key_presses();
  // True once after the player pressed a key that opens the help overlay (F1, "?").
  bool take_overlay_request();
  // Opens or leaves full screen, and shows the picture at a whole scale in a window (0: the
  // largest that fits), as the window's own keys and resizing do. Backends without a window
  // only remember it.
  virtual void set_fullscreen(bool on) { preferences_.fullscreen = on; }
  virtual void set_window_scale(int scale) { preferences_.scale = scale; }

 protected:
  // A backend with key events notes every new press (the list is bounded: only the overlay
  // takes them) and a press of an overlay key.
  void note_key_press(uint16_t code);
  void note_overlay_request() { overlay_asked_ = true; }

  Preferences preferences_;

 private:
  static constexpr size_t MAX_KEY_PRESSES = 32;
  std::vector<uint16_t> key_presses_;
  bool overlay_asked_ = false;
};

// The backend in use for this run; set once at start-up.
Backend& backend();
bool has_backend();
void set_backend(std::unique_ptr<Backend> b);

}  // namespace platform
