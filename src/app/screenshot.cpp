#include "app/screenshot.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/platform.h"

bool write_screenshot(const std::string& path, const uint16_t* pixels, int pitch, bool is565,
                      std::string& error) {
  constexpr int W = platform::SCREEN_WIDTH, H = platform::SCREEN_HEIGHT;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, nullptr);
    error = "cannot start a PNG for " + path;
    return false;
  }
  std::vector<uint8_t> row(W * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "cannot write the PNG " + path;
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, W, H, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      const auto c = rgb888(pixels[static_cast<size_t>(y) * pitch + x], is565);
      row[x * 3] = c[0], row[x * 3 + 1] = c[1], row[x * 3 + 2] = c[2];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}
