#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "app/screenshot.h"
#include "platform/pixel_convert.h"
#include "platform/sdl_present.h"
#include "platform/shown_frame.h"

namespace {

using platform::PixelLayout;
using platform::RowSpan;
using platform::SCREEN_HEIGHT;
using platform::SCREEN_WIDTH;

uint32_t packed(uint16_t p, bool is565, const PixelLayout& l) {
  const auto c = rgb888(p, is565);
  return l.fixed_bits | uint32_t{c[0]} << l.red_shift | uint32_t{c[1]} << l.green_shift |
         uint32_t{c[2]} << l.blue_shift;
}

// The window shows the colours the screenshots have, for every 16-bit value, in both pixel
// formats and in every 32-bit layout, whatever the length of the row.
TEST(PixelConvert, WidensEveryValueAsTheScreenshotsDo) {
  std::vector<uint16_t> all(65536 + 7);
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint16_t>(i * 40503u);
  const PixelLayout layouts[] = {{16, 8, 0, 0}, {16, 8, 0, 0xFF000000u}, {0, 8, 16, 0xFF000000u},
                                 {24, 16, 8, 0xFFu}};
  for (bool is565 : {true, false})
    for (const PixelLayout& l : layouts) {
      std::vector<uint32_t> out(all.size() + 1, 0xDEADBEEF);
      platform::row_converter(is565)(out.data(), all.data(), static_cast<int>(all.size()), l);
      for (size_t i = 0; i < all.size(); ++i)
        ASSERT_EQ(out[i], packed(all[i], is565, l)) << is565 << " " << l.red_shift << " " << i;
      EXPECT_EQ(out.back(), 0xDEADBEEF);  // nothing past the row
    }
}

// Only the blocks of a row that differ from the row kept are written, into both; a whole update
// writes everything. The row's length leaves a tail after the last whole block. In the usual
// layout, a browser canvas's (red and blue swapped) and one that is neither.
TEST(PixelConvert, UpdateWritesOnlyTheBlocksThatDiffer) {
  for (const PixelLayout& l : {PixelLayout{16, 8, 0, 0}, PixelLayout{0, 8, 16, 0xFF000000u},
                               PixelLayout{24, 16, 8, 0xFFu}}) {
    for (bool is565 : {true, false}) {
      const auto update = platform::row_updater(is565);
      constexpr int N = 16 * 3 + 5;
      std::vector<uint16_t> src(N, 0x1234), kept(N, 0x1234);
      std::vector<uint32_t> dst(N, 7);
      EXPECT_FALSE(update(dst.data(), N, 1, kept.data(), src.data(), N, false, l));
      EXPECT_EQ(dst, std::vector<uint32_t>(N, 7));

      src[20] = 0xF800;
      src[N - 1] = 0x001F;
      EXPECT_TRUE(update(dst.data(), N, 1, kept.data(), src.data(), N, false, l));
      EXPECT_EQ(kept, src);
      for (int i = 0; i < N; ++i) {
        const bool written = (i >= 16 && i < 32) || i >= 48;
        EXPECT_EQ(dst[i], written ? packed(src[i], is565, l) : 7u) << is565 << " " << i;
      }

      EXPECT_TRUE(update(dst.data(), N, 1, kept.data(), src.data(), N, true, l));
      for (int i = 0; i < N; ++i) EXPECT_EQ(dst[i], packed(src[i], is565, l)) << i;
    }
  }
}

// Larger: a changed block becomes f x f pixels a pixel, in f rows of the window, in the usual
// layout and a canvas's (both widened sixteen at a time) and in one that is neither alike.
TEST(PixelConvert, UpdateAtLargerScalesRepeatsAcrossAndDown) {
  const PixelLayout usual{16, 8, 0, 0}, other{0, 8, 16, 0xFF000000}, neither{24, 16, 8, 0xFFu};
  struct Case {
    PixelLayout layout;
    int factor;
  };
  for (const Case& c : {Case{usual, 2}, Case{usual, 3}, Case{other, 2}, Case{other, 3}, Case{neither, 2}})
    for (bool is565 : {true, false}) {
      const auto update = platform::row_updater(is565);
      constexpr int N = 16 * 3 + 5;
      std::vector<uint16_t> src(N, 0x1234), kept(N, 0x1234);
      const int f = c.factor, w = f * N;
      std::vector<uint32_t> big(static_cast<size_t>(f) * w, 7);
      src[3] = 0x07E0;
      src[N - 2] = 0xFFFF;
      EXPECT_TRUE(update(big.data(), w, f, kept.data(), src.data(), N, false, c.layout));
      EXPECT_EQ(kept, src);
      for (int r = 0; r < f; ++r)
        for (int x = 0; x < w; ++x) {
          const bool written = x < 16 * f || x >= 48 * f;
          EXPECT_EQ(big[r * w + x], written ? packed(src[x / f], is565, c.layout) : 7u)
              << f << " " << is565 << " " << r << " " << x;
        }
    }
}

TEST(PixelConvert, WidenRowRepeatsEachPixel) {
  const uint32_t src[] = {1, 2, 3};
  for (int factor : {2, 3}) {
    std::vector<uint32_t> out(3 * factor + 1, 0);
    platform::widen_row(out.data(), src, 3, factor);
    for (int i = 0; i < 3 * factor; ++i) EXPECT_EQ(out[i], src[i / factor]);
    EXPECT_EQ(out.back(), 0u);
  }
}

struct Screen {
  std::vector<uint16_t> px = std::vector<uint16_t>(SCREEN_WIDTH * SCREEN_HEIGHT, 0x1234);
  uint16_t& at(int x, int y) { return px[static_cast<size_t>(y) * SCREEN_WIDTH + x]; }
};

std::vector<int> put_rows(platform::ShownFrame& shown, const Screen& s, std::vector<RowSpan>& spans) {
  std::vector<int> rows;
  spans = shown.take(s.px.data(), SCREEN_WIDTH, [&](int y, const uint16_t*) { rows.push_back(y); });
  return rows;
}

TEST(ShownFrame, HandsOnOnlyTheRowsThatChanged) {
  platform::ShownFrame shown;
  Screen s;
  std::vector<RowSpan> spans;
  EXPECT_EQ(put_rows(shown, s, spans).size(), size_t{SCREEN_HEIGHT});
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].first, 0);
  EXPECT_EQ(spans[0].end, SCREEN_HEIGHT);

  EXPECT_TRUE(put_rows(shown, s, spans).empty());
  EXPECT_TRUE(spans.empty());

  // Changes close together make one span; one far off makes its own.
  s.at(639, 10) = 1;
  s.at(0, 20) = 1;
  s.at(5, 479) = 1;
  EXPECT_EQ(put_rows(shown, s, spans), (std::vector<int>{10, 20, 479}));
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].first, 10);
  EXPECT_EQ(spans[0].end, 21);
  EXPECT_EQ(spans[1].first, 479);
  EXPECT_EQ(spans[1].end, 480);
  EXPECT_EQ(shown.row(20)[0], 1);

  shown.forget();
  EXPECT_EQ(put_rows(shown, s, spans).size(), size_t{SCREEN_HEIGHT});
}

