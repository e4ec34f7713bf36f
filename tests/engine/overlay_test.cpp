// The help overlay stands the game still: a run with the overlay opened, used and closed in the
// middle gives the game the same frames, random draws, input, sound and screen as the same run
// without it, and no key pressed for the overlay reaches the game.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "app/input.h"
#include "app/input_mapping.h"
#include "app/input_sampling.h"
#include "app/overlay.h"
#include "app/overlay_state.h"
#include "base/random.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/files.h"
#include "platform/headless_backend.h"
#include "platform/signals.h"

using platform::HeadlessBackend;
using platform::Key;

namespace {

// What the stand-in game saw on each of its frames.
struct Seen {
  uint64_t frame;
  uint32_t random;
  InputMask held, edge;
  bool wave;
  bool operator==(const Seen&) const = default;
};
std::vector<Seen> g_seen;

// A game in one task: it draws a random number, reads the keys, starts a second-long wave on a
// press of confirm, and paints a frame that depends on all of it.
void game_task() {
  auto& b = platform::backend();
  const InputMask edge = read_input_edge();
  if (edge & INPUT_A) {
    auto wave = std::make_shared<platform::PcmSound>();
    wave->samples.assign(22050, 0);
    b.play_wave(wave);
  }
  const uint32_t r = next_random();
  g_seen.push_back({program.frame_counter, r, read_input(), edge, b.wave_playing()});
  lock_surface(SURFACE_BACK);
  uint16_t* px = surface_pixels(SURFACE_BACK);
  for (int i = 0; i < 640; ++i) px[(program.frame_counter % 480) * 640 + i] = static_cast<uint16_t>(r);
  unlock_surface(SURFACE_BACK);
  flip_screen();
}

using Keys = std::vector<Key>;

class OverlayPause : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(PK_PACK_DIR) / "fonts.bmp")) GTEST_SKIP() << "no pack";
    platform::set_data_dir(PK_PACK_DIR);
    ASSERT_TRUE(load_font_sheet());
  }
  void TearDown() override {
    reset_frame_loop();
    active_bindings = default_bindings();
    platform::clear_termination_signal();
  }

  void start() {
    reset_frame_loop();
    reset_surfaces();
    auto b = std::make_unique<HeadlessBackend>();
    backend = b.get();
    platform::set_backend(std::move(b));
    seed_random(7);
    g_seen.clear();
    install_task(0, game_task);
  }
  void hold(const Keys& keys) {
    backend->set_keys({});
    for (Key k : keys) backend->set_key(k, true);
  }
  // The game's keys by frame: walk right, press confirm at 20 (a wave starts), keep walking.
  void game_keys() {
    const uint64_t f = program.frame_counter;
    if (f < 30) hold({Key::Right});
    else if (f < 33) hold({Key::Z});
    else hold({Key::Right});
  }
  void run_to(uint64_t frames) {
    while (program.frame_counter < frames) {
      game_keys();
      run_frame_pass();
    }
  }
  // Passes of the open overlay, each with its keys.
  void overlay_passes(const std::vector<Keys>& steps) {
    for (const Keys& keys : steps) {
      hold(keys);
      run_frame_pass();
    }
  }
  HeadlessBackend* backend = nullptr;
};

TEST_F(OverlayPause, OpenedAndClosedMidRunTheGameGoesOnAsIfNothingHappened) {
  start();
  run_to(120);
  const std::vector<Seen> plain = g_seen;
  const std::vector<uint16_t> plain_screen(visible_pixels(), visible_pixels() + 640 * 480);
  const uint32_t plain_random = random_state();

  // Opened while walking right with a wave playing (confirm at frame 30), used, closed.
  start();
  run_to(31);
  ASSERT_TRUE(g_seen.back().wave);
  open_overlay(HelpScreen::Walk);
  const size_t frames_before = g_seen.size();
  const uint32_t random_before = random_state();
  overlay_passes({{Key::Right}, {Key::Right, Key::Down}, {Key::Right}, {Key::Z}, {}, {Key::Right}, {},
                  {Key::Right}, {}, {Key::Escape}, {}});
  // Left alone for a long while: the wave must still be there after it.
  for (int i = 0; i < 200; ++i) overlay_passes({{}});
  EXPECT_TRUE(overlay_is_open());
  EXPECT_EQ(g_seen.size(), frames_before) << "no frame of the game ran";
  EXPECT_EQ(random_state(), random_before) << "no random number was drawn";
  EXPECT_EQ(backend->preferences().music_volume, 100) << "a step up from 100 stays at 100";
  // Escape closes the overlay and is still held into the game's frames: the game does not see it.
  overlay_passes({{Key::Escape}});
  EXPECT_FALSE(overlay_is_open());
  for (int i = 0; i < 3; ++i) {
    hold({Key::Escape, Key::Right});
    run_frame_pass();
  }
  EXPECT_EQ(g_seen.back().held, INPUT_RIGHT) << "the Escape that closed the overlay reached the game";
  run_to(120);

  ASSERT_EQ(g_seen.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    if (i >= 31 && i < 34) {
      // The three frames with Escape and Right held where the plain run holds confirm: the
      // keys differ, nothing else does.
      EXPECT_EQ(g_seen[i].random, plain[i].random) << "frame " << i;
      EXPECT_EQ(g_seen[i].wave, plain[i].wave) << "frame " << i;
      continue;
    }
    EXPECT_EQ(g_seen[i], plain[i]) << "frame " << i;
  }
  EXPECT_EQ(random_state(), plain_random);
  EXPECT_TRUE(std::equal(plain_screen.begin(), plain_screen.end(), visible_pixels())) << "the screen";
}

