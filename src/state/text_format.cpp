/*
 * Builds a line in the caller's buffer, copying whole characters from the format and its arguments
 * until one does not fit.
 */
#include "state/text_format.h"

namespace {

// Shift_JIS lead bytes take a second byte; a text is never cut between the two.
bool is_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

const char* format_text(char* out, int size, const char* format,
                        std::initializer_list<const char*> args) {
  int o = 0;
  auto next_arg = args.begin();
  auto put = [&](const char* text) {
    for (int i = 0; text[i]; ++i) {
      const int width = is_lead_byte(static_cast<unsigned char>(text[i])) && text[i + 1] ? 2 : 1;
      // One byte is kept for the terminator: with size 8 and o at 6, a two-byte character is
      // refused whole.
      if (o + width > size - 1) return false;
      for (int j = 0; j < width; ++j) out[o++] = text[i + j];
      i += width - 1;
    }
    return true;
  };
  for (int i = 0; format[i]; ++i) {
    if (format[i] == '%' && format[i + 1] == 's') {
      // A missing or null argument adds nothing.
      const char* arg = next_arg != args.end() ? *next_arg++ : "";
      if (!put(arg ? arg : "")) break;
      ++i;
      continue;
    }
    const char piece[3] = {format[i],
                           is_lead_byte(static_cast<unsigned char>(format[i])) ? format[i + 1] : '\0',
                           '\0'};
    if (!put(piece)) break;
    // A lead byte ending the format has no second byte, so the terminator is not stepped over.
    if (piece[1]) ++i;
  }
  out[o] = '\0';
  return out;
}
