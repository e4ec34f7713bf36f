/*
 * Runs one frame of whichever scene is active: scene_task() reads the input, lets the state's
 * input handler act, draws the state, flips and advances the scroll counters. The state is looked
 * up again after the input, so a handler that changes it has the new scene drawn in the same
 * frame. All scenes share the one scene_machine record, which prepare_title_sheets() sets to the
 * title before the task first runs.
 */
#include "scenes/scene_machine.h"

#include "audio/sound.h"
#include "gfx/image.h"
#include "gfx/surface.h"
#include "ids/pictures.h"
#include "ids/sounds.h"
#include "scenes/scene_state.h"

SceneMachineState scene_machine;

void play_confirm_sound() { play_sound(SOUND_CONFIRM, SOUND_ASYNC); }

void load_picture(int k, int x, int y, const char* file, bool clear) {
  lock_surface(k);
  if (clear) clear_locked_surface();
  draw_image16_file(x, y, file);
  unlock_surface(k);
}

void prepare_title_sheets() {
  lock_surface(TITLE_TILES_SHEET);
  draw_image16_file(0, 0, PICTURE_TUFIRU01.name);
  if (auto tile = load_file_bytes(PICTURE_N_TITLE2.name)) draw_bitmap4(360, 416, *tile, 0, 0, 120, 64, PICTURE_N_TITLE2.name);
  draw_image16_file(480, 0, PICTURE_N_TITLE3.name);
  unlock_surface(TITLE_TILES_SHEET);
  lock_surface(TITLE_LOGO_SHEET);
  draw_image16_file(384, 416, PICTURE_N_TITLE4.name);
  draw_image16_file(0, 0, PICTURE_N_TITLE1.name);
  unlock_surface(TITLE_LOGO_SHEET);
  scene_machine.t400 = scene_machine.t120 = scene_machine.t64 = 0;
  scene_machine.title_cursor = 0;
  scene_machine.scene_state = SCENE_TITLE;
}

void scene_task() {
  // A request holds for one frame only; it is carried out after the flip, once the new frame has
  // been shown.
  scene_machine.capture_request = -1;
  scene_machine.scene_edge = read_input_edge();

  switch (scene_machine.scene_state) {
    case SCENE_RANKING: ranking_input(); break;
    case SCENE_OPENING:
    case SCENE_ENDING: break;  // the steps read scene_edge themselves
    default: title_input(); break;
  }
  switch (scene_machine.scene_state) {
    case SCENE_RANKING: ranking_frame(); break;
    case SCENE_OPENING: opening_frame(); break;
    case SCENE_ENDING: ending_frame(); break;
    default:
      draw_title_picture();
      draw_title_window();
      break;
  }

  flip_screen();
  if (scene_machine.capture_request != -1) capture_screen(scene_machine.capture_request);
  // The first two periods equal the width and height of the 120 x 64 backdrop tile, so scrolling
  // by them wraps without a jump.
  scene_machine.t120 = (scene_machine.t120 + 1) % 120;
  scene_machine.t64 = (scene_machine.t64 + 1) % 64;
  scene_machine.t400 = (scene_machine.t400 + 1) % 400;
}
