// Drawing speed: the keyed blit against SDL's colour-keyed blit and memcpy on the same RGB565
// pixels, the opaque blit against memcpy, a full-screen translucent window and one line of text.
// Each comparison is also reported as a ratio counter measured side by side in the same run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/sine.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "side_by_side.h"

namespace {

constexpr size_t SCREEN_BYTES = size_t{SURFACE_WIDTH} * SURFACE_HEIGHT * 2;

// Surface 1 as a typical sprite sheet: runs of picture pixels between transparent gaps.
void fill_sheet() {
  // Each 32 by 32 cell holds a disc: on its middle row columns 2 to 30 are picture and 31, 0 and 1
  // are gap. Picture values start at 0x0841 and reach only 12813 at x = 639, y = 479, so none
  // wraps to 0, the key.
  uint16_t* p = surface_pixels(1);
  for (int y = 0; y < SURFACE_HEIGHT; ++y)
    for (int x = 0; x < SURFACE_WIDTH; ++x) {
      int cx = x % 32 - 16, cy = y % 32 - 16;
      p[y * SURFACE_WIDTH + x] =
          cx * cx + cy * cy < 200 ? static_cast<uint16_t>(0x0841 + x * 7 + y * 13) : 0;
    }
}

// Wraps the pixels of surfaces 1 and 2 without copying them, so SDL reads the very sheet that
// blit_keyed reads. Freeing these SDL surfaces leaves the pixel memory alone, as SDL does not own
// it.
struct SdlPair {
  SDL_Surface* src;
  SDL_Surface* dst;
  SdlPair() {
    src = SDL_CreateRGBSurfaceWithFormatFrom(surface_pixels(1), SURFACE_WIDTH, SURFACE_HEIGHT, 16,
                                             SURFACE_WIDTH * 2, SDL_PIXELFORMAT_RGB565);
    dst = SDL_CreateRGBSurfaceWithFormatFrom(surface_pixels(2), SURFACE_WIDTH, SURFACE_HEIGHT, 16,
                                             SURFACE_WIDTH * 2, SDL_PIXELFORMAT_RGB565);
    SDL_SetColorKey(src, SDL_TRUE, 0);
  }
  ~SdlPair() {
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
  }
  void blit() { SDL_BlitSurface(src, nullptr, dst, nullptr); }
};

// Allocated once, outside the timed code, so that the memcpy yardstick pays for copying alone.
std::vector<uint8_t> scratch(SCREEN_BYTES);
void copy_screen_bytes() {
  std::memcpy(scratch.data(), surface_pixels(1), SCREEN_BYTES);
  // Makes the compiler assume the copied bytes are read; otherwise it could drop the memcpy.
  benchmark::ClobberMemory();
}

void BM_BlitKeyedFullScreen(benchmark::State& state) {
  fill_sheet();
  for (auto _ : state) {
    blit_keyed(0, 0, 1, 0, 0, SURFACE_WIDTH, SURFACE_HEIGHT);
    benchmark::ClobberMemory();
  }
  SdlPair sdl;
  auto ours = [] { blit_keyed(0, 0, 1, 0, 0, SURFACE_WIDTH, SURFACE_HEIGHT); };
  // The ratio is our time over SDL's, so it is inverted: 0.2 becomes 5 times faster. The memcpy
  // ratio below stays as it is, and lower is better there.
  state.counters["times_faster_than_sdl"] = 1 / side_by_side(ours, [&] { sdl.blit(); }).ratio;  // target >= 4
  state.counters["times_memcpy"] = side_by_side(ours, copy_screen_bytes).ratio;  // target <= 2
  // Counts every pixel of the screen, the transparent ones included, so the rate compares directly
  // with the memcpy benchmark's.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SCREEN_BYTES));
}
BENCHMARK(BM_BlitKeyedFullScreen);

void BM_SdlKeyedBlitFullScreen(benchmark::State& state) {
  fill_sheet();
  SdlPair sdl;
  for (auto _ : state) {
    sdl.blit();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SCREEN_BYTES));
}
BENCHMARK(BM_SdlKeyedBlitFullScreen);

