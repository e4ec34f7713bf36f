/*
 * Converts between Canvas and PNG files, carrying the colour key as transparency. Writing hands
 * rows to the shared screenshot writer. Reading goes in steps: read_png_file() opens the file and
 * checks the signature, decode() lets libpng fill a Decoded, and the pixels are then mapped onto a
 * canvas. Failures come back as text in the error argument, and the caller decides whether to
 * stop.
 */
#include "pack/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "app/screenshot.h"

namespace pack {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// Large enough for any picture of the pack (the screen is 640 x 480), small enough that a broken
// file cannot make the generator allocate without bound.
constexpr png_uint_32 kMaxSide = 4096;

const char* colour_type_name(int t) {
  switch (t) {
    case PNG_COLOR_TYPE_GRAY: return "greyscale";
    case PNG_COLOR_TYPE_GRAY_ALPHA: return "greyscale with alpha";
    case PNG_COLOR_TYPE_PALETTE: return "palette";
    case PNG_COLOR_TYPE_RGB: return "RGB";
    case PNG_COLOR_TYPE_RGB_ALPHA: return "RGBA";
    default: return "unknown";
  }
}

}  // namespace

bool write_png_file(const std::string& path, const Canvas& c, std::string& error) {
  return ::write_png(
      path, c.width(), c.height(), 4,
      [&](int y, uint8_t* row) {
        for (int x = 0; x < c.width(); ++x) {
          const Rgb p = c.get(x, y);
          uint8_t* o = &row[static_cast<size_t>(x) * 4];
          // Black gets alpha 0, which read_png_file() turns back into black, so an exported
          // picture can be read in again unchanged.
          o[0] = p.r, o[1] = p.g, o[2] = p.b, o[3] = p == Rgb{} ? 0 : 255;
        }
      },
      error);
}

namespace {

// The libpng part of the reader. Everything it fills lives in the caller, so that the jump back
// from a libpng error leaves no local object of this frame half-changed.
struct Decoded {
  png_uint_32 w = 0, h = 0;
  int channels = 0;
  std::vector<png_byte> pixels;
  std::string refusal;  // set when the file is a PNG of the wrong kind
};

// False means that libpng failed. True with a refusal set means a readable PNG of an unsupported
// kind, with no pixels; only true with an empty refusal delivers a picture.
bool decode(FILE* file, Decoded& d) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // libpng reports errors by jumping back here, so this must stand before the calls that read the
  // file.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  // Must precede png_read_info(), which enforces it. With 4 channels the pixels then take at most
  // 4096 * 4096 * 4 bytes, 64 MB.
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_init_io(png, file);
  // The caller has already read the 8 signature bytes, so libpng must not expect them again.
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  d.w = png_get_image_width(png, info);
  d.h = png_get_image_height(png, info);
  const int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
  const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  // Interlaced files are refused because the loop below reads each row once, while interlacing
  // spreads the rows over several passes.
  if (depth != 8 || (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGB_ALPHA) || interlaced) {
    d.refusal = std::to_string(depth) + "-bit " + colour_type_name(type) + (interlaced ? ", interlaced" : "");
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
  }
  d.channels = type == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : 3;
  d.pixels.resize(static_cast<size_t>(d.w) * d.h * d.channels);
  for (png_uint_32 y = 0; y < d.h; ++y)
    png_read_row(png, &d.pixels[static_cast<size_t>(y) * d.w * d.channels], nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

std::optional<Canvas> read_png_file(const std::string& path, std::string& error) {
  File file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  png_byte sig[8];
  if (std::fread(sig, 1, 8, file.get()) != 8 || png_sig_cmp(sig, 0, 8) != 0) {
    error = path + " is not a PNG file";
    return std::nullopt;
  }
  Decoded d;
  if (!decode(file.get(), d)) {
    error = path + " is damaged or larger than " + std::to_string(kMaxSide) + " pixels a side";
    return std::nullopt;
  }
  if (!d.refusal.empty()) {
    error = path + " is " + d.refusal + "; save it as an 8-bit RGB or RGBA PNG, not interlaced";
    return std::nullopt;
  }
  Canvas out(static_cast<int>(d.w), static_cast<int>(d.h));
  const bool rgba = d.channels == 4;
  for (png_uint_32 y = 0; y < d.h; ++y)
    for (png_uint_32 x = 0; x < d.w; ++x) {
      const png_byte* p = &d.pixels[(static_cast<size_t>(y) * d.w + x) * d.channels];
      Rgb c{p[0], p[1], p[2]};
      // Alpha 127 becomes the key and 128 stays fully visible; there is no partial transparency.
      // Visible black moves to {8, 8, 8}, which encode_opx() stores as 0x0841 rather than as the
      // key.
      if (rgba && p[3] < 128)
        c = Rgb{};
      else if (rgba && c == Rgb{})
        c = Rgb{8, 8, 8};
      out.set(static_cast<int>(x), static_cast<int>(y), c);
    }
  return out;
}

}  // namespace pack
