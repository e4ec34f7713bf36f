#include "scenes/adventure_end.h"

#include "app/tasks.h"
#include "audio/sound.h"
#include "dungeon/map_view.h"
#include "gfx/image.h"
#include "gfx/surface.h"
#include "ids/pictures.h"
#include "ids/sounds.h"
#include "play/play_task.h"
#include "save/adventure_files.h"
#include "scenes/end_screens.h"
#include "scenes/scene_state.h"
#include "state/adventure_outcome.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

void draw_victory_screen() {
  lock_surface(SURFACE_BACK);
  clear_locked_surface();
  draw_map_view();
  draw_status_bar();
  unlock_surface(SURFACE_BACK);
  blit_between(END_VIEW_STASH, 0, 0, SURFACE_BACK, 0, 0, SURFACE_WIDTH, SURFACE_HEIGHT);
  draw_background();
  blit_keyed(0, 0, END_VIEW_STASH, 0, 0, SURFACE_WIDTH, SURFACE_HEIGHT);
  flip_screen();
}

void load_at_origin(int surface, const char* file) {
  lock_surface(surface);
  draw_image16_file(0, 0, file);
  unlock_surface(surface);
}

}  // namespace

void end_adventure() {
  // The run enters the ranking and its book is marked ended in one unit, before any screen of the
  // end. A run started with --start belongs to no book (the current book is -1) and is not
  // ranked: it leaves the player's files alone.
  const int book = program.current_book != -1 ? player.book_index : -1;
  scene_machine.new_rank = end_book_adventure(book, !scene_machine.practice_run);
  const bool victory = play_turn.play_state == PLAY_GOAL || adventure_outcome.won;
  if (victory) {
    draw_victory_screen();
  } else {
    play_sound(VOICE_22MODAME, SOUND_ASYNC);
    draw_dungeon();
    flip_screen();
  }
  capture_screen(END_LAST_FRAME);
  program.current_book = -1;
  if (victory) {
    install_task(0, goal_task);
  } else {
    load_at_origin(END_GAME_OVER, PICTURE_GAMEOVER.name);
    load_at_origin(END_LOGO, picture_in_language(PICTURE_LOGO_G_O));
    scene_machine.game_over_frame = 0;
    install_task(0, game_over_task);
  }
}
