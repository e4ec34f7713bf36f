#include "gfx/text.h"

#include <array>
#include <cstdio>

#include "base/sine.h"
#include "gfx/bitmap4.h"
#include "gfx/engine_assets.h"
#include "gfx/locked_area.h"
#include "gfx/surface.h"

namespace {

constexpr const char* FONT_FILE = PICTURE_FONTS.name;
constexpr int CELL = 16;
constexpr int SHEET_COLUMNS = 32;
constexpr int SHEET_CELL_ROWS = 10;
static_assert(PICTURE_FONTS.w == SHEET_COLUMNS * CELL && PICTURE_FONTS.h == SHEET_CELL_ROWS * CELL);
constexpr int ADVANCE = 16;
constexpr int LINE_PITCH = 24;
constexpr int BLANK_CELL = 234;
constexpr uint16_t QUESTION_MARK = 0x8148;

// The hiragana cells in the order of the fifty-sound table; U'・' marks a cell without a character.
constexpr char32_t HIRAGANA_GRID[] =
    U"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもや・ゆ・よらりるれろ"
    U"わゐ・ゑをんがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉゃ・ゅ・ょっ";

// Shift_JIS 0x829F + i is U+3041 + i for the 83 hiragana; this gives each its cell.
constexpr int HIRAGANA_COUNT = 0x82F1 - 0x829F + 1;
constexpr std::array<int, HIRAGANA_COUNT> hiragana_cells() {
  std::array<int, HIRAGANA_COUNT> cells{};
  for (int i = 0; i < HIRAGANA_COUNT; ++i) {
    cells[i] = BLANK_CELL;
    for (int c = 0; HIRAGANA_GRID[c] != 0; ++c)
      if (HIRAGANA_GRID[c] == static_cast<char32_t>(0x3041 + i)) cells[i] = c;
  }
  return cells;
}
constexpr std::array<int, HIRAGANA_COUNT> HIRAGANA_CELLS = hiragana_cells();
static_assert(sizeof(HIRAGANA_GRID) / sizeof(char32_t) == 87 + 1, "the grid has cells 0 to 86");

// The sheet and its colours, checked once per text call.
struct Sheet {
  Bitmap4 bmp;
  uint16_t colours[16];
  bool ok = false;
};

Sheet current_sheet() {
  Sheet s;
  const std::vector<uint8_t>* file = engine_files.font_sheet.get();
  if (file == nullptr || !parse_bitmap4(*file, s.bmp)) return s;
  bitmap4_colours(s.bmp, screen.is565, s.colours);
  s.ok = true;
  return s;
}

// Stored rows of cell row r (counted from the bottom of the file): 144 - 16r ... 159 - 16r. The
// cell's lowest stored row goes to destination row y + 15. Cells whose pixels lie outside the file
// and pixels outside the locked surface are left out.
void draw_cell(const Sheet& sheet, const LockedArea& area, int x, int y, int cell) {
  if (!sheet.ok || cell < 0 || cell >= SHEET_COLUMNS * SHEET_CELL_ROWS) return;
  const int first_stored = (SHEET_CELL_ROWS - 1) * CELL - CELL * (cell / SHEET_COLUMNS);
  const int column = CELL * (cell % SHEET_COLUMNS);
  if (first_stored + CELL > sheet.bmp.rows || column + CELL > sheet.bmp.columns) return;
  Clip clip = clip_rect(area, x, y, CELL, CELL);
  if (clip.empty()) return;
  for (int t = clip.r0; t < clip.r1; ++t) {
    const int stored = first_stored + CELL - 1 - t;
    uint16_t* dst = area.row(y + t) + x;
    for (int c = clip.c0; c < clip.c1; ++c) {
      int i = sheet.bmp.index(column + c, stored);
      if (i != 0) dst[c] = sheet.colours[i];
    }
  }
}

// Walks a zero-terminated string two bytes at a time. A zero byte where a character begins ends
// it; so does a zero second byte, which would otherwise lead past the terminator.
template <typename Visit>
void for_each_char(const char* text, Visit visit) {
  if (text == nullptr) return;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  for (int i = 0; p[0] != 0 && p[1] != 0; ++i, p += 2) visit(i, static_cast<uint16_t>(p[0] << 8 | p[1]));
}

void draw_wrapped(int x, int y, const char* text, int per_line, bool masked) {
  Sheet sheet = current_sheet();
  LockedArea area = locked_area();
  int column = 1, line = 0;
  for_each_char(text, [&](int, uint16_t code) {
    if (column >= per_line) {
      column = 0;
      ++line;
    }
    draw_cell(sheet, area, x + ADVANCE * column, y + LINE_PITCH * line,
              glyph_index(masked ? QUESTION_MARK : code));
    ++column;
  });
}

}  // namespace

