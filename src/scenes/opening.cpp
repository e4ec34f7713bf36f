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
// The page pictures take rows 0 to 399 of their sheet. The backdrop tile starts at row 416 of the
// same sheet, so loading a picture without clearing leaves the tile intact.
constexpr int PICTURE_ROWS = 400;
constexpr int PICTURE_STRIPS = 25;
constexpr int ENTRY_STEP = 33;
constexpr int TILE_CHANGE_STEP = 50;

bool confirm() { return (scene_machine.scene_edge & INPUT_A) != 0; }

// Used for the backdrop and again by entry(), so the shrinking tiles start exactly where the
// scrolling backdrop stood.
int opening_backdrop_y() { return -30 + 30 * sine_at(4 * scene_machine.t400) / 100; }

void reveal(int x, int w, int next, const char* voice, int tx = -1, int ty = -1) {
  // The counter runs from 0 to 41, one drawn frame each; confirm jumps to 41, so this same frame
  // draws the last stage and moves on. The counter is left at 42, which is where the later hide()
  // starts counting down. With tx at -1 the text position already set is kept.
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
  const char *source = sj_id(utf8), *text = sj(utf8);
  if (confirm()) {
    while (type_paced_step(source, text, scene_machine.text_index, scene_machine.text_x,
                           scene_machine.text_y, line_start, surface, box)) {
    }
    return true;
  }
  return type_paced_step(source, text, scene_machine.text_index, scene_machine.text_x, scene_machine.text_y,
                         line_start, surface, box) == 0;
}

void draw_picture(int x, int w) { blit_keyed(x, PICTURE_Y, OPENING_PAGE_SHEET, 0, 0, w, PICTURE_ROWS); }

