// The real backend's handling of the window's own keys and of hiding, driven through SDL's event
// queue on its dummy drivers (no display needed).
#include <gtest/gtest.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/key_names.h"
#include "platform/sdl_backend.h"
#include "platform/signals.h"

namespace {

// Every test here runs a real backend on SDL's dummy drivers: SetUp opens it, the push helpers put
// events into SDL's queue and drain() has the backend take them, after which the test reads the
// result through the backend's getters. SDL's queue and the environment belong to the whole
// process, so TearDown closes the backend before the next test opens its own.
class SdlEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its drivers from the environment when a subsystem starts, so both variables have
    // to be set before open().
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend_ = platform::make_sdl_backend();
    std::string error;
    // A skip in SetUp keeps the test body from running, but TearDown still runs.
    if (!backend_->open(platform::DisplayOptions{}, error)) GTEST_SKIP() << error;
    // The backend does not hand out its audio device, so the ids are probed: SDL reports an id
    // that is not open as stopped, and the first one in another state is taken. 0 is no valid
    // device id and stands for "none found".
    audio_ = 0;
    for (SDL_AudioDeviceID id = 1; id < 8 && !audio_; ++id)
      if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) audio_ = id;
  }
  void TearDown() override {
    if (backend_) backend_->close();
    unsetenv("SDL_VIDEODRIVER");
  }

  // The event goes straight into the queue with only the key symbol and modifiers set: the
  // scancode stays 0, no key-up follows, and SDL's own keyboard state does not change. Window id 1
  // is the first window SDL makes after its video starts.
  void push_key(SDL_Keycode sym, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.windowID = 1;
    SDL_PushEvent(&e);
    drain();
  }
  void push_window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
    drain();
  }
  // SDL calls such as a resize can queue events of their own beside the one pushed, hence many
  // calls. The count is fixed, and nothing checks that the queue is empty afterwards.
  void drain() {
    for (int i = 0; i < 64; ++i) backend_->pump_one_event();
  }

  std::unique_ptr<platform::Backend> backend_;
  // Stays 0 when no device was found; the sound checks skip or return early on that.
  SDL_AudioDeviceID audio_ = 0;
};

TEST_F(SdlEventsTest, WindowKeysChangeThePreferencesAndAskForAScreenshot) {
  backend_->set_preferences({0, false, 100, 75, false});
  // A volume goes down to the next multiple of ten: 100 becomes 90, but 75 becomes 70, not 65.
  push_key(SDLK_MINUS);
  EXPECT_EQ(backend_->preferences().music_volume, 90);
  EXPECT_EQ(backend_->preferences().effect_volume, 70);
  push_key(SDLK_m);
  EXPECT_TRUE(backend_->preferences().mute);
  push_key(SDLK_m, KMOD_LCTRL);
  EXPECT_TRUE(backend_->preferences().mute) << "Ctrl+M is the desktop's";
  // Plus does two things at once: it lifts the mute and raises the music from 90 to 100.
  push_key(SDLK_KP_PLUS);
  EXPECT_FALSE(backend_->preferences().mute);
  EXPECT_EQ(backend_->preferences().music_volume, 100);

  // Asking also clears the request, so the order of these calls matters: none before the key, one
  // after it, then none again.
  EXPECT_FALSE(backend_->take_screenshot_request());
  push_key(SDLK_F12);
  EXPECT_TRUE(backend_->take_screenshot_request());
  EXPECT_FALSE(backend_->take_screenshot_request()) << "one picture a press";
}

TEST_F(SdlEventsTest, FullScreenAndTheWindowsScaleAreRemembered) {
  EXPECT_EQ(backend_->preferences().scale, 0) << "opened at the desktop's fit";
  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  // The picture is 640x480, so 2020x1490 would give scale 3. It has to be ignored because it comes
  // right after opening.
  SDL_SetWindowSize(window, 1920 + 100, 1440 + 50);
  drain();
  EXPECT_EQ(backend_->preferences().scale, 0) << "sizes just after opening are the window manager's";
  // Outlasts the time after opening in which sizes are ignored. The next size differs by ten rows
  // because SDL sends no resize event for a size the window already has.
  SDL_Delay(550);
  SDL_SetWindowSize(window, 1920 + 100, 1440 + 60);
  drain();
  EXPECT_EQ(backend_->preferences().scale, 3) << "the whole scale the picture is shown at";
  push_key(SDLK_F11);
  EXPECT_TRUE(backend_->preferences().fullscreen);
  push_key(SDLK_F11);
  EXPECT_FALSE(backend_->preferences().fullscreen);
  // Leaving full screen changes the size again, so the test waits once more before it checks that
  // neither the window size nor the scale was lost.
  SDL_Delay(550);
  drain();
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ((std::pair{w, h}), (std::pair{2020, 1500})) << "back at its size";
  EXPECT_EQ(backend_->preferences().scale, 3);
}

