#include "platform/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/key_names.h"
#include "platform/pixel_convert.h"
#include "platform/player_file_sync.h"
#include "platform/shown_frame.h"
#include "platform/sound_mixer.h"
#include "platform/toggle_keys.h"
#include "platform/volume_keys.h"
#include "platform/window_backend.h"

// The JavaScript half (web/porutika_library.js).
extern "C" {
void pk_open_canvas();
void pk_present(const uint32_t* rgba, int first_row, int rows);
void pk_capture_screen(const char* name);
int pk_audio_running();
void pk_audio_note_played(int voice);
void pk_sync_player_files();
void pk_game_ended(int exit_code);
int pk_fast_clock();
int pk_page_stopped();
void pk_show_title(const char* title, int ms);
}

namespace platform {

// The page's audio callback and the backend share one mixer; both run on the page's only thread.
SoundMixer& mixer();

namespace {

// The game's keys by the KeyboardEvent.code of the physical key, the same keys as the desktop's.
struct GameKeyCode {
  const char* code;
  Key key;
};
constexpr GameKeyCode kKeyCodes[] = {
    {"ArrowUp", Key::Up},       {"ArrowDown", Key::Down},   {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right}, {"Numpad1", Key::KP1},      {"Numpad2", Key::KP2},
    {"Numpad3", Key::KP3},      {"Numpad4", Key::KP4},      {"Numpad5", Key::KP5},
    {"Numpad6", Key::KP6},      {"Numpad7", Key::KP7},      {"Numpad8", Key::KP8},
    {"Numpad9", Key::KP9},      {"KeyZ", Key::Z},           {"KeyX", Key::X},
    {"KeyC", Key::C},           {"KeyV", Key::V},           {"Space", Key::Space},
    {"Enter", Key::Enter},      {"NumpadEnter", Key::Enter}, {"Escape", Key::Escape},
    {"ShiftLeft", Key::Shift},  {"ShiftRight", Key::Shift},
};
constexpr int kCodeCount = sizeof(kKeyCodes) / sizeof(kKeyCodes[0]);

// Any key by KeyboardEvent.code as the USB usage number the settings and the overlay use (the
// numbers of platform/key_names.cpp); 0 for a key the game has no number for.
uint16_t usage_of_code(const char* code) {
  auto starts = [code](const char* p) { return std::strncmp(code, p, std::strlen(p)) == 0; };
  const size_t n = std::strlen(code);
  if (starts("Key") && n == 4 && code[3] >= 'A' && code[3] <= 'Z') return 4 + (code[3] - 'A');
  if (starts("Digit") && n == 6 && code[5] >= '0' && code[5] <= '9')
    return code[5] == '0' ? 39 : 30 + (code[5] - '1');
  if (starts("Numpad") && n == 7 && code[6] >= '0' && code[6] <= '9')
    return code[6] == '0' ? 98 : 89 + (code[6] - '1');
  if (code[0] == 'F' && n >= 2 && n <= 3) {
    const int f = std::atoi(code + 1);
    if (f >= 1 && f <= 12) return static_cast<uint16_t>(57 + f);
  }
  struct Named {
    const char* code;
    uint16_t usage;
  };
  static constexpr Named kNamed[] = {
      {"Enter", 40}, {"Escape", 41}, {"Backspace", 42}, {"Tab", 43}, {"Space", 44},
      {"Minus", 45}, {"Equal", 46}, {"BracketLeft", 47}, {"BracketRight", 48},
      {"Backslash", 49}, {"Semicolon", 51}, {"Quote", 52}, {"Backquote", 53}, {"Comma", 54},
      {"Period", 55}, {"Slash", 56}, {"CapsLock", 57}, {"Insert", 73}, {"Home", 74},
      {"PageUp", 75}, {"Delete", 76}, {"End", 77}, {"PageDown", 78}, {"ArrowRight", 79},
      {"ArrowLeft", 80}, {"ArrowDown", 81}, {"ArrowUp", 82}, {"NumpadDivide", 84},
      {"NumpadMultiply", 85}, {"NumpadSubtract", 86}, {"NumpadAdd", 87}, {"NumpadEnter", 88},
      {"NumpadDecimal", 99}, {"IntlRo", 135}, {"KanaMode", 136}, {"IntlYen", 137},
      {"Convert", 138}, {"NonConvert", 139}, {"ControlLeft", 224}, {"ShiftLeft", 225},
      {"AltLeft", 226}, {"MetaLeft", 227}, {"ControlRight", 228}, {"ShiftRight", 229},
      {"AltRight", 230}, {"MetaRight", 231},
  };
  for (const Named& k : kNamed)
    if (std::strcmp(code, k.code) == 0) return k.usage;
  return 0;
}

// The standard gamepad layout's button numbers for the controller's buttons by their place
// (platform/key_names.h's PadButton order).
constexpr int kStandardButtonOf[PAD_BUTTON_COUNT] = {
    0, 1, 2, 3,  // A, B, X, Y
    8, 16, 9,    // Back (Select), Guide, Start
    10, 11,      // the stick presses
    4, 5,        // the shoulders
    12, 13, 14, 15,  // the D-pad
};

// How long the game may run without handing the page back to the browser when its frames take
// longer than their period (the loop then never idles).
constexpr double kLongestBusyMs = 50;

// A canvas pixel's bytes in memory: red, green, blue, an opaque alpha.
constexpr PixelLayout kCanvasLayout{0, 8, 16, 0xFF000000u};

uint32_t reading_of_axis(double v) {
  const double clamped = std::clamp(v, -1.0, 1.0);
  return static_cast<uint32_t>((clamped + 1.0) * 32767.5);
}

class WebBackend : public Backend {
 public:
  bool open(const DisplayOptions&, std::string&) override {
    fast_ = pk_fast_clock() != 0;
    start_ = emscripten_get_now();
    last_yield_ = start_;
    pk_open_canvas();
    const char* target = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(target, this, true, &WebBackend::on_key);
    emscripten_set_keyup_callback(target, this, true, &WebBackend::on_key);
    emscripten_set_blur_callback(target, this, true, &WebBackend::on_blur);
    return true;
  }

