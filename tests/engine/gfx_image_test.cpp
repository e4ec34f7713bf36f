/*
 * Checks the drawing of 16-bit pictures, 4-bit bitmaps and plain rectangles by reading pixels back
 * from the surface. Test pictures are built in memory as file bytes, drawn on the back buffer that
 * the fixture has cleared and locked, and compared with values worked out by hand or by separate
 * formulas. Most of it turns on two things: pictures are stored bottom row first, and a surface is
 * either 565 or 555, chosen by screen.is565. The rest covers damaged or clipped input, the
 * warnings on stderr, and the draw list that runs stored drawing calls in order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gfx_test_support.h"
#include "gfx/image.h"
#include "gfx/surface.h"

namespace {

using gfxtest::make_bmp4;
using gfxtest::make_opx;
using gfxtest::px;

class Pictures : public gfxtest::Surfaces {
 protected:
  // Builds the file bytes and loads them from memory; no file is written.
  std::unique_ptr<Image16> opx(int w, int h, const std::vector<uint16_t>& stored) {
    auto bytes = make_opx(w, h, stored);
    return load_image16_from_bytes(bytes.data(), bytes.size(), "test.opx");
  }
};

// Stored pixels are 565. On a 555 surface red and green move down one bit, so 0xF800 becomes
// 0x7C00, while blue keeps its place.
TEST_F(Pictures, OpxPixelsOnBothFormats) {
  auto image = opx(2, 1, {0xF800, 0x001F});
  draw_image16(0, 0, *image);
  EXPECT_EQ(px(0, 0, 0), 0xF800);
  EXPECT_EQ(px(0, 1, 0), 0x001F);
  screen.is565 = false;
  draw_image16(0, 1, *image);
  EXPECT_EQ(px(0, 0, 1), 0x7C00);
  EXPECT_EQ(px(0, 1, 1), 0x001F);
}

TEST_F(Pictures, FirstStoredRowIsTheBottomRow) {
  auto image = opx(2, 2, {0x1111, 0x2222, 0x3333, 0x4444});
  draw_image16(10, 20, *image);
  EXPECT_EQ(px(0, 10, 21), 0x1111);
  EXPECT_EQ(px(0, 11, 21), 0x2222);
  EXPECT_EQ(px(0, 10, 20), 0x3333);
  EXPECT_EQ(px(0, 11, 20), 0x4444);
  EXPECT_EQ(image->stored_pixel(1, 1), 0x4444);
}

// Each channel is halved and cut to its top five bits. White over black on 565 gives red 0x7800,
// green 0x03C0 and blue 0x000F, together 0x7BCF. The second case has only the lowest green bit of
// 565, which the mask drops, so even equal colours blend to 0.
TEST_F(Pictures, BlendAveragesPerChannel) {
  struct Case {
    bool is565;
    uint16_t src, dst, want;
  } cases[] = {
      {true, 0xFFFF, 0x0000, 0x7BCF},
      {true, 0x0020, 0x0020, 0x0000},
      {false, 0xFFFF, 0x0000, 0x3DEF},
      {false, 0xF800, 0x0400, 0x4000},
  };
  for (const Case& c : cases) {
    screen.is565 = c.is565;
    px(0, 0, 0) = c.dst;
    draw_image16_blend(0, 0, *opx(1, 1, {c.src}));
    EXPECT_EQ(px(0, 0, 0), c.want) << std::hex << c.src << " over " << c.dst;
  }
}

// The averages exactly as the drawing layer states them, in 32-bit arithmetic.
uint16_t spec_565(uint32_t s, uint32_t d) {
  // Two full reds add up to 0x1F000, which needs a 17th bit, hence the 32-bit parameters. Green is
  // masked with 0x07C0, leaving out its lowest bit.
  return static_cast<uint16_t>(((((s & 0xF800) + (d & 0xF800)) >> 1) & 0xF800) |
                               ((((s & 0x07C0) + (d & 0x07C0)) >> 1) & 0x07C0) |
                               ((((s & 0x1F) + (d & 0x1F)) >> 1) & 0x1F));
}
// The source is a 565 picture pixel and the surface is 555, so the source's red and green are
// shifted down before they are added.
uint16_t spec_565_on_555(uint32_t s, uint32_t d) {
  return static_cast<uint16_t>((((((s & 0xF800) >> 1) + (d & 0x7C00)) >> 1) & 0x7C00) |
                               (((((s & 0x07C0) >> 1) + (d & 0x03E0)) >> 1) & 0x03E0) |
                               ((((s & 0x1F) + (d & 0x1F)) >> 1) & 0x1F));
}
// Both values are already 555, as when a rectangle's colour is blended on a 555 surface.
uint16_t spec_555(uint32_t c, uint32_t d) {
  return static_cast<uint16_t>(((((c & 0x7C00) + (d & 0x7C00)) >> 1) & 0x7C00) |
                               ((((c & 0x3E0) + (d & 0x3E0)) >> 1) & 0x3E0) |
                               ((((c & 0x1F) + (d & 0x1F)) >> 1) & 0x1F));
}

TEST_F(Pictures, BlendsMatchTheirFormulasAlongWholeRows) {
  // 45 pixels: whole blocks of 16 and of 8 and a tail (each width the blending loops take), with
  // every bit pattern mixed in.
  const int n = 45;
  std::vector<uint16_t> src(n), dst(n);
  for (int i = 0; i < n; ++i) {
    // Both sequences run past 16 bits and wrap in the cast, which is intended: only a spread of
    // bit patterns is wanted.
    src[i] = static_cast<uint16_t>(0xFFFF - i * 1777);
    dst[i] = static_cast<uint16_t>(i * 2903 + 0x8421);
  }
  auto image = opx(n, 1, src);
  for (bool is565 : {true, false}) {
    screen.is565 = is565;
    uint16_t d555[n];
    // A 555 pixel has 15 bits, so the top one is cleared.
    for (int i = 0; i < n; ++i) d555[i] = dst[i] & 0x7FFF;
    for (int i = 0; i < n; ++i) {
      px(0, 3 + i, 7) = is565 ? dst[i] : d555[i];
      px(0, 3 + i, 8) = is565 ? dst[i] : d555[i];
    }
    draw_image16_blend(3, 7, *image);
    blend_rect(3, 8, n, 1, 0x5A5A);
    // Rectangle colours are given as 555; doubling red and green moves them to their 565 places.
    // 0x5A5A becomes 0xB480 + 0x1A = 0xB49A.
    const uint16_t c565 = static_cast<uint16_t>((0x5A5A & 0x7FE0) * 2 + (0x5A5A & 0x1F));
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(px(0, 3 + i, 7), is565 ? spec_565(src[i], dst[i]) : spec_565_on_555(src[i], d555[i]));
      EXPECT_EQ(px(0, 3 + i, 8), is565 ? spec_565(c565, dst[i]) : spec_555(0x5A5A, d555[i]));
    }
  }
}

TEST_F(Pictures, FillAndBlendRectangles) {
  fill_rect(3, 4, 5, 2, 0x7FFF);
  // 0x7FFF widened to 565 is 0xFFC0 + 0x1F, so the lowest green bit stays 0 and white is 0xFFDF,
  // not 0xFFFF.
  EXPECT_EQ(px(0, 3, 4), 0xFFDF);
  EXPECT_EQ(px(0, 7, 5), 0xFFDF);
  EXPECT_EQ(gfxtest::drawn_total(0), 10);

  px(0, 0, 0) = 0x8410;  // 565: red 16, green 32, blue 16
  blend_rect(0, 0, 1, 1, 0);
  EXPECT_EQ(px(0, 0, 0), 0x4208);
  blend_rect(0, 10, 1, 1, 0x131F);  // the window blue, 0x261F on 565, over black
  EXPECT_EQ(px(0, 0, 10), 0x130F);

  screen.is565 = false;
  fill_rect(0, 20, 1, 1, 0x7FFF);
  EXPECT_EQ(px(0, 0, 20), 0x7FFF);
  px(0, 0, 21) = 0x4210;  // 555: 16, 16, 16
  blend_rect(0, 21, 1, 1, 0);
  EXPECT_EQ(px(0, 0, 21), 0x2108);

  clear_locked_surface();
  EXPECT_EQ(gfxtest::drawn_total(0), 0);
}

TEST_F(Pictures, BadOpxFilesNeverReachOutsideTheirBuffer) {
  // Short pixel data is padded with 0xFF.
  auto bytes = make_opx(2, 2, {0x1234});
  auto padded = load_image16_from_bytes(bytes.data(), bytes.size(), "short.opx");
  ASSERT_TRUE(padded);
  // The 4-byte header and four pixels of 2 bytes; the file held only the first pixel, so the last
  // 6 bytes are padding.
  EXPECT_EQ(padded->bytes.size(), 12u);
  EXPECT_EQ(padded->stored_pixel(0, 0), 0x1234);
  EXPECT_EQ(padded->stored_pixel(1, 1), 0xFFFF);

  // The header claims 65535 x 65535 pixels with 2 bytes behind it. This is refused, not padded
  // like the short picture above.
  const uint8_t huge[] = {0xFF, 0xFF, 0xFF, 0xFF, 1, 2};
  EXPECT_FALSE(load_image16_from_bytes(huge, sizeof huge, "huge.opx"));
  const uint8_t tiny[] = {2, 0};
  EXPECT_FALSE(load_image16_from_bytes(tiny, sizeof tiny, "tiny.opx"));
  EXPECT_FALSE(load_image16("missing.opx"));
  EXPECT_FALSE(draw_image16_file(0, 0, "missing.opx"));

  // A picture partly off the surface draws the part that is on it.
  auto image = opx(2, 2, {1, 2, 3, 4});
  // Stored order puts 3 and 4 in the top row. At the bottom right corner only the top-left pixel,
  // 3, is on the surface; at (-1, -1) only the bottom-right one, 2.
  draw_image16(639, 479, *image);
  draw_image16(-1, -1, *image);
  draw_image16(1000, 1000, *image);
  EXPECT_EQ(px(0, 639, 479), 3);
  EXPECT_EQ(px(0, 0, 0), 2);
  EXPECT_EQ(gfxtest::drawn_total(0), 2);

  // A buffer that says more than it holds draws only its whole rows.
  Image16 cut;
  cut.bytes = make_opx(1, 3, {7, 8, 9});
  // Leaves two whole rows and half a pixel. The missing row is the last stored one, so the gap is
  // at the top, at y = 5.
  cut.bytes.resize(4 + 2 * 2 + 1);
  draw_image16(5, 5, cut);
  EXPECT_EQ(px(0, 5, 7), 7);
  EXPECT_EQ(px(0, 5, 6), 8);
  EXPECT_EQ(px(0, 5, 5), 0);
}

TEST_F(Pictures, ImageFileLoadsThroughThePlatformFiles) {
  write_file("pic.opx", make_opx(1, 1, {0x0841}));
  EXPECT_TRUE(draw_image16_file(30, 40, "pic.opx"));
  EXPECT_EQ(px(0, 30, 40), 0x0841);
  OwnedBuffer holder;
  EXPECT_TRUE(holder.load_image("pic.opx"));
  EXPECT_EQ(holder.get()->size(), 6u);
  // A failed load also drops the buffer held before.
  EXPECT_FALSE(holder.load_image("nothing.opx"));
  EXPECT_TRUE(holder.empty());
}

// A 16 x 128 bitmap: stored row s (from the bottom) has index 1 + s % 15 in every pixel, except
// that column 0 is index 0; palette entry i is (8i, 0, 0) and entry 15 white.
std::vector<uint8_t> stripes_bmp() {
  std::vector<gfxtest::Rgb> palette(16);
  for (int i = 0; i < 16; ++i) palette[i] = {static_cast<uint8_t>(8 * i), 0, 0};
  palette[15] = {255, 255, 255};
  // The callback gets y from the top, so 127 - y is the stored row.
  return make_bmp4(16, 128, palette, [](int x, int y) { return x == 0 ? 0 : 1 + (127 - y) % 15; });
}

// Palette red is 8i, whose top five bits are i, so entry i is i in the 565 red field.
uint16_t red565(int i) { return static_cast<uint16_t>(i << 11); }

TEST_F(Pictures, BitmapRectanglesAreMeasuredUpFromTheBottom) {
  auto bmp = stripes_bmp();
  // The destination's y also counts up from the bottom of the surface: stored rows 0 to 63 land on
  // screen rows 479 to 416. With y = 416 below, they end at screen row 0.
  draw_bitmap4(0, 0, bmp, 0, 0, 16, 64);
  EXPECT_EQ(gfxtest::drawn_in_row(0, 415), 0);
  EXPECT_EQ(px(0, 1, 479), red565(1));  // stored row 0
  EXPECT_EQ(px(0, 1, 416), red565(1 + 63 % 15));
  EXPECT_EQ(px(0, 0, 479), 0);  // index 0 is drawn as colour 0 ...
  reset_surfaces();
  px(0, 0, 0) = 0x5555;
  draw_bitmap4_keyed(0, 416, bmp, 0, 0, 16, 64);
  EXPECT_EQ(px(0, 0, 0), 0x5555);  // ... and left alone by the keyed form
  EXPECT_EQ(px(0, 1, 63), red565(1));
  EXPECT_EQ(gfxtest::drawn_in_row(0, 64), 0);
}

TEST_F(Pictures, PaletteWhiteOnBothFormats) {
  auto bmp = stripes_bmp();
  draw_bitmap4(0, 0, bmp, 2, 14, 2, 1);  // stored row 14: index 15
  EXPECT_EQ(px(0, 0, 479), 0xFFDF);
  screen.is565 = false;
  draw_bitmap4(0, 1, bmp, 2, 14, 2, 1);
  EXPECT_EQ(px(0, 0, 478), 0x7FFF);
}

TEST_F(Pictures, BadBitmapsDrawWhatFitsOrNothing) {
  auto good = stripes_bmp();
  auto with = [&](size_t at, uint32_t v) {
    auto b = good;
    gfxtest::put32(b, at, v);
    return b;
  };
  auto cut = good;
  cut.resize(100);  // the colour table is cut off
  // The patched fields are the pixel data offset at byte 10 and the width at byte 18. The last
  // entry puts the offset at the very end, leaving no pixel bytes.
  std::vector<uint8_t> nothing_drawn[] = {cut, with(10, 0xFFFFFFF0), with(18, 0xFFFFFFF0),
                                          with(18, 0), with(10, static_cast<uint32_t>(good.size()))};
  for (const auto& bmp : nothing_drawn) {
    draw_bitmap4(0, 0, bmp, 0, 0, 16, 64);
    draw_bitmap4_keyed(0, 0, bmp, 0, 0, 16, 64);
  }
  EXPECT_EQ(gfxtest::drawn_total(0), 0);

  // A source rectangle partly outside the picture, or a destination partly off the surface.
  draw_bitmap4(0, 0, good, 8, 120, 16, 16);  // 8 columns and 8 rows lie inside
  EXPECT_EQ(gfxtest::drawn_total(0), 64);
  reset_surfaces();
  // Four columns fit on the right and the lowest four rows fall off the bottom.
  draw_bitmap4(636, -4, good, 0, 0, 16, 16);
  EXPECT_EQ(gfxtest::drawn_total(0), 3 * 12);  // column 0 is colour 0
  // Far out coordinates, with no expectation after them: the calls only have to return.
  draw_bitmap4(0, 0, good, -1000000, -1000000, 2000000000, 2000000000);
  draw_bitmap4(2000000000, 2000000000, good, 0, 0, 16, 16);
}

TEST_F(Pictures, ABitmapOfAnotherFormatIsNamedInOneWarning) {
  const auto good = stripes_bmp();
  auto core_header = good, eight_bits = good, run_length = good;
  // A header size of 12 instead of 40 marks the older, shorter bitmap header.
  gfxtest::put32(core_header, 14, 12);
  gfxtest::put32(eight_bits, 28, 8);  // the bit count, and the low half of a zero compression
  gfxtest::put32(run_length, 30, 2);
  const struct {
    const char* file;
    const std::vector<uint8_t>& bytes;
    const char* says;  // nullptr: nothing to say
  } cases[] = {
      {"fine.bmp", good, nullptr},
      {"core_header.bmp", core_header, "info header"},
      {"eight_bits.bmp", eight_bits, "4 bits per pixel"},
      {"run_length.bmp", run_length, "compressed"},
  };
  for (const auto& c : cases) {
    write_file(c.file, c.bytes);
    // The load succeeds both times, but only the first one warns; the second must be silent.
    for (int load = 0; load < 2; ++load) {
      testing::internal::CaptureStderr();
      EXPECT_TRUE(load_file_bytes(c.file));
      const std::string said = testing::internal::GetCapturedStderr();
      if (!c.says || load == 1) {
        EXPECT_EQ(said, "") << c.file << " load " << load;
        continue;
      }
      EXPECT_EQ(said.rfind(std::string("porutika: ") + c.file + ": ", 0), 0u) << said;
      EXPECT_NE(said.find(c.says), std::string::npos) << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
  }
}

TEST_F(Pictures, DrawListWarningsNameTheirFiles) {
  auto big = std::make_shared<std::vector<uint8_t>>(make_opx(4, 4, std::vector<uint16_t>(16, 1)));
  auto bmp = std::make_shared<std::vector<uint8_t>>(stripes_bmp());
  DrawList list;
  // Four columns from x = 638 pass the right edge at 640. The file name given with the entry is
  // what the warning shows.
  list.set_short(0, big, 638, 0, DrawRoutine::Image16, "listed_picture.opx");
  list.set_rect(1, bmp, 0, 0, 8, 120, 16, 16, DrawRoutine::Bitmap4Keyed, "listed_sprites.bmp");
  testing::internal::CaptureStderr();
  list.run();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("porutika: listed_picture.opx: does not fit"), std::string::npos) << said;
  EXPECT_NE(said.find("porutika: listed_sprites.bmp: a source rectangle"), std::string::npos) << said;
}

TEST_F(Pictures, DrawListRunsEntriesInOrder) {
  auto under = std::make_shared<std::vector<uint8_t>>(make_opx(2, 1, {0x1111, 0x1111}));
  auto over = std::make_shared<std::vector<uint8_t>>(make_opx(1, 1, {0x2222}));
  auto bmp = std::make_shared<std::vector<uint8_t>>(stripes_bmp());
  DrawList list;
  // Entries run by their number, not in the order they were set: 3 is set first but drawn over 1.
  list.set_short(3, over, 0, 0, DrawRoutine::Image16);
  list.set_short(1, under, 0, 0, DrawRoutine::Image16);
  list.set_rect(5, bmp, 0, 0, 0, 0, 16, 1, DrawRoutine::Bitmap4Keyed);
  list.set_short(25, over, 0, 0, DrawRoutine::Image16);  // no such entry
  list.run();
  EXPECT_EQ(px(0, 0, 0), 0x2222);
  EXPECT_EQ(px(0, 1, 0), 0x1111);
  EXPECT_EQ(px(0, 1, 479), red565(1));
  // Taking a buffer hands it back and empties its entry, so the next run shows the picture
  // beneath.
  EXPECT_EQ(list.take(3), over);
  reset_surfaces();
  list.run();
  EXPECT_EQ(px(0, 0, 0), 0x1111);
  list.clear();
  reset_surfaces();
  list.run();
  EXPECT_EQ(gfxtest::drawn_total(0), 0);
}

}  // namespace
