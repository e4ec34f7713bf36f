// Which character sits in which cell of fonts.bmp. Shared by the font sheet generator, the text
// checks of the data generator and the pack tests, so that all three agree on what the font draws.
#pragma once

#include <string>
#include <string_view>

namespace pack {

constexpr int kFontColumns = 32, kFontRows = 10, kFontCell = 16;
constexpr int kBlankCell = 234;    // the full-width space and every character without a cell
constexpr int kSymbolCell = 256;   // Ａ ... Ｚ, then ａ ... ｆ (282 ... 287)
constexpr int kSymbolCount = 32;

// fonthalf.bmp: the printable ASCII characters 0x20 ... 0x7E in 8 x 16 cells, cell n is the byte
// 0x20 + n, 16 cells to a row; the space and the last cell (0x7F) are blank.
constexpr int kHalfColumns = 16, kHalfRows = 6, kHalfWidth = 8;
constexpr char32_t kHalfFirst = 0x20, kHalfLast = 0x7E;

// The hiragana in cell order (the fifty-sound table); "・" marks a cell without a character.
// Katakana take the same cells 96 further on.
inline constexpr std::u32string_view kKanaGrid =
    U"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもや・ゆ・よらりるれろ"
    U"わゐ・ゑをんがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉゃ・ゅ・ょっ";
inline constexpr std::u32string_view kPunctuation = U"！？「」、。ー";  // cells 192 ...
constexpr int kPunctuationCell = 192, kDigitCell = 224;

// The cell that draws `c`, or -1 when the font has none (such characters show as a blank).
inline int font_cell(char32_t c) {
  int offset = 0;
  if (c >= U'ァ' && c <= U'ン') {
    c -= U'ァ' - U'ぁ';
    offset = 96;
  }
  if (c != U'・') {
    size_t i = kKanaGrid.find(c);
    if (i != std::u32string_view::npos) return static_cast<int>(i) + offset;
  }
  if (offset) return -1;
  size_t p = kPunctuation.find(c);
  if (p != std::u32string_view::npos) return kPunctuationCell + static_cast<int>(p);
  if (c >= U'０' && c <= U'９') return kDigitCell + static_cast<int>(c - U'０');
  if (c >= U'Ａ' && c <= U'Ｚ') return kSymbolCell + static_cast<int>(c - U'Ａ');
  if (c >= U'ａ' && c <= U'ｆ') return kSymbolCell + 26 + static_cast<int>(c - U'ａ');
  return -1;
}

// Decodes UTF-8; malformed bytes become U+FFFD.
inline std::u32string utf8_decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= s.size())) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t v = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(v);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace pack
