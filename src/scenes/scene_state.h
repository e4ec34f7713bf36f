// The scene machine's state: the logos, the title and its menus, the opening, the game-over and
// goal screens, the ranking page and the endings. Lives for the program (each scene sets what it
// uses when it starts); not saved.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/input.h"
#include "gfx/image.h"
#include "save/ranking.h"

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

struct SceneMachineState {
  int scene_state = SCENE_TITLE;
  int scene_step = 0;
  int scene_counter = 0;
  InputMask scene_edge = 0;
  int title_cursor = 0;  // 0 ... 4
  int book_cursor = 0;   // 0 ... 3
  // Set for a practice adventure started from the command line: it belongs to no save book, so
  // winning a dungeon must not write the book files (the player's real book 0 stays as it was).
  bool practice_run = false;
  int t400 = 0, t120 = 0, t64 = 0;
  int capture_request = -1;  // a surface to capture the frame into once shown, or -1
  int text_x = 0, text_y = 0, text_index = 0;
  // The game-over task's frame counter; the play task sets it to 0 before installing the task,
  // with the game-over picture, the logo band and the last dungeon frame in their surfaces
  // (scenes/end_screens.h).
  int game_over_frame = 0;
  // The ranking page and the endings (end_screens.cpp, ranking_page.cpp, endings.cpp).
  int new_rank = -1;
  int pending_ending = 0;
  int ranking_done = 0;
  int wipe_surface = -1;
  int ranking_wipe_counter = 0;
  RankingHolder ranking_holder;  // "ranking.dat" as the ranking page reads it
  RankingHolder score_holder;    // "scores.dat"
  // The logo sequence: its step, its pictures and the walking cat.
  int logo_step = 0;
  std::shared_ptr<std::vector<uint8_t>> logo_picture, logo_banner, logo_sprites;
  DrawList logo_draw_list;
  int walker_x = 0, walker_y = 0, walker_frame = 0;
};
extern SceneMachineState scene_machine;
