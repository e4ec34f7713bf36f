#include "scenes/scene_machine.h"

#include "audio/sound.h"
#include "gfx/image.h"
#include "gfx/surface.h"

int scene_state = SCENE_TITLE;
int scene_step = 0;
int scene_counter = 0;
InputMask scene_edge = 0;
int title_cursor = 0;
int book_cursor = 0;
bool practice_run = false;
int t400 = 0, t120 = 0, t64 = 0;
int capture_request = -1;
int text_x = 0, text_y = 0, text_index = 0;

void play_confirm_sound() { play_sound("snd005.wav", SOUND_ASYNC); }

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
  t400 = t120 = t64 = 0;
  title_cursor = 0;
  scene_state = SCENE_TITLE;
}

void scene_task() {
  capture_request = -1;
  scene_edge = read_input_edge();

  switch (scene_state) {
    case SCENE_RANKING: ranking_input(); break;
    case SCENE_OPENING:
    case SCENE_ENDING: break;  // the steps read scene_edge themselves
    default: title_input(); break;
  }
  switch (scene_state) {
    case SCENE_RANKING: ranking_frame(); break;
    case SCENE_OPENING: opening_frame(); break;
    case SCENE_ENDING: ending_frame(); break;
    default:
      draw_title_picture();
      draw_title_window();
      break;
  }

  flip_screen();
  if (capture_request != -1) capture_screen(capture_request);
  t120 = (t120 + 1) % 120;
  t64 = (t64 + 1) % 64;
  t400 = (t400 + 1) % 400;
}
