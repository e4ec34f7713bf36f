// The real backend's handling of the window's own keys and of hiding, driven through SDL's event
// queue on its dummy drivers (no display needed).
#include <gtest/gtest.h>
#include <SDL.h>

#include <cstdlib>

#include "platform/sdl_backend.h"

namespace {

class SdlEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend_ = platform::make_sdl_backend();
    std::string error;
    if (!backend_->open(platform::DisplayOptions{}, error)) GTEST_SKIP() << error;
    // The backend does not tell which audio device it opened, so the first low id that SDL does
    // not report as stopped is taken. SDL reports unopened ids as stopped, and audio_ stays 0 when
    // there is no device.
    audio_ = 0;
    for (SDL_AudioDeviceID id = 1; id < 8 && !audio_; ++id)
      if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) audio_ = id;
  }
  // GoogleTest calls this after a skipped SetUp too, hence the check of the pointer.
  void TearDown() override {
    if (backend_) backend_->close();
    unsetenv("SDL_VIDEODRIVER");
  }

  // Sends only the press, never a release, addressed to window 1, the same id the scale test looks
  // up.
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
  // Pumps a fixed number of times rather than once, because SDL may queue events of its own around
  // the one a test caused.
  void drain() {
    for (int i = 0; i < 64; ++i) backend_->pump_one_event();
  }

  std::unique_ptr<platform::Backend> backend_;
  SDL_AudioDeviceID audio_ = 0;
};

TEST_F(SdlEventsTest, WindowKeysChangeThePreferencesAndAskForAScreenshot) {
  // The values are scale, fullscreen, music volume, effect volume and mute. The effects start at
  // 75 to show that a step lands on a multiple of ten: one press down gives 70, not 65.
  backend_->set_preferences({0, false, 100, 75, false});
  push_key(SDLK_MINUS);
  EXPECT_EQ(backend_->preferences().music_volume, 90);
  EXPECT_EQ(backend_->preferences().effect_volume, 70);
  push_key(SDLK_m);
  EXPECT_TRUE(backend_->preferences().mute);
  push_key(SDLK_m, KMOD_LCTRL);
  EXPECT_TRUE(backend_->preferences().mute) << "Ctrl+M is the desktop's";
  // One press does two things here: it ends the mute and raises the music from 90 to 100.
  push_key(SDLK_KP_PLUS);
  EXPECT_FALSE(backend_->preferences().mute);
  EXPECT_EQ(backend_->preferences().music_volume, 100);

  EXPECT_FALSE(backend_->take_screenshot_request());
  push_key(SDLK_F12);
  EXPECT_TRUE(backend_->take_screenshot_request());
  EXPECT_FALSE(backend_->take_screenshot_request()) << "one picture a press";
}

TEST_F(SdlEventsTest, FullScreenAndTheWindowsScaleAreRemembered) {
  EXPECT_EQ(backend_->preferences().scale, 0) << "opened at the desktop's fit";
  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 1920 + 100, 1440 + 50);
  drain();
  EXPECT_EQ(backend_->preferences().scale, 0) << "sizes just after opening are the window manager's";
  // Waits out the period after opening in which sizes are not taken as the player's choice. The
  // next size is ten pixels higher than the last, so that SDL has a real change to report.
  SDL_Delay(550);
  SDL_SetWindowSize(window, 1920 + 100, 1440 + 60);
  drain();
  // 2020 / 640 is 3.16 and 1500 / 480 is 3.13, so three whole screens fit both ways.
  EXPECT_EQ(backend_->preferences().scale, 3) << "the whole scale the picture is shown at";
  push_key(SDLK_F11);
  EXPECT_TRUE(backend_->preferences().fullscreen);
  push_key(SDLK_F11);
  EXPECT_FALSE(backend_->preferences().fullscreen);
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
  // The events are pushed by hand, so the window itself does not change state; the test checks
  // only how the backend answers them. Each pausing event is followed by its opposite, so the
  // second pair starts from playing sound again.
  push_window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio_), SDL_AUDIO_PAUSED);
  push_window(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio_), SDL_AUDIO_PLAYING);
  push_window(SDL_WINDOWEVENT_HIDDEN);
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio_), SDL_AUDIO_PAUSED);
  push_window(SDL_WINDOWEVENT_SHOWN);
  EXPECT_EQ(SDL_GetAudioDeviceStatus(audio_), SDL_AUDIO_PLAYING);
}

}  // namespace
