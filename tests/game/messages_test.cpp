/*
 * Checks the text state behind the game's messages: a buffer of NUL-ended pages, a single timed
 * message, and the typewriter that walks through a page while updating the caller's position and
 * pen.
 */
#include "state/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gfx/sjis.h"
#include "state/message_pager.h"

TEST(Messages, PagesQueueInOrderAndClear) {
  clear_pages();
  add_page_text(sj("ひとつめ"));
  add_page_text(sj("ふたつめ"));
  EXPECT_STREQ(message_pager.message_pages, sj("ひとつめ"));
  EXPECT_STREQ(message_pager.message_pages + std::strlen(sj("ひとつめ")) + 1, sj("ふたつめ"));
  // Four kana take two bytes each in Shift-JIS, and each page adds its NUL: 2 * 8 + 2 = 18.
  EXPECT_EQ(message_pager.pages_used, 2 * 8 + 2);
  clear_pages();
  EXPECT_EQ(message_pager.pages_used, 0);
  EXPECT_EQ(message_pager.pages_pending, 0);
  EXPECT_EQ(message_pager.message_pages[0], '\0');
}

TEST(Messages, OverlongLinesAndFullBufferStayInside) {
  clear_pages();
  std::string longest;
  for (int i = 0; i < 100; ++i) longest += sj("あ");
  add_page_text(longest.c_str());
  EXPECT_EQ(std::strlen(message_pager.message_pages), static_cast<size_t>(PAGE_LINE_SIZE - 2));
  // Far more pages than fit; the used count must stop at the buffer's size.
  for (int i = 0; i < 200; ++i) add_page_text(longest.c_str());
  EXPECT_LE(message_pager.pages_used, MESSAGE_PAGES_SIZE);
}

TEST(Messages, FormatFillsTheName) {
  clear_pages();
  add_page_format(sj("Ｃ%sＤにたおされる"), sj("スライム"));
  EXPECT_EQ(from_sjis(message_pager.message_pages), "ＣスライムＤにたおされる");
}

TEST(Messages, NewMessageReplacesAndRestarts) {
  show_message(40, sj("ひとつめ"));
  message_pager.message_frames = 3;
  show_message(40, sj("ふたつめ"));
  EXPECT_EQ(message_pager.message_frames, 40);
  EXPECT_STREQ(message_pager.message_text, sj("ふたつめ"));
}

TEST(Typewriter, NewlineMovesWithoutDrawingAndNulEnds) {
  const char text[] = "\n";
  int pos = 0, x = 100, y = 50;
  EXPECT_EQ(type_text_step(text, pos, x, y, 20, 2, 1), 1);
  EXPECT_EQ(pos, 1);
  EXPECT_EQ(x, 20);
  // The pen returns to the left edge, 20, and drops one 24-pixel line: 50 + 24 = 74.
  EXPECT_EQ(y, 74);
  EXPECT_EQ(type_text_step(text, pos, x, y, 20, 2, 1), 0);
  EXPECT_EQ(pos, 1);
}

// With the last argument 0, one call types one two-byte character and returns 1 for more to come.
// With 1 it runs to the NUL and returns 0, leaving the pen 16 pixels into the second line.
TEST(Typewriter, FinishTypesTheRestOfThePage) {
  std::string page = std::string(sj("あい")) + "\n" + sj("う");
  int pos = 0, x = 0, y = 0;
  EXPECT_EQ(type_text_page(page.c_str(), pos, x, y, 0, 2, 0), 1);
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(type_text_page(page.c_str(), pos, x, y, 0, 2, 1), 0);
  EXPECT_EQ(pos, static_cast<int>(page.size()));
  EXPECT_EQ(x, 16);
  EXPECT_EQ(y, 24);
}
