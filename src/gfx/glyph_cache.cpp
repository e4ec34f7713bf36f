/*
 * Turns font cells into display colours and masks on first use, then draws text by copying them.
 * current_glyphs() compares the load numbers and pixel format with those last seen and restarts
 * both sheets on a difference, so callers should go through it before drawing. draw() gets its
 * cell from cell(), which decodes it or returns the earlier result.
 */
#include "gfx/glyph_cache.h"

#include <algorithm>
#include <cstring>

#include "gfx/engine_files.h"
#include "gfx/surface.h"

GlyphCache glyph_cache;

namespace {

typedef uint16_t Row8 __attribute__((vector_size(16)));
constexpr int ROW8 = 8;
static_assert(GLYPH_CELL % ROW8 == 0);

}  // namespace

void GlyphSheet::start(const std::vector<uint8_t>* file, bool is565) {
  // An unusable file still gets its full set of cells, so cell() stays within bounds and reports
  // them as not present.
  ok_ = file != nullptr && parse_bitmap4(*file, bmp_);
  if (ok_) bitmap4_colours(bmp_, is565, colours_);
  // Every cell is written whole when it is decoded, so only the marks are cleared.
  cells_.resize(static_cast<size_t>(cell_count()));
  decoded_.assign(static_cast<size_t>(cell_count()), 0);
}

const DecodedCell& GlyphSheet::cell(int n) {
  DecodedCell& g = cells_[static_cast<size_t>(n)];
  if (decoded_[static_cast<size_t>(n)]) return g;
  // Marked before the checks below, so a cell outside the file is not examined again on every
  // draw.
  decoded_[static_cast<size_t>(n)] = 1;
  // Cell row k from the top holds stored rows (cell_rows - 1 - k) * 16 ... + 15, counted from the
  // bottom of the file; its top pixel row is the highest of them.
  const int column = cell_w_ * (n % columns_);
  // In a sheet of 32 columns and 10 cell rows, cell 33 starts at column 16 and stored row (10 - 1
  // - 1) * 16 = 128; its top pixel row is stored row 143.
  const int first_stored = (cell_rows_ - 1 - n / columns_) * GLYPH_CELL;
  g.present = ok_ && first_stored >= 0 && first_stored + GLYPH_CELL <= bmp_.rows &&
              column + cell_w_ <= bmp_.columns;
  if (!g.present) return g;
  // Starting from 16 and 0 leaves an empty range for a blank cell, so draw() loops over no rows.
  g.first_row = GLYPH_CELL;
  g.end_row = 0;
  for (int r = 0; r < GLYPH_CELL; ++r) {
    const int stored = first_stored + GLYPH_CELL - 1 - r;
    for (int c = 0; c < GLYPH_CELL; ++c) {
      // Half-width cells fill only the left eight columns; the rest are cleared so that no entry
      // is left unset.
      const int i = c < cell_w_ ? bmp_.index(column + c, stored) : 0;
      g.colour[r][c] = i != 0 ? colours_[i] : 0;
      g.keep[r][c] = i != 0 ? 0xFFFF : 0;
      if (i != 0) g.first_row = std::min(g.first_row, r), g.end_row = r + 1;
    }
  }
  return g;
}

void GlyphSheet::draw(const LockedArea& area, int x, int y, int n) {
  if (!ok_ || n < 0 || n >= cell_count()) return;
  const DecodedCell& g = cell(n);
  if (!g.present) return;
  const Clip clip = clip_rect(area, x, y, cell_w_, GLYPH_CELL);
  if (clip.empty()) return;
  const int r0 = std::max(clip.r0, g.first_row), r1 = std::min(clip.r1, g.end_row);
  // Blocks write all eight pixels, so they are used only when no column is clipped.
  if (clip.c0 == 0 && clip.c1 == cell_w_) {
    // Whole rows: blocks of eight pixels, the cell's colour where it draws, the surface elsewhere.
    for (int r = r0; r < r1; ++r) {
      uint16_t* dst = area.row(y + r) + x;
      for (int b = 0; b < cell_w_; b += ROW8) {
        Row8 d, c, k;
        std::memcpy(&d, dst + b, sizeof d);
        std::memcpy(&c, &g.colour[r][b], sizeof c);
        std::memcpy(&k, &g.keep[r][b], sizeof k);
        d = (c & k) | (d & ~k);
        std::memcpy(dst + b, &d, sizeof d);
      }
    }
    return;
  }
  for (int r = r0; r < r1; ++r) {
    uint16_t* dst = area.row(y + r) + x;
    for (int c = clip.c0; c < clip.c1; ++c)
      if (g.keep[r][c]) dst[c] = g.colour[r][c];
  }
}

GlyphCache& current_glyphs() {
  GlyphCache& g = glyph_cache;
  const uint64_t full = engine_files.font_sheet.load_number();
  const uint64_t half = engine_files.half_font_sheet.load_number();
  if (!g.started || g.full_load != full || g.half_load != half || g.is565 != screen.is565) {
    g.full.start(engine_files.font_sheet.get(), screen.is565);
    g.half.start(engine_files.half_font_sheet.get(), screen.is565);
    g.full_load = full;
    g.half_load = half;
    g.is565 = screen.is565;
    g.started = true;
    g.restarts += 1;
  }
  return g;
}
