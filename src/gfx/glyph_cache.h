// The font sheets' cells decoded for the display: each cell's rows as display colours beside a mask
// of the pixels it draws, so that a text copies a cell a row at a time in a few block operations
// instead of reading a nibble and a colour table for every pixel. A cell is decoded the first time
// it is drawn. The cache follows the sheets by their load number (a sheet loaded, adopted or
// released gets a new one, whatever address its bytes land at) and the display's pixel format;
// when either changes, everything decoded is dropped. Lives for the program; never saved.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/bitmap4.h"
#include "gfx/engine_assets.h"
#include "gfx/locked_area.h"

constexpr int GLYPH_CELL = 16;  // every cell is 16 rows high; full-width cells are 16 wide

// One cell: colour[r][c] is what pixel (c, r) draws where keep[r][c] is 0xFFFF; where keep is 0
// (colour index 0) the surface shows through. Rows before first_row and from end_row on draw
// nothing at all. A cell whose pixels lie outside the file is not `present`.
struct DecodedCell {
  bool present = false;
  int first_row = 0, end_row = 0;
  uint16_t colour[GLYPH_CELL][GLYPH_CELL];
  uint16_t keep[GLYPH_CELL][GLYPH_CELL];
};

// One sheet: its cells `cell_w` pixels wide, `columns` to a cell row, `cell_rows` rows of cells.
class GlyphSheet {
 public:
  GlyphSheet(int cell_w, int columns, int cell_rows) : cell_w_(cell_w), columns_(columns), cell_rows_(cell_rows) {}
  // Takes the sheet's file (nullptr when none is loaded) and the format to decode for.
  void start(const std::vector<uint8_t>* file, bool is565);
  bool usable() const { return ok_; }
  int cell_width() const { return cell_w_; }
  int cell_count() const { return columns_ * cell_rows_; }
  // Cell n (0 ... cell_count() - 1), decoded on first use.
  const DecodedCell& cell(int n);
  // Draws cell n with its top-left pixel at (x, y), clipped to the area.
  void draw(const LockedArea& area, int x, int y, int n);

 private:
  int cell_w_, columns_, cell_rows_;
  bool ok_ = false;
  Bitmap4 bmp_;
  uint16_t colours_[16] = {};
  std::vector<DecodedCell> cells_;
  std::vector<uint8_t> decoded_;
};

struct GlyphCache {
  uint64_t full_load = 0, half_load = 0;
  bool is565 = true;
  bool started = false;
  GlyphSheet full{GLYPH_CELL, PICTURE_FONTS.w / GLYPH_CELL, PICTURE_FONTS.h / GLYPH_CELL};
  GlyphSheet half{GLYPH_CELL / 2, PICTURE_HALF_FONTS.w / (GLYPH_CELL / 2), PICTURE_HALF_FONTS.h / GLYPH_CELL};
  // How many times the sheets were taken up afresh: for the tests that prove a reload is seen.
  int restarts = 0;
};
extern GlyphCache glyph_cache;

// The cache, brought up to date with the font sheets now loaded and the display's format.
GlyphCache& current_glyphs();
