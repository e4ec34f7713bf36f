// Text from the bitmap font "fonts.bmp": Shift_JIS strings drawn into the locked surface. Bytes
// 0x20 ... 0x7E are half-width Latin characters from "fonthalf.bmp", 8 pixels wide; every other
// character is a two-byte Shift_JIS code, 16 pixels wide.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/engine_files.h"

// Loads "fonts.bmp" into engine_files.font_sheet; false (and a line on stderr) when it is missing or unusable.
bool load_font_sheet();

int glyph_index(uint16_t code);
// True for the single-byte characters, which draw from the half-width sheet.
constexpr bool is_half_width(unsigned char byte) { return byte >= 0x20 && byte <= 0x7E; }
// The width in pixels draw_text gives the string.
int text_width(const char* text);
// The number of lines draw_text_wrapped gives the string.
int wrapped_line_count(const char* text, int per_line);
void draw_glyph(int x, int y, int cell);
void draw_text(int x, int y, const char* text);
void draw_text_wavy(int x, int y, const char* text, int phase, int amplitude);
void draw_menu_text(int x, int y, const char* text, int counter, int selected);
void draw_text_wrapped(int x, int y, const char* text, int per_line);
void draw_text_masked(int x, int y, const char* text, int per_line);
void draw_number(int x, int y, int value, int digits);
// Full-width decimal digits, Shift_JIS.
std::string format_fullwidth(int value);
// A number inside a text of the current language: full-width digits in Japanese, ASCII digits in
// the Latin-script languages.
std::string format_count(int value);

// The translucent blue of every text window.
constexpr uint16_t WINDOW_BLUE = 4895;
