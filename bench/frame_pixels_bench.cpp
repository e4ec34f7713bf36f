// A dungeon frame weighed against its pixels: the frame's time over what the keyed pixels it
// draws cost when copied as one full-screen keyed blit (the same copy loop at its best, with no
// per-blit work), measured side by side; 2 or less is the target. And the translucent fill of
// every window against the same formula as a plain loop built for AVX2; 1.3 or less is the target.
#include <benchmark/benchmark.h>

#include "dungeon/map_view.h"
#include "dungeon_frame.h"
#include "gfx/image.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ids/surfaces.h"
#include "plain_blend.h"
#include "side_by_side.h"

namespace {

constexpr double SCREEN_PIXELS = double{SURFACE_WIDTH} * SURFACE_HEIGHT;

void frame_against_its_pixels(benchmark::State& state, int dungeon, int floor, bool explored) {
  if (!bench::prepare_floor(PK_PACK_DIR, dungeon, floor, explored)) {
    state.SkipWithError("the asset pack is missing: build the pack target first");
    return;
  }
  // The keyed pixels of a frame, as the mean of a few (the animation changes them a little).
  constexpr int COUNTED = 16;
  const uint64_t before = keyed_pixels_copied();
  for (int i = 0; i < COUNTED; ++i) bench::draw_dungeon_frame();
  const double screens = static_cast<double>(keyed_pixels_copied() - before) / COUNTED / SCREEN_PIXELS;

  auto frame = [] { benchmark::DoNotOptimize(bench::draw_dungeon_frame()); };
  for (auto _ : state) frame();
  auto keyed_screen = [] {
    blit_keyed(0, 0, SURFACE_TILES, 0, 0, SURFACE_WIDTH, SURFACE_HEIGHT);
    benchmark::ClobberMemory();
  };
  const SideBySide t = side_by_side(frame, keyed_screen);
  state.counters["frame_us"] = t.a * 1e6;
  state.counters["keyed_screen_us"] = t.b * 1e6;
  state.counters["keyed_screens"] = screens;
  state.counters["times_its_pixels"] = t.ratio / screens;  // target <= 2
}

// The first floor of a new adventure: the start room and its corridors.
void BM_FrameAgainstItsPixels_FirstFloor(benchmark::State& state) {
  frame_against_its_pixels(state, 0, 1, false);
}
BENCHMARK(BM_FrameAgainstItsPixels_FirstFloor)->Unit(benchmark::kMicrosecond);

// The last floor of the last dungeon with every cell explored: the whole map and mini-map.
void BM_FrameAgainstItsPixels_LastFloorExplored(benchmark::State& state) {
  frame_against_its_pixels(state, 2, 31, true);
}
BENCHMARK(BM_FrameAgainstItsPixels_LastFloorExplored)->Unit(benchmark::kMicrosecond);

// The frame's pieces one at a time, each with its keyed pixels in screens: where the time goes.
void frame_piece(benchmark::State& state, void (*piece)(), bool last_floor) {
  if (!bench::prepare_floor(PK_PACK_DIR, last_floor ? 2 : 0, last_floor ? 31 : 1, last_floor)) {
    state.SkipWithError("the asset pack is missing: build the pack target first");
    return;
  }
  lock_surface(SURFACE_BACK);
  const uint64_t before = keyed_pixels_copied();
  for (auto _ : state) {
    piece();
    benchmark::ClobberMemory();
  }
  unlock_surface(SURFACE_BACK);
  state.counters["keyed_screens"] = static_cast<double>(keyed_pixels_copied() - before) /
                                    static_cast<double>(state.iterations()) / SCREEN_PIXELS;
}
BENCHMARK_CAPTURE(frame_piece, FirstFloor_Background, draw_background, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frame_piece, FirstFloor_MapView, draw_map_view, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frame_piece, FirstFloor_StatusBar, draw_status_bar, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frame_piece, FirstFloor_MiniMap, draw_minimap, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frame_piece, LastFloorExplored_MapView, draw_map_view, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frame_piece, LastFloorExplored_StatusBar, draw_status_bar, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frame_piece, LastFloorExplored_MiniMap, draw_minimap, true)->Unit(benchmark::kMicrosecond);

void BM_BlendRectAgainstPlainAvx2(benchmark::State& state) {
#if defined(__x86_64__)
  __builtin_cpu_init();
  if (!__builtin_cpu_supports("avx2")) {
    state.SkipWithError("this processor has no AVX2");
    return;
  }
#endif
  const bool was565 = screen.is565;
  screen.is565 = true;
  lock_surface(SURFACE_BACK);
  auto ours = [] {
    blend_rect(0, 0, SURFACE_WIDTH, SURFACE_HEIGHT, WINDOW_BLUE);
    benchmark::ClobberMemory();
  };
  auto plain = [] {
    plain_blend_565(surface_pixels(SURFACE_BACK), SURFACE_WIDTH * SURFACE_HEIGHT, WINDOW_BLUE);
    benchmark::ClobberMemory();
  };
  for (auto _ : state) ours();
  const SideBySide t = side_by_side(ours, plain);
  unlock_surface(SURFACE_BACK);
  screen.is565 = was565;
  state.counters["blend_us"] = t.a * 1e6;
  state.counters["plain_avx2_us"] = t.b * 1e6;
  state.counters["times_plain_avx2"] = t.ratio;  // target <= 1.3
}
BENCHMARK(BM_BlendRectAgainstPlainAvx2)->Unit(benchmark::kMicrosecond);

}  // namespace
