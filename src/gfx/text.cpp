#include "gfx/text.h"

#include <array>
#include <cstdio>

#include "base/sine.h"
#include "gfx/catalogue.h"
#include "gfx/bitmap4.h"
#include "gfx/engine_assets.h"
#include "gfx/glyph_cache.h"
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
constexpr int HALF_ADVANCE = 8;
constexpr int HALF_COLUMNS = 16;
constexpr int HALF_ROWS = 6;
constexpr int HALF_FIRST = 0x20;
static_assert(PICTURE_HALF_FONTS.w == HALF_COLUMNS * HALF_ADVANCE && PICTURE_HALF_FONTS.h == HALF_ROWS * CELL);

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

// Full-width cell n lies in column n mod 32 and cell row n div 32 from the top.
void draw_cell(GlyphCache& glyphs, const LockedArea& area, int x, int y, int cell) {
  glyphs.full.draw(area, x, y, cell);
}

// Half-width cell n (the byte 0x20 + n) lies in column n mod 16 and cell row n div 16 from the
// top; the space (cell 0) draws nothing.
void draw_half_cell(GlyphCache& glyphs, const LockedArea& area, int x, int y, unsigned char byte) {
  const int n = byte - HALF_FIRST;
  if (n <= 0) return;
  glyphs.half.draw(area, x, y, n);
}

// One character of a text: where it starts in the string, its place among the characters, its
// pixel offset from the text's start, and either a single byte (half-width Latin) or a two-byte
// Shift_JIS code.
struct TextChar {
  const char* at;
  int index;
  int offset;
  bool half;
  uint16_t code;
  int width() const { return half ? HALF_ADVANCE : ADVANCE; }
  bool is_space() const { return half && code == ' '; }
};

// Walks a zero-terminated string. A zero byte where a character begins ends it; so does a zero
// second byte, which would otherwise lead past the terminator. Printable ASCII is one byte wide.
// The visitor returns false to stop.
template <typename Visit>
void for_each_char(const char* text, Visit visit) {
  if (text == nullptr) return;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  int offset = 0;
  for (int i = 0; p[0] != 0; ++i) {
    const char* at = reinterpret_cast<const char*>(p);
    TextChar c = is_half_width(p[0]) ? TextChar{at, i, offset, true, p[0]}
                                     : TextChar{at, i, offset, false, static_cast<uint16_t>(p[0] << 8 | p[1])};
    if (!c.half && p[1] == 0) return;
    if (!visit(c)) return;
    offset += c.width();
    p += c.half ? 1 : 2;
  }
}

void draw_char(GlyphCache& glyphs, const LockedArea& area, int x, int y, const TextChar& c) {
  if (c.half)
    draw_half_cell(glyphs, area, x, y, static_cast<unsigned char>(c.code));
  else
    draw_cell(glyphs, area, x, y, glyph_index(c.code));
}

// The width in pixels of the Latin word (the run of characters up to the next space or the end)
// that starts at `text`.
int word_width(const char* text) {
  int width = 0;
  for_each_char(text, [&](const TextChar& c) {
    if (c.is_space() || !c.half) return false;
    width = c.offset + c.width();
    return true;
  });
  return width;
}

// The layout of draw_text_wrapped: the first line starts one full cell in and every line is
// per_line full cells wide. Japanese text breaks between any two characters; Latin text breaks at
// the spaces between words (a word longer than a line breaks where the line ends), and the space
// at a break is left out. `place` gets each character with its column (pixels) and line.
template <typename Place>
void layout_wrapped(const char* text, int per_line, Place place) {
  const int width = per_line * ADVANCE;
  int column = ADVANCE, line = 0;
  bool after_space = true;
  for_each_char(text, [&](const TextChar& c) {
    if (c.half && !c.is_space() && after_space && column > 0) {
      const int word = word_width(c.at);
      if (word <= width && column + word > width) {
        column = 0;
        ++line;
      }
    }
    after_space = c.is_space();
    if (column + c.width() > width) {
      column = 0;
      ++line;
      if (c.is_space()) return true;
    }
    place(c, column, line);
    column += c.width();
    return true;
  });
}

void draw_wrapped(int x, int y, const char* text, int per_line, bool masked) {
  GlyphCache& glyphs = current_glyphs();
  LockedArea area = locked_area();
  layout_wrapped(text, per_line, [&](const TextChar& c, int column, int line) {
    TextChar shown = c;
    if (masked) shown.code = c.half ? '?' : QUESTION_MARK;
    draw_char(glyphs, area, x + column, y + LINE_PITCH * line, shown);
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
  // The half-width sheet draws only Latin text; without it such text is blank and Japanese is
  // untouched, so a pack made before it existed still plays.
  engine_files.half_font_sheet.load_bitmap(PICTURE_HALF_FONTS.name);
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

void draw_glyph(int x, int y, int cell) {
  draw_cell(current_glyphs(), locked_area(), x, y, cell);
}

void draw_text(int x, int y, const char* text) {
  GlyphCache& glyphs = current_glyphs();
  LockedArea area = locked_area();
  for_each_char(text, [&](const TextChar& c) {
    draw_char(glyphs, area, x + c.offset, y, c);
    return true;
  });
}

void draw_text_wavy(int x, int y, const char* text, int phase, int amplitude) {
  GlyphCache& glyphs = current_glyphs();
  LockedArea area = locked_area();
  for_each_char(text, [&](const TextChar& c) {
    // A quarter turn for every full cell of the way along: half-width letters turn by half as much.
    const int turn = phase + 100 * c.offset / ADVANCE;
    int dx = amplitude * sine_at(turn) / 100;
    int dy = amplitude * sine_at(turn + 100) / 100;
    draw_char(glyphs, area, x + c.offset + dx, y + dy, c);
    return true;
  });
}

int wrapped_line_count(const char* text, int per_line) {
  int lines = 0;
  layout_wrapped(text, per_line, [&](const TextChar&, int, int line) { lines = line + 1; });
  return lines;
}

int text_width(const char* text) {
  int width = 0;
  for_each_char(text, [&](const TextChar& c) {
    width = c.offset + c.width();
    return true;
  });
  return width;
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
  GlyphCache& glyphs = current_glyphs();
  LockedArea area = locked_area();
  for (int k = digits - 1; k >= 0; --k) {
    int digit = value % 10;
    value /= 10;
    draw_cell(glyphs, area, x + ADVANCE * k, y, glyph_index(static_cast<uint16_t>(0x824F + digit)));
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

std::string format_count(int value) {
  if (current_language() == LANGUAGE_JA) return format_fullwidth(value);
  return std::to_string(value < 0 ? 0LL - value : static_cast<long long>(value));
}
