// Reading files of the generated pack in the pack tests.
#pragma once

#include <cstdint>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ids/pictures.h"

namespace packtest {

using Bytes = std::vector<uint8_t>;

inline std::optional<Bytes> read_pack_file(const std::string& name) {
  std::ifstream in(std::string(PK_PACK_DIR) + "/" + name, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline uint32_t le16(const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8; }
inline uint32_t le32(const Bytes& b, size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }

// An .opx picture, top-down.
struct Picture {
  int w = 0, h = 0;
  std::vector<uint16_t> px;
  uint16_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

// The picture when the file exists with exactly its manifest size and length.
inline Picture load_opx(const PictureFile& picture) {
  const std::string name = picture.name;
  const int w = picture.w, h = picture.h;
  Picture p;
  auto file = read_pack_file(name);
  if (!file || file->size() < 4) {
    ADD_FAILURE() << name << " is missing";
    return p;
  }
  int fw = static_cast<int>(le16(*file, 0)), fh = static_cast<int>(le16(*file, 2));
  if (fw != w || fh != h || file->size() != 4 + 2u * w * h) {
    ADD_FAILURE() << name << " is " << fw << " x " << fh << ", " << file->size() << " bytes";
    return p;
  }
  p.w = w, p.h = h;
  p.px.resize(static_cast<size_t>(w) * h);
  for (int stored = 0; stored < h; ++stored)
    for (int x = 0; x < w; ++x)
      p.px[static_cast<size_t>(h - 1 - stored) * w + x] =
          static_cast<uint16_t>(le16(*file, 4 + 2 * (static_cast<size_t>(stored) * w + x)));
  return p;
}

struct Rgb8 {
  int r, g, b;
};

// A 4-bit bitmap as the game reads it: pixel offset at 10, width at 18, palette at 54, rows of
// width / 2 bytes stored bottom row first, high nibble on the left.
struct Bmp4 {
  Bytes file;
  int width = 0, height = 0;
  uint32_t offset = 0;

  Rgb8 palette(int i) const {
    size_t at = 54 + 4 * static_cast<size_t>(i);
    return {file[at + 2], file[at + 1], file[at]};
  }
  // Top-down coordinates.
  int index(int x, int y) const {
    size_t at = offset + static_cast<size_t>(height - 1 - y) * (width / 2) + x / 2;
    return x % 2 == 0 ? file[at] >> 4 : file[at] & 0x0F;
  }
};

// The bitmap, or an empty one when the file is missing or not a 4-bit bitmap whose rows fit.
inline Bmp4 read_bmp4(const std::string& name) {
  Bmp4 bmp;
  auto file = read_pack_file(name);
  if (!file || file->size() < 118 || (*file)[0] != 'B' || (*file)[1] != 'M' || le16(*file, 28) != 4) return bmp;
  bmp.file = *file;
  bmp.offset = le32(bmp.file, 10);
  bmp.width = static_cast<int>(le32(bmp.file, 18));
  bmp.height = static_cast<int>(le32(bmp.file, 22));
  if (bmp.width <= 0 || bmp.height <= 0 ||
      bmp.offset + static_cast<uint64_t>(bmp.width / 2) * bmp.height > bmp.file.size())
    return Bmp4{};
  return bmp;
}

}  // namespace packtest
