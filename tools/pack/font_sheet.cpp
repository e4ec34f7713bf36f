// fonts.bmp: kana, digits and punctuation taken from the Japanese bitmap font of the Debian package
// "unifont", the symbol pictures from assets/font/symbols.txt. Every glyph gets a dark outline and
// a soft shadow so that white text reads on the map, on the blue windows and on story pictures.
// fonthalf.bmp: the half-width printable ASCII of the same font, outlined and shaded alike, for
// the Latin text of the translations.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ids/pictures.h"
#include "pack/font_cells.h"
#include "pack/image.h"
#include "pack/pack.h"

namespace pack {
namespace {

// Index 0 is transparent; every other entry keeps a channel at 8 or more so it never turns into
// the colour key.
const std::vector<Rgb> kPalette = {
    {0, 0, 0},       {248, 248, 248}, {32, 32, 72},   {112, 112, 160}, {24, 24, 56},    {248, 208, 64},
    {232, 72, 72},   {88, 200, 88},   {96, 160, 248}, {200, 136, 72},  {168, 168, 176}, {176, 128, 32},
    {176, 224, 255}, {248, 168, 192}, {144, 32, 48},  {64, 64, 96},
};
constexpr int kFace = 1, kOutline = 2, kShadow = 3;
// The pixel letters of symbols.txt and their palette entries.
const std::map<char, int> kArtColours = {{'.', 0}, {'w', 1}, {'o', 2}, {'s', 3}, {'k', 4},  {'y', 5},
                                         {'r', 6}, {'g', 7}, {'b', 8}, {'n', 9}, {'e', 10}, {'d', 11},
                                         {'l', 12}, {'p', 13}, {'m', 14}};

const char* const kFontFiles[] = {"/usr/share/unifont/unifont_jp.hex", "/usr/share/unifont/unifont.hex"};

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "make_pack: %s\n", message.c_str());
  std::exit(1);
}

using Cell = std::vector<int>;  // 16 x 16 palette indices, row by row from the top

// The glyphs of the given code points from a unifont .hex file ("XXXX:" then 32 or 64 hex digits).
std::map<char32_t, Cell> read_hex_glyphs(const std::map<char32_t, int>& wanted, std::string& path_used) {
  std::ifstream in;
  for (const char* path : kFontFiles) {
    in.open(path);
    if (in) {
      path_used = path;
      break;
    }
    in.clear();
  }
  if (!in)
    fail("no Japanese bitmap font found (looked for /usr/share/unifont/unifont_jp.hex and unifont.hex); "
         "install the Debian package \"unifont\"");
  std::map<char32_t, Cell> glyphs;
  std::string line;
  while (std::getline(in, line)) {
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    char32_t code = static_cast<char32_t>(std::strtoul(line.substr(0, colon).c_str(), nullptr, 16));
    if (!wanted.count(code)) continue;
    std::string digits = line.substr(colon + 1);
    while (!digits.empty() && (digits.back() == '\r' || digits.back() == ' ')) digits.pop_back();
    if (digits.size() != 32 && digits.size() != 64) continue;
    int width = digits.size() == 64 ? 16 : 8;
    int per_row = width / 4;
    Cell cell(kFontCell * kFontCell, 0);
    for (int y = 0; y < 16; ++y) {
      unsigned long bits = std::strtoul(digits.substr(static_cast<size_t>(y * per_row), static_cast<size_t>(per_row)).c_str(), nullptr, 16);
      for (int x = 0; x < width; ++x)
        if (bits >> (width - 1 - x) & 1) cell[static_cast<size_t>(y * 16 + x + (16 - width) / 2)] = kFace;
    }
    glyphs[code] = cell;
  }
  return glyphs;
}

// --- setting the glyphs on one baseline ------------------------------------------------------
// The font's kana come at the sizes and heights of their source: some touch the cell's top or
// bottom row (where no outline fits), small kana hang below the line. Each glyph is squeezed to
// the box its kind may fill, one redundant row or column at a time, and set in that box: tall
// kana stand on row 13, short ones sit centred on the same line, small kana stand on it too.

constexpr int kBaseline = 13;  // the lowest face row of a kana, a digit or a Latin letter

struct Box {
  int x0 = 16, y0 = 16, x1 = -1, y1 = -1;  // the face's extent, inclusive
  int width() const { return x1 - x0 + 1; }
  int height() const { return y1 - y0 + 1; }
};

Box face_box(const Cell& c) {
  Box b;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (c[static_cast<size_t>(y * 16 + x)]) b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
  return b;
}

