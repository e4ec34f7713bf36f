#include "scenes/scene_machine.h"

#include "audio/sound.h"
#include "gfx/image.h"
#include "gfx/surface.h"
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
  lock_surface(1);
  draw_image16_file(0, 0, "tufiru01.opx");
  if (auto tile = load_file_bytes("n_title2.bmp")) draw_bitmap4(360, 416, *tile, 0, 0, 120, 64, "n_title2.bmp");
  draw_image16_file(480, 0, "n_title3.opx");
  unlock_surface(1);
  lock_surface(2);
  draw_image16_file(384, 416, "n_title4.opx");
  draw_image16_file(0, 0, "n_title1.opx");
  unlock_surface(2);
  scene_machine.t400 = scene_machine.t120 = scene_machine.t64 = 0;
  scene_machine.title_cursor = 0;
  scene_machine.scene_state = SCENE_TITLE;
}

void scene_task() {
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
  scene_machine.t120 = (scene_machine.t120 + 1) % 120;
  scene_machine.t64 = (scene_machine.t64 + 1) % 64;
  scene_machine.t400 = (scene_machine.t400 + 1) % 400;
}
