// Presenting frames through the SDL backend, each case also as a ratio to copying one 16-bit
// frame with memcpy, measured side by side in the same run: a frame that changed everywhere in
// RGB565 and in RGB555, a frame that changed nothing, and one with a few changed rows. Under a
// display (DISPLAY set, e.g. xvfb-run) it goes to a real window; without one to SDL's offscreen
// driver, which measures the same conversion and copying but sends nothing anywhere.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/sdl_backend.h"
#include "side_by_side.h"

namespace {

constexpr int W = platform::SCREEN_WIDTH;
constexpr int H = platform::SCREEN_HEIGHT;
constexpr size_t FRAME_PIXELS = size_t{W} * H;

std::unique_ptr<platform::Backend> open_window(benchmark::State& state, int scale = 1) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto backend = platform::make_sdl_backend();
  platform::DisplayOptions options;
  options.scale = scale;
  std::string error;
  if (!backend->open(options, error)) {
    state.SkipWithError(("no SDL display: " + error).c_str());
    return nullptr;
  }
  return backend;
}

// Two frames that differ in every row, like the title's scrolling backdrop.
struct Frames {
  std::vector<uint16_t> a = std::vector<uint16_t>(FRAME_PIXELS), b = a, copy = a;
  Frames() {
    for (size_t i = 0; i < FRAME_PIXELS; ++i) {
      a[i] = static_cast<uint16_t>(i * 2654435761u >> 7);
      b[i] = static_cast<uint16_t>(a[i] ^ 0x0841);
    }
  }
  void memcpy_frame() {
    std::memcpy(copy.data(), a.data(), FRAME_PIXELS * 2);
    benchmark::ClobberMemory();
  }
};

// Times `one` (a present that is measured) against a memcpy of a frame, and reports the ratio.
template <typename F>
void report_against_memcpy(benchmark::State& state, Frames& f, F&& one) {
  state.counters["times_memcpy"] = side_by_side(one, [&] { f.memcpy_frame(); }).ratio;
}

// Every frame changed everywhere, alternating between two pictures.
void present_changing(benchmark::State& state, bool is565, int scale = 1) {
  auto backend = open_window(state, scale);
  if (!backend) return;
  Frames f;
  bool flip = false;
  auto one = [&] {
    flip = !flip;
    backend->present((flip ? f.a : f.b).data(), W, is565);
  };
  for (auto _ : state) one();
  report_against_memcpy(state, f, one);
  if (!is565) {
    // The two formats side by side in the same run; 1.2 or less is the target.
    bool flip565 = false;
    state.counters["times_rgb565"] = side_by_side(one, [&] {
                                       flip565 = !flip565;
                                       backend->present((flip565 ? f.a : f.b).data(), W, true);
                                     }).ratio;
  }
  backend->close();
}

void BM_PresentRgb565(benchmark::State& state) { present_changing(state, true); }
void BM_PresentRgb555(benchmark::State& state) { present_changing(state, false); }
// A window twice the size, where every changed pixel is written four times.
void BM_PresentRgb565Twice(benchmark::State& state) { present_changing(state, true, 2); }

// The same frame again: costs one comparison; under 5 % of a changed frame is the target.
void BM_PresentUnchanged(benchmark::State& state) {
  auto backend = open_window(state);
  if (!backend) return;
  Frames f;
  auto same = [&] { backend->present(f.a.data(), W, true); };
  same();
  for (auto _ : state) same();
  report_against_memcpy(state, f, same);
  bool flip = false;
  const double changed = seconds_per_call([&] {
    flip = !flip;
    backend->present((flip ? f.a : f.b).data(), W, true);
  });
  // Not in alternating rounds: the first unchanged frame after a changed one is not unchanged.
  backend->present(f.a.data(), W, true);
  state.counters["share_of_changed"] = seconds_per_call(same) / changed;
  backend->close();
}

// A cursor blinking in a menu: eight rows in two places change, the rest stays.
void BM_PresentFewRows(benchmark::State& state) {
  auto backend = open_window(state);
  if (!backend) return;
  Frames f;
  std::vector<uint16_t> g = f.a;
  for (int y : {200, 201, 202, 203, 340, 341, 342, 343})
    for (int x = 240; x < 400; ++x) g[static_cast<size_t>(y) * W + x] ^= 0xFFFF;
  bool flip = false;
  auto one = [&] {
    flip = !flip;
    backend->present((flip ? g : f.a).data(), W, true);
  };
  for (auto _ : state) one();
  report_against_memcpy(state, f, one);
  backend->close();
}

BENCHMARK(BM_PresentRgb565)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentRgb555)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentRgb565Twice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentFewRows)->Unit(benchmark::kMicrosecond);

}  // namespace