// A page typed onto the page's picture; the next page (if any) starts at (nx, ny).
void page(int x, int w, const char* text, int line_start, int box, int next, int nx = -1,
          int ny = -1) {
  // The text is typed onto the sheet, not the screen, so earlier pages stay part of the picture.
  // The blit comes first, so a new character is seen from the next frame on. text_index must be
  // back at 0 before the next page starts, or its text would begin in the middle.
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
  // Counts down from the 42 that reveal() left, and ends after the frame drawn with -1. Confirm
  // sets 0, so the hide ends one frame later. The counter is put back to 0 because the next reveal
  // or tile change counts up from there. The new picture is loaded only now, when the old one is
  // no longer drawn.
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
  // The 6 by 4 cells cover the whole 120 x 64 tile. With c = 0 an even cell gets its column 0 and
  // an odd one its column 19; with c = 19 both get all 20 columns. Source and target are shifted
  // alike, so each column lands in its own place.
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

// The opening tiles shrink around their centre lines over the floor; then the banner and the
// play task.
void entry() {
  draw_background();
  draw_map_view();
  particles_step(player.floor);
  // a is half the height still shown. At 32 a tile is whole, 120 x 64 from (384, 416); at 16 it is
  // 88 x 32, moved in by 16 on both axes; at 0 none is drawn. A counter above 32 keeps the tiles
  // whole until it has come down.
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
  // The slot is emptied before enter_dungeon(); the other way round, a task installed there by
  // that call would be lost.
  install_task(0, nullptr);
  player.book_index = scene_machine.book_cursor;
  program.current_book = scene_machine.book_cursor;
  enter_dungeon();
}

// One step of the story as the table below gives it. Most steps do one of four things with the
// page picture standing at columns x ... x + w - 1 (from row PICTURE_Y down); the rest have a
// frame of their own.
struct Step {
  enum Kind { REVEAL, PAGE, PROMPT, HIDE, OWN } kind;
  int x = 0, w = 0;
  int next = 0;                   // the step that follows
  const char* voice = nullptr;    // REVEAL: the page's voice, played once the picture is whole
  int page = 0;                   // PAGE: which page of the opening's text
  int line_start = 0, box = 0;    // PAGE: where its typed lines begin, and its text box
  int text_x = -1, text_y = -1;   // REVEAL, PAGE: where the next page's text starts (-1: stays)
  const char* picture = nullptr;  // HIDE: the picture loaded onto the page sheet after it
  void (*own)(const Step&) = nullptr;  // OWN: the step's frame
};

// The page picture is hidden; the two slide sheets are loaded for the pictures that follow.
void hide_then_load_slides(const Step& s) {
  if (!hide(s.x, s.w, s.next, nullptr)) return;
  load_picture(OPENING_SLIDE_IN_SHEET, 0, 0, PICTURE_N_OPG07.name);
  load_picture(OPENING_SPARE_SHEET, 0, 0, PICTURE_N_OPG08.name);
}

// The spare sheet's picture is revealed in 30 strips over the whole height.
void reveal_spare(const Step& s) {
  if (confirm()) scene_machine.scene_counter = 46;
  strip_reveal(OPENING_SPARE_SHEET, 104, 0, 432, 30, scene_machine.scene_counter);
  scene_machine.scene_counter += 1;
  if (scene_machine.scene_counter <= 46) return;
  scene_machine.scene_counter = 0;
  scene_machine.scene_step = s.next;
}

// The slide-in sheet's picture comes in from the top, pushing the spare sheet's down and out.
void push(const Step& s) {
  const int o = scene_machine.scene_counter;
  if (o > 0) blit_keyed(104, 0, OPENING_SLIDE_IN_SHEET, 0, 480 - o, 432, o);
  if (o < 480) blit_keyed(104, o, OPENING_SPARE_SHEET, 0, 0, 432, 480 - o);
  scene_machine.scene_counter += 8;
  if (o != 472) return;
  play_sound(VOICE_PROLO2_2, SOUND_ASYNC);
  scene_machine.text_x = 48;
  scene_machine.text_y = 320;
  scene_machine.text_index = 0;
  scene_machine.scene_step = s.next;
}


void slide_in_page(const Step& s) {
  blit_keyed(104, 0, OPENING_SLIDE_IN_SHEET, 0, 0, 432, 480);
  if (!type_page(story::OPENING[s.page], s.line_start, OPENING_SLIDE_IN_SHEET, s.box)) return;
  scene_machine.scene_step = s.next;
  scene_machine.text_index = 0;
}

void slide_in_prompt(const Step& s) {
  blit_keyed(104, 0, OPENING_SLIDE_IN_SHEET, 0, 0, 432, 480);
  draw_hit_space(scene_machine.t400, 1, 432);
  if (!confirm()) return;
  scene_machine.scene_counter = 47;
  scene_machine.scene_step = s.next;
  play_confirm_sound();
}

// The slide-in picture is hidden; the contented scene and its blinking eyes are loaded.
void hide_slide_in(const Step& s) {
  if (confirm()) scene_machine.scene_counter = 0;
  strip_hide(OPENING_SLIDE_IN_SHEET, 104, 0, 432, 30, scene_machine.scene_counter);
  const int before = scene_machine.scene_counter--;
  if (before >= 0) return;
  load_picture(OPENING_PAGE_SHEET, 0, 0, PICTURE_N_OPG06.name);
  load_picture(OPENING_SLIDE_IN_SHEET, 0, 0, PICTURE_N_OPG09.name);
  scene_machine.scene_counter = 0;
  scene_machine.scene_step = s.next;
}

// The prompt over the contented scene, whose eyes blink shut four frames in every eight.
void blinking_prompt(const Step& s) {
  draw_picture(s.x, s.w);
  if ((scene_machine.text_index & 4) == 0) blit_keyed(160, 100, OPENING_SLIDE_IN_SHEET, 0, 0, 120, 88);
  draw_hit_space(scene_machine.t400, 1, 432);
  scene_machine.text_index += 1;
  if (!confirm()) return;
  play_confirm_sound();
  scene_machine.scene_step = s.next;
}

// The last picture is hidden; the book is begun and the first floor built for the entry.
void hide_then_begin(const Step& s) {
  if (!hide(s.x, s.w, s.next, nullptr)) return;
  begin_adventure_floor();
  // The book is in progress together with the new adventure's first save.
  begin_book_adventure(scene_machine.book_cursor, {{scene_machine.book_cursor, BOOK_IN_PROGRESS}});
  scene_machine.scene_counter = 32;
}

// The story's steps 0 ... 32, in order; step 18 leads to the tile change and step 32 to the entry.
const Step STEPS[] = {
    {.kind = Step::REVEAL, .x = 106, .w = 428, .next = 1, .voice = VOICE_PROLO1_1},
    {.kind = Step::PAGE, .x = 106, .w = 428, .next = 2, .page = 0, .line_start = 16, .text_x = 184, .text_y = 344},
    {.kind = Step::PAGE, .x = 106, .w = 428, .next = 3, .page = 1, .line_start = 168},
    {.kind = Step::PROMPT, .x = 106, .w = 428, .next = 4},
    {.kind = Step::HIDE, .x = 106, .w = 428, .next = 5, .picture = PICTURE_N_OPG02.name},

    {.kind = Step::REVEAL, .x = 68, .w = 504, .next = 6, .voice = VOICE_PROLO1_2, .text_x = 40, .text_y = 16},
    {.kind = Step::PAGE, .x = 68, .w = 504, .next = 7, .page = 2, .line_start = 24, .text_x = 164, .text_y = 368},
    {.kind = Step::PAGE, .x = 68, .w = 504, .next = 8, .page = 3, .line_start = 24},
    {.kind = Step::PROMPT, .x = 68, .w = 504, .next = 9},
    {.kind = Step::HIDE, .x = 68, .w = 504, .next = 10, .picture = PICTURE_N_OPG03.name},

    {.kind = Step::REVEAL, .x = 70, .w = 500, .next = 11, .voice = VOICE_PROLO1_3, .text_x = 40, .text_y = 16},
    {.kind = Step::PAGE, .x = 70, .w = 500, .next = 12, .page = 4, .line_start = 24, .text_x = 168, .text_y = 368},
    {.kind = Step::PAGE, .x = 70, .w = 500, .next = 13, .page = 5, .line_start = 24},
    {.kind = Step::PROMPT, .x = 70, .w = 500, .next = 14},
    {.kind = Step::HIDE, .x = 70, .w = 500, .next = 15, .picture = PICTURE_N_OPG04.name},

    {.kind = Step::REVEAL, .x = 92, .w = 456, .next = 16, .voice = VOICE_PROLO1_4, .text_x = 40, .text_y = 344},
    {.kind = Step::PAGE, .x = 92, .w = 456, .next = 17, .page = 6, .line_start = 24},
    {.kind = Step::PROMPT, .x = 92, .w = 456, .next = 18},
    {.kind = Step::HIDE, .x = 92, .w = 456, .next = TILE_CHANGE_STEP},

    {.kind = Step::REVEAL, .x = 112, .w = 416, .next = 20, .voice = VOICE_PROLO2_1, .text_x = 208, .text_y = 16},
    {.kind = Step::PAGE, .x = 112, .w = 416, .next = 21, .page = 7, .line_start = 184, .text_x = 32, .text_y = 336},
    {.kind = Step::PAGE, .x = 112, .w = 416, .next = 22, .page = 8, .line_start = 16},
    {.kind = Step::PROMPT, .x = 112, .w = 416, .next = 23},
    {.kind = Step::OWN, .x = 112, .w = 416, .next = 24, .own = hide_then_load_slides},

    {.kind = Step::OWN, .next = 25, .own = reveal_spare},
    {.kind = Step::OWN, .next = 26, .own = push},
    {.kind = Step::OWN, .next = 27, .page = 9, .line_start = 32, .box = 1, .own = slide_in_page},
    {.kind = Step::OWN, .next = 28, .own = slide_in_prompt},
    {.kind = Step::OWN, .next = 29, .own = hide_slide_in},

    {.kind = Step::REVEAL, .x = 92, .w = 456, .next = 30, .voice = VOICE_PROLO2_3, .text_x = 176, .text_y = 372},
    {.kind = Step::PAGE, .x = 92, .w = 456, .next = 31, .page = 10, .line_start = 160, .box = 1},
    {.kind = Step::OWN, .x = 92, .w = 456, .next = 32, .own = blinking_prompt},
    {.kind = Step::OWN, .x = 92, .w = 456, .next = ENTRY_STEP, .own = hide_then_begin},
};
static_assert(sizeof(STEPS) / sizeof(STEPS[0]) == ENTRY_STEP, "a step for each of 0 ... 32");

void run_step(const Step& s) {
  switch (s.kind) {
    case Step::REVEAL: reveal(s.x, s.w, s.next, s.voice, s.text_x, s.text_y); break;
    case Step::PAGE:
      page(s.x, s.w, story::OPENING[s.page], s.line_start, s.box, s.next, s.text_x, s.text_y);
      break;
    case Step::PROMPT: prompt(s.x, s.w, s.next); break;
    case Step::HIDE: hide(s.x, s.w, s.next, s.picture); break;
    case Step::OWN: s.own(s); break;
  }
}

}  // namespace

void opening_frame() {
  const int step = scene_machine.scene_step;
  if (step == ENTRY_STEP) {
    entry();
    return;
  }
  tiled_backdrop(OPENING_PAGE_SHEET, 384, 416, scene_machine.t120 - 119, opening_backdrop_y());
  if (step == TILE_CHANGE_STEP)
    tile_change();
  else if (step >= 0 && step < ENTRY_STEP)
    run_step(STEPS[step]);
  else
    scene_machine.scene_step = ENTRY_STEP;  // no other step exists; go into the dungeon
}
