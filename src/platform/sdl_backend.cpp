#include "platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/app_identity.h"
#include "platform/files.h"
#include "platform/key_names.h"
#include "platform/quiet_stderr.h"
#include "platform/platform_keys.h"
#include "platform/sdl_present.h"
#include "platform/sound_mixer.h"
#include "platform/toggle_keys.h"
#include "platform/signals.h"
#include "platform/window_icon.h"

namespace platform {

namespace {

const char* const kTitle = "ぽるてぃか";

// The window icon is drawn by the pack generator, so that the menu's icon and the window's are
// one picture.
SDL_Surface* load_window_icon() {
  const auto bytes = read_file(WINDOW_ICON_FILE);
  if (!bytes || !plausible_window_icon(*bytes)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  return rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
}

SDL_Scancode scancode_of(Key key) {
  switch (key) {
    case Key::Up: return SDL_SCANCODE_UP;
    case Key::Down: return SDL_SCANCODE_DOWN;
    case Key::Left: return SDL_SCANCODE_LEFT;
    case Key::Right: return SDL_SCANCODE_RIGHT;
    case Key::KP1: return SDL_SCANCODE_KP_1;
    case Key::KP2: return SDL_SCANCODE_KP_2;
    case Key::KP3: return SDL_SCANCODE_KP_3;
    case Key::KP4: return SDL_SCANCODE_KP_4;
    case Key::KP5: return SDL_SCANCODE_KP_5;
    case Key::KP6: return SDL_SCANCODE_KP_6;
    case Key::KP7: return SDL_SCANCODE_KP_7;
    case Key::KP8: return SDL_SCANCODE_KP_8;
    case Key::KP9: return SDL_SCANCODE_KP_9;
    case Key::Z: return SDL_SCANCODE_Z;
    case Key::X: return SDL_SCANCODE_X;
    case Key::C: return SDL_SCANCODE_C;
    case Key::V: return SDL_SCANCODE_V;
    case Key::Space: return SDL_SCANCODE_SPACE;
    case Key::Enter: return SDL_SCANCODE_RETURN;
    case Key::Escape: return SDL_SCANCODE_ESCAPE;
    case Key::Shift: return SDL_SCANCODE_LSHIFT;
    case Key::Count: break;
  }
  return SDL_SCANCODE_UNKNOWN;
}

uint32_t axis_to_reading(Sint16 v) { return static_cast<uint32_t>(static_cast<int32_t>(v) + 32768); }

static_assert(static_cast<int>(PadButton::DPadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT &&
              static_cast<int>(PadButton::Back) == SDL_CONTROLLER_BUTTON_BACK,
              "the pad buttons are numbered as SDL numbers a controller's buttons");

class SdlBackend : public Backend {
 public:
  ~SdlBackend() override { close(); }

  bool open(const DisplayOptions& options, std::string& error) override {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    // The desktop matches the window to the menu entry by this name.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", APP_ID, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", APP_ID, 0);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kTitle);
    int init = 0;
    {
      // The display libraries' own complaints (a missing XDG_RUNTIME_DIR, ...) are not the
      // player's business; what matters comes back through SDL_GetError.
      QuietStderr quiet;
      init = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (init != 0) {
      error = std::string("cannot open a display: ") + SDL_GetError();
      return false;
    }
    inited_ = true;
    // SDL falls back to a window nobody can see when there is no display; only take that when
    // it was asked for by name (benchmarks, tests).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
      error = "no display found (set DISPLAY or WAYLAND_DISPLAY, or use --headless)";
      close();
      return false;
    }
    // The largest whole scale that fits the desktop less its panels; a remembered scale that no
    // longer fits (a smaller screen) shrinks to that.
    SDL_Rect usable{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    const int fitting = whole_scale_for(usable.w, usable.h);
    const int scale = options.scale > 0 ? std::min(options.scale, fitting) : fitting;
    preferences_.scale = options.scale;
    preferences_.fullscreen = options.fullscreen;
    fullscreen_ = options.fullscreen;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale, flags);
    if (!window_) {
      error = std::string("cannot open a window: ") + SDL_GetError();
      close();
      return false;
    }
    SDL_SetWindowMinimumSize(window_, SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2);
    if (SDL_Surface* icon = load_window_icon()) {
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    }
    if (!presenter_.open(window_, error)) {
      error = "cannot draw into the window: " + error;
      close();
      return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StopTextInput();
    // The game reads the key state directly; only key presses (for the display toggles and the
    // overlay) and window events need to pass through the queue.
    for (Uint32 t : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
                     SDL_KEYUP, SDL_TEXTINPUT, SDL_TEXTEDITING, SDL_JOYAXISMOTION,
                     SDL_JOYBALLMOTION, SDL_JOYHATMOTION, SDL_JOYBUTTONDOWN, SDL_JOYBUTTONUP,
                     SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP,
                     SDL_FINGERDOWN, SDL_FINGERUP, SDL_FINGERMOTION})
      SDL_EventState(t, SDL_IGNORE);
    // SDL's own controller database, with SDL_GAMECONTROLLERCONFIG's mappings read at this point.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) == 0) joy_inited_ = true;
    open_first_device();
    open_audio();
    shown_scale_ = shown_scale();
    settle_sizes();
    return true;
  }

  void close() override {
    if (audio_) {
      SDL_CloseAudioDevice(audio_);
      audio_ = 0;
    }
    close_device();
    presenter_.close();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (inited_) SDL_Quit();
    inited_ = false;
    joy_inited_ = false;
  }

  void pump_one_event() override {
    restore_title_when_due();
    SDL_Event e;
    if (!SDL_PollEvent(&e)) return;
    // The window's close button ends the game as SIGTERM does: the turn finishes, the adventure
    // is saved, the loop ends.
    if (e.type == SDL_QUIT ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
      request_close();
    if (e.type == SDL_JOYDEVICEADDED && !controller_ && !joystick_) open_first_device();
    if (e.type == SDL_JOYDEVICEREMOVED && device_id_ == e.jdevice.which) {
      close_device();
      open_first_device();
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat && is_overlay_key(e.key.keysym.sym, e.key.keysym.mod))
      note_overlay_request();
    if (e.type == SDL_KEYDOWN && !e.key.repeat) note_key_press(static_cast<uint16_t>(e.key.keysym.scancode));
    if (e.type == SDL_KEYDOWN) handle_platform_key(e.key.keysym.sym, e.key.keysym.mod, e.key.repeat != 0);
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
      const auto sym = e.key.keysym.sym;
      const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      const bool alt_enter = alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER);
      if (sym == SDLK_F11 || alt_enter) {
        if (alt_enter) toggle_keys_.toggled_with(Key::Enter);
        toggle_fullscreen();
      }
    } else if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        render();
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) note_window_size();
      // Nobody hears a minimised game; its sound waits where it was.
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
        pause_audio(true);
      else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
               e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        pause_audio(false);
    }
  }