void BM_MemcpyFullScreen(benchmark::State& state) {
  for (auto _ : state) copy_screen_bytes();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SCREEN_BYTES));
}
BENCHMARK(BM_MemcpyFullScreen);

void BM_BlitOpaqueFullScreen(benchmark::State& state) {
  fill_sheet();
  for (auto _ : state) {
    blit_opaque(0, 0, 1, 0, 0, SURFACE_WIDTH, SURFACE_HEIGHT);
    benchmark::ClobberMemory();
  }
  auto ours = [] { blit_opaque(0, 0, 1, 0, 0, SURFACE_WIDTH, SURFACE_HEIGHT); };
  state.counters["times_memcpy"] = side_by_side(ours, copy_screen_bytes).ratio;  // target <= 1.3
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SCREEN_BYTES));
}
BENCHMARK(BM_BlitOpaqueFullScreen);

void BM_BlendRectFullScreen(benchmark::State& state) {
  lock_surface(SURFACE_BACK);
  for (auto _ : state) {
    blend_rect(0, 0, SURFACE_WIDTH, SURFACE_HEIGHT, WINDOW_BLUE);
    benchmark::ClobberMemory();
  }
  unlock_surface(SURFACE_BACK);
  // The pixel count is multiplied by the iterations and divided by the elapsed time, then
  // inverted, which leaves the time per pixel in seconds.
  state.counters["per_pixel_ns"] = benchmark::Counter(
      static_cast<double>(SURFACE_WIDTH) * SURFACE_HEIGHT,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BlendRectFullScreen);

// A font sheet of 32 x 10 cells, every cell an outlined block, so text costs what real glyphs do.
std::vector<uint8_t> synthetic_font() {
  const int w = 512, h = 160;
  // Pixels start at 118: 14 bytes of file header, 40 of info header and 16 palette entries of 4
  // bytes. A row is 256 bytes, a multiple of 4, so it needs no padding.
  std::vector<uint8_t> b(118 + w / 2 * h, 0);
  b[0] = 'B';
  b[1] = 'M';
  b[10] = 118;
  b[14] = 40;
  b[18] = w & 0xFF;
  b[19] = w >> 8;
  b[22] = h;
  b[26] = 1;
  b[28] = 4;
  // A grey ramp, entry i at 16 * i; entry 0 stays black from the zero fill.
  for (int i = 1; i < 16; ++i) b[54 + 4 * i] = b[55 + 4 * i] = b[56 + 4 * i] = uint8_t(16 * i);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; x += 2) {
      int cx = x % 16, cy = y % 16;
      // A border two pixels wide gets index 2, the inside a pattern of 0 and 1. One value fills
      // both halves of a byte: x = 2, y = 2 gives 4 % 3 = 1, so 0x11.
      uint8_t v = (cx > 1 && cx < 14 && cy > 1 && cy < 14) ? ((cx + cy) % 3 == 0 ? 0 : 1) : 2;
      b[118 + y * (w / 2) + x / 2] = static_cast<uint8_t>(v << 4 | v);
    }
  return b;
}

void BM_TextLine20(benchmark::State& state) {
  fill_sine_table();
  // The sheet lives in the shared engine_files, so it is released again once the timing ends.
  engine_files.font_sheet.adopt(synthetic_font());
  const char* line = sj("つふぃるはダンジョンのおくへすすんだ！");  // 20 characters
  lock_surface(SURFACE_BACK);
  for (auto _ : state) {
    draw_text(0, 100, line);
    benchmark::ClobberMemory();
  }
  unlock_surface(SURFACE_BACK);
  engine_files.font_sheet.release();
}
BENCHMARK(BM_TextLine20);

}  // namespace
