// The scene machine: one frame task for everything outside the dungeon apart from the logos and
// the game-over picture -- the title and its menus, the opening, the ranking page, the endings
// and the staff roll. Its variables are file-scope and not saved.
#pragma once

#include "app/input.h"

enum SceneState : int {
  SCENE_TITLE = 0,
  SCENE_BOOK_START = 1,
  SCENE_BOOK_ERASE = 2,
  SCENE_RANKING = 3,
  SCENE_BOOK_ERASED = 4,
  SCENE_OPENING = 5,
  SCENE_RANKING_ERASED = 6,
  SCENE_ENDING = 7,
  SCENE_BOOK_UNREADABLE = 8,  // the chosen book's save cannot be read; the book is left as it is
  SCENE_FILE_FAILED = 9,      // a player file could not be written; nothing of it changed
};

extern int scene_state;
extern int scene_step;
extern int scene_counter;
extern InputMask scene_edge;
extern int title_cursor;  // 0 ... 4
extern int book_cursor;   // 0 ... 3
// Set for a practice adventure started from the command line: it belongs to no save book, so
// winning a dungeon must not write the book files (the player's real book 0 stays as it was).
extern bool practice_run;
extern int t400, t120, t64;
extern int capture_request;  // a surface to capture the frame into once shown, or -1
extern int text_x, text_y, text_index;

// The ranking page and the endings (end_screens.cpp, ranking_page.cpp, endings.cpp).
extern int new_rank;
extern int pending_ending;
extern int ranking_done;
extern int wipe_surface;
extern int ranking_wipe_counter;

// Fills the title's off-screen sheets and returns the machine to the title with its counters
// at 0.
void prepare_title_sheets();
void scene_task();

// The confirm sound of every menu and prompt.
void play_confirm_sound();
// Loads a picture into surface k at (x, y), after clearing the surface when `clear` is set.
void load_picture(int k, int x, int y, const char* file, bool clear = false);

// The pieces of one frame, by state.
void title_input();
void draw_title_picture();
void draw_title_window();
void start_book(int b);
void opening_frame();
void open_ranking_from_title();
void ranking_input();
void ranking_frame();
void ending_frame();
