// PNG screenshots of the 16-bit screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/pixel_format.h"

using platform::rgb888;

// Writes a 640x480 screen (`pitch` pixels per row) as an RGB PNG. False with a reason.
bool write_screenshot(const std::string& path, const uint16_t* pixels, int pitch, bool is565,
                      std::string& error);
