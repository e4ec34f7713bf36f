// The icons: one drawing at every size the menu uses, and the window icon the same picture.
#include <gtest/gtest.h>
#include <png.h>

#include "data_pack_access.h"
#include "ids/pictures.h"

using packtest::Bytes;
using packtest::le16;
using packtest::le32;
using packtest::read_pack_file;

namespace {

// A failed decode leaves w and h at 0, so callers must check the size before calling alpha(),
// which does no bounds check of its own.
struct Rgba {
  int w = 0, h = 0;
  std::vector<uint8_t> px;  // 4 bytes a pixel, top row first
  int alpha(int x, int y) const { return px[(static_cast<size_t>(y) * w + x) * 4 + 3]; }
};

// Both failure paths return before w and h are set. After a failed second step px may already be
// allocated, so the zero size, not an empty px, marks the failure.
Rgba decode_png(const Bytes& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Rgba out;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return out;
  // The format has to be set between the two read calls: libpng converts whatever the file holds
  // to 8-bit RGBA, and PNG_IMAGE_SIZE computes the buffer from this field.
  image.format = PNG_FORMAT_RGBA;
  out.px.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.px.data(), 0, nullptr)) return out;
  out.w = static_cast<int>(image.width), out.h = static_cast<int>(image.height);
  return out;
}

TEST(IconArt, EveryMenuSizeIsTheCatOnATransparentGround) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    auto file = read_pack_file("icon_" + std::to_string(size) + ".png");
    if (!file) GTEST_SKIP() << "the asset pack has not been built";
    const Rgba icon = decode_png(*file);
    ASSERT_EQ(icon.w, size);
    ASSERT_EQ(icon.h, size);
    // Row 0 is the top, so these two samples are the bottom corners.
    EXPECT_EQ(icon.alpha(0, size - 1), 0) << size;
    EXPECT_EQ(icon.alpha(size - 1, size - 1), 0) << size;
    EXPECT_EQ(icon.alpha(size / 2, size / 2), 255) << size;
    int covered = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) covered += icon.alpha(x, y) > 127;
    // At size 16 this asks for more than 128 of the 256 pixels to be at least half opaque.
    EXPECT_GT(covered, size * size / 2) << size << ": the face fills most of the icon";
  }
}

TEST(IconArt, TheWindowIconIsTheMenuIconOfItsSize) {
  const int side = PICTURE_WINDOW_ICON.w;
  auto bmp = read_pack_file(PICTURE_WINDOW_ICON.name);
  auto png = read_pack_file("icon_" + std::to_string(PICTURE_WINDOW_ICON.w) + ".png");
  if (!bmp || !png) GTEST_SKIP() << "the asset pack has not been built";
  // This has to stop the test, because the header reads below reach byte 69.
  ASSERT_GE(bmp->size(), 122u + static_cast<size_t>(side) * side * 4);
  EXPECT_EQ(le32(*bmp, 18), static_cast<uint32_t>(side));
  EXPECT_EQ(le32(*bmp, 22), static_cast<uint32_t>(side));
  EXPECT_EQ(le16(*bmp, 28), 32u);
  EXPECT_EQ(le32(*bmp, 30), 3u) << "bit fields, so that the fourth byte is alpha";
  EXPECT_EQ(le32(*bmp, 66), 0xFF000000u) << "the alpha mask";
  const Rgba menu = decode_png(*png);
  ASSERT_EQ(menu.w, side);
  const uint32_t offset = le32(*bmp, 10);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // The bitmap stores its bottom row first: with a side of 32, picture row 0 is stored row 31.
      // Four bytes a pixel need no row padding.
      const uint8_t* b = bmp->data() + offset + (static_cast<size_t>(side - 1 - y) * side + x) * 4;
      const uint8_t* m = menu.px.data() + (static_cast<size_t>(y) * side + x) * 4;
      // Bitmap pixels lie in memory as blue, green, red, alpha, so b[2] is compared with the PNG's
      // red in m[0].
      ASSERT_EQ((std::array<int, 4>{b[2], b[1], b[0], b[3]}), (std::array<int, 4>{m[0], m[1], m[2], m[3]}))
          << x << "," << y;
    }
}

}  // namespace
