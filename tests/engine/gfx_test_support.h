// Small pictures made in memory for the drawing tests, and a fixture that gives every test clean
// surfaces, the back buffer locked, and a scratch data directory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "gfx/surface.h"
#include "platform/files.h"

namespace gfxtest {

struct Rgb {
  uint8_t r, g, b;
};

inline void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A 4-bit ".bmp" as the asset generator writes it; index(x, y) is read top-down.
inline std::vector<uint8_t> make_bmp4(int w, int h, const std::vector<Rgb>& palette,
                                      const std::function<int(int, int)>& index) {
  std::vector<uint8_t> b(118 + static_cast<size_t>(w / 2) * h, 0);
  b[0] = 'B';
  b[1] = 'M';
  put32(b, 2, static_cast<uint32_t>(b.size()));
  put32(b, 10, 118);
  put32(b, 14, 40);
  put32(b, 18, static_cast<uint32_t>(w));
  put32(b, 22, static_cast<uint32_t>(h));
  b[26] = 1;
  b[28] = 4;
  for (size_t i = 0; i < palette.size() && i < 16; ++i) {
    b[54 + 4 * i] = palette[i].b;
    b[55 + 4 * i] = palette[i].g;
    b[56 + 4 * i] = palette[i].r;
  }
  for (int stored = 0; stored < h; ++stored)
    for (int x = 0; x < w; ++x) {
      int v = index(x, h - 1 - stored) & 0x0F;
      uint8_t& byte = b[118 + static_cast<size_t>(stored) * (w / 2) + x / 2];
      byte |= static_cast<uint8_t>(x % 2 == 0 ? v << 4 : v);
    }
  return b;
}

// An ".opx" from pixels in stored order (bottom row first).
inline std::vector<uint8_t> make_opx(int w, int h, const std::vector<uint16_t>& stored) {
  std::vector<uint8_t> b = {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8),
                            static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8)};
  for (uint16_t p : stored) {
    b.push_back(static_cast<uint8_t>(p));
    b.push_back(static_cast<uint8_t>(p >> 8));
  }
  return b;
}

inline uint16_t& px(int k, int x, int y) { return surface_pixels(k)[y * SURFACE_WIDTH + x]; }

// Count of non-zero pixels of row y of surface k.
inline int drawn_in_row(int k, int y) {
  int n = 0;
  for (int x = 0; x < SURFACE_WIDTH; ++x) n += px(k, x, y) != 0;
  return n;
}

inline int drawn_total(int k) {
  int n = 0;
  for (int y = 0; y < SURFACE_HEIGHT; ++y) n += drawn_in_row(k, y);
  return n;
}

class Surfaces : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.is565 = true;
    reset_surfaces();
    lock_surface(SURFACE_BACK);
    static int serial = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("porutika_gfx_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    saved_dir_ = platform::data_dir();
    platform::set_data_dir(dir_.string());
  }
  void TearDown() override {
    unlock_surface(SURFACE_BACK);
    platform::set_data_dir(saved_dir_);
    std::filesystem::remove_all(dir_);
    screen.is565 = true;
  }
  void write_file(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(dir_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path dir_;
  std::string saved_dir_;
};

}  // namespace gfxtest