int pixel_at(const Cell& c, int x, int y) { return x < 0 || y < 0 || x > 15 || y > 15 ? 0 : c[static_cast<size_t>(y * 16 + x)]; }

// The row (or, with `columns`, the column) between `from` and `to` that differs least from its
// neighbour before it, the one nearest the middle when several do: dropping it changes the
// glyph's shape the least (a long straight stroke loses a pixel, a curve keeps its turns).
int most_redundant(const Cell& c, int from, int to, bool columns) {
  int best = from, best_diff = 1 << 20;
  const double middle = (from + to) / 2.0;
  for (int k = from; k <= to; ++k) {
    int diff = 0;
    for (int i = 0; i < 16; ++i)
      diff += columns ? pixel_at(c, k, i) != pixel_at(c, k - 1, i) : pixel_at(c, i, k) != pixel_at(c, i, k - 1);
    if (diff < best_diff || (diff == best_diff && std::abs(k - middle) < std::abs(best - middle))) best = k, best_diff = diff;
  }
  return best;
}

// Drops row (column) k: what lies below (right of) it moves up (left) one place.
Cell drop(const Cell& c, int k, bool columns) {
  Cell out(c.size(), 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const int sx = columns && x >= k ? x + 1 : x, sy = !columns && y >= k ? y + 1 : y;
      out[static_cast<size_t>(y * 16 + x)] = pixel_at(c, sx, sy);
    }
  return out;
}

Cell squeezed(Cell c, int max_w, int max_h) {
  for (Box b = face_box(c); b.height() > max_h; b = face_box(c)) c = drop(c, most_redundant(c, b.y0 + 1, b.y1, false), false);
  for (Box b = face_box(c); b.width() > max_w; b = face_box(c)) c = drop(c, most_redundant(c, b.x0 + 1, b.x1, true), true);
  return c;
}

Cell moved(const Cell& c, int dx, int dy) {
  Cell out(c.size(), 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) out[static_cast<size_t>(y * 16 + x)] = pixel_at(c, x - dx, y - dy);
  return out;
}

// Where a full-width glyph's face goes: inside columns 1 ... 14 and rows 1 ... 13, so its outline
// and shadow stay in the cell.
Cell set_on_baseline(const Cell& glyph, char32_t ch) {
  static constexpr std::u32string_view kSmall = U"ぁぃぅぇぉゃゅょっァィゥェォャュョッ";
  const bool small = kSmall.find(ch) != std::u32string_view::npos;
  const Cell c = small ? squeezed(glyph, 10, 9) : squeezed(glyph, 14, 13);
  const Box b = face_box(c);
  if (b.x1 < 0) return c;
  int x0 = 1 + (14 - b.width()) / 2, y0 = 1 + (13 - b.height()) / 2;  // centred
  if (small || b.height() >= 11) y0 = kBaseline + 1 - b.height();  // standing on the line
  switch (ch) {
    case U'、': case U'。': x0 = 2, y0 = kBaseline + 1 - b.height(); break;  // low at the left
    case U'」': x0 = 3, y0 = kBaseline + 1 - b.height(); break;
    case U'「': x0 = 13 - b.width(), y0 = 1; break;                           // high at the right
    default: break;
  }
  return moved(c, x0 - b.x0, y0 - b.y0);
}

// A Latin glyph keeps its own place on the line (the source sets them all on row 13); only a
// descender that reaches the cell's last row gives up a row, so that its outline fits.
Cell fit_descender(Cell c) {
  for (Box b = face_box(c); b.y1 > 14; b = face_box(c)) c = drop(c, most_redundant(c, kBaseline + 1, b.y1, false), false);
  return c;
}

// Dark outline on the eight neighbours of every drawn pixel, then a softer shadow one pixel down
// and right of the outline.
// Cells are 16 pixels wide; a half-width glyph uses the middle `width` columns of its cell and its
// outline and shadow stay inside them.
Cell outlined(const Cell& body, int width = 16) {
  const int x0 = (16 - width) / 2, x1 = x0 + width;
  auto at = [x0, x1](const Cell& c, int x, int y) {
    return x < x0 || y < 0 || x >= x1 || y >= 16 ? 0 : c[static_cast<size_t>(y * 16 + x)];
  };
  Cell out = body;
  for (int y = 0; y < 16; ++y)
    for (int x = x0; x < x1; ++x) {
      if (at(body, x, y)) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (at(body, x + dx, y + dy)) out[static_cast<size_t>(y * 16 + x)] = kOutline;
    }
  Cell shaded = out;
  for (int y = 0; y < 16; ++y)
    for (int x = x0; x < x1; ++x)
      if (!at(out, x, y) && at(out, x - 1, y - 1)) shaded[static_cast<size_t>(y * 16 + x)] = kShadow;
  return shaded;
}

