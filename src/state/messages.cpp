/*
 * Stores message texts in message_pager and types page text onto a surface a character at a time.
 * A page is built in page_line, then appended to message_pages, where a NUL ends each page. The
 * typing functions keep no state of their own: the caller holds the byte position and the pen
 * position and passes them in again until the result 0 says the text has ended. Paced typing is
 * built on plain typing and spreads a translated text over the steps of its source.
 */
#include "state/messages.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "state/message_pager.h"

namespace {

// Copies a NUL-terminated text into a fixed buffer; a text too long is cut before the character
// that would not fit, never inside one.
void copy_text(char* dest, size_t size, const char* text) {
  size_t n = std::strlen(text);
  if (n > size - 1) {
    // The NUL takes one byte of size. With size 64, forty two-byte characters are cut at 62 bytes,
    // because 62 + 2 is more than 63.
    n = 0;
    while (text[n]) {
      const size_t w = is_half_width(static_cast<unsigned char>(text[n])) ? 1 : 2;
      if (n + w > size - 1) break;
      n += w;
    }
  }
  std::memcpy(dest, text, n);
  dest[n] = '\0';
}

}  // namespace

void show_message(int frames, const char* text) {
  copy_text(message_pager.message_text, sizeof message_pager.message_text, text ? text : "");
  message_pager.message_frames = frames;
}

void clear_pages() {
  message_pager.pages_used = 0;
  message_pager.pages_read = 0;
  message_pager.pages_pending = 0;
  std::memset(message_pager.message_pages, 0, sizeof message_pager.message_pages);
}

void add_page() {
  message_pager.page_line[PAGE_LINE_SIZE - 1] = '\0';
  size_t len = std::strlen(message_pager.page_line);
  // pages_used counts the NULs too: with 2040 bytes used, a line of 7 bytes just fits, while one
  // of 8 would need 2049.
  if (message_pager.pages_used + static_cast<int>(len) + 1 > MESSAGE_PAGES_SIZE) return;
  std::memcpy(message_pager.message_pages + message_pager.pages_used, message_pager.page_line,
              len + 1);
  message_pager.pages_used += static_cast<int>(len) + 1;
}

void add_page_text(const char* text) {
  copy_text(message_pager.page_line, sizeof message_pager.page_line, text);
  add_page();
}

void add_page_format(const char* format, const char* arg) {
  // Only "%s" is expanded; the texts of the game use nothing else.
  char out[PAGE_LINE_SIZE * 2];
  size_t o = 0;
  for (size_t i = 0; format[i] && o + 1 < sizeof out; ++i) {
    if (format[i] == '%' && format[i + 1] == 's') {
      for (size_t j = 0; arg && arg[j] && o + 1 < sizeof out; ++j) out[o++] = arg[j];
      ++i;
    } else {
      out[o++] = format[i];
    }
  }
  out[o] = '\0';
  // The expansion above cuts by bytes and may split a two-byte character at its end, but the copy
  // into page_line cuts again, at 63 bytes or fewer and between characters.
  add_page_text(out);
}

int type_text_step(const char* text, int& position, int& x, int& y, int line_start_x, int surface,
                   int box) {
  char c = text[position];
  if (c == '\0') return 0;
  if (c == '\n') {
    x = line_start_x;
    y += 24;
    position += 1;
    return 1;
  }
  if (is_half_width(static_cast<unsigned char>(c))) {
    // A Latin letter of a translation: half a cell wide.
    lock_surface(surface);
    if (box == 1) draw_text(x, y, sj_id("Ｇ"));
    const char glyph[2] = {c, '\0'};
    draw_text(x, y, glyph);
    unlock_surface(surface);
    x += 8;
    position += 1;
    return 1;
  }
  if (text[position + 1] == '\0') {
    // A lone lead byte at the very end is no character: the page ends here.
    position += 1;
    return 0;
  }
  lock_surface(surface);
  if (box == 1) draw_text(x, y, sj_id("Ｇ"));
  char glyph[3] = {text[position], text[position + 1], '\0'};
  draw_text(x, y, glyph);
  unlock_surface(surface);
  x += 16;
  position += 2;
  return 1;
}

int type_text_page(const char* text, int& position, int& x, int& y, int line_start_x, int surface,
                   int finish) {
  if (!finish) return type_text_step(text, position, x, y, line_start_x, surface, 1);
  while (type_text_step(text, position, x, y, line_start_x, surface, 1)) {
  }
  return 0;
}

namespace {

// Where each character the typewriter counts begins: a line feed, a Latin letter or a two-byte
// character; a lone lead byte at the end is none.
std::vector<int> typed_character_starts(const char* text) {
  // The widths must match the steps of type_text_step, since type_paced_step finds its place by
  // comparing position with these starts.
  std::vector<int> starts;
  int p = 0;
  while (text[p] != '\0') {
    const unsigned char c = static_cast<unsigned char>(text[p]);
    const int width = c == '\n' || is_half_width(c) ? 1 : 2;
    if (width == 2 && text[p + 1] == '\0') break;
    starts.push_back(p);
    p += width;
  }
  return starts;
}

}  // namespace

int type_paced_step(const char* source, const char* shown, int& position, int& x, int& y, int line_start_x,
                    int surface, int box) {
  if (shown == source || std::strcmp(shown, source) == 0)
    return type_text_step(source, position, x, y, line_start_x, surface, box);
  const std::vector<int> from = typed_character_starts(source), to = typed_character_starts(shown);
  const size_t done = static_cast<size_t>(
      std::lower_bound(from.begin(), from.end(), position) - from.begin());
  // This also returns before the division below when the source holds no characters.
  if (done >= from.size()) return 0;
  position = done + 1 < from.size() ? from[done + 1] : static_cast<int>(std::strlen(source));
  // Rounding down makes the ranges of successive steps meet without gap or overlap. A source of 4
  // characters shown as 10 types 2, 3, 2 and 3 of them; shown as 2, it types 0, 1, 0 and 1.
  const size_t first = done * to.size() / from.size(), last = (done + 1) * to.size() / from.size();
  int at = first < to.size() ? to[first] : static_cast<int>(std::strlen(shown));
  for (size_t k = first; k < last; ++k) type_text_step(shown, at, x, y, line_start_x, surface, box);
  // The result is 1 even when this step typed nothing, or type_paced_page would stop before the
  // end of a short translation.
  return 1;
}

int type_paced_page(const char* source, const char* shown, int& position, int& x, int& y, int line_start_x,
                    int surface, int finish) {
  if (!finish) return type_paced_step(source, shown, position, x, y, line_start_x, surface, 1);
  while (type_paced_step(source, shown, position, x, y, line_start_x, surface, 1)) {
  }
  return 0;
}

void draw_hit_space(int anim, int visible, int y) {
  if (!visible) return;
  lock_surface(SURFACE_BACK);
  blend_rect(256, y, 128, 32, WINDOW_BLUE);
  draw_menu_text(264, y + 8, sj("ひっとすぺーす"), anim, 1);
}
