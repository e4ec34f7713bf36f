#include "state/messages.h"

#include <cstring>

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
    n = 0;
    while (text[n] && n + 2 <= size - 1) n += 2;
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
  if (text[position + 1] == '\0') {
    // A lone lead byte at the very end is no character: the page ends here.
    position += 1;
    return 0;
  }
  lock_surface(surface);
  if (box == 1) draw_text(x, y, sj("Ｇ"));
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

void draw_hit_space(int anim, int visible, int y) {
  if (!visible) return;
  lock_surface(SURFACE_BACK);
  blend_rect(256, y, 128, 32, WINDOW_BLUE);
  draw_menu_text(264, y + 8, sj("ひっとすぺーす"), anim, 1);
}