// The 32 symbol pictures of symbols.txt, in letter order.
std::vector<Cell> read_symbols(const Pack& p) {
  std::istringstream in(p.read_asset("font/symbols.txt"));
  std::vector<std::string> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') rows.push_back(line);
  }
  if (rows.size() != kSymbolCount * 17) fail("assets/font/symbols.txt: expected 32 pictures of a title line and 16 rows");
  std::vector<Cell> symbols;
  for (int s = 0; s < kSymbolCount; ++s) {
    Cell cell(kFontCell * kFontCell, 0);
    for (int y = 0; y < 16; ++y) {
      const std::string& row = rows[static_cast<size_t>(s * 17 + 1 + y)];
      if (row.size() != 16) fail("assets/font/symbols.txt: picture " + rows[static_cast<size_t>(s * 17)] + ": a row is not 16 pixels");
      for (int x = 0; x < 16; ++x) {
        auto it = kArtColours.find(row[static_cast<size_t>(x)]);
        if (it == kArtColours.end()) fail("assets/font/symbols.txt: unknown pixel letter in " + rows[static_cast<size_t>(s * 17)]);
        cell[static_cast<size_t>(y * 16 + x)] = it->second;
      }
    }
    symbols.push_back(outlined(cell));
  }
  return symbols;
}

void put_cell(Canvas& sheet, int n, const Cell& cell) {
  int x0 = kFontCell * (n % kFontColumns), y0 = kFontCell * (n / kFontColumns);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) sheet.set(x0 + x, y0 + y, kPalette[static_cast<size_t>(cell[static_cast<size_t>(y * 16 + x)])]);
}

// The middle eight columns of a cell into half-width cell n.
void put_half_cell(Canvas& sheet, int n, const Cell& cell) {
  constexpr int from = (16 - kHalfWidth) / 2;
  int x0 = kHalfWidth * (n % kHalfColumns), y0 = kFontCell * (n / kHalfColumns);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < kHalfWidth; ++x)
      sheet.set(x0 + x, y0 + y, kPalette[static_cast<size_t>(cell[static_cast<size_t>(y * 16 + x + from)])]);
}

std::string code_text(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return code;
}

}  // namespace

void make_font(Pack& p) {
  // Every character the font draws, by cell.
  std::map<char32_t, int> cells;
  for (size_t i = 0; i < kKanaGrid.size(); ++i) {
    if (kKanaGrid[i] == U'・') continue;
    cells[kKanaGrid[i]] = static_cast<int>(i);
    cells[kKanaGrid[i] + (U'ァ' - U'ぁ')] = static_cast<int>(i) + 96;
  }
  for (size_t i = 0; i < kPunctuation.size(); ++i) cells[kPunctuation[i]] = kPunctuationCell + static_cast<int>(i);
  for (int d = 0; d < 10; ++d) cells[U'０' + d] = kDigitCell + d;

  std::string font_path;
  std::map<char32_t, Cell> glyphs = read_hex_glyphs(cells, font_path);
  Canvas sheet(kFontColumns * kFontCell, kFontRows * kFontCell);
  for (const auto& [c, n] : cells) {
    auto it = glyphs.find(c);
    if (it == glyphs.end()) fail(font_path + " has no glyph for " + code_text(c));
    put_cell(sheet, n, outlined(set_on_baseline(it->second, c)));
  }
  std::vector<Cell> symbols = read_symbols(p);
  for (int s = 0; s < kSymbolCount; ++s) put_cell(sheet, kSymbolCell + s, symbols[static_cast<size_t>(s)]);
  p.write_bitmap(PICTURE_FONTS.name, sheet, kPalette);
}

void make_half_font(Pack& p) {
  std::map<char32_t, int> cells;
  for (char32_t c = kHalfFirst + 1; c <= kHalfLast; ++c) cells[c] = static_cast<int>(c - kHalfFirst);
  std::string font_path;
  std::map<char32_t, Cell> glyphs = read_hex_glyphs(cells, font_path);
  Canvas sheet(kHalfColumns * kHalfWidth, kHalfRows * kFontCell);
  for (const auto& [c, n] : cells) {
    auto it = glyphs.find(c);
    if (it == glyphs.end()) fail(font_path + " has no glyph for " + code_text(c));
    put_half_cell(sheet, n, outlined(fit_descender(it->second), kHalfWidth));
  }
  p.write_bitmap(PICTURE_HALF_FONTS.name, sheet, kPalette);
}

}  // namespace pack
