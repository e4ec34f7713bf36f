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
#include "state/play_turn.h"
#include "state/shop_screen.h"

namespace {

// The introduction's steps 0 ... 7 are the play states PLAY_SHOP_INTRO ... PLAY_SHOP_INTRO_LAST.
int shop_intro_step(PlayState s) {
  return static_cast<int>(s) - static_cast<int>(PLAY_SHOP_INTRO);
}
PlayState shop_intro_state(int step) {
  return static_cast<PlayState>(static_cast<int>(PLAY_SHOP_INTRO) + step);
}

// 30 bands of 16 lines make 480 lines, the height clear_strips erases.
constexpr int BANDS = 30;
constexpr int BAND_HEIGHT = 16;
// In wipe_in the last band, 29, is whole at counter 45, so a wipe past 46 at one step a frame has
// shown everything.
constexpr int WIPE_END = 46;
constexpr int STRIP_X = 384;
constexpr int STRIP_W = 256;
// The surfaces the two halves of the shop picture are loaded and typed into, at STRIP_X.
constexpr int LEFT_HALF = 3;
constexpr int RIGHT_HALF = 4;

constexpr const char* FIRST_PAGE = N_("「こんにちは！」\n「いらっしゃい、ねこさん。」");
constexpr const char* SECOND_PAGE = N_("「からあげ！」\n「へい、なんでもあるよ！」");

// The halves meet at x 320 (64 + 256). Source and target share the same y, so text typed into a
// surface appears at the height where it was typed.
void draw_band_lines(int band, int lines) {
  // The wipes pass plain counter differences, which can be negative or larger than a band.
  lines = std::clamp(lines, 0, BAND_HEIGHT);
  if (lines == 0) return;
  const int y = band * BAND_HEIGHT;
  blit_keyed(64, y, LEFT_HALF, STRIP_X, y, STRIP_W, lines);
  blit_keyed(320, y, RIGHT_HALF, STRIP_X, y, STRIP_W, lines);
}

void draw_pictures() {
  for (int i = 0; i < BANDS; ++i) draw_band_lines(i, BAND_HEIGHT);
}

// The counter moves after the bands are drawn, so a wipe's first frame is drawn at 0. With A it
// moves 4 steps a frame.
void advance_wipe() {
  shop_screen.shop_intro_counter += 1;
  if (read_input() & INPUT_A) shop_screen.shop_intro_counter += 3;
}

void wipe_in() {
  // Each band starts one step after the band above: at counter 20, band 4 has all 16 lines, band
  // 10 has 10 and band 20 has none.
  for (int i = 0; i < BANDS; ++i) draw_band_lines(i, shop_screen.shop_intro_counter - i);
  advance_wipe();
}

void wipe_out() {
  // The bands shrink from the top down: at counter 20, band 6 is gone, band 10 has 4 lines and
  // band 22 is still whole. The last one is gone at 43.
  for (int i = 0; i < BANDS; ++i) draw_band_lines(i, i - shop_screen.shop_intro_counter + 14);
  advance_wipe();
}

// Text starts 16 pixels inside the strip (400 - 384), which is screen x 80 in the left half and
// 336 in the right.
void start_page() {
  shop_screen.shop_intro_counter = 0;
  shop_screen.intro_text_position = 0;
  shop_screen.intro_text_x = 400;
  shop_screen.intro_text_y = 80;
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

// The dungeon is drawn first, so it shows wherever the bands do not cover it. A step that finishes
// sets up the counter, text or pictures of the next one before changing the state.
void shop_intro_frame() {
  draw_dungeon();
  switch (shop_intro_step(play_turn.play_state)) {
    case 0:
      wipe_in();
      // With A, the last frame may be drawn at counter 44, where band 29 still lacks a line;
      // draw_pictures completes it in the next step.
      if (shop_screen.shop_intro_counter > WIPE_END) {
        start_page();
        play_sound(VOICE_MISE1, SOUND_ASYNC);
        play_turn.play_state = shop_intro_state(1);
      }
      break;
    case 1:
      draw_pictures();
      // The page goes into the picture's own surface, so draw_pictures alone shows both in this
      // step and the next.
      if (type_paced_page(sj_id(FIRST_PAGE), sj(FIRST_PAGE), shop_screen.intro_text_position,
                         shop_screen.intro_text_x, shop_screen.intro_text_y, STRIP_X, LEFT_HALF,
                         0) == 0)
        play_turn.play_state = shop_intro_state(2);
      break;
    case 2:
      draw_pictures();
      draw_hit_space(play_turn.anim_counter, 1, 432);
      if (read_input() & INPUT_A) {
        shop_screen.shop_intro_counter = 0;
        play_turn.play_state = shop_intro_state(3);
      }
      break;
    case 3:
      wipe_out();
      if (shop_screen.shop_intro_counter > WIPE_END) {
        // The pictures are exchanged only now that no band is on screen. Clearing removes the
        // typed page along with the old pictures.
        clear_strips();
        load_strip(LEFT_HALF, 448, 120, PICTURE_N01_01.name);
        load_strip(RIGHT_HALF, 384, 120, PICTURE_N01_02.name);
        shop_screen.shop_intro_counter = 0;
        play_turn.play_state = shop_intro_state(4);
      }
      break;
    case 4:
      wipe_in();
      if (shop_screen.shop_intro_counter > WIPE_END) {
        start_page();
        play_sound(VOICE_MISE2, SOUND_ASYNC);
        play_turn.play_state = shop_intro_state(5);
      }
      break;
    case 5:
      draw_pictures();
      if (type_paced_page(sj_id(SECOND_PAGE), sj(SECOND_PAGE), shop_screen.intro_text_position,
                         shop_screen.intro_text_x, shop_screen.intro_text_y, STRIP_X, RIGHT_HALF,
                         0) == 0)
        play_turn.play_state = shop_intro_state(6);
      break;
    case 6:
      draw_pictures();
      draw_hit_space(play_turn.anim_counter, 1, 432);
      if (read_input() & INPUT_A) {
        shop_screen.shop_intro_counter = 0;
        play_turn.play_state = shop_intro_state(7);
      }
      break;
    default:
      wipe_out();
      if (shop_screen.shop_intro_counter > WIPE_END) {
        // return_state was set to the shop by the bump that started the introduction.
        play_turn.play_state = PLAY_WAIT_RELEASE;
        // Cleared only after the last wipe, so the flag still stands while the introduction runs.
        adventure.shop_intro_pending = 0;
        play_sound(VOICE_MISE3, SOUND_ASYNC);
      }
      break;
  }
  unlock_surface(SURFACE_BACK);
  flip_screen();
}

// Must run before step 0, which draws from the strips loaded here and counts up from the zero set
// here.
void prepare_shop_intro() {
  clear_strips();
  load_strip(LEFT_HALF, 448, 80, PICTURE_N02_01.name);
  load_strip(RIGHT_HALF, 384, 80, PICTURE_N02_02.name);
  play_turn.return_state = PLAY_SHOP;
  shop_screen.shop_intro_counter = 0;
}