TEST_F(SdlEventsTest, SoundPausesWhileTheWindowIsHiddenOrMinimised) {
  if (!audio_) GTEST_SKIP() << "no audio device opened";
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio_), SDL_AUDIO_PLAYING);
  // Only the event is sent; the dummy window itself is not minimised. What is tested is the
  // backend's answer to each pair, minimised and restored, then hidden and shown.
  push_window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio_), SDL_AUDIO_PAUSED);
  push_window(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio_), SDL_AUDIO_PLAYING);
  push_window(SDL_WINDOWEVENT_HIDDEN);
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio_), SDL_AUDIO_PAUSED);
  push_window(SDL_WINDOWEVENT_SHOWN);
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio_), SDL_AUDIO_PLAYING);
}

TEST_F(SdlEventsTest, TheOverlayKeysTheCloseButtonAndTheHelpOverlaysHold) {
  EXPECT_FALSE(backend_->take_overlay_request());
  push_key(SDLK_F1);
  EXPECT_TRUE(backend_->take_overlay_request());
  EXPECT_FALSE(backend_->take_overlay_request());
  push_key(SDLK_SLASH, KMOD_LSHIFT);
  EXPECT_TRUE(backend_->take_overlay_request()) << "? on a keyboard that has it over /";
  push_key(SDLK_SLASH);
  EXPECT_FALSE(backend_->take_overlay_request()) << "/ alone";
  push_key(SDLK_F1, KMOD_LALT);
  EXPECT_FALSE(backend_->take_overlay_request()) << "Alt+F1 is the desktop's";

  // The close request is kept outside the backend. Clearing it first keeps an earlier request from
  // passing the checks, and clearing it afterwards keeps this one from reaching later tests.
  platform::clear_termination_signal();
  push_window(SDL_WINDOWEVENT_CLOSE);
  EXPECT_TRUE(backend_->termination_requested()) << "the close button asks the game to end";
  EXPECT_TRUE(platform::close_requested());
  platform::clear_termination_signal();

  // A plain return, not a skip, because a skip would report the whole test as skipped although the
  // checks above have run.
  if (!audio_) return;
  backend_->hold_sound(true);
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio_), SDL_AUDIO_PAUSED);
  // Without the hold this event would start the sound again, as the test above shows.
  push_window(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio_), SDL_AUDIO_PAUSED) << "the overlay still holds it";
  backend_->hold_sound(false);
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio_), SDL_AUDIO_PLAYING);
}

TEST(SdlBackendStart, NoSoundDeviceIsOneLineAndTheGamePlaysOn) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // A driver name SDL does not know makes its audio fail to start on any machine, whatever sound
  // hardware it has.
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  auto backend = platform::make_sdl_backend();
  std::string error;
  testing::internal::CaptureStderr();
  const bool opened = backend->open(platform::DisplayOptions{}, error);
  const std::string said = testing::internal::GetCapturedStderr();
  // The environment is put back before the first check or skip can leave the test, so later tests
  // find the dummy driver again.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("SDL_VIDEODRIVER");
  if (!opened) GTEST_SKIP() << error;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("the game plays without sound"), std::string::npos) << said;
  // 2205 mono samples at 22050 Hz last a tenth of a second, so the question on the next line has
  // to come at once.
  backend->play_wave(std::make_shared<platform::PcmSound>(platform::PcmSound{22050, 1, std::vector<int16_t>(2205)}));
  EXPECT_TRUE(backend->wave_playing()) << "a wave still takes its time without a device";
  backend->close();
}

// SDL's virtual joystick stands in for a controller plugged in and pulled out while the game runs.
class VirtualControllers : public SdlEventsTest {
 protected:
  void TearDown() override {
    // The order matters: the test's handles are closed first, then the devices are detached, and
    // the backend goes last, because closing it shuts SDL down. Detaching index 0 again and again
    // works because the remaining devices move up.
    for (SDL_Joystick* j : handles_) SDL_JoystickClose(j);
    while (SDL_NumJoysticks() > 0 && SDL_JoystickIsVirtual(0)) SDL_JoystickDetachVirtual(0);
    SdlEventsTest::TearDown();
  }
  // Plugs in a controller with the standard buttons and sticks; returns its handle for the test
  // to press its buttons through.
  SDL_Joystick* plug_in() {
    // The dummy window never has the focus, without which SDL takes no press of a controller.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = platform::PAD_BUTTON_COUNT;
    // One bit for each button or axis the device has: six axes give 0x3F. From the type and these
    // masks SDL can map the device as a controller without a database entry.
    desc.button_mask = (1u << platform::PAD_BUTTON_COUNT) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "virtual pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns nothing.
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* j = SDL_JoystickOpen(index);
    EXPECT_NE(j, nullptr) << SDL_GetError();
    handles_.push_back(j);
    drain();
    return j;
  }
  // Device indices shift as controllers come and go, but the instance id stays with a handle, so
  // the index is looked up by id. The handle itself stays open until TearDown.
  void unplug(SDL_Joystick* j) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(j);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    drain();
  }
  // Nothing is drained here: the tests call reading() straight after a press, so read_joystick has
  // to pick up the new state by itself.
  static void press(SDL_Joystick* j, platform::PadButton b, bool down = true) {
    SDL_JoystickSetVirtualButton(j, static_cast<int>(b), down ? 1 : 0);
  }
  // The read must succeed even with nothing plugged in; the first test calls this with a joystick
  // count of 0.
  platform::JoystickReading reading() {
    platform::JoystickReading r;
    r.buttons = 0xFF;  // a reading that kept this would be wrong
    EXPECT_TRUE(backend_->read_joystick(r));
    return r;
  }
  std::vector<SDL_Joystick*> handles_;
};