TEST_F(OverlayPause, TheOptionsChangeTheSoundAndTheControlsRebindAKey) {
  start();
  run_to(5);
  open_overlay(HelpScreen::Title);
  // Down to the options, in, down to the effects, two steps down; back out.
  overlay_passes({{Key::Down}, {}, {Key::Z}, {}, {Key::Down}, {}, {Key::Left}, {}, {Key::Left}, {},
                  {Key::Escape}, {}});
  EXPECT_EQ(backend->preferences().effect_volume, 80);
  EXPECT_EQ(backend->preferences().music_volume, 100);
  // Down to the controls, in, down to "confirm", choose, then press V: V moves from the modifier
  // to confirm, the modifier gets Z back.
  overlay_passes({{Key::Down}, {}, {Key::Z}, {}, {Key::Down}, {}, {Key::Down}, {}, {Key::Down}, {},
                  {Key::Down}, {}, {Key::Z}, {}, {Key::V}, {}});
  using platform::key_code_of;
  EXPECT_EQ(active_bindings.keys[GAME_CONFIRM][0], key_code_of(Key::V));
  EXPECT_EQ(active_bindings.keys[GAME_MODIFIER][0], key_code_of(Key::Z));
  overlay_passes({{Key::Escape}, {}, {Key::Escape}, {}});
  ASSERT_FALSE(overlay_is_open());
  hold({Key::V});
  run_frame_pass();
  EXPECT_EQ(g_seen.back().held, INPUT_A) << "V now confirms";
}

TEST_F(OverlayPause, AControllersBackOpensItAndItsButtonsMoveInIt) {
  start();
  run_to(3);
  platform::JoystickReading pad;
  pad.is_pad = true;
  auto press = [&](std::initializer_list<platform::PadButton> buttons) {
    pad.pad_buttons = 0;
    for (auto b : buttons) pad.pad_buttons |= 1u << static_cast<int>(b);
    backend->set_joystick(1, pad, true);
    hold({});
    run_frame_pass();
  };
  const uint64_t frames = program.frame_counter;
  press({platform::PadButton::Back});
  EXPECT_TRUE(overlay_is_open());
  press({});
  press({platform::PadButton::DPadDown});
  EXPECT_EQ(overlay_state.section, 1);
  press({});
  press({platform::PadButton::Back});
  EXPECT_FALSE(overlay_is_open()) << "Back closes it again";
  EXPECT_EQ(program.frame_counter, frames);
}

TEST_F(OverlayPause, QuitAsksTheGameToEndAsTheCloseButtonDoes) {
  start();
  run_to(3);
  open_overlay(HelpScreen::Title);
  overlay_passes({{Key::Up}, {}, {Key::Z}, {}, {Key::Up}, {}, {Key::Z}, {}});
  EXPECT_FALSE(overlay_is_open());
  EXPECT_TRUE(platform::close_requested());
}

TEST_F(OverlayPause, AFailedSaveOnCloseKeepsTheGameGoing) {
  start();
  int saves = 0;
  bool save_works = false;
  set_close_saves_with([&] {
    ++saves;
    return save_works;
  });
  run_to(3);
  platform::request_close();
  run_to(10);
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(platform::close_requested()) << "the game goes on after the failed save";
  EXPECT_GT(overlay_state.notice_frames, 0u) << "and says so";
  save_works = true;
  platform::request_close();
  game_keys();
  EXPECT_TRUE(run_frame_pass()) << "the loop ends once the save is made";
  EXPECT_EQ(saves, 2);
}

// SIGTERM while the overlay is open, in the middle of a turn: the overlay closes, the turn runs
// to its end with no key held, and the loop ends; between turns it ends at once.
TEST_F(OverlayPause, ASignalWithTheOverlayOpenClosesItAndTheTurnFinishes) {
  platform::install_termination_handlers();
  for (const size_t turn_frames : {size_t{0}, size_t{4}}) {
    SCOPED_TRACE(turn_frames);
    start();
    run_to(10);
    open_overlay(HelpScreen::Walk);
    overlay_passes({{Key::Down}, {}, {Key::Z}, {}});
    const size_t turn_ends = g_seen.size() + turn_frames;
    set_exit_waits_for([&] { return g_seen.size() >= turn_ends; });
    std::raise(SIGTERM);
    hold({Key::Right, Key::Z});
    run_frame_loop();
    platform::clear_termination_signal();
    EXPECT_FALSE(overlay_is_open());
    EXPECT_EQ(g_seen.size(), turn_ends);
    for (size_t i = 10; i < g_seen.size(); ++i) EXPECT_EQ(g_seen[i].held, 0) << "frame " << i;
  }
}

}  // namespace
