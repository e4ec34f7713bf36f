// The window icon file of the pack, looked at before SDL reads it.
#pragma once

#include "platform/files.h"

namespace platform {

constexpr int MAX_WINDOW_ICON_SIDE = 256;

// True for a ".bmp" whose header is whole and whose picture is 1 ... 256 pixels a side at 32 bits
// with every pixel's bytes in the file, so that a damaged or hostile file can neither make SDL
// allocate a huge picture nor read past the data.
bool plausible_window_icon(const Bytes& file);

}  // namespace platform
