// The six 640x480 16-bit surfaces (0 = the back buffer, 1 ... 5 off-screen with a black colour key),
// the visible screen, locking, the rectangle copies and the flip.
#pragma once

#include <cstdint>

constexpr int SURFACE_BACK = 0;
constexpr int SURFACE_COUNT = 6;
constexpr int SURFACE_WIDTH = 640;
constexpr int SURFACE_HEIGHT = 480;

// The screen's run-long state beside the pixel store: the pixel format every picture is converted
// to (the one place it is kept; the program sets it before the display opens, and the platform is
// told it with every frame it presents) and the surface locked most recently. Lives for the
// program; never saved.
struct ScreenState {
  bool is565 = true;  // true for an RGB565 display, false for RGB555
  // The surface locked most recently: its first byte and its bytes per row.
  uint8_t* locked_pixels = nullptr;
  int locked_pitch = 0;
};
extern ScreenState screen;

void lock_surface(int k);
void unlock_surface(int k);
// Shows the back buffer: it becomes the visible screen and the platform presents it.
void flip_screen();
// Something drawn over every shown frame without touching the surfaces (the engine's overlay
// hints): given the visible screen, returns the pixels to present instead. Empty: none.
using PresentDecorator = const uint16_t* (*)(const uint16_t* visible);
void set_present_decorator(PresentDecorator decorator);

void blit_keyed(int x, int y, int k, int sx, int sy, int w, int h);
void blit_keyed_clipped(int x, int y, int k, int sx, int sy, int w, int h);
void blit_opaque(int x, int y, int k, int sx, int sy, int w, int h);
void blit_between(int dest, int x, int y, int src, int sx, int sy, int w, int h);
// Copies the visible screen into surface k.
void capture_screen(int k);

// Direct pixel access for the platform, screenshots and tests (k = 0 ... 5).
uint16_t* surface_pixels(int k);
const uint16_t* visible_pixels();
// How many pixels the keyed blits have copied since the program started, after clipping: the
// benchmarks weigh a frame against the pixels it draws.
uint64_t keyed_pixels_copied();
// Adds n to that count for a keyed copy made outside the blits (the tiled fill).
void count_keyed_pixels(uint64_t n);
// Clears every surface and the visible screen to black (start-up, and the tests' fresh records).
void reset_surfaces();
