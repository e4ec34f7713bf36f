/*
 * Plays the end of a run and leads into the ranking page. game_over_task stages the picture, the
 * logo and the cause by its own frame count, while goal_task moves on in its first frame. Both
 * draw over the kept dungeon frame, capture the screen for the wipe and call show_ranking, which
 * hands slot 0 to scene_task.
 */
#include "scenes/end_screens.h"

#include <cstring>

#include "app/input.h"
#include "app/tasks.h"
#include "base/sine.h"
#include "gfx/image.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "gfx/transitions.h"
#include "ids/pictures.h"
#include "save/ranking.h"
#include "scenes/scene_machine.h"
#include "scenes/scene_state.h"
#include "state/adventure_outcome.h"
#include "state/player_record.h"

namespace {

void draw_end_cause() {
  const char* cause = adventure_outcome.end_cause ? adventure_outcome.end_cause : "";
  const int n = static_cast<int>(std::strlen(cause));
  lock_surface(SURFACE_BACK);
  // Each byte counts as 8 pixels, centred on x = 320, with a margin of 8 at either side: 20 bytes
  // put the text at 240 and the box from 232 to 408.
  blend_rect(312 - 4 * n, 374, 8 * n + 16, 32, WINDOW_BLUE);
  draw_text(320 - 4 * n, 382, cause);
  unlock_surface(SURFACE_BACK);
}

// The ranking page's sheets and holders, shared by both ways in.
void open_ranking_page() {
  lock_surface(RANKING_PAGE_SHEET);
  draw_image16_file(0, 0, picture_in_language(PICTURE_TUFIRU02));
  unlock_surface(RANKING_PAGE_SHEET);
  scene_machine.text_x = 48;
  scene_machine.text_y = 16;
  scene_machine.ranking_holder.reopen(RANKING_FILE);
  scene_machine.score_holder.reopen(SCORES_FILE);
  scene_machine.scene_state = SCENE_RANKING;
  scene_machine.ranking_done = 0;
  scene_machine.ranking_wipe_counter = 0;
}

}  // namespace

// Both end tasks show a run that end_adventure has entered into the ranking already (unless it is
// a practice run), in the same unit as its book's end; new_rank holds its position.
void game_over_task() {
  const int g = scene_machine.game_over_frame;
  blit_opaque(0, 0, END_LAST_FRAME, 0, 0, SURFACE_WIDTH, SURFACE_HEIGHT);
  if (g <= 31) {
    strip_reveal(END_GAME_OVER, 180, 80, 352, 20, g);
  } else {
    blit_keyed(180, 80, END_GAME_OVER, 0, 0, 352, 320);
    if (g <= 47) {
      // The logo slides in from the top edge. At g = 36, a is 64 and rows 72 to 135 show at y = 0;
      // from a = 136 the whole band moves down, reaching y = 104 at g = 47.
      const int a = 16 * (g - 32);
      if (a < 136)
        blit_keyed(64, 0, END_LOGO, 0, 136 - a, 568, a);
      else
        blit_keyed(64, a - 136, END_LOGO, 0, 0, 568, 136);
    } else if (g <= 63) {
      for (int i = 0; i < 136; ++i) {
        // Rows are drawn singly so that each gets its own sine shift. The square below lifts the
        // band from y = 120 at frame 48 to 56 at frame 56 and lowers it to 105 at frame 63, close
        // to the 120 used from frame 64 on.
        const int d = 2 * sine_at(17 * g + 19 * i) / 100;
        blit_keyed(64 + d, 56 + i + (g - 56) * (g - 56), END_LOGO, 0, i, 568, 1);
      }
    } else {
      wavy_rows(END_LOGO, 0, 0, 568, 136, 64, 120, 2, 17 * g, 19);
    }
    if (g >= 80) {
      draw_end_cause();
      // Input is read only once the cause is on screen; without it the ranking page opens at frame
      // 129.
      if (read_input() != 0 || g > 128) {
        capture_screen(END_WIPE_FRAME);
        show_ranking(0);
      }
    }
  }
  scene_machine.game_over_frame = g + 1;
  flip_screen();
}

void goal_task() {
  blit_opaque(0, 0, END_LAST_FRAME, 0, 0, SURFACE_WIDTH, SURFACE_HEIGHT);
  capture_screen(END_WIPE_FRAME);
  // Dungeons 0 to 2 become endings 1 to 3; show_ranking turns a number outside 0 to 3 into 0, no
  // ending.
  show_ranking(player.dungeon + 1);
  flip_screen();
}

void show_ranking(int ending) {
  prepare_title_sheets();
  scene_machine.scene_counter = 0;
  open_ranking_page();
  scene_machine.wipe_surface = END_WIPE_FRAME;
  install_task(0, scene_task);
  scene_machine.pending_ending = ending >= 0 && ending <= 3 ? ending : 0;
}

void open_ranking_from_title() {
  open_ranking_page();
  scene_machine.wipe_surface = -1;
  scene_machine.new_rank = -1;
}