  void close() override {
    const char* target = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(target, nullptr, true, nullptr);
    emscripten_set_keyup_callback(target, nullptr, true, nullptr);
    emscripten_set_blur_callback(target, nullptr, true, nullptr);
    mixer().play_wave(nullptr);
    mixer().stop_music();
  }

  void pump_one_event() override {
    // Key events reach on_key whenever the game hands the page back; a loop that is always behind
    // its frame period is made to do that now and then.
    if (emscripten_get_now() - last_yield_ >= kLongestBusyMs) yield(0);
  }

  // Another tab took the player's books over: the game ends as it does when its window is closed.
  bool termination_requested() const override { return pk_page_stopped() != 0; }

  bool key_down(Key key) const override {
    bool down = false;
    for (int i = 0; i < kCodeCount; ++i)
      if (kKeyCodes[i].key == key && held_[i]) down = true;
    return toggle_keys_.shows(key, down, alt_held_);
  }

  bool key_code_down(uint16_t code) const override {
    const bool down = code < held_codes_.size() && held_codes_[code];
    // Enter (either one) is the display toggle's while Alt is held and until it is let go.
    if (code == 40 || code == 88) return down && key_down(Key::Enter);
    return down;
  }

  // A browser shows a gamepad to the page only after one of its buttons was pressed, long after the
  // game looked for one at start. So there is always a pad: centred and idle until a real one
  // appears, then the first pad the browser lists.
  int joystick_count() override { return 1; }

  bool read_joystick(JoystickReading& reading) override {
    reading = JoystickReading{};
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return true;
    const int pads = emscripten_get_num_gamepads();
    for (int i = 0; i < pads; ++i) {
      EmscriptenGamepadEvent pad;
      if (emscripten_get_gamepad_status(i, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected)
        continue;
      if (pad.numAxes >= 2) {
        reading.x = reading_of_axis(pad.axis[0]);
        reading.y = reading_of_axis(pad.axis[1]);
      }
      auto held = [&pad](int b) { return b < pad.numButtons && pad.digitalButton[b]; };
      // The standard layout: the d-pad is buttons 12 to 15, the face buttons 0 to 3.
      if (held(12)) reading.y = 0;
      if (held(13)) reading.y = 65535;
      if (held(14)) reading.x = 0;
      if (held(15)) reading.x = 65535;
      for (int b = 0; b < 4; ++b)
        if (held(b)) reading.buttons |= 1u << b;
      // A pad the browser maps to the standard layout is a game controller, its buttons known by
      // their place (Back opens the help overlay, the bindings name them).
      if (std::strcmp(pad.mapping, "standard") == 0) {
        reading.is_pad = true;
        for (int b = 0; b < PAD_BUTTON_COUNT; ++b)
          if (held(kStandardButtonOf[b])) reading.pad_buttons |= 1u << b;
      }
      break;
    }
    return true;
  }

  uint32_t ticks_ms() override {
    if (fast_) return virtual_now_;
    return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now() - start_));
  }