TEST_F(VirtualControllers, PluggedInLaterPressedPulledOutWhileHeldAndASecondOne) {
  using platform::PadButton;
  EXPECT_EQ(backend_->joystick_count(), 0);
  EXPECT_EQ(reading().buttons, 0u) << "nothing plugged in: nothing held";

  SDL_Joystick* first = plug_in();
  ASSERT_EQ(backend_->joystick_count(), 1);
  press(first, PadButton::A);
  press(first, PadButton::DPadRight);
  platform::JoystickReading r = reading();
  EXPECT_TRUE(r.is_pad);
  EXPECT_EQ(r.pad_buttons, (1u << static_cast<int>(PadButton::A)) | (1u << static_cast<int>(PadButton::DPadRight)));
  // The two masks differ: pad_buttons has a bit for A and one for the D-pad, while buttons has
  // only bit 0, for A.
  EXPECT_EQ(r.buttons, 1u);

  // A second controller waits while the first drives the game.
  SDL_Joystick* second = plug_in();
  press(second, PadButton::Y);
  // Only Y's bit is looked at, because the first controller still holds A and right.
  EXPECT_EQ(reading().pad_buttons & (1u << static_cast<int>(PadButton::Y)), 0u);

  // Pulled out with A and right held: everything it held is let go at once, and the second one
  // takes over.
  unplug(first);
  r = reading();
  EXPECT_EQ(r.pad_buttons, 1u << static_cast<int>(PadButton::Y));
  // 21845 and 43690 are one and two thirds of 65535: x has to be back in the middle third, no
  // longer pushed by the right the first controller held.
  EXPECT_TRUE(r.x > 21845 && r.x < 43690) << r.x;
  unplug(second);
  r = reading();
  EXPECT_EQ(r.pad_buttons, 0u);
  EXPECT_EQ(r.buttons, 0u);
  EXPECT_EQ(backend_->joystick_count(), 0);

  // Plugged in again, it drives the game again.
  SDL_Joystick* again = plug_in();
  press(again, PadButton::B);
  EXPECT_EQ(reading().pad_buttons, 1u << static_cast<int>(PadButton::B));
}

// A joystick SDL's database does not know becomes a controller through SDL_GAMECONTROLLERCONFIG.
TEST_F(VirtualControllers, SDL_GAMECONTROLLERCONFIGMakesAnUnknownJoystickAController) {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // No controller type and no masks, so SDL has nothing to build a mapping from by itself.
  auto attach_plain = [] {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 2;
    desc.nbuttons = 6;
    desc.vendor_id = 0x1234;
    desc.product_id = 0x5678;
    desc.name = "plain stick";
    return SDL_JoystickAttachVirtualEx(&desc);
  };
  // This first attachment only serves to learn the GUID, which the mapping line has to begin with.
  // The same description gives the same GUID when it is attached again below.
  int index = attach_plain();
  ASSERT_GE(index, 0) << SDL_GetError();
  char guid[64];
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
  const bool known_before = SDL_IsGameController(index);
  SDL_JoystickDetachVirtual(index);
  // SDL reads the variable when its controller support starts, so the backend has to be closed and
  // opened again with it set. If the test skips here, TearDown calls close() a second time.
  backend_->close();
  if (known_before) GTEST_SKIP() << "SDL maps this virtual joystick by itself";

  // Button 5 of the stick is its "A".
  setenv("SDL_GAMECONTROLLERCONFIG", (std::string(guid) + ",plain stick,a:b5,b:b1,leftx:a0,lefty:a1,").c_str(), 1);
  std::string error;
  ASSERT_TRUE(backend_->open(platform::DisplayOptions{}, error)) << error;
  unsetenv("SDL_GAMECONTROLLERCONFIG");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");  // SDL_Quit forgot it
  index = attach_plain();
  ASSERT_GE(index, 0);
  SDL_Joystick* j = SDL_JoystickOpen(index);
  handles_.push_back(j);
  drain();
  SDL_JoystickSetVirtualButton(j, 5, 1);
  const platform::JoystickReading r = reading();
  EXPECT_TRUE(r.is_pad);
  EXPECT_EQ(r.pad_buttons, 1u << static_cast<int>(platform::PadButton::A));
}

}  // namespace
