// The opening story (steps 0 ... 32 and the tile change, step 50) and the entry into the
// dungeon that every adventure goes through (step 33).
#include <algorithm>

#include "app/tasks.h"
#include "audio/sound.h"
#include "base/sine.h"
#include "dungeon/floor_start.h"
#include "dungeon/map_view.h"
#include "gfx/effects.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/transitions.h"
#include "ids/pictures.h"
#include "ids/sounds.h"
#include "save/adventure_files.h"
#include "scenes/dungeon_entry.h"
#include "scenes/scene_machine.h"
#include "scenes/scene_state.h"
#include "scenes/story_texts.h"
#include "state/messages.h"
#include "state/player_record.h"

namespace {

constexpr int PICTURE_Y = 40;
constexpr int PICTURE_ROWS = 400;
constexpr int PICTURE_STRIPS = 25;
constexpr int ENTRY_STEP = 33;
constexpr int TILE_CHANGE_STEP = 50;

bool confirm() { return (scene_machine.scene_edge & INPUT_A) != 0; }

int opening_backdrop_y() { return -30 + 30 * sine_at(4 * scene_machine.t400) / 100; }

void reveal(int x, int w, int next, const char* voice, int tx = -1, int ty = -1) {
  if (confirm()) scene_machine.scene_counter = 41;
  strip_reveal(OPENING_PAGE_SHEET, x, PICTURE_Y, w, PICTURE_STRIPS, scene_machine.scene_counter);
  scene_machine.scene_counter += 1;
  if (scene_machine.scene_counter < 42) return;
  scene_machine.scene_step = next;
  if (tx >= 0) {
    scene_machine.text_x = tx;
    scene_machine.text_y = ty;
  }
  scene_machine.text_index = 0;
  play_sound(voice, SOUND_ASYNC);
}

// Types one character of the page a frame, or the whole rest on confirm; true at its end.
bool type_page(const char* utf8, int line_start, int surface, int box) {
  const char* text = sj(utf8);
  if (confirm()) {
    while (type_text_step(text, scene_machine.text_index, scene_machine.text_x,
                          scene_machine.text_y, line_start, surface, box)) {
    }
    return true;
  }
  return type_text_step(text, scene_machine.text_index, scene_machine.text_x, scene_machine.text_y,
                        line_start, surface, box) == 0;
}

void draw_picture(int x, int w) { blit_keyed(x, PICTURE_Y, OPENING_PAGE_SHEET, 0, 0, w, PICTURE_ROWS); }

// A page typed onto the page's picture; the next page (if any) starts at (nx, ny).
void page(int x, int w, const char* text, int line_start, int box, int next, int nx = -1,
          int ny = -1) {
  draw_picture(x, w);
  if (!type_page(text, line_start, OPENING_PAGE_SHEET, box)) return;
  scene_machine.scene_step = next;
  if (nx >= 0) {
    scene_machine.text_x = nx;
    scene_machine.text_y = ny;
  }
  scene_machine.text_index = 0;
}

void prompt(int x, int w, int next) {
  draw_picture(x, w);
  draw_hit_space(scene_machine.t400, 1, 432);
  if (!confirm()) return;
  scene_machine.scene_step = next;
  play_confirm_sound();
}

// True in the frame the hide ends.
bool hide(int x, int w, int next, const char* picture) {
  if (confirm()) scene_machine.scene_counter = 0;
  strip_hide(OPENING_PAGE_SHEET, x, PICTURE_Y, w, PICTURE_STRIPS, scene_machine.scene_counter);
  const int before = scene_machine.scene_counter--;
  if (before >= 0) return false;
  scene_machine.scene_step = next;
  scene_machine.scene_counter = 0;
  if (picture) load_picture(OPENING_PAGE_SHEET, 0, 0, picture);
  return true;
}

// The backdrop tile is rewritten from the spare sheet's tile in a checkerboard of 20 x 16 cells,
// even cells growing from their left edge, odd ones from their right.
void tile_change() {
  const int c = scene_machine.scene_counter;
  for (int r = 0; r < 4; ++r) {
    for (int k = 0; k < 6; ++k) {
      if ((r + k) % 2 == 0)
        blit_between(OPENING_PAGE_SHEET, 384 + 20 * k, 416 + 16 * r, OPENING_SPARE_SHEET, 20 * k, 16 * r,
                     c + 1, 16);
      else
        blit_between(OPENING_PAGE_SHEET, 403 + 20 * k - c, 416 + 16 * r, OPENING_SPARE_SHEET, 19 + 20 * k - c,
                     16 * r, c + 1, 16);
    }
  }
  scene_machine.scene_counter += 1;
  if (scene_machine.scene_counter < 20) return;
  load_picture(OPENING_PAGE_SHEET, 0, 0, PICTURE_N_OPG05.name);
  // The next picture is revealed from its first strip, as every other one is.
  scene_machine.scene_counter = 0;
  scene_machine.scene_step = 19;
}

// The slide-in sheet's picture comes in from the top, pushing the spare sheet's down and out.
void push() {
  const int o = scene_machine.scene_counter;
  if (o > 0) blit_keyed(104, 0, OPENING_SLIDE_IN_SHEET, 0, 480 - o, 432, o);
  if (o < 480) blit_keyed(104, o, OPENING_SPARE_SHEET, 0, 0, 432, 480 - o);
  scene_machine.scene_counter += 8;
  if (o != 472) return;
  play_sound(VOICE_PROLO2_2, SOUND_ASYNC);
  scene_machine.text_x = 48;
  scene_machine.text_y = 320;
  scene_machine.text_index = 0;
  scene_machine.scene_step = 26;
}

// The opening tiles shrink around their centre lines over the floor; then the banner and the
// play task.
void entry() {
  draw_background();
  draw_map_view();
  particles_step(player.floor);
  const int a = std::clamp(scene_machine.scene_counter, 0, 32);
  const int ox = scene_machine.t120 - 119;
  const int oy = opening_backdrop_y();
  if (a > 0) {
    for (int tx = ox; tx < SURFACE_WIDTH; tx += 120)
      for (int ty = oy; ty < SURFACE_HEIGHT; ty += 64)
        blit_keyed_clipped(tx + 32 - a, ty + 32 - a, OPENING_PAGE_SHEET, 416 - a, 448 - a, 56 + 2 * a, 2 * a);
  }
  if (scene_machine.scene_counter >= 1) {
    scene_machine.scene_counter -= 1;
    return;
  }
  show_floor_banner();
  install_task(0, nullptr);
  player.book_index = scene_machine.book_cursor;
  program.current_book = scene_machine.book_cursor;
  enter_dungeon();
}

}  // namespace