  void idle(uint32_t ms) override {
    if (ms == 0) return;
    if (fast_) {
      // A test run: time passes at once, and the page gets a turn now and then.
      virtual_now_ += ms;
      if (emscripten_get_now() - last_yield_ >= kLongestBusyMs / 2) yield(0);
      return;
    }
    yield(ms);
  }

  // Only the rows that changed since the last frame are widened and handed to the canvas (none at
  // all on a still screen), compared and widened block by block as the desktop window does.
  void present(const uint16_t* pixels, int pitch, bool is565) override {
    if (!update_ || is565 != shown_is565_) {
      update_ = row_updater(is565);
      shown_is565_ = is565;
      shown_.forget();
    }
    auto update = [this](int y, const uint16_t* row, uint16_t* kept, bool whole) {
      return update_(rgba_.data() + static_cast<size_t>(y) * SCREEN_WIDTH, SCREEN_WIDTH, 1, kept, row,
                     SCREEN_WIDTH, whole, kCanvasLayout);
    };
    const auto& spans = shown_.take_rows(pixels, pitch, update);
    if (spans.empty()) return;
    pk_present(rgba_.data(), spans.front().first, spans.back().end - spans.front().first);
  }

  // Both voices go to the mixer, which the page's audio callback pulls from; until the browser
  // lets the page make sound (or in a test run), a wave is "heard" for its length on the clock.
  void play_wave(std::shared_ptr<const PcmSound> sound) override {
    silent_start_ = ticks_ms();
    silent_length_ = sound ? sound->duration_ms() : 0;
    wave_heard_ = sound && sounding();
    if (wave_heard_) pk_audio_note_played(0);
    mixer().play_wave(wave_heard_ ? std::move(sound) : nullptr);
  }

  bool wave_playing() override {
    if (wave_heard_) return mixer().wave_playing();
    return ticks_ms() - silent_start_ < silent_length_;
  }

  void play_music(std::shared_ptr<MusicStream> music) override {
    const bool heard = music && sounding();
    if (heard) pk_audio_note_played(1);
    mixer().play_music(heard ? std::move(music) : nullptr);
  }

  void stop_music() override { mixer().stop_music(); }

  void set_preferences(const Preferences& p) override {
    // The page's size and full screen are the browser's; only the sound levels are taken here.
    preferences_.music_volume = std::clamp(p.music_volume, 0, MAX_VOLUME);
    preferences_.effect_volume = std::clamp(p.effect_volume, 0, MAX_VOLUME);
    preferences_.mute = p.mute;
    update_gains();
  }

 private:
  bool sounding() const { return !fast_ && pk_audio_running() != 0; }

  void update_gains() {
    const float wave = preferences_.mute ? 0.0f : preferences_.effect_volume / float(MAX_VOLUME);
    const float music = preferences_.mute ? 0.0f : preferences_.music_volume / float(MAX_VOLUME);
    mixer().set_gains(wave, music);
  }

  // The same keys as the desktop window's: minus and plus step both volumes, M mutes. (F12 stays
  // the browser's.) With Ctrl, Alt or Meta held they are left to the browser.
  static PlatformKeyAction volume_action(const EmscriptenKeyboardEvent& e) {
    if (e.ctrlKey || e.altKey || e.metaKey) return PlatformKeyAction::None;
    auto is = [&e](const char* code) { return std::strcmp(e.code, code) == 0; };
    if (is("Minus") || is("NumpadSubtract")) return PlatformKeyAction::VolumeDown;
    if (is("Equal") || is("NumpadAdd")) return PlatformKeyAction::VolumeUp;
    if (is("KeyM") && !e.repeat) return PlatformKeyAction::Mute;
    return PlatformKeyAction::None;
  }

  void yield(uint32_t ms) {
    emscripten_sleep(ms);
    last_yield_ = emscripten_get_now();
  }

