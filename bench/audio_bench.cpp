// The sound thread's work for one device buffer (1024 frames at 44100 Hz, 23 ms of sound): the
// music synthesizer on the shipped jingle's kind of load and on a hostile file holding the most
// notes the reader keeps, all struck at once; and the mixer resampling a low-rate wave as it plays.
// Each must stay far below 23 ms, whatever the file says.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "audio/midi_file.h"
#include "audio/midi_synth.h"
#include "platform/sound_mixer.h"

namespace {

constexpr size_t BLOCK = 1024;
constexpr int RATE = 44100;

// `notes` keys struck `spacing` seconds apart, each held for `length` seconds.
audio::MidiSequence notes(size_t count, double spacing, double length) {
  audio::MidiSequence s;
  for (size_t i = 0; i < count; ++i)
    s.notes.push_back({spacing * static_cast<double>(i), length, static_cast<uint8_t>(i % 16 == 5 ? 9 : 0),
                       static_cast<uint8_t>(40 + i % 40), 100, static_cast<uint8_t>(i * 8 % 128)});
  s.length = spacing * static_cast<double>(count) + length;
  return s;
}

void BM_MusicBlock(benchmark::State& state) {
  const bool hostile = state.range(0) == 1;
  const auto sequence = hostile ? notes(audio::MIDI_MAX_NOTES, 0, 0.5) : notes(80, 0.05, 0.4);
  std::vector<float> out(2 * BLOCK);
  auto stream = audio::make_midi_stream(sequence);
  for (auto _ : state) {
    // Each pass starts the tune afresh, so that every block measured is the busiest first one.
    state.PauseTiming();
    stream = audio::make_midi_stream(sequence);
    state.ResumeTiming();
    benchmark::DoNotOptimize(stream->render(out.data(), BLOCK, RATE));
  }
}
BENCHMARK(BM_MusicBlock)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LowRateWaveBlock(benchmark::State& state) {
  auto wave = std::make_shared<platform::PcmSound>(platform::PcmSound{1000, 1, std::vector<int16_t>(5000, 300)});
  platform::SoundMixer mixer;
  std::vector<int16_t> out(2 * BLOCK);
  for (auto _ : state) {
    if (!mixer.wave_playing()) mixer.play_wave(wave);
    mixer.render(out.data(), BLOCK, RATE);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_LowRateWaveBlock);

}  // namespace
