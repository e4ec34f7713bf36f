#include "platform/sdl_present.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/platform.h"

namespace platform {

namespace {

// A kernel graphics driver shows itself as a DRM device node. Without one, OpenGL could only be
// drawn by the processor, which costs far more per frame than writing the window's pixels
// directly, and loading it starts a rasteriser thread per core.
bool has_graphics_driver() {
  if (const char* soft = SDL_getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::strcmp(soft, "0") != 0)
    return false;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return false;
}

// True when the renderer is OpenGL on a software rasteriser after all (a device node without a
// working driver, or a virtual X server on a machine with a graphics card).
bool renders_with_software_gl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!get_string) return false;
  const unsigned char* name = get_string(0x1F01);  // GL_RENDERER
  if (!name) return false;
  const char* n = reinterpret_cast<const char*>(name);
  return std::strstr(n, "llvmpipe") || std::strstr(n, "softpipe") || std::strstr(n, "swrast") ||
         std::strstr(n, "Software Rasterizer");
}

int shift_of(Uint32 mask) {
  int s = 0;
  while (s < 32 && !(mask >> s & 1)) ++s;
  return s;
}

// The first format the renderer takes natively that our widening loop can write.
Uint32 native_32bit_format(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  PixelLayout unused;
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
      if (layout_of(info.texture_formats[i], unused)) return info.texture_formats[i];
  return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

int whole_scale_for(int w, int h) {
  return std::max(1, std::min(w / SCREEN_WIDTH, h / SCREEN_HEIGHT));
}

SDL_Rect screen_place(int w, int h) {
  int dw = SCREEN_WIDTH, dh = SCREEN_HEIGHT;
  if (w >= SCREEN_WIDTH && h >= SCREEN_HEIGHT) {
    const int s = whole_scale_for(w, h);
    dw *= s, dh *= s;
  } else if (w * SCREEN_HEIGHT < h * SCREEN_WIDTH) {
    dw = w, dh = w * SCREEN_HEIGHT / SCREEN_WIDTH;
  } else {
    dh = h, dw = h * SCREEN_WIDTH / SCREEN_HEIGHT;
  }
  return SDL_Rect{(w - dw) / 2, (h - dh) / 2, std::max(dw, 0), std::max(dh, 0)};
}

bool layout_of(Uint32 format, PixelLayout& layout) {
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  if (!SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a) || bpp != 32) return false;
  const int rs = shift_of(r), gs = shift_of(g), bs = shift_of(b);
  if (r != 0xFFu << rs || g != 0xFFu << gs || b != 0xFFu << bs) return false;
  layout = PixelLayout{rs, gs, bs, a};
  return true;
}

bool SdlPresenter::open(SDL_Window* window, std::string& error) {
  close();
  window_ = window;
  convert_ = row_converter(is565_);
  update_ = row_updater(is565_);
  // SDL would otherwise back a window surface (its own, or its software renderer's) with an
  // OpenGL texture, loading the very library the surface is there to avoid.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A render driver named by the user is his choice; otherwise the graphics card's renderer when
  // there is one, and the window surface when there is none.
  const char* chosen = SDL_getenv("SDL_RENDER_DRIVER");
  const bool user_chose = chosen && *chosen;
  if (user_chose || has_graphics_driver()) {
    if (open_renderer(SDL_RENDERER_PRESENTVSYNC) || open_renderer(0)) {
      if (user_chose || !renders_with_software_gl(renderer_)) return true;
      close();
      window_ = window;
    }
  }
  if (surface_ready()) {
    // The first thing the window shows is the black screen.
    whole_window_due_ = false;
    SDL_UpdateWindowSurface(window_);
    return true;
  }
  // A window surface of another depth: SDL's own software renderer converts it.
  if (open_renderer(SDL_RENDERER_SOFTWARE)) return true;
  error = SDL_GetError();
  close();
  return false;
}

bool SdlPresenter::open_renderer(Uint32 flags) {
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  if (!renderer_) return false;
  const Uint32 format = native_32bit_format(renderer_);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, SCREEN_WIDTH, SCREEN_HEIGHT);
  if (!texture_ || !layout_of(format, layout_)) {
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    texture_ = nullptr;
    renderer_ = nullptr;
    return false;
  }
  staging_.assign(static_cast<size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT, layout_.fixed_bits);
  SDL_UpdateTexture(texture_, nullptr, staging_.data(), SCREEN_WIDTH * 4);
  shown_.forget();
  render();
  return true;
}

void SdlPresenter::close() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
  surface_ = nullptr;
  surface_pixels_ = nullptr;
  window_ = nullptr;
  shown_.forget();
}

std::string SdlPresenter::way() const {
  if (!renderer_) return window_ ? "surface" : "none";
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "renderer";
}

void SdlPresenter::present(const uint16_t* pixels, int pitch, bool is565) {
  if (!window_) return;
  if (is565 != is565_) {
    is565_ = is565;
    convert_ = row_converter(is565);
    update_ = row_updater(is565);
    shown_.forget();
  }
  if (renderer_) present_to_renderer(pixels, pitch);
  else present_to_surface(pixels, pitch);
}

