// The ranking page: the stored runs typed one character a frame over the scrolling ranking tile,
// the finished run's line underlaid in blue.
#include <algorithm>

#include "dungeon/floor_start.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "gfx/transitions.h"
#include "ids/pictures.h"
#include "save/ranking.h"
#include "scenes/scene_machine.h"
#include "scenes/scene_state.h"
#include "state/messages.h"

namespace {

constexpr int LINE_HEIGHT = 24;
constexpr int TEXT_LEFT = 48;

// The lead byte ranges of Shift-JIS; other bytes, such as ASCII and the half-width katakana from
// 0xA1 to 0xDF, are characters on their own.
bool is_lead_byte(int c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

int next_text_byte() {
  int c = scene_machine.ranking_holder.next_byte();
  while (c == '\r') c = scene_machine.ranking_holder.next_byte();  // a line end written as CR LF
  return c;
}

void finish_line() {
  // One score record is read for each line end in the text, so the two sources have to list the
  // runs in the same order.
  const RankEntry e = next_score_record(scene_machine.score_holder);
  static const char* const MARKS[3] = {"Ｔ", "Ｕ", "Ｖ"};
  lock_surface(RANKING_PAGE_SHEET);
  if (e.dungeon >= 0 && e.dungeon <= 2) draw_text(320, scene_machine.text_y, sj(MARKS[e.dungeon]));
  draw_number(336, scene_machine.text_y, e.floor, 2);
  draw_number(384, scene_machine.text_y, e.score, 8);
  draw_text(512, scene_machine.text_y, sj("Ｋ"));
  // The rank comes from the line's height on the page. Row 8 gives a one-digit 9 at x = 16, row 9
  // a two-digit 10 at x = 0, which keeps the units in one column.
  const int r = scene_machine.text_y / LINE_HEIGHT;
  if (r > 8)
    draw_number(0, scene_machine.text_y, r + 1, 2);
  else
    draw_number(16, scene_machine.text_y, r + 1, 1);
  unlock_surface(RANKING_PAGE_SHEET);
  scene_machine.text_x = TEXT_LEFT;
  scene_machine.text_y += LINE_HEIGHT;
}

void type_next_character() {
  const int c = next_text_byte();
  if (c == '\n') {
    finish_line();
    return;
  }
  if (c < 0) {
    scene_machine.ranking_done = 1;
    return;
  }
  // The finished run's line is underlaid before its first character (once: never at the end of
  // the file, where the page has no line for a run that did not enter the ranking).
  if (scene_machine.text_x == TEXT_LEFT &&
      scene_machine.text_y / LINE_HEIGHT == scene_machine.new_rank && scene_machine.new_rank < 15) {
    lock_surface(RANKING_PAGE_SHEET);
    blend_rect(0, scene_machine.text_y - 4, 540, 24, WINDOW_BLUE);
    unlock_surface(RANKING_PAGE_SHEET);
  }
  char glyph[3] = {static_cast<char>(c), 0, 0};
  if (is_lead_byte(c)) {
    const int d = next_text_byte();
    if (d > 0 && d != '\n') glyph[1] = static_cast<char>(d);
  }
  lock_surface(RANKING_PAGE_SHEET);
  draw_text(scene_machine.text_x, scene_machine.text_y, glyph);
  scene_machine.text_x += is_half_width(static_cast<unsigned char>(c)) ? 8 : 16;  // a Latin letter is half a cell
  unlock_surface(RANKING_PAGE_SHEET);
}

}  // namespace

void ranking_input() {
  if (!(scene_machine.scene_edge & (INPUT_A | INPUT_C))) return;
  play_confirm_sound();
  // Endings 1, 2 and 3 start at steps 0, 100 and 200. The value is cleared once used, so a later
  // visit to the ranking returns to the title.
  if (scene_machine.pending_ending >= 1 && scene_machine.pending_ending <= 3) {
    static constexpr int FIRST_STEPS[4] = {0, 0, 100, 200};
    scene_machine.scene_step = FIRST_STEPS[scene_machine.pending_ending];
    scene_machine.pending_ending = 0;
    scene_machine.scene_state = SCENE_ENDING;
    scene_machine.scene_counter = 47;
    capture_screen(ENDING_PICTURE_SHEET);
    load_floor_theme();
  } else {
    scene_machine.scene_state = SCENE_TITLE;
  }
  // The page was typed over this sheet, so the logo and the tile at (384, 416) must be restored
  // before the title or the opening uses them again.
  lock_surface(TITLE_LOGO_SHEET);
  draw_image16_file(384, 416, PICTURE_N_TITLE4.name);
  draw_image16_file(0, 0, PICTURE_N_TITLE1.name);
  unlock_surface(TITLE_LOGO_SHEET);
  scene_machine.ranking_holder.close();
  scene_machine.score_holder.close();
}

void ranking_frame() {
  // Typed before the sheet is blitted, so the character appears in this same frame.
  type_next_character();
  tiled_backdrop(TITLE_TILES_SHEET, 480, 0, scene_machine.t120 - 119, -scene_machine.t64);
  blit_keyed(50, 0, RANKING_PAGE_SHEET, 0, 0, 540, 480);
  if (scene_machine.wipe_surface != -1) {
    for (int j = 0; j < 30; ++j) {
      // Each strip is 16 rows high and loses one row a frame, the lower strips first. At counter
      // 20, strips 0 to 12 are whole, strip 13 has 15 rows, strip 27 has 1 and strips 28 and 29
      // are gone.
      const int rows = std::min(16, 48 - j - scene_machine.ranking_wipe_counter);
      if (rows > 0) blit_keyed(0, 16 * j, scene_machine.wipe_surface, 0, 16 * j, 640, rows);
    }
    if (scene_machine.ranking_wipe_counter < 48)
      scene_machine.ranking_wipe_counter += 1;  // gone after 48 frames
  }
  if (scene_machine.ranking_done) draw_hit_space(scene_machine.t400, 1, 440);
}
