/*
 * Expands a format in one left-to-right pass, copying plain bytes and replacing placeholders from
 * the argument list; a null format gives an empty string.
 */
#include "gfx/text_format.h"

#include <vector>

std::string fill_text(const char* format, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> arg(args);
  std::string out;
  size_t next = 0;
  if (format == nullptr) return out;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') {
      out += *p;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
      ++p;
      continue;
    }
    size_t index = next;
    const char* q = p + 1;
    if (*q >= '1' && *q <= '9' && q[1] == '$') {
      index = static_cast<size_t>(*q - '1');
      q += 2;
    } else {
      // Numbered placeholders leave this count alone, so "%2$s %s" with a and b gives "b a".
      ++next;
    }
    if (*q != 's') {
      out += *p;  // not a format the game uses: the percent sign stands as it is
      continue;
    }
    if (index < arg.size()) out += arg[index];
    p = q;
  }
  return out;
}
