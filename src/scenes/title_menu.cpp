// The title: its picture, the main menu, the save-book menus and the two confirmations.
#include "app/tasks.h"
#include "dungeon/floor_start.h"
#include "gfx/effects.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "gfx/transitions.h"
#include "ids/pictures.h"
#include "save/adventure_files.h"
#include "save/book_file.h"
#include "save/file_failures.h"
#include "save/ranking.h"
#include "save/save_file.h"
#include "scenes/scene_machine.h"
#include "scenes/scene_state.h"
#include "state/player_record.h"

namespace {

// Wrap length of the main-menu cursor. It has to match the rows of MAIN_MENU and the cases of
// choose_title_entry(), where the last entry, 4, falls to the default branch.
constexpr int TITLE_ENTRIES = 5;

// Wraps at both ends. Adding count before taking 1 away keeps the dividend from going negative:
// with five entries, up from 0 gives (0 + 5 - 1) % 5 = 4, and down from 4 gives 0.
void move_cursor(int& cursor, int count) {
  if (scene_machine.scene_edge & INPUT_UP) cursor = (cursor + count - 1) % count;
  if (scene_machine.scene_edge & INPUT_DOWN) cursor = (cursor + 1) % count;
}

// The two book menus share book_cursor, so it goes back to the first book whenever either one
// opens. Quitting only raises a flag here.
void choose_title_entry() {
  switch (scene_machine.title_cursor) {
    case 0:
      scene_machine.book_cursor = 0;
      scene_machine.scene_state = SCENE_BOOK_START;
      break;
    case 1:
      scene_machine.book_cursor = 0;
      scene_machine.scene_state = SCENE_BOOK_ERASE;
      break;
    case 2: open_ranking_from_title(); break;
    case 3:
      scene_machine.scene_state = erase_ranking() ? SCENE_RANKING_ERASED : SCENE_FILE_FAILED;
      break;
    default: program.quit_requested = true; break;
  }
}

struct MenuText {
  int x, y;
  const char* text;
};

void draw_window(int x, int y, int w, int h, const MenuText* texts, int count, int selected) {
  lock_surface(SURFACE_BACK);
  blend_rect(x, y, w, h, WINDOW_BLUE);
  for (int k = 0; k < count; ++k) {
    const char* text = sj(texts[k].text);
    // The Japanese entries have their places; a translation is centred in the window.
    const int tx = current_language() == LANGUAGE_JA ? texts[k].x : x + (w - text_width(text)) / 2;
    draw_menu_text(tx, texts[k].y, text, scene_machine.t400, k == selected ? 1 : 0);
  }
  unlock_surface(SURFACE_BACK);
}

}  // namespace

// Handles one press per call, according to the scene state. When a pending failure changes the
// state first, the switch below already sees the notice, so the same press cannot also choose a
// title entry.
void title_input() {
  // A save that failed out of sight (the ranking at a game over, a book at the end of a story)
  // is told before the menu is used again.
  if (scene_machine.scene_state == SCENE_TITLE && file_failure_notice())
    scene_machine.scene_state = SCENE_FILE_FAILED;
  switch (scene_machine.scene_state) {
    case SCENE_TITLE:
      move_cursor(scene_machine.title_cursor, TITLE_ENTRIES);
      if (scene_machine.scene_edge & INPUT_A) {
        play_confirm_sound();
        choose_title_entry();
      }
      break;
    case SCENE_BOOK_START:
    case SCENE_BOOK_ERASE:
      move_cursor(scene_machine.book_cursor, BOOK_COUNT);
      if (scene_machine.scene_edge & INPUT_A) {
        play_confirm_sound();
        // Both book menus run through this branch; only scene_state still tells whether the chosen
        // book is to be started or erased.
        if (scene_machine.scene_state == SCENE_BOOK_START) {
          start_book(scene_machine.book_cursor);
        } else {
          scene_machine.scene_state =
              erase_book(scene_machine.book_cursor) ? SCENE_BOOK_ERASED : SCENE_FILE_FAILED;
        }
      } else if (scene_machine.scene_edge & INPUT_C) {
        play_confirm_sound();
        scene_machine.scene_state = SCENE_TITLE;
      }
      break;
    case SCENE_BOOK_ERASED:
    case SCENE_RANKING_ERASED:
    case SCENE_BOOK_UNREADABLE:
    case SCENE_FILE_FAILED:
      if (scene_machine.scene_edge & (INPUT_A | INPUT_C)) {
        play_confirm_sound();
        // Must come before scene_state is overwritten, because the test reads it. The other
        // notices have nothing to acknowledge.
        if (scene_machine.scene_state == SCENE_FILE_FAILED) acknowledge_file_failure();
        scene_machine.scene_state = SCENE_TITLE;
      }
      break;
    default:
      break;
  }
}

