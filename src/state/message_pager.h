// The one-line message and the message pages with the pager's prompt (state/messages.h writes
// and draws them). Lives while an adventure is played; not saved.
#pragma once

// The sizes of the message texts and pages.
constexpr int MESSAGE_PAGES_SIZE = 2048;
constexpr int PAGE_LINE_SIZE = 64;

// The one-line message keeps its own copy of the text, so callers may pass a line they format.
constexpr int MESSAGE_TEXT_SIZE = 128;

struct MessagePager {
  char message_text[MESSAGE_TEXT_SIZE] = {};
  int message_frames = 0;
  char message_pages[MESSAGE_PAGES_SIZE] = {};
  int pages_used = 0;
  int pages_read = 0;
  int pages_pending = 0;
  char page_line[PAGE_LINE_SIZE] = {};
  int pager_blink = 0;  // the "hit space" prompt's blink
};
extern MessagePager message_pager;