bool load_font_sheet() {
  // Every screen has text, so without a usable font the game stops at once and says why. These
  // lines are printed whatever warn_bad_file has already said about the file.
  auto stop = [](const char* why) {
    std::fprintf(stderr, "porutika: %s %s; the game cannot draw its text and stops\n", FONT_FILE, why);
    return false;
  };
  if (!engine_files.font_sheet.load_bitmap(FONT_FILE)) return stop("is missing or unreadable");
  Bitmap4 bmp;
  const char* problem = nullptr;
  if (!parse_bitmap4(*engine_files.font_sheet.get(), bmp, &problem)) return stop("is not a 16-colour bitmap");
  if (bmp.columns < SHEET_COLUMNS * CELL || bmp.rows < SHEET_CELL_ROWS * CELL)
    return stop("is smaller than 32 x 10 cells of 16 x 16");
  return true;
}

int glyph_index(uint16_t code) {
  if (code >= 0x829F && code <= 0x82F1) return HIRAGANA_CELLS[code - 0x829F];
  if (code >= 0x8340 && code <= 0x8396 && code != 0x837F) {
    // Katakana follow the hiragana order, with the trail byte 0x7F skipped.
    int i = code < 0x837F ? code - 0x8340 : code - 0x8341;
    if (i >= HIRAGANA_COUNT) return BLANK_CELL;
    int cell = HIRAGANA_CELLS[i];
    return cell == BLANK_CELL ? BLANK_CELL : cell + 96;
  }
  if (code >= 0x824F && code <= 0x8258) return 224 + (code - 0x824F);
  if (code >= 0x8260 && code <= 0x8279) return 256 + (code - 0x8260);
  if (code >= 0x8281 && code <= 0x8286) return 282 + (code - 0x8281);
  switch (code) {
    case 0x8149: return 192;
    case 0x8148: return 193;
    case 0x8175: return 194;
    case 0x8176: return 195;
    case 0x8141: return 196;
    case 0x8142: return 197;
    case 0x815B: return 198;
    default: return BLANK_CELL;
  }
}

void draw_glyph(int x, int y, int cell) { draw_cell(current_sheet(), locked_area(), x, y, cell); }

void draw_text(int x, int y, const char* text) {
  Sheet sheet = current_sheet();
  LockedArea area = locked_area();
  for_each_char(text, [&](int i, uint16_t code) {
    draw_cell(sheet, area, x + ADVANCE * i, y, glyph_index(code));
  });
}

void draw_text_wavy(int x, int y, const char* text, int phase, int amplitude) {
  Sheet sheet = current_sheet();
  LockedArea area = locked_area();
  for_each_char(text, [&](int i, uint16_t code) {
    int dx = amplitude * sine_at(phase + 100 * i) / 100;
    int dy = amplitude * sine_at(phase + 100 * i + 100) / 100;
    draw_cell(sheet, area, x + ADVANCE * i + dx, y + dy, glyph_index(code));
  });
}

void draw_menu_text(int x, int y, const char* text, int counter, int selected) {
  if (selected == 1)
    draw_text_wavy(x, y, text, counter * 41, 4);
  else
    draw_text(x, y, text);
}

void draw_text_wrapped(int x, int y, const char* text, int per_line) {
  draw_wrapped(x, y, text, per_line, false);
}

void draw_text_masked(int x, int y, const char* text, int per_line) {
  draw_wrapped(x, y, text, per_line, true);
}

void draw_number(int x, int y, int value, int digits) {
  Sheet sheet = current_sheet();
  LockedArea area = locked_area();
  for (int k = digits - 1; k >= 0; --k) {
    int digit = value % 10;
    value /= 10;
    draw_cell(sheet, area, x + ADVANCE * k, y, glyph_index(static_cast<uint16_t>(0x824F + digit)));
  }
}

std::string format_fullwidth(int value) {
  char digits[10];
  int n = 0;
  // A negative value (never shown by the game) is written as its magnitude.
  unsigned v = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[n++] = static_cast<char>(v % 10);
    v /= 10;
  } while (v != 0 && n < 10);
  std::string text;
  text.reserve(2 * n);
  while (n > 0) {
    text += static_cast<char>(0x82);
    text += static_cast<char>(0x4F + digits[--n]);
  }
  return text;
}
