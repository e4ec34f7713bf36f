// The six 640x480 16-bit surfaces (0 = the back buffer, 1 ... 5 off-screen with a black colour key),
// the visible screen, locking, the rectangle copies and the flip.
#pragma once

#include <cstdint>

constexpr int SURFACE_BACK = 0;
constexpr int SURFACE_COUNT = 6;
constexpr int SURFACE_WIDTH = 640;
constexpr int SURFACE_HEIGHT = 480;

// True for an RGB565 display, false for RGB555.
extern bool display_is_565;

// The surface locked most recently: its first byte and its bytes per row.
extern uint8_t* locked_pixels;
extern int locked_pitch;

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
// Clears every surface and the visible screen to black (start-up).
void reset_surfaces();
