#include "gfx/surface.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "gfx/keyed_copy.h"
#include "platform/platform.h"

ScreenState screen;

namespace {

constexpr int PIXELS = SURFACE_WIDTH * SURFACE_HEIGHT;
constexpr int PITCH_BYTES = SURFACE_WIDTH * 2;

alignas(64) uint16_t g_store[SURFACE_COUNT + 1][PIXELS];
// The flip exchanges the back buffer and the visible screen by exchanging these two pointers,
// as a flipping chain does, instead of copying 600 KB every frame.
uint16_t* g_surfaces[SURFACE_COUNT] = {g_store[0], g_store[1], g_store[2],
                                       g_store[3], g_store[4], g_store[5]};
uint16_t* g_visible = g_store[SURFACE_COUNT];

// A statistic for the benchmarks, never read by the game.
uint64_t g_keyed_pixels = 0;

bool valid_index(int k) { return k >= 0 && k < SURFACE_COUNT; }

// A rectangle a blit may use: wholly inside a 640x480 surface and not empty.
bool fits(int x, int y, int w, int h) {
  return w > 0 && h > 0 && x >= 0 && y >= 0 && x <= SURFACE_WIDTH - w && y <= SURFACE_HEIGHT - h;
}

bool overlap(int ax, int ay, int bx, int by, int w, int h) {
  return ax < bx + w && bx < ax + w && ay < by + h && by < ay + h;
}

// The hardware blitters behave as if the source were read whole before the destination is
// written; a copy within one surface keeps that by going through a scratch rectangle.
void copy_rect(uint16_t* dst, int x, int y, const uint16_t* src, int sx, int sy, int w, int h,
               bool keyed) {
  std::vector<uint16_t> scratch;
  int src_pitch = SURFACE_WIDTH;
  const uint16_t* from = src + sy * SURFACE_WIDTH + sx;
  if (src == dst && overlap(x, y, sx, sy, w, h)) {
    scratch.resize(static_cast<size_t>(w) * h);
    for (int r = 0; r < h; ++r)
      std::memcpy(&scratch[static_cast<size_t>(r) * w], from + r * SURFACE_WIDTH, w * 2u);
    from = scratch.data();
    src_pitch = w;
  }
  uint16_t* to = dst + y * SURFACE_WIDTH + x;
  if (keyed) {
    copy_keyed_rect(to, SURFACE_WIDTH, from, src_pitch, w, h);
  } else if (w == SURFACE_WIDTH && src_pitch == SURFACE_WIDTH) {
    std::memcpy(to, from, static_cast<size_t>(h) * PITCH_BYTES);
  } else {
    for (int r = 0; r < h; ++r) std::memcpy(to + r * SURFACE_WIDTH, from + r * src_pitch, w * 2u);
  }
}

void blit(int dest, int x, int y, int src, int sx, int sy, int w, int h, bool keyed) {
  if (!valid_index(dest) || !valid_index(src)) return;
  if (!fits(x, y, w, h) || !fits(sx, sy, w, h)) return;
  if (keyed) g_keyed_pixels += static_cast<uint64_t>(w) * h;
  copy_rect(g_surfaces[dest], x, y, g_surfaces[src], sx, sy, w, h, keyed);
}

}  // namespace

void lock_surface(int k) {
  if (!valid_index(k)) return;
  screen.locked_pitch = PITCH_BYTES;
  screen.locked_pixels = reinterpret_cast<uint8_t*>(g_surfaces[k]);
}

void unlock_surface(int) {}

namespace {
PresentDecorator g_decorator = nullptr;
}

void set_present_decorator(PresentDecorator decorator) { g_decorator = decorator; }

void flip_screen() {
  std::swap(g_surfaces[SURFACE_BACK], g_visible);
  if (platform::has_backend())
    platform::backend().present(g_decorator ? g_decorator(g_visible) : g_visible, SURFACE_WIDTH,
                                screen.is565);
}

void blit_keyed(int x, int y, int k, int sx, int sy, int w, int h) {
  blit(SURFACE_BACK, x, y, k, sx, sy, w, h, true);
}

void blit_keyed_clipped(int x, int y, int k, int sx, int sy, int w, int h) {
  if (x < 0) {
    sx -= x;
    w += x;
    x = 0;
  } else if (x >= SURFACE_WIDTH - w) {
    w = SURFACE_WIDTH - x;
  }
  if (y < 0) {
    sy -= y;
    h += y;
    y = 0;
  } else if (y >= SURFACE_HEIGHT - h) {
    h = SURFACE_HEIGHT - y;
  }
  blit_keyed(x, y, k, sx, sy, w, h);
}

void blit_opaque(int x, int y, int k, int sx, int sy, int w, int h) {
  blit(SURFACE_BACK, x, y, k, sx, sy, w, h, false);
}

void blit_between(int dest, int x, int y, int src, int sx, int sy, int w, int h) {
  blit(dest, x, y, src, sx, sy, w, h, false);
}

void capture_screen(int k) {
  if (!valid_index(k)) return;
  std::memcpy(g_surfaces[k], g_visible, PIXELS * sizeof(uint16_t));
}

uint16_t* surface_pixels(int k) { return valid_index(k) ? g_surfaces[k] : nullptr; }

const uint16_t* visible_pixels() { return g_visible; }

uint64_t keyed_pixels_copied() { return g_keyed_pixels; }

void count_keyed_pixels(uint64_t n) { g_keyed_pixels += n; }

void reset_surfaces() {
  std::memset(g_store, 0, sizeof g_store);
}
