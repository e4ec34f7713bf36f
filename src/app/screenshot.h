// PNG screenshots of the 16-bit screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// One 16-bit pixel as 8-bit red, green, blue: every channel widened so that full intensity
// stays full (31 -> 255, 63 -> 255).
std::array<uint8_t, 3> rgb888(uint16_t pixel, bool is565);
// Writes a 640x480 screen (`pitch` pixels per row) as an RGB PNG. False with a reason.
bool write_screenshot(const std::string& path, const uint16_t* pixels, int pitch, bool is565,
                      std::string& error);
