// Reading a 16-colour ".bmp" held whole in memory: only the pixel data offset (byte 10), the width
// (byte 18) and the colour table at byte 54 are used; rows are width / 2 bytes, bottom row first,
// high nibble = left pixel. Every field is checked against the file once, before any pixel is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Bitmap4 {
  const uint8_t* pixels = nullptr;  // the first stored row
  int width = 0;                    // as the header says
  int row_bytes = 0;                // width / 2
  int columns = 0;                  // readable columns: 2 * row_bytes
  int rows = 0;                     // stored rows wholly inside the file
  const uint8_t* palette = nullptr; // 16 entries of blue, green, red, reserved

  int index(int column, int stored_row) const {
    uint8_t b = pixels[static_cast<size_t>(stored_row) * row_bytes + (column >> 1)];
    return (column & 1) ? (b & 0x0F) : (b >> 4);
  }
};

constexpr int BITMAP4_PALETTE_OFFSET = 54;
constexpr int BITMAP4_HEADER_BYTES = BITMAP4_PALETTE_OFFSET + 16 * 4;

// False, with the reason, when the header fields lie outside the file or make no sense.
bool parse_bitmap4(const std::vector<uint8_t>& file, Bitmap4& out, const char** problem = nullptr);

// A header the game does not read but that says the pixels are not what it draws: another info
// header size (the colour table is then not at byte 54), another bit count, or compression. The
// reason, or nothing for a plain 16-colour bitmap. Call only on a file parse_bitmap4 accepted.
const char* bitmap4_format_problem(const std::vector<uint8_t>& file);

// Colour table entry i as a display pixel: ((R >> 3) << 11) | ((G >> 3) << 6) | (B >> 3) on a 565
// display (lowest green bit 0), ((R >> 3) << 10) | ((G >> 3) << 5) | (B >> 3) on a 555 display.
void bitmap4_colours(const Bitmap4& bmp, bool is565, uint16_t out[16]);
