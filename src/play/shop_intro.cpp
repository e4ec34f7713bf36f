// The shop keeper's introduction the first time the cat meets him: two pictures wiped in band
// by band, a typed greeting, a second pair of pictures and his answer, then the shop opens.
#include <algorithm>

#include "app/input.h"
#include "audio/sound.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "ids/pictures.h"
#include "ids/sounds.h"
#include "play/play_task.h"
#include "state/adventure.h"
#include "state/messages.h"
#include "state/play_task_state.h"

namespace {

constexpr int BANDS = 30;
constexpr int BAND_HEIGHT = 16;
constexpr int WIPE_END = 46;
constexpr int STRIP_X = 384;
constexpr int STRIP_W = 256;
// The surfaces the two halves of the shop picture are loaded and typed into, at STRIP_X.
constexpr int LEFT_HALF = 3;
constexpr int RIGHT_HALF = 4;

constexpr const char* FIRST_PAGE = N_("「こんにちは！」\n「いらっしゃい、ねこさん。」");
constexpr const char* SECOND_PAGE = N_("「からあげ！」\n「へい、なんでもあるよ！」");

void draw_band_lines(int band, int lines) {
  lines = std::clamp(lines, 0, BAND_HEIGHT);
  if (lines == 0) return;
  const int y = band * BAND_HEIGHT;
  blit_keyed(64, y, LEFT_HALF, STRIP_X, y, STRIP_W, lines);
  blit_keyed(320, y, RIGHT_HALF, STRIP_X, y, STRIP_W, lines);
}

void draw_pictures() {
  for (int i = 0; i < BANDS; ++i) draw_band_lines(i, BAND_HEIGHT);
}

void advance_wipe() {
  play_task_state.shop_intro_counter += 1;
  if (read_input() & INPUT_A) play_task_state.shop_intro_counter += 3;
}

void wipe_in() {
  for (int i = 0; i < BANDS; ++i) draw_band_lines(i, play_task_state.shop_intro_counter - i);
  advance_wipe();
}

void wipe_out() {
  for (int i = 0; i < BANDS; ++i) draw_band_lines(i, i - play_task_state.shop_intro_counter + 14);
  advance_wipe();
}

void start_page() {
  play_task_state.shop_intro_counter = 0;
  play_task_state.intro_text_position = 0;
  play_task_state.intro_text_x = 400;
  play_task_state.intro_text_y = 80;
}

void clear_strips() {
  for (int k : {LEFT_HALF, RIGHT_HALF}) {
    lock_surface(k);
    fill_rect(STRIP_X, 0, STRIP_W, 480, 0);
    unlock_surface(k);
  }
}

void load_strip(int surface, int x, int y, const char* file) {
  lock_surface(surface);
  draw_image16_file(x, y, file);
  unlock_surface(surface);
}

}  // namespace

void shop_intro_frame() {
  draw_dungeon();
  switch (play_task_state.play_state) {
    case 43:
      wipe_in();
      if (play_task_state.shop_intro_counter > WIPE_END) {
        start_page();
        play_sound(VOICE_MISE1, SOUND_ASYNC);
        play_task_state.play_state = 44;
      }
      break;
    case 44:
      draw_pictures();
      if (type_paced_page(sj_id(FIRST_PAGE), sj(FIRST_PAGE), play_task_state.intro_text_position,
                         play_task_state.intro_text_x, play_task_state.intro_text_y, STRIP_X, LEFT_HALF,
                         0) == 0)
        play_task_state.play_state = 45;
      break;
    case 45:
      draw_pictures();
      draw_hit_space(play_task_state.anim_counter, 1, 432);
      if (read_input() & INPUT_A) {
        play_task_state.shop_intro_counter = 0;
        play_task_state.play_state = 46;
      }
      break;
    case 46:
      wipe_out();
      if (play_task_state.shop_intro_counter > WIPE_END) {
        clear_strips();
        load_strip(LEFT_HALF, 448, 120, PICTURE_N01_01.name);
        load_strip(RIGHT_HALF, 384, 120, PICTURE_N01_02.name);
        play_task_state.shop_intro_counter = 0;
        play_task_state.play_state = 47;
      }
      break;
    case 47:
      wipe_in();
      if (play_task_state.shop_intro_counter > WIPE_END) {
        start_page();
        play_sound(VOICE_MISE2, SOUND_ASYNC);
        play_task_state.play_state = 48;
      }
      break;
    case 48:
      draw_pictures();
      if (type_paced_page(sj_id(SECOND_PAGE), sj(SECOND_PAGE), play_task_state.intro_text_position,
                         play_task_state.intro_text_x, play_task_state.intro_text_y, STRIP_X, RIGHT_HALF,
                         0) == 0)
        play_task_state.play_state = 49;
      break;
    case 49:
      draw_pictures();
      draw_hit_space(play_task_state.anim_counter, 1, 432);
      if (read_input() & INPUT_A) {
        play_task_state.shop_intro_counter = 0;
        play_task_state.play_state = 50;
      }
      break;
    default:
      wipe_out();
      if (play_task_state.shop_intro_counter > WIPE_END) {
        // return_state was set to the shop by the bump that started the introduction.
        play_task_state.play_state = PLAY_WAIT_RELEASE;
        adventure.shop_intro_pending = 0;
        play_sound(VOICE_MISE3, SOUND_ASYNC);
      }
      break;
  }
  unlock_surface(SURFACE_BACK);
  flip_screen();
}

void prepare_shop_intro() {
  clear_strips();
  load_strip(LEFT_HALF, 448, 80, PICTURE_N02_01.name);
  load_strip(RIGHT_HALF, 384, 80, PICTURE_N02_02.name);
  play_task_state.return_state = PLAY_SHOP;
  play_task_state.shop_intro_counter = 0;
}