  bool termination_requested() const override { return termination_signalled(); }

  bool key_down(Key key) const override {
    return toggle_keys_.shows(key, held(key), (SDL_GetModState() & KMOD_ALT) != 0);
  }

  int joystick_count() override { return joy_inited_ ? std::max(0, SDL_NumJoysticks()) : 0; }

  bool key_code_down(uint16_t code) const override {
    int n = 0;
    const Uint8* state = SDL_GetKeyboardState(&n);
    const bool down = code < n && state[code];
    // Enter (either one) is the display toggle's while Alt is held and until it is let go.
    if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER)
      return down && toggle_keys_.shows(Key::Enter, held(Key::Enter), (SDL_GetModState() & KMOD_ALT) != 0);
    return down;
  }

  bool read_joystick(JoystickReading& reading) override {
    if (!joy_inited_) return false;
    SDL_JoystickUpdate();
    SDL_GameControllerUpdate();
    if (!controller_ && !joystick_) {
      // Nothing plugged in, or the one that drove the game was pulled out: nothing is held.
      reading = JoystickReading{};
      return true;
    }
    if (controller_) {
      if (!SDL_GameControllerGetAttached(controller_)) {
        reading = JoystickReading{};
        return true;
      }
      reading.x = axis_to_reading(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX));
      reading.y = axis_to_reading(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY));
      auto held = [&](SDL_GameControllerButton b) {
        return SDL_GameControllerGetButton(controller_, b) != 0;
      };
      reading.is_pad = true;
      reading.pad_buttons = 0;
      for (int b = 0; b < PAD_BUTTON_COUNT; ++b)
        if (held(static_cast<SDL_GameControllerButton>(b))) reading.pad_buttons |= 1u << b;
      reading.buttons = (held(SDL_CONTROLLER_BUTTON_A) ? 1u : 0u) |
                        (held(SDL_CONTROLLER_BUTTON_B) ? 2u : 0u) |
                        (held(SDL_CONTROLLER_BUTTON_X) ? 4u : 0u) |
                        (held(SDL_CONTROLLER_BUTTON_Y) ? 8u : 0u);
      return true;
    }
    if (!SDL_JoystickGetAttached(joystick_)) {
      reading = JoystickReading{};
      return true;
    }
    reading.x = SDL_JoystickNumAxes(joystick_) > 0 ? axis_to_reading(SDL_JoystickGetAxis(joystick_, 0)) : 32767;
    reading.y = SDL_JoystickNumAxes(joystick_) > 1 ? axis_to_reading(SDL_JoystickGetAxis(joystick_, 1)) : 32767;
    if (SDL_JoystickNumHats(joystick_) > 0) {
      const Uint8 hat = SDL_JoystickGetHat(joystick_, 0);
      if (hat & SDL_HAT_LEFT) reading.x = 0;
      if (hat & SDL_HAT_RIGHT) reading.x = 65535;
      if (hat & SDL_HAT_UP) reading.y = 0;
      if (hat & SDL_HAT_DOWN) reading.y = 65535;
    }
    reading.buttons = 0;
    const int buttons = std::min(4, SDL_JoystickNumButtons(joystick_));
    for (int b = 0; b < buttons; ++b)
      if (SDL_JoystickGetButton(joystick_, b)) reading.buttons |= 1u << b;
    return true;
  }

  uint32_t ticks_ms() override { return SDL_GetTicks(); }

  void idle(uint32_t ms) override {
    // Wakes early for an event so that the queue never piles up behind the one-event-per-pass
    // rule; with events already waiting it still rests a millisecond, so that a caller that does
    // not take events (a waiting sound) does not spin. The queue is looked at as the last pump
    // left it: the wait below pumps anyway, and every pump costs several calls into the kernel.
    if (ms == 0) return;
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      SDL_Delay(1);
      return;
    }
    SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
  }

  void present(const uint16_t* pixels, int pitch, bool is565) override {
    presenter_.present(pixels, pitch, is565);
  }

  void play_wave(std::shared_ptr<const PcmSound> sound) override {
    if (!audio_) {
      silent_wave_start_ = SDL_GetTicks();
      silent_wave_length_ = sound ? sound->duration_ms() : 0;
      return;
    }
    SDL_LockAudioDevice(audio_);
    mixer_.play_wave(std::move(sound));
    SDL_UnlockAudioDevice(audio_);
  }

  bool wave_playing() override {
    if (!audio_) return (sound_held_ ? held_since_ : SDL_GetTicks()) - silent_wave_start_ < silent_wave_length_;
    SDL_LockAudioDevice(audio_);
    const bool playing = mixer_.wave_playing();
    SDL_UnlockAudioDevice(audio_);
    return playing;
  }

  void play_music(std::shared_ptr<MusicStream> music) override {
    if (!audio_) return;
    SDL_LockAudioDevice(audio_);
    mixer_.play_music(std::move(music));
    SDL_UnlockAudioDevice(audio_);
  }

  void stop_music() override { play_music(nullptr); }

  void hold_sound(bool held) override {
    if (held == sound_held_) return;
    sound_held_ = held;
    if (held) held_since_ = SDL_GetTicks();
    else silent_wave_start_ += SDL_GetTicks() - held_since_;
    pause_audio(minimised_);
  }

  void set_preferences(const Preferences& p) override {
    // The window's size and mode were set when it opened; only the sound levels are taken here.
    preferences_.music_volume = std::clamp(p.music_volume, 0, MAX_VOLUME);
    preferences_.effect_volume = std::clamp(p.effect_volume, 0, MAX_VOLUME);
    preferences_.mute = p.mute;
    update_gains();
  }

  bool take_screenshot_request() override {
    const bool asked = screenshot_asked_;
    screenshot_asked_ = false;
    return asked;
  }

  void set_fullscreen(bool on) override {
    if (window_ && on != fullscreen_) toggle_fullscreen();
  }

  void set_window_scale(int scale) override {
    preferences_.scale = std::clamp(scale, 0, 16);
    if (!window_ || fullscreen_) return;
    SDL_Rect usable{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    const int fitting = whole_scale_for(usable.w, usable.h);
    const int shown = preferences_.scale > 0 ? std::min(preferences_.scale, fitting) : fitting;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(window_);
    SDL_SetWindowSize(window_, SCREEN_WIDTH * shown, SCREEN_HEIGHT * shown);
    shown_scale_ = shown;
    settle_sizes();
    render();
  }

 private:
  void render() { presenter_.redraw(); }

  void handle_platform_key(SDL_Keycode sym, Uint16 mod, bool repeat) {
    const PlatformKeyAction action = platform_key_action(sym, mod, repeat);
    if (action == PlatformKeyAction::None) return;
    if (action == PlatformKeyAction::Screenshot) {
      screenshot_asked_ = true;
      return;
    }
    apply_volume_key(preferences_, action);
    update_gains();
    show_title_for_a_while(volume_title(preferences_));
  }

  void update_gains() {
    if (!audio_) return;
    const float wave = preferences_.mute ? 0.0f : preferences_.effect_volume / float(MAX_VOLUME);
    const float music = preferences_.mute ? 0.0f : preferences_.music_volume / float(MAX_VOLUME);
    SDL_LockAudioDevice(audio_);
    mixer_.set_gains(wave, music);
    SDL_UnlockAudioDevice(audio_);
  }

  void show_title_for_a_while(const std::string& title) {
    if (!window_) return;
    SDL_SetWindowTitle(window_, title.c_str());
    title_until_ = SDL_GetTicks() + 2000;
    title_changed_ = true;
  }

  void restore_title_when_due() {
    if (!title_changed_ || static_cast<int32_t>(SDL_GetTicks() - title_until_) < 0) return;
    SDL_SetWindowTitle(window_, kTitle);
    title_changed_ = false;
  }

  // In window units, the units a new window is opened in.
  int shown_scale() {
    int w = 0, h = 0;
    if (!window_) return 0;
    SDL_GetWindowSize(window_, &w, &h);
    return whole_scale_for(w, h);
  }

  // A window the player resized to show the picture at another scale is remembered at that scale;
  // full screen and a maximised window are not sizes he chose.
  void note_window_size() {
    if (fullscreen_ || !window_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) return;
    if (static_cast<int32_t>(SDL_GetTicks() - settle_until_) < 0) return;
    const int s = shown_scale();
    if (s > 0 && s != shown_scale_) preferences_.scale = s;
    shown_scale_ = s;
  }

  // Sizes the window passes through just after it opened or changed mode (the full screen's size
  // on the way back, a window manager placing it) are not the player's.
  void settle_sizes() { settle_until_ = SDL_GetTicks() + 500; }

  // A minimised window and the help overlay both hold the sound; it goes on when neither does.
  void pause_audio(bool minimised) {
    minimised_ = minimised;
    if (audio_) SDL_PauseAudioDevice(audio_, minimised_ || sound_held_ ? 1 : 0);
  }

  // The keyboard's own state of a game key.
  static bool held(Key key) {
    int n = 0;
    const Uint8* state = SDL_GetKeyboardState(&n);
    if (key == Key::Shift) {
      return (SDL_SCANCODE_LSHIFT < n && state[SDL_SCANCODE_LSHIFT]) ||
             (SDL_SCANCODE_RSHIFT < n && state[SDL_SCANCODE_RSHIFT]);
    }
    if (key == Key::Enter && SDL_SCANCODE_KP_ENTER < n && state[SDL_SCANCODE_KP_ENTER]) return true;
    const SDL_Scancode sc = scancode_of(key);
    return sc != SDL_SCANCODE_UNKNOWN && sc < n && state[sc];
  }

  void toggle_fullscreen() {
    fullscreen_ = !fullscreen_;
    preferences_.fullscreen = fullscreen_;
    if (fullscreen_) SDL_GetWindowSize(window_, &windowed_w_, &windowed_h_);
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Back at the size it had, whatever the window manager does (or, without one, does not).
    if (!fullscreen_ && windowed_w_ > 0) SDL_SetWindowSize(window_, windowed_w_, windowed_h_);
    settle_sizes();
    SDL_ShowCursor(SDL_DISABLE);
    render();
  }

  // F1, and "?" (Shift and the key "/" sits on, whatever the layout calls it).
  static bool is_overlay_key(SDL_Keycode sym, Uint16 mod) {
    if (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return false;
    return sym == SDLK_F1 || sym == SDLK_QUESTION || (sym == SDLK_SLASH && (mod & KMOD_SHIFT));
  }

  // The first device plugged in drives the game; the others wait until it is pulled out.
  void open_first_device() {
    if (!joy_inited_) return;
    for (int i = 0; i < SDL_NumJoysticks() && !controller_ && !joystick_; ++i) {
      if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
      if (controller_) {
        device_id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
        break;
      }
      joystick_ = SDL_JoystickOpen(i);
      if (joystick_) device_id_ = SDL_JoystickInstanceID(joystick_);
    }
  }

  void close_device() {
    if (controller_) SDL_GameControllerClose(controller_);
    else if (joystick_) SDL_JoystickClose(joystick_);
    controller_ = nullptr;
    joystick_ = nullptr;
    device_id_ = -1;
  }

  void open_audio() {
    // ALSA and the sound servers say a lot when there is no sound card; one line says it all.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      quiet.restore();
      std::fprintf(stderr, "porutika: no sound device (%s); the game plays without sound\n", SDL_GetError());
      return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlBackend::mix;
    want.userdata = this;
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!audio_) {
      quiet.restore();
      std::fprintf(stderr, "porutika: no sound device (%s); the game plays without sound\n", SDL_GetError());
      return;
    }
    rate_ = have.freq;
    SDL_PauseAudioDevice(audio_, 0);
  }

  // Runs on SDL's sound thread, which holds the device lock meanwhile.
  static void mix(void* self_ptr, Uint8* stream, int len) {
    auto* self = static_cast<SdlBackend*>(self_ptr);
    self->mixer_.render(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(len) / 4, self->rate_);
  }

  SDL_Window* window_ = nullptr;
  SdlPresenter presenter_;
  bool fullscreen_ = false;
  bool inited_ = false;
  bool joy_inited_ = false;
  SDL_GameController* controller_ = nullptr;
  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID device_id_ = -1;
  SDL_AudioDeviceID audio_ = 0;
  int rate_ = 44100;
  SoundMixer mixer_;
  mutable ToggleKeyFilter toggle_keys_;  // key_down() is a query, but it also notes releases
  bool screenshot_asked_ = false;
  int shown_scale_ = 0;
  uint32_t settle_until_ = 0;
  int windowed_w_ = 0, windowed_h_ = 0;
  uint32_t title_until_ = 0;
  bool title_changed_ = false;
  uint32_t silent_wave_start_ = 0;
  uint32_t silent_wave_length_ = 0;
  bool minimised_ = false;
  bool sound_held_ = false;
  uint32_t held_since_ = 0;
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend() { return std::make_unique<SdlBackend>(); }

}  // namespace platform