void SdlPresenter::present_to_renderer(const uint16_t* pixels, int pitch) {
  const auto& spans = shown_.take_rows(pixels, pitch, [this](int y, const uint16_t* row, uint16_t* kept, bool whole) {
    return update_(staging_.data() + static_cast<size_t>(y) * SCREEN_WIDTH, SCREEN_WIDTH, 1, kept, row,
                   SCREEN_WIDTH, whole, layout_);
  });
  if (spans.empty()) return;
  for (const RowSpan& s : spans) {
    const SDL_Rect band{0, s.first, SCREEN_WIDTH, s.end - s.first};
    SDL_UpdateTexture(texture_, &band, staging_.data() + static_cast<size_t>(s.first) * SCREEN_WIDTH,
                      SCREEN_WIDTH * 4);
  }
  render();
}

void SdlPresenter::render() {
  if (!renderer_ || !texture_) return;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const SDL_Rect dst = screen_place(w, h);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

// Takes the window's current surface; a new one (first use, resize, full screen) is cleared to
// black and gets the whole screen again.
bool SdlPresenter::surface_ready() {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) return false;
  if (s == surface_ && s->pixels == surface_pixels_ && s->w == surface_w_ && s->h == surface_h_)
    return true;
  if (!layout_of(s->format->format, layout_)) return false;
  surface_ = s;
  surface_pixels_ = s->pixels;
  surface_w_ = s->w;
  surface_h_ = s->h;
  place_ = screen_place(s->w, s->h);
  const bool whole = place_.w % SCREEN_WIDTH == 0 && place_.h == place_.w / SCREEN_WIDTH * SCREEN_HEIGHT;
  whole_scale_ = whole ? place_.w / SCREEN_WIDTH : 0;
  column_of_.resize(static_cast<size_t>(place_.w));
  for (int c = 0; c < place_.w; ++c) column_of_[c] = c * SCREEN_WIDTH / place_.w;
  line_.resize(SCREEN_WIDTH);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
  shown_.forget();
  whole_window_due_ = true;
  return true;
}

// The pixels of window row r of the screen's place.
uint32_t* SdlPresenter::window_row(int r) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) +
                                     static_cast<size_t>(place_.y + r) * surface_->pitch) + place_.x;
}

// Writes screen row y into the window rows that show it, scaled.
void SdlPresenter::put_surface_row(int y, const uint16_t* row) {
  // Window rows r show screen row r * 480 / height, so screen row y covers rows r0 ... r1 - 1.
  const int r0 = (y * place_.h + SCREEN_HEIGHT - 1) / SCREEN_HEIGHT;
  const int r1 = ((y + 1) * place_.h + SCREEN_HEIGHT - 1) / SCREEN_HEIGHT;
  if (r0 >= r1) return;
  uint32_t* out = window_row(r0);
  if (whole_scale_ == 1) {
    convert_(out, row, SCREEN_WIDTH, layout_);
  } else {
    convert_(line_.data(), row, SCREEN_WIDTH, layout_);
    if (whole_scale_ > 1) widen_row(out, line_.data(), SCREEN_WIDTH, whole_scale_);
    else
      for (int c = 0; c < place_.w; ++c) out[c] = line_[column_of_[c]];
  }
  for (int r = r0 + 1; r < r1; ++r) std::memcpy(window_row(r), out, static_cast<size_t>(place_.w) * 4);
}

void SdlPresenter::present_to_surface(const uint16_t* pixels, int pitch) {
  if (!surface_ready()) return;
  const bool locked = SDL_MUSTLOCK(surface_);
  if (locked && SDL_LockSurface(surface_) != 0) return;
  // At a whole scale the rows are compared and widened block by block, straight into the window;
  // shrunk, a changed row is sampled whole.
  const int pitch_px = surface_->pitch / 4;
  const auto& spans =
      whole_scale_ >= 1
          ? shown_.take_rows(pixels, pitch,
                             [&](int y, const uint16_t* row, uint16_t* kept, bool whole) {
                               return update_(window_row(y * whole_scale_), pitch_px, whole_scale_,
                                              kept, row, SCREEN_WIDTH, whole, layout_);
                             })
          : shown_.take(pixels, pitch, [this](int y, const uint16_t* row) { put_surface_row(y, row); });
  if (locked) SDL_UnlockSurface(surface_);
  if (whole_window_due_) {
    whole_window_due_ = false;
    SDL_UpdateWindowSurface(window_);
    return;
  }
  if (spans.empty()) return;
  rects_.clear();
  for (const RowSpan& s : spans) {
    const int top = (s.first * place_.h + SCREEN_HEIGHT - 1) / SCREEN_HEIGHT;
    const int end = (s.end * place_.h + SCREEN_HEIGHT - 1) / SCREEN_HEIGHT;
    if (end > top) rects_.push_back(SDL_Rect{place_.x, place_.y + top, place_.w, end - top});
  }
  if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
}

void SdlPresenter::redraw() {
  if (!window_) return;
  if (renderer_) {
    render();
    return;
  }
  if (!surface_ready()) return;
  if (shown_.has_frame()) {
    const bool locked = SDL_MUSTLOCK(surface_);
    if (locked && SDL_LockSurface(surface_) != 0) return;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) put_surface_row(y, shown_.row(y));
    if (locked) SDL_UnlockSurface(surface_);
  }
  whole_window_due_ = false;
  SDL_UpdateWindowSurface(window_);
}

}  // namespace platform
