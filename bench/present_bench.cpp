// Presenting one frame through the SDL backend: the 16-bit upload into the screen texture and the
// scaled copy into the window. Without a display it uses SDL's offscreen driver.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/sdl_backend.h"

namespace {

void present_frames(benchmark::State& state, bool is565) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto backend = platform::make_sdl_backend();
  platform::DisplayOptions options;
  options.scale = 1;
  options.is565 = is565;
  std::string error;
  if (!backend->open(options, error)) {
    state.SkipWithError(("no SDL display: " + error).c_str());
    return;
  }
  std::vector<uint16_t> screen(platform::SCREEN_WIDTH * platform::SCREEN_HEIGHT);
  for (size_t i = 0; i < screen.size(); ++i) screen[i] = static_cast<uint16_t>(i * 2654435761u >> 7);
  for (auto _ : state) {
    backend->present(screen.data(), platform::SCREEN_WIDTH, is565);
    screen[state.iterations() % screen.size()] ^= 0xFFFF;
  }
  backend->close();
}

void BM_PresentRgb565(benchmark::State& state) { present_frames(state, true); }
void BM_PresentRgb555(benchmark::State& state) { present_frames(state, false); }

BENCHMARK(BM_PresentRgb565)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentRgb555)->Unit(benchmark::kMicrosecond);

}  // namespace
