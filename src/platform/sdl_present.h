// Showing the game's 640x480 16-bit frames in an SDL window, as cheaply as the window allows.
//
// Each frame is compared with the one shown before, and only the rows that changed are widened
// to 32 bits (by the project's own loop, for RGB565 and RGB555 alike) and sent on; a frame that
// changed nothing sends nothing. Where there is a graphics driver the rows go into a streaming
// texture of the renderer's own format, which the graphics card scales; elsewhere they are
// written, already scaled, straight into the window's shared-memory surface, so that no OpenGL
// library (and no software rasteriser with its threads) is ever loaded.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pixel_convert.h"
#include "platform/shown_frame.h"

namespace platform {

// The largest whole scale at which a 640x480 screen fits into w x h (at least 1).
int whole_scale_for(int w, int h);

// Where a 640x480 screen goes in a w x h window: the largest whole scale that fits, centred;
// a window smaller than the screen shows it shrunk to fit, keeping its shape.
SDL_Rect screen_place(int w, int h);

// The 32-bit layout of an SDL pixel format; false when the format is not 8 bits a channel in
// 32-bit pixels.
bool layout_of(Uint32 format, PixelLayout& layout);

class SdlPresenter {
 public:
  SdlPresenter() = default;
  SdlPresenter(const SdlPresenter&) = delete;
  SdlPresenter& operator=(const SdlPresenter&) = delete;
  ~SdlPresenter() { close(); }

  // Chooses the way into the window and makes what it needs. False (with a reason) when the
  // window cannot be drawn into at all.
  bool open(SDL_Window* window, std::string& error);
  void close();

  void present(const uint16_t* pixels, int pitch, bool is565);
  // Draws the frame shown last again, whole: the window was exposed, resized or made full screen.
  void redraw();

  // "surface" or the renderer's name, for benchmarks and diagnostics.
  std::string way() const;

 private:
  bool open_renderer(Uint32 flags);
  bool surface_ready();
  uint32_t* window_row(int r);
  void put_surface_row(int y, const uint16_t* row);
  void present_to_surface(const uint16_t* pixels, int pitch);
  void present_to_renderer(const uint16_t* pixels, int pitch);
  void render();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  RowConverter convert_ = nullptr;
  RowUpdater update_ = nullptr;
  bool is565_ = true;
  PixelLayout layout_;
  ShownFrame shown_;

  // The renderer's way: the frame widened, from which changed rows are uploaded.
  std::vector<uint32_t> staging_;

  // The window surface's way: the surface the rows were last written into, where the screen lies
  // in it, and which screen column each window column shows when the screen is shrunk.
  SDL_Surface* surface_ = nullptr;
  void* surface_pixels_ = nullptr;
  int surface_w_ = 0, surface_h_ = 0;
  SDL_Rect place_{0, 0, 0, 0};
  int whole_scale_ = 1;  // 0 when the screen is shrunk
  std::vector<int> column_of_;
  std::vector<uint32_t> line_;
  bool whole_window_due_ = false;
  std::vector<SDL_Rect> rects_;
};

}  // namespace platform