  static EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* e, void* self_ptr) {
    auto* self = static_cast<WebBackend*>(self_ptr);
    self->alt_held_ = e->altKey;
    // Alt+Enter is the page's full-screen switch (page.js), not a press for the game.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && e->altKey &&
        (std::strcmp(e->code, "Enter") == 0 || std::strcmp(e->code, "NumpadEnter") == 0))
      self->toggle_keys_.toggled_with(Key::Enter);
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    const uint16_t usage = usage_of_code(e->code);
    if (usage != 0) self->held_codes_[usage] = down;
    if (down && !e->repeat && usage != 0) self->note_key_press(usage);
    // F1 and "?" open the help overlay; F1 is then not the browser's own help page.
    if (is_overlay_key(*e)) {
      if (down && !e->repeat) self->note_overlay_request();
      return EM_TRUE;
    }
    if (down) {
      if (const PlatformKeyAction action = volume_action(*e); action != PlatformKeyAction::None) {
        apply_volume_key(self->preferences_, action);
        self->update_gains();
        pk_show_title(volume_title(self->preferences_).c_str(), 2000);
        return EM_TRUE;
      }
    }
    for (int i = 0; i < kCodeCount; ++i)
      if (std::strcmp(e->code, kKeyCodes[i].code) == 0) {
        self->held_[i] = type == EMSCRIPTEN_EVENT_KEYDOWN;
        return EM_TRUE;  // the game's keys do not scroll the page
      }
    return EM_FALSE;
  }

  // F1, and "?" (whatever key the layout puts it on), as on the desktop.
  static bool is_overlay_key(const EmscriptenKeyboardEvent& e) {
    if (e.ctrlKey || e.altKey || e.metaKey) return false;
    return std::strcmp(e.code, "F1") == 0 || std::strcmp(e.key, "?") == 0 ||
           (std::strcmp(e.code, "Slash") == 0 && e.shiftKey);
  }

  // Keys released while the page had no focus never report it: let them all go.
  static EM_BOOL on_blur(int, const EmscriptenFocusEvent*, void* self_ptr) {
    auto* self = static_cast<WebBackend*>(self_ptr);
    self->held_.fill(false);
    self->held_codes_.fill(false);
    self->alt_held_ = false;
    return EM_FALSE;
  }

  std::array<bool, kCodeCount> held_{};
  std::array<bool, KEY_CODE_COUNT> held_codes_{};  // every key by its usage number
  bool alt_held_ = false;
  mutable ToggleKeyFilter toggle_keys_;  // key_down() is a query, but it also notes releases
  bool fast_ = false;
  double start_ = 0;
  double last_yield_ = 0;
  uint32_t virtual_now_ = 0;
  // The canvas's pixels (its RGBA bytes, which the page shows straight from this memory) and the
  // frame they show, to find the rows that changed.
  std::vector<uint32_t> rgba_ = std::vector<uint32_t>(size_t{SCREEN_WIDTH} * SCREEN_HEIGHT, 0xFF000000u);
  ShownFrame shown_;
  RowUpdater update_ = nullptr;
  bool shown_is565_ = false;
  bool wave_heard_ = false;
  uint32_t silent_start_ = 0;
  uint32_t silent_length_ = 0;
};

}  // namespace

SoundMixer& mixer() {
  static SoundMixer m;
  return m;
}

std::unique_ptr<Backend> make_window_backend() { return std::make_unique<WebBackend>(); }

void after_player_file_write() { pk_sync_player_files(); }

void publish_screenshot(const std::string& name) { pk_capture_screen(name.c_str()); }

void program_ended(int exit_code) { pk_game_ended(exit_code); }

}  // namespace platform

// Called by the page's audio callback: `frames` stereo frames at `rate` Hz, interleaved.
extern "C" EMSCRIPTEN_KEEPALIVE float* pk_mix_audio(int frames, int rate) {
  static std::vector<float> buffer;
  buffer.resize(static_cast<size_t>(std::max(frames, 0)) * 2);
  platform::mixer().render(buffer.data(), buffer.size() / 2, rate);
  return buffer.data();
}

// Whether the mixer has nothing to play: the page then lets the browser's audio path rest.
extern "C" EMSCRIPTEN_KEEPALIVE int pk_mixer_idle() {
  return !platform::mixer().wave_playing() && !platform::mixer().music_playing();
}
