// PNG files: screenshots of the 16-bit screen, and the one libpng writer every tool uses.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/pixel_format.h"

using platform::rgb888;

// Writes an 8-bit PNG of `channels` 3 (RGB) or 4 (RGBA); `fill_row(y, row)` fills row y's
// width * channels bytes. False with a reason.
bool write_png(const std::string& path, int width, int height, int channels,
               const std::function<void(int, uint8_t*)>& fill_row, std::string& error);

// Writes a 640x480 screen (`pitch` pixels per row) as an RGB PNG. False with a reason.
bool write_screenshot(const std::string& path, const uint16_t* pixels, int pitch, bool is565,
                      std::string& error);
