// fonts.bmp: kana, digits and punctuation taken from the Japanese bitmap font of the Debian package
// "unifont", the symbol pictures from assets/font/symbols.txt. Every glyph gets a dark outline and
// a soft shadow so that white text reads on the map, on the blue windows and on story pictures.
// fonthalf.bmp: the half-width printable ASCII of the same font, outlined and shaded alike, for
// the Latin text of the translations.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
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
    put_cell(sheet, n, outlined(it->second));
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
    put_half_cell(sheet, n, outlined(it->second, kHalfWidth));
  }
  p.write_bitmap(PICTURE_HALF_FONTS.name, sheet, kPalette);
}

}  // namespace pack
