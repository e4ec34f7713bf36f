// Text from the bitmap font "fonts.bmp": Shift_JIS strings drawn into the locked surface.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/engine_files.h"

// Loads "fonts.bmp" into engine_files.font_sheet; false (and a line on stderr) when it is missing or unusable.
bool load_font_sheet();

int glyph_index(uint16_t code);
void draw_glyph(int x, int y, int cell);
void draw_text(int x, int y, const char* text);
void draw_text_wavy(int x, int y, const char* text, int phase, int amplitude);
void draw_menu_text(int x, int y, const char* text, int counter, int selected);
void draw_text_wrapped(int x, int y, const char* text, int per_line);
void draw_text_masked(int x, int y, const char* text, int per_line);
void draw_number(int x, int y, int value, int digits);
// Full-width decimal digits, Shift_JIS.
std::string format_fullwidth(int value);

// The translucent blue of every text window.
constexpr uint16_t WINDOW_BLUE = 4895;
