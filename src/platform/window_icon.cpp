/*
 * Checks a BMP's header fields against fixed limits and the file's length, decoding no pixels.
 */
#include "platform/window_icon.h"

#include <cstdlib>

namespace platform {
namespace {

uint32_t le32(const Bytes& b, size_t at) {
  // The top byte is cast first because shifting it as an int could reach the sign bit.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

}  // namespace

bool plausible_window_icon(const Bytes& file) {
  constexpr size_t INFO_AT = 14;
  if (file.size() < INFO_AT + 40 || file[0] != 'B' || file[1] != 'M') return false;
  const uint32_t info_size = le32(file, INFO_AT);
  if (info_size < 40 || info_size > 124) return false;
  const int32_t w = static_cast<int32_t>(le32(file, 18));
  const int32_t h = static_cast<int32_t>(le32(file, 22));
  const uint32_t bits = file[28] | file[29] << 8;
  if (w < 1 || w > MAX_WINDOW_ICON_SIDE || h == 0 || std::abs(h) > MAX_WINDOW_ICON_SIDE || bits != 32)
    return false;
  const uint64_t offset = le32(file, 10);
  // The 64-bit sum cannot wrap: a 32x32 icon at offset 54 needs 54 + 4096 = 4150 bytes.
  return offset >= INFO_AT + info_size && offset + uint64_t{4} * w * std::abs(h) <= file.size();
}

}  // namespace platform
