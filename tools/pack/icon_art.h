// The game's icon, drawn at any size.
#pragma once

#include <cstdint>
#include <vector>

#include "pack/pack.h"

namespace pack {

// The menu icons' sizes (installed into the icon theme as icon_N.png); the window icon's is in the
// picture manifest.
constexpr int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};

// size x size pixels, 4 bytes each (red, green, blue, alpha), rows from the top.
std::vector<uint8_t> draw_icon(int size);
Bytes encode_png_rgba(const std::vector<uint8_t>& rgba, int size);
Bytes encode_bmp_rgba(const std::vector<uint8_t>& rgba, int size);

}  // namespace pack