void start_book(int b) {
  const int s = book_state(b);
  // A save that cannot be continued is never replaced by a new adventure: the book stays as it
  // is until the player erases it (which keeps the file aside).
  if (s == BOOK_IN_PROGRESS && !save_file_readable(b)) {
    scene_machine.scene_state = SCENE_BOOK_UNREADABLE;
    return;
  }
  // Without the book marked in progress, its adventure could never be saved.
  if (s == BOOK_IN_PROGRESS && !set_book_byte(b, BOOK_IN_PROGRESS)) {
    scene_machine.scene_state = SCENE_FILE_FAILED;
    return;
  }
  scene_machine.practice_run = false;
  load_picture(OPENING_PAGE_SHEET, 0, 0, PICTURE_N_OPG01.name);
  load_picture(OPENING_SPARE_SHEET, 0, 0, PICTURE_N_TITLE5.name);
  player.dungeon = book_dungeon(b);
  if (s == BOOK_EMPTY) {
    scene_machine.scene_counter = 0;
    scene_machine.text_index = 0;
    scene_machine.scene_step = 0;
  } else {
    scene_machine.scene_step = 33;
    scene_machine.scene_counter = 32;
    begin_adventure_floor();
    // A new adventure in an ended book: the book is in progress only together with the new
    // adventure's first save, never with the save of the run that ended.
    if (s == BOOK_ENDED && !begin_book_adventure(b, {{b, BOOK_IN_PROGRESS}})) {
      scene_machine.scene_state = SCENE_FILE_FAILED;
      return;
    }
    if (s == BOOK_IN_PROGRESS) {
      player.book_index = b;
      program.current_book = b;
      if (load_adventure()) {
        load_floor_theme();
        load_floor_sheets();
      }
      reset_sparks_and_explosions();
      reset_particles();
    }
  }
  scene_machine.text_x = 32;
  scene_machine.text_y = 16;
  scene_machine.scene_state = SCENE_OPENING;
  scene_machine.scene_edge = 0;
}

// Painted back to front: the backdrop, the keyed picture, then the waving logo. The backdrop
// offsets follow the counters: t120 = 0 gives -119 and t120 = 119 gives 0.
void draw_title_picture() {
  tiled_backdrop(TITLE_TILES_SHEET, 360, 0, scene_machine.t120 - 119, scene_machine.t64 - 63);
  blit_keyed(140, 71, TITLE_TILES_SHEET, 0, 0, 360, 322);
  wavy_rows(TITLE_LOGO_SHEET, 0, 0, 600, 280, 20, 92, 8, 17 * scene_machine.t400, 9);
}

void draw_title_window() {
  static constexpr MenuText MAIN_MENU[] = {{248, 348, N_("ぼうけんをはじめる")},
                                           {240, 372, N_("ぼうけんのほんをけす")},
                                           {252, 396, N_("らんきんぐをみる")},
                                           {252, 420, N_("らんきんぐをけす")},
                                           {252, 444, N_("しゅうりょうする")}};
  static constexpr MenuText BOOK_MENU[] = {{264, 348, N_("いわしのほん")},
                                           {264, 372, N_("さんまのほん")},
                                           {264, 396, N_("ささみのほん")},
                                           {264, 420, N_("つくねのほん")}};
  static constexpr MenuText BOOK_ERASED[] = {{216, 372, N_("ぼうけんのほんをけしました")}};
  static constexpr MenuText RANKING_ERASED[] = {{232, 372, N_("らんきんぐをけしました")}};
  static constexpr MenuText BOOK_UNREADABLE[] = {{240, 372, N_("このほんはよめません")}};
  static constexpr MenuText FILE_FAILED[] = {{200, 372, N_("ファイルをかきこめませんでした")}};
  switch (scene_machine.scene_state) {
    case SCENE_TITLE:
      draw_window(232, 340, 176, 128, MAIN_MENU, 5, scene_machine.title_cursor);
      break;
    case SCENE_BOOK_START:
    case SCENE_BOOK_ERASE:
      draw_window(256, 340, 112, 104, BOOK_MENU, 4, scene_machine.book_cursor);
      break;
    case SCENE_BOOK_ERASED: draw_window(208, 364, 224, 32, BOOK_ERASED, 1, 0); break;
    case SCENE_RANKING_ERASED: draw_window(224, 364, 192, 32, RANKING_ERASED, 1, 0); break;
    case SCENE_BOOK_UNREADABLE: draw_window(224, 364, 192, 32, BOOK_UNREADABLE, 1, 0); break;
    case SCENE_FILE_FAILED: draw_window(184, 364, 272, 32, FILE_FAILED, 1, 0); break;
    default: break;
  }
}
