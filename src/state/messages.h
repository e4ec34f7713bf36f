// The one-line message, the message pages, the typewriter and the "hit space" prompt.
#pragma once

#include <cstddef>

#include "state/message_pager.h"

void show_message(int frames, const char* text);
void clear_pages();
// Copies page_line to the end of the pages (a page that would not fit is dropped).
void add_page();
// Formats `format` (Shift_JIS with one "%s") with `arg` into page_line, then add_page.
void add_page_text(const char* text);
void add_page_format(const char* format, const char* arg);

int type_text_step(const char* text, int& position, int& x, int& y, int line_start_x, int surface,
                   int box);
int type_text_page(const char* text, int& position, int& x, int& y, int line_start_x, int surface,
                   int finish);
// The typewriter for a page that may be translated: `source` is the Japanese page and `position`
// counts through it, one character a step as type_text_step does, while the characters of
// `shown` are typed in proportion; so a page takes the same frames in every language. With
// `shown` equal to `source` this is type_text_step itself.
int type_paced_step(const char* source, const char* shown, int& position, int& x, int& y, int line_start_x,
                    int surface, int box);
int type_paced_page(const char* source, const char* shown, int& position, int& x, int& y, int line_start_x,
                    int surface, int finish);
void draw_hit_space(int anim, int visible, int y);
