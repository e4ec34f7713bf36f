/*
 * Tests how the sound calls behave in time, without a real player or real waiting. The fixture
 * writes small wave files into a private data directory and installs a fake backend whose clock
 * moves when the code under test idles or a test advances it. Each test then plays files in some
 * mode and reads what the fake recorded: waves and tunes started, idle calls and the time gone by.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "audio/sound.h"
#include "audio/wav_file.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

// A wave player on a virtual clock that counts everything the game asks of the machine.
class FakeBackend : public platform::Backend {
 public:
  uint32_t now = 1000;
  uint32_t wave_end = 0;
  bool stuck = false;  // a player that never reports the end of a wave
  std::vector<uint32_t> waves;  // duration of each wave started, in order
  std::vector<uint32_t> music;  // length in ms of each tune started, as the mixer would play it
  int music_stops = 0, idles = 0, pumps = 0, key_reads = 0, frames = 0;

  bool open(const platform::DisplayOptions&, std::string&) override { return true; }
  void close() override {}
  void pump_one_event() override { ++pumps; }
  bool termination_requested() const override { return false; }
  // The interface makes this const, so the counter is raised through a cast. No key is ever
  // reported as down.
  bool key_down(platform::Key) const override {
    ++const_cast<FakeBackend*>(this)->key_reads;
    return false;
  }
  int joystick_count() override { return 0; }
  bool read_joystick(platform::JoystickReading&) override { return false; }
  uint32_t ticks_ms() override { return now; }
  // Advancing the clock here is what lets a waiting loop finish: without it wave_end would never
  // be reached.
  void idle(uint32_t ms) override {
    now += ms;
    ++idles;
  }
  void present(const uint16_t*, int, bool) override { ++frames; }
  void play_wave(std::shared_ptr<const platform::PcmSound> s) override {
    waves.push_back(s->duration_ms());
    // Overwrites the end of any earlier wave, which is how a new wave cuts off the old one here.
    wave_end = now + s->duration_ms();
  }
  bool wave_playing() override { return stuck || now < wave_end; }
  void play_music(std::shared_ptr<platform::MusicStream> m) override {
    if (!m) return;
    std::vector<float> block(2 * 1000);
    // Renders blocks of 1000 stereo frames at 10000 a second until a short one marks the end. Full
    // blocks add up in `frames`, a local that hides the member, and `made` keeps the last partial
    // block. Ten frames are one millisecond, so 5000 frames count as 500.
    size_t frames = 0, made = 0;
    while ((made = m->render(block.data(), 1000, 10000)) == 1000) frames += made;
    music.push_back(static_cast<uint32_t>((frames + made) / 10));
  }
  void stop_music() override { ++music_stops; }
};

class SoundModes : public ::testing::Test {
 protected:
  void SetUp() override {
    // CTest runs the cases as parallel processes: each needs a directory of its own.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("porutika_sound_test_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    saved_data_dir_ = platform::data_dir();
    platform::set_data_dir(dir_.string());
    write_wave("long.wav", 500);
    write_wave("short.wav", 100);
    write_file("broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
    auto b = std::make_unique<FakeBackend>();
    // Taken before the move, which leaves `b` null. The platform layer owns the fake from then on,
    // and the tests reach it through this pointer.
    fake_ = b.get();
    platform::set_backend(std::move(b));
  }
  void TearDown() override {
    platform::set_backend(nullptr);
    // The old directory is put back before the temporary one is deleted, so the setting never
    // names a removed path.
    platform::set_data_dir(saved_data_dir_);
    std::filesystem::remove_all(dir_);
  }
  void write_file(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(dir_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                         static_cast<std::streamsize>(bytes.size()));
  }
  void write_wave(const std::string& name, int ms) {
    platform::PcmSound s;
    s.rate = 10000;
    // At 10000 samples a second one millisecond is ten samples: 500 ms needs 5000.
    s.samples.assign(static_cast<size_t>(ms) * 10, 1000);
    write_file(name, audio::encode_wav(s));
  }
  // A format 0 file with one note held for half a second.
  std::vector<uint8_t> one_note_tune() {
    // The track length 12 covers three events of four bytes each: key on, key off after 48 ticks,
    // end of track. It has to change with them.
    return {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,  'M',  'T', 'r', 'k', 0, 0, 0, 12,
            0,   0x90, 60, 100, 48, 0x80, 60, 0, 0, 0xFF, 0x2F, 0};
  }

  std::filesystem::path dir_;
  std::string saved_data_dir_;
  FakeBackend* fake_ = nullptr;
};

TEST_F(SoundModes, AsyncStartsAtOnceAndANewWaveCutsOffThePlayingOne) {
  play_sound("long.wav", SOUND_ASYNC);
  play_sound("short.wav", SOUND_ASYNC);
  EXPECT_EQ(fake_->waves, (std::vector<uint32_t>{500, 100}));
  EXPECT_EQ(fake_->idles, 0);
  // The clock has not moved, so neither call waited.
  EXPECT_EQ(fake_->now, 1000u);
}

TEST_F(SoundModes, IfIdleModesDoNothingWhileAWavePlays) {
  play_sound("long.wav", SOUND_ASYNC);
  play_sound("short.wav", SOUND_ASYNC_IF_IDLE);
  play_sound("short.wav", SOUND_WAIT_IF_IDLE);
  EXPECT_EQ(fake_->waves.size(), 1u);
  EXPECT_EQ(fake_->idles, 0);
  // The wave began at 1000 and ends at 1500; wave_playing compares with "less than", so at exactly
  // 1500 the player is idle.
  fake_->now += 500;  // the long wave has ended
  play_sound("short.wav", SOUND_ASYNC_IF_IDLE);
  EXPECT_EQ(fake_->waves.size(), 2u);
  EXPECT_EQ(fake_->now, 1500u);
}

TEST_F(SoundModes, WaitingModesHoldTheProgramUntilTheWaveEndsWithoutFramesOrInput) {
  // The second pass can play because the first one returned with its wave finished; otherwise the
  // if-idle mode would skip it.
  for (SoundMode mode : {SOUND_WAIT, SOUND_WAIT_IF_IDLE}) {
    const uint32_t start = fake_->now;
    play_sound("long.wav", mode);
    EXPECT_FALSE(fake_->wave_playing()) << mode;
    EXPECT_GE(fake_->now - start, 500u) << mode;
    // Up to 20 ms over is accepted, as waiting in idle steps may overshoot the end.
    EXPECT_LT(fake_->now - start, 520u) << mode;
  }
  EXPECT_EQ(fake_->waves.size(), 2u);
  EXPECT_EQ(fake_->pumps, 0);
  EXPECT_EQ(fake_->key_reads, 0);
  EXPECT_EQ(fake_->frames, 0);
  // A waiting wave also cuts off one still playing.
  play_sound("long.wav", SOUND_ASYNC);
  play_sound("short.wav", SOUND_WAIT);
  EXPECT_EQ(fake_->waves.back(), 100u);
}

TEST_F(SoundModes, AWaveThatNeverEndsStillLetsTheProgramGoOn) {
  // wave_playing now stays true, so the wait has to give up by the clock: no earlier than the
  // wave's 100 ms and at most 1100 ms after that.
  fake_->stuck = true;
  const uint32_t start = fake_->now;
  play_sound("short.wav", SOUND_WAIT);
  EXPECT_GE(fake_->now - start, 100u);
  EXPECT_LE(fake_->now - start, 1200u);
}

TEST_F(SoundModes, MissingOrUnplayableFilesPlayNothingAndChangeNothing) {
  play_sound("long.wav", SOUND_ASYNC);
  for (SoundMode mode : {SOUND_ASYNC, SOUND_WAIT, SOUND_ASYNC_IF_IDLE, SOUND_WAIT_IF_IDLE}) {
    play_sound("missing.wav", mode);
    play_sound("broken.wav", mode);
    play_sound("../long.wav", mode);
    play_sound(nullptr, mode);
  }
  // The one wave is the long one started first. As nothing idled, the clock is still inside its
  // 500 ms and it must still be playing.
  EXPECT_EQ(fake_->waves.size(), 1u);
  EXPECT_TRUE(fake_->wave_playing());
  EXPECT_EQ(fake_->idles, 0);
}

TEST_F(SoundModes, MusicStartsAStreamAndASecondCallStopsTheFirst) {
  write_file("tune.mid", one_note_tune());
  play_music("tune.mid");
  ASSERT_EQ(fake_->music.size(), 1u);
  EXPECT_GE(fake_->music[0], 500u);
  // The stop comes even though nothing was playing: each play_music call makes one stop, so the
  // four calls here end with four stops but two streams.
  EXPECT_EQ(fake_->music_stops, 1);
  play_music("tune.mid");
  EXPECT_EQ(fake_->music.size(), 2u);
  EXPECT_EQ(fake_->music_stops, 2);
  // A missing or broken tune stops the one playing and stays silent.
  write_file("broken.mid", {'M', 'T', 'h', 'd', 0, 0});
  play_music("missing.mid");
  play_music("broken.mid");
  EXPECT_EQ(fake_->music.size(), 2u);
  EXPECT_EQ(fake_->music_stops, 4);
}

}  // namespace
