/*
 * Turns 16-bit screen pixels into an RGB PNG. The screenshot function supplies a callback that
 * converts one row at a time; the PNG writer feeds those rows to libpng, collects the encoded
 * bytes in memory and hands them to the files layer only once the picture is complete.
 */
#include "app/screenshot.h"

#include <png.h>

#include <memory>
#include <vector>

#include "platform/files.h"
#include "platform/platform.h"

namespace {

// libpng calls this repeatedly with pieces of the stream; the io pointer is the byte buffer
// registered through png_set_write_fn.
void append_to(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<platform::Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Given a null flush function, libpng would fall back to its own, which treats the io pointer as a
// FILE*.
void flush_nothing(png_structp) {}

}  // namespace

bool write_png(const std::string& path, int width, int height, int channels,
               const std::function<void(int, uint8_t*)>& fill_row, std::string& error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, nullptr);
    error = "cannot start a PNG for " + path;
    return false;
  }
  // The picture is made in memory and then replaces the file whole, through the files layer,
  // which writes only over a regular file (never into a device or a pipe at that path).
  platform::Bytes bytes;
  std::vector<uint8_t> row(static_cast<size_t>(width) * channels);
  // An error inside libpng jumps back here with a nonzero value. The buffers are declared above
  // this point so that the jump skips no destructor and they are freed on return.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "cannot write the PNG " + path;
    return false;
  }
  png_set_write_fn(png, &bytes, append_to, flush_nothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    fill_row(y, row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (!platform::write_file_replacing(path, bytes, false)) {
    error = "cannot write " + path + ": " + platform::last_file_error();
    return false;
  }
  return true;
}

bool write_screenshot(const std::string& path, const uint16_t* pixels, int pitch, bool is565,
                      std::string& error) {
  return write_png(
      path, platform::SCREEN_WIDTH, platform::SCREEN_HEIGHT, 3,
      [&](int y, uint8_t* row) {
        for (int x = 0; x < platform::SCREEN_WIDTH; ++x) {
          // The pitch counts pixels, not bytes: with a pitch of 640, x = 5 in row 2 is element
          // 1285.
          const auto c = rgb888(pixels[static_cast<size_t>(y) * pitch + x], is565);
          row[x * 3] = c[0], row[x * 3 + 1] = c[1], row[x * 3 + 2] = c[2];
        }
      },
      error);
}
