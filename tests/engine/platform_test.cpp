/*
 * Hand-made input goes through the key and joystick mapping, the sound mixer, the full-screen key
 * filter, the headless clock, the window scaling and the screenshot code. The mixer tests call
 * render themselves and use ConstantMusic, a tune of known level and length, so that expected
 * samples can be worked out by hand. In the mixer, key filter and clock tests one object carries
 * its state from step to step, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "app/input_mapping.h"
#include "app/screenshot.h"
#include "platform/headless_backend.h"
#include "platform/sound_mixer.h"
#include "platform/toggle_keys.h"
#include "platform/sdl_present.h"

using platform::Key;

namespace {

TEST(KeyMapping, EveryKeyGivesItsBits) {
  // The low four bits are directions: up 1, right 2, down 4, left 8. Keypad corners set two at
  // once, so KP7 is up and left, 0x09. KP5 gives nothing.
  const std::pair<Key, InputMask> cases[] = {
      {Key::KP1, 0x0C},   {Key::KP3, 0x06},   {Key::KP7, 0x09},   {Key::KP9, 0x03},
      {Key::KP8, 0x01},   {Key::Up, 0x01},    {Key::KP6, 0x02},   {Key::Right, 0x02},
      {Key::KP2, 0x04},   {Key::Down, 0x04},  {Key::KP4, 0x08},   {Key::Left, 0x08},
      {Key::Z, 0x10},     {Key::Space, 0x10}, {Key::X, 0x20},     {Key::Enter, 0x20},
      {Key::C, 0x40},     {Key::Escape, 0x40}, {Key::V, 0x80},    {Key::Shift, 0x80},
      {Key::KP5, 0x00},
  };
  for (auto [key, bits] : cases) {
    EXPECT_EQ(key_bits(key), bits) << static_cast<int>(key);
    // With a single key held, the mask must equal that key's own bits; the lines after the loop
    // check that several keys are OR-ed, as in 0x0C | 0x10 | 0x80 = 0x9C.
    EXPECT_EQ(keyboard_mask([want = key](Key k) { return k == want; }), bits);
  }
  EXPECT_EQ(keyboard_mask([](Key k) { return k == Key::Up || k == Key::Right; }), 0x03);
  EXPECT_EQ(keyboard_mask([](Key k) { return k == Key::KP1 || k == Key::Z || k == Key::V; }), 0x9C);
}

TEST(JoystickMapping, ThresholdsAndButtons) {
  struct Case {
    uint32_t x, y, buttons;
    InputMask mask;
  };
  // Axes run from 0 to 65535. A direction begins at one third and two thirds of that, 21845 and
  // 43690, both included. Button bit 2 gives C and bit 4 gives B, and bits above the first four
  // are ignored.
  const Case cases[] = {
      {32767, 32767, 0, 0},       {21846, 43689, 0, 0},       {21845, 32767, 0, INPUT_LEFT},
      {43690, 32767, 0, INPUT_RIGHT}, {32767, 21845, 0, INPUT_UP}, {32767, 43690, 0, INPUT_DOWN},
      {0, 65535, 0, INPUT_LEFT | INPUT_DOWN}, {65535, 0, 0, INPUT_RIGHT | INPUT_UP},
      {32767, 32767, 1, INPUT_A}, {32767, 32767, 2, INPUT_C}, {32767, 32767, 4, INPUT_B},
      {32767, 32767, 8, INPUT_D}, {32767, 32767, 0xF0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(joystick_mask({c.x, c.y, c.buttons}), c.mask) << c.x << "," << c.y << " b" << c.buttons;
}

// A tune that plays a constant level for a number of frames.
class ConstantMusic : public platform::MusicStream {
 public:
  ConstantMusic(float level, size_t frames) : level_(level), left_(frames) {}
  // Writes two floats for each frame and returns how many frames it had left. A count below the
  // one asked for is how the mixer learns that the tune has ended.
  size_t render(float* out, size_t frames, int) override {
    const size_t n = std::min(frames, left_);
    for (size_t i = 0; i < n * 2; ++i) out[i] = level_;
    left_ -= n;
    return n;
  }

 private:
  float level_;
  size_t left_;
};

TEST(SoundMixer, ResamplesTheWaveAsItPlaysAndAddsTheMusic) {
  platform::SoundMixer mixer;
  auto mono = std::make_shared<platform::PcmSound>();
  mono->rate = 22050;
  mono->channels = 1;
  mono->samples.assign(22050, 1000);
  mono->samples[0] = -32768;
  mixer.play_wave(mono);
  std::vector<int16_t> out(44100 * 2);
  mixer.render(out.data(), 44100, 44100);
  EXPECT_EQ(out[0], out[1]);
  EXPECT_LT(out[0], -31000) << "full scale comes out just below it";
  EXPECT_GT(out[0], -32768);
  // Index 1000 is the left channel of frame 500, which comes from source sample 250.
  EXPECT_EQ(out[1000], 1000) << "quiet sound passes unchanged";
  EXPECT_EQ(out[44099 * 2], 1000) << "one second at 22050 Hz lasts one second at 44100 Hz";
  EXPECT_FALSE(mixer.wave_playing());

  auto stereo = std::make_shared<platform::PcmSound>(platform::PcmSound{48000, 2, {100, -100, 300, -300}});
  mixer.play_wave(stereo);
  mixer.play_music(std::make_shared<ConstantMusic>(0.25f, 3));
  std::vector<int16_t> down(4 * 2);
  mixer.render(down.data(), 4, 24000);
  // Going from 48000 to 24000 Hz takes every second frame, so only 100, -100 is heard. The music
  // adds 0.25 * 32768 = 8192 to three frames, and the fourth is silent.
  EXPECT_EQ(down, (std::vector<int16_t>{8292, 8092, 8192, 8192, 8192, 8192, 0, 0}));
  EXPECT_FALSE(mixer.music_playing()) << "a stream that ran out is let go";

  // A wave with a rate of 0 is not started, as it gives no step to play it by.
  mixer.play_wave(std::make_shared<platform::PcmSound>(platform::PcmSound{0, 1, {1, 2}}));
  EXPECT_FALSE(mixer.wave_playing());

  // Two loud sounds at once bend below full scale instead of clipping.
  mixer.play_wave(std::make_shared<platform::PcmSound>(platform::PcmSound{44100, 1, {10000, -30000}}));
  mixer.play_music(std::make_shared<ConstantMusic>(0.9f, 2));
  std::vector<int16_t> loud(2 * 2);
  mixer.render(loud.data(), 2, 44100);
  EXPECT_GT(loud[0], 32000);  // 1.2 times full scale
  EXPECT_LT(loud[0], 32767);
  // -30000 / 32768 + 0.9 is about -0.016, or roughly -509 as a sample.
  EXPECT_GT(loud[2], -1000) << "opposite signs cancel as ever";

  // The volume settings scale each voice.
  mixer.set_gains(0.5f, 0.25f);
  mixer.play_wave(std::make_shared<platform::PcmSound>(platform::PcmSound{44100, 1, {4000}}));
  mixer.play_music(std::make_shared<ConstantMusic>(0.5f, 1));
  std::vector<int16_t> quiet(2);
  mixer.render(quiet.data(), 1, 44100);
  // The first gain is for waves and the second for music: 4000 * 0.5 = 2000, and 0.5 * 32768 *
  // 0.25 = 4096.
  EXPECT_EQ(quiet[0], 2000 + 4096);
}

TEST(SoundMixer, AVeryLowRateWaveCostsNoMoreThanItsOwnSamples) {
  // Five seconds at 1000 Hz: played at 48000 Hz without a buffer 48 times its size.
  platform::SoundMixer mixer;
  auto slow = std::make_shared<platform::PcmSound>(platform::PcmSound{1000, 1, std::vector<int16_t>(5000, 500)});
  mixer.play_wave(slow);
  std::vector<int16_t> block(1024 * 2);
  size_t frames = 0;
  while (mixer.wave_playing()) {
    mixer.render(block.data(), 1024, 48000);
    frames += 1024;
  }
  // Rendering goes in whole blocks, so the count may pass the end by less than one: 235 * 1024 =
  // 240640 against 240000.
  EXPECT_NEAR(static_cast<double>(frames), 5 * 48000.0, 1024);
  EXPECT_EQ(block[0], 500);
}

TEST(ToggleKeys, TheFullScreenTogglesEnterNeverReachesTheGame) {
  platform::ToggleKeyFilter f;
  // Enter alone confirms as ever.
  EXPECT_TRUE(f.shows(Key::Enter, true, false));
  EXPECT_FALSE(f.shows(Key::Enter, false, false));
  // Alt goes down, then Enter: hidden before the toggle's event is handled and after it, also
  // once Alt is let go first, until Enter is released.
  EXPECT_FALSE(f.shows(Key::Enter, true, true));
  // From here Enter stays hidden even without Alt, until shows is asked about it while it is up.
  f.toggled_with(Key::Enter);
  EXPECT_FALSE(f.shows(Key::Enter, true, true));
  EXPECT_FALSE(f.shows(Key::Enter, true, false));
  EXPECT_TRUE(f.shows(Key::Z, true, true)) << "other keys pass with Alt held";
  EXPECT_FALSE(f.shows(Key::Enter, false, false));
  EXPECT_TRUE(f.shows(Key::Enter, true, false)) << "the next press is the game's";
}

TEST(HeadlessBackend, WavesPlayForTheirLengthInVirtualTime) {
  platform::HeadlessBackend b;
  auto wave = std::make_shared<platform::PcmSound>(platform::PcmSound{1000, 1, std::vector<int16_t>(250)});
  // The clock starts 256 ms before its 32-bit value wraps. The first wave ends just short of that,
  // and the second would end beyond it.
  b.set_time(0xFFFFFF00u);
  b.play_wave(wave);
  EXPECT_TRUE(b.wave_playing());
  b.idle(249);
  EXPECT_TRUE(b.wave_playing());
  b.idle(1);
  EXPECT_FALSE(b.wave_playing());
  b.play_wave(wave);
  b.play_wave(nullptr);
  EXPECT_FALSE(b.wave_playing()) << "a new wave cuts off the one playing";
}

TEST(Display, WholeScaleFits) {
  // The smaller of the two whole ratios counts, and never less than 1: 1920 x 1080 gives 3 across
  // but 2 down, so 2.
  EXPECT_EQ(platform::whole_scale_for(640, 480), 1);
  EXPECT_EQ(platform::whole_scale_for(1920, 1080), 2);
  EXPECT_EQ(platform::whole_scale_for(2560, 1440), 3);
  EXPECT_EQ(platform::whole_scale_for(300, 200), 1);
  // The window opens at the scale of the usable desktop area itself: a 1280x960 one holds 2x.
  EXPECT_EQ(platform::whole_scale_for(1280, 960), 2);
  EXPECT_EQ(platform::whole_scale_for(1279, 960), 1);
  EXPECT_EQ(platform::whole_scale_for(3840, 2160), 4);
}

TEST(Screenshot, WidensBothPixelFormatsToFullRange) {
  using C = std::array<uint8_t, 3>;
  EXPECT_EQ(rgb888(0xFFFF, true), (C{255, 255, 255}));
  EXPECT_EQ(rgb888(0xF800, true), (C{255, 0, 0}));
  EXPECT_EQ(rgb888(0x07E0, true), (C{0, 255, 0}));
  EXPECT_EQ(rgb888(0x001F, true), (C{0, 0, 255}));
  EXPECT_EQ(rgb888(0x7FFF, false), (C{255, 255, 255}));
  EXPECT_EQ(rgb888(0x7C00, false), (C{255, 0, 0}));
  EXPECT_EQ(rgb888(0x03E0, false), (C{0, 255, 0}));
  // Each five-bit channel holds 1 here, which widens to 8. A plain shift would do for that but
  // would leave a full 31 at 248 and not 255.
  EXPECT_EQ(rgb888(0x0421, false), (C{8, 8, 8}));
  EXPECT_EQ(rgb888(0, false), (C{0, 0, 0}));
}

TEST(Screenshot, WritesAPng) {
  // Rows are 700 pixels apart but only 640 belong to the picture, so the file must come out 640
  // wide.
  std::vector<uint16_t> screen(700 * 480, 0xF800);
  const std::string path = ::testing::TempDir() + "shot_" + std::to_string(::getpid()) + ".png";
  std::string error;
  ASSERT_TRUE(write_screenshot(path, screen.data(), 700, true, error)) << error;
  std::ifstream in(path, std::ios::binary);
  char head[24] = {};
  in.read(head, sizeof head);
  EXPECT_EQ(std::string(head + 1, 3), "PNG");
  // PNG stores numbers with the highest byte first, width at offset 16 and height at 20. The cast
  // to uint8_t matters where char is signed: 640 is 0x0280, and 0x80 would otherwise become
  // negative.
  auto be32 = [&](int at) {
    return uint32_t(uint8_t(head[at])) << 24 | uint32_t(uint8_t(head[at + 1])) << 16 |
           uint32_t(uint8_t(head[at + 2])) << 8 | uint8_t(head[at + 3]);
  };
  EXPECT_EQ(be32(16), 640u);
  EXPECT_EQ(be32(20), 480u);
  EXPECT_FALSE(write_screenshot("/nonexistent-dir/x.png", screen.data(), 700, true, error));
}

}  // namespace