void opening_frame() {
  if (scene_machine.scene_step == ENTRY_STEP) {
    entry();
    return;
  }
  tiled_backdrop(OPENING_PAGE_SHEET, 384, 416, scene_machine.t120 - 119, opening_backdrop_y());
  const auto& P = story::OPENING;
  switch (scene_machine.scene_step) {
    case 0:
      reveal(106, 428, 1, VOICE_PROLO1_1);
      break;
    case 1: page(106, 428, P[0], 16, 0, 2, 184, 344); break;
    case 2: page(106, 428, P[1], 168, 0, 3); break;
    case 3: prompt(106, 428, 4); break;
    case 4: hide(106, 428, 5, PICTURE_N_OPG02.name); break;
    case 5:
      reveal(68, 504, 6, VOICE_PROLO1_2, 40, 16);
      break;
    case 6: page(68, 504, P[2], 24, 0, 7, 164, 368); break;
    case 7: page(68, 504, P[3], 24, 0, 8); break;
    case 8: prompt(68, 504, 9); break;
    case 9: hide(68, 504, 10, PICTURE_N_OPG03.name); break;
    case 10:
      reveal(70, 500, 11, VOICE_PROLO1_3, 40, 16);
      break;
    case 11: page(70, 500, P[4], 24, 0, 12, 168, 368); break;
    case 12: page(70, 500, P[5], 24, 0, 13); break;
    case 13: prompt(70, 500, 14); break;
    case 14: hide(70, 500, 15, PICTURE_N_OPG04.name); break;
    case 15:
      reveal(92, 456, 16, VOICE_PROLO1_4, 40, 344);
      break;
    case 16: page(92, 456, P[6], 24, 0, 17); break;
    case 17: prompt(92, 456, 18); break;
    case 18: hide(92, 456, TILE_CHANGE_STEP, nullptr); break;
    case TILE_CHANGE_STEP: tile_change(); break;
    case 19:
      reveal(112, 416, 20, VOICE_PROLO2_1, 208, 16);
      break;
    case 20: page(112, 416, P[7], 184, 0, 21, 32, 336); break;
    case 21: page(112, 416, P[8], 16, 0, 22); break;
    case 22: prompt(112, 416, 23); break;
    case 23:
      if (hide(112, 416, 24, nullptr)) {
        load_picture(OPENING_SLIDE_IN_SHEET, 0, 0, PICTURE_N_OPG07.name);
        load_picture(OPENING_SPARE_SHEET, 0, 0, PICTURE_N_OPG08.name);
      }
      break;
    case 24:
      if (confirm()) scene_machine.scene_counter = 46;
      strip_reveal(OPENING_SPARE_SHEET, 104, 0, 432, 30, scene_machine.scene_counter);
      scene_machine.scene_counter += 1;
      if (scene_machine.scene_counter > 46) {
        scene_machine.scene_counter = 0;
        scene_machine.scene_step = 25;
      }
      break;
    case 25: push(); break;
    case 26:
      blit_keyed(104, 0, OPENING_SLIDE_IN_SHEET, 0, 0, 432, 480);
      if (type_page(P[9], 32, OPENING_SLIDE_IN_SHEET, 1)) {
        scene_machine.scene_step = 27;
        scene_machine.text_index = 0;
      }
      break;
    case 27:
      blit_keyed(104, 0, OPENING_SLIDE_IN_SHEET, 0, 0, 432, 480);
      draw_hit_space(scene_machine.t400, 1, 432);
      if (confirm()) {
        scene_machine.scene_counter = 47;
        scene_machine.scene_step = 28;
        play_confirm_sound();
      }
      break;
    case 28: {
      if (confirm()) scene_machine.scene_counter = 0;
      strip_hide(OPENING_SLIDE_IN_SHEET, 104, 0, 432, 30, scene_machine.scene_counter);
      const int before = scene_machine.scene_counter--;
      if (before < 0) {
        load_picture(OPENING_PAGE_SHEET, 0, 0, PICTURE_N_OPG06.name);
        load_picture(OPENING_SLIDE_IN_SHEET, 0, 0, PICTURE_N_OPG09.name);
        scene_machine.scene_counter = 0;
        scene_machine.scene_step = 29;
      }
      break;
    }
    case 29:
      reveal(92, 456, 30, VOICE_PROLO2_3, 176, 372);
      break;
    case 30: page(92, 456, P[10], 160, 1, 31); break;
    case 31:
      draw_picture(92, 456);
      if ((scene_machine.text_index & 4) == 0) blit_keyed(160, 100, OPENING_SLIDE_IN_SHEET, 0, 0, 120, 88);
      draw_hit_space(scene_machine.t400, 1, 432);
      scene_machine.text_index += 1;
      if (confirm()) {
        play_confirm_sound();
        scene_machine.scene_step = 32;
      }
      break;
    case 32:
      if (hide(92, 456, ENTRY_STEP, nullptr)) {
        begin_adventure_floor();
        // The book is in progress together with the new adventure's first save.
        begin_book_adventure(scene_machine.book_cursor,
                             {{scene_machine.book_cursor, BOOK_IN_PROGRESS}});
        scene_machine.scene_counter = 32;
      }
      break;
    default:
      scene_machine.scene_step = ENTRY_STEP;  // no other step exists; go into the dungeon
      break;
  }
}