TEST(ScreenPlace, WholeScalesCentredAndShrinkingKeepsTheShape) {
  struct Case {
    int w, h;
    SDL_Rect want;
  } cases[] = {
      {640, 480, {0, 0, 640, 480}},      {1920, 1080, {320, 60, 1280, 960}},
      {700, 500, {30, 10, 640, 480}},    {320, 480, {0, 120, 320, 240}},
      {640, 240, {160, 0, 320, 240}},
  };
  for (const Case& c : cases) {
    const SDL_Rect r = platform::screen_place(c.w, c.h);
    EXPECT_EQ(r.x, c.want.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.w, c.want.w) << c.w << "x" << c.h;
    EXPECT_EQ(r.h, c.want.h) << c.w << "x" << c.h;
  }
}

// A window of SDL's offscreen driver: the presenter writes into its surface as into a real one.
class PresentToWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("t", 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    std::string error;
    ASSERT_TRUE(presenter_.open(window_, error)) << error;
    ASSERT_EQ(presenter_.way(), "surface");
  }
  void TearDown() override {
    presenter_.close();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  uint32_t& window_px(int x, int y) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
  }
  uint32_t rgb(uint16_t p, bool is565 = true) {
    const auto c = rgb888(p, is565);
    return SDL_MapRGB(SDL_GetWindowSurface(window_)->format, c[0], c[1], c[2]);
  }

  SDL_Window* window_ = nullptr;
  platform::SdlPresenter presenter_;
};

TEST_F(PresentToWindow, WritesChangedRowsOnlyAndScalesAfterAResize) {
  Screen s;
  s.at(3, 4) = 0xF800;
  s.at(2, 4) = 0xF800;
  presenter_.present(s.px.data(), SCREEN_WIDTH, true);
  EXPECT_EQ(window_px(3, 4), rgb(0xF800));
  EXPECT_EQ(window_px(0, 0), rgb(0x1234));

  // A row that did not change is not written again (the mark stays); a changed one is.
  window_px(0, 100) = 0x00ABCDEF;
  s.at(1, 200) = 0x001F;
  presenter_.present(s.px.data(), SCREEN_WIDTH, true);
  EXPECT_EQ(window_px(0, 100), 0x00ABCDEFu);
  EXPECT_EQ(window_px(1, 200), rgb(0x001F));

  // The same screen in RGB555 is widened by the other rule.
  presenter_.present(s.px.data(), SCREEN_WIDTH, false);
  EXPECT_EQ(window_px(3, 4), rgb(0xF800, false));

  // Twice the size: each pixel becomes a 2x2 block, the border black.
  SDL_SetWindowSize(window_, 1400, 960);
  presenter_.redraw();
  for (int dy : {0, 1})
    for (int dx : {0, 1}) EXPECT_EQ(window_px(60 + 6 + dx, 8 + dy), rgb(0xF800, false));
  EXPECT_EQ(window_px(59, 8), rgb(0));
  EXPECT_EQ(window_px(60 + 1280, 500), rgb(0));
  EXPECT_EQ(window_px(60 + 1279, 959), rgb(0x1234, false));
  s.at(639, 479) = 0x7C00;
  presenter_.present(s.px.data(), SCREEN_WIDTH, false);
  for (int dy : {0, 1})
    for (int dx : {0, 1}) EXPECT_EQ(window_px(60 + 1278 + dx, 958 + dy), rgb(0x7C00, false));
  EXPECT_EQ(window_px(60 + 1277, 958), rgb(0x1234, false));

  // Smaller than the screen: shrunk to fit, every window row still drawn.
  SDL_SetWindowSize(window_, 320, 240);
  presenter_.present(s.px.data(), SCREEN_WIDTH, false);
  EXPECT_EQ(window_px(0, 0), rgb(0x1234, false));
  EXPECT_EQ(window_px(1, 2), rgb(0xF800, false));
  EXPECT_EQ(window_px(319, 239), rgb(0x1234, false));
}

}  // namespace
