// The three endings over the won dungeon's backdrop, the way into the next dungeon, and the staff
// roll after the last one.
#include "app/tasks.h"
#include "audio/sound.h"
#include "dungeon/floor_start.h"
#include "dungeon/map_view.h"
#include "gfx/effects.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/transitions.h"
#include "ids/pictures.h"
#include "ids/sounds.h"
#include "save/adventure_files.h"
#include "scenes/dungeon_entry.h"
#include "scenes/end_screens.h"
#include "scenes/scene_machine.h"
#include "scenes/scene_state.h"
#include "scenes/story_texts.h"
#include "state/messages.h"
#include "state/player_record.h"

namespace {

constexpr int STRIPS = 30;
// Twelve credit pages of four steps fill 218 to 265. The last page then jumps to 267, where the
// roll rests.
constexpr int STAFF_ROLL_FIRST = 218;
constexpr int STAFF_ROLL_LAST = 267;

bool confirm() { return (scene_machine.scene_edge & INPUT_A) != 0; }

// The scene behind the ending picture, drawn afresh each frame. The dungeon view is keyed over the
// background, so END_VIEW_STASH has to keep the victory's view for as long as the endings run.
void base() {
  draw_background();
  blit_keyed(0, 0, END_VIEW_STASH, 0, 0, SURFACE_WIDTH, SURFACE_HEIGHT);
}

void full() {
  base();
  blit_keyed(0, 0, ENDING_PICTURE_SHEET, 0, 0, SURFACE_WIDTH, SURFACE_HEIGHT);
}

void show_picture(const char* file, int x, int y) { load_picture(ENDING_PICTURE_SHEET, x, y, file, true); }

// The first step of each ending. It counts down from whatever scene_counter held on entry and,
// unlike hide, reads no button. The new picture is loaded only when the count falls below 0,
// because it goes into the same sheet that is still being hidden; the counter is then 0, where
// reveal starts.
void wipe_out(int next, const char* file, int x, int y) {
  base();
  strip_hide(ENDING_PICTURE_SHEET, 0, 0, SURFACE_WIDTH, STRIPS, scene_machine.scene_counter);
  scene_machine.scene_counter -= 1;
  if (scene_machine.scene_counter >= 0) return;
  scene_machine.scene_counter = 0;
  show_picture(file, x, y);
  scene_machine.scene_step = next;
}

// Draws counters 0 to 47, 48 frames in all, and only then sets up the text and starts the voice,
// so speech and typing begin together on the finished picture.
void reveal(int next, const char* voice, int tx, int ty) {
  base();
  // A press leaves this frame and one more, so the reveal still ends with the counter at 47.
  if (confirm()) scene_machine.scene_counter = 46;
  strip_reveal(ENDING_PICTURE_SHEET, 0, 0, SURFACE_WIDTH, STRIPS, scene_machine.scene_counter);
  scene_machine.scene_counter += 1;
  if (scene_machine.scene_counter <= 47) return;
  scene_machine.scene_step = next;
  scene_machine.text_x = tx;
  scene_machine.text_y = ty;
  scene_machine.text_index = 0;
  play_sound(voice, SOUND_ASYNC);
}

// Types the text in small steps, one a frame, onto the picture's own sheet, so that the words are
// later hidden along with the picture. A negative nx leaves the text position alone; a page
// followed by another page on the same picture passes the start of the next text, since no reveal
// comes between to set it.
void page(int next, const char* utf8, int line_start, int nx = -1, int ny = -1) {
  full();
  const char *source = sj_id(utf8), *text = sj(utf8);
  bool done;
  if (confirm()) {
    // A press runs all the remaining steps within this one frame; the loop needs no body because
    // the call itself moves the typing forward.
    while (type_paced_step(source, text, scene_machine.text_index, scene_machine.text_x,
                           scene_machine.text_y, line_start, ENDING_PICTURE_SHEET, 1)) {
    }
    done = true;
  } else {
    done = type_paced_step(source, text, scene_machine.text_index, scene_machine.text_x,
                           scene_machine.text_y, line_start, ENDING_PICTURE_SHEET, 1) == 0;
  }
  if (!done) return;
  scene_machine.scene_step = next;
  if (nx >= 0) {
    scene_machine.text_x = nx;
    scene_machine.text_y = ny;
  }
  // The next page reads a different string, so it has to start again at index 0.
  scene_machine.text_index = 0;
}

void prompt(int next) {
  full();
  draw_hit_space(scene_machine.t400, 1, 432);
  if (!confirm()) return;
  // Each step that follows a prompt is a hide, which counts down from this value.
  scene_machine.scene_counter = 47;
  scene_machine.scene_step = next;
  play_confirm_sound();
}

// The prompt between two pages on the same picture: the confirm sound is heard to its end before
// the next voice starts.
void prompt_to_page(int next, const char* voice, int tx, int ty) {
  full();
  draw_hit_space(scene_machine.t400, 1, 432);
  if (!confirm()) return;
  scene_machine.scene_counter = 47;
  play_sound(SOUND_CONFIRM, SOUND_WAIT);
  // The picture stays, so no reveal runs before the next page; its text position, index and voice
  // are set here instead.
  scene_machine.text_x = tx;
  scene_machine.text_y = ty;
  scene_machine.text_index = 0;
  play_sound(voice, SOUND_ASYNC);
  scene_machine.scene_step = next;
}

// True in the frame the hide ends; `file` (if any) is the next picture.
bool hide(int next, const char* file = nullptr, int x = 0, int y = 0) {
  base();
  // A press leaves this frame and the next: the counter goes from 0 to -1, and the frame that
  // starts at -1 ends the step.
  if (confirm()) scene_machine.scene_counter = 0;
  strip_hide(ENDING_PICTURE_SHEET, 0, 0, SURFACE_WIDTH, STRIPS, scene_machine.scene_counter);
  // The value before the decrement decides, so a hide from 47 takes 49 frames, one more than
  // wipe_out would need from the same count.
  const int before = scene_machine.scene_counter--;
  if (before >= 0) return false;
  scene_machine.scene_counter = 0;
  if (file) show_picture(file, x, y);
  scene_machine.scene_step = next;
  // The step has changed by now, so the caller sees true once and can hang work on it that must
  // not be repeated.
  return true;
}

// The end of ending 1 or 2: the book moves on to the next dungeon and its first floor is built.
void begin_next_dungeon(int dungeon, int next) {
  // Set before the floor is built and the adventure saved, so that both belong to the new dungeon.
  player.dungeon = dungeon;
  // The screen goes into the sheet that into_next_dungeon hides, and the count of 47 is for that
  // hide.
  scene_machine.capture_request = ENDING_PICTURE_SHEET;
  scene_machine.scene_counter = 47;
  begin_adventure_floor();
  // Both bytes of the book move on together with the new adventure's first save; a failure is
  // noted and told at the title.
  if (!scene_machine.practice_run)
    begin_book_adventure(scene_machine.book_cursor,
                         {{BOOK_COUNT + scene_machine.book_cursor, dungeon},
                          {scene_machine.book_cursor, BOOK_IN_PROGRESS}});
  reset_sparks_and_explosions();
  reset_particles();
  scene_machine.scene_step = next;
}

// The captured last picture is wiped away over the new floor; then the dungeon begins.
void into_next_dungeon() {
  draw_background();
  draw_map_view();
  strip_hide(ENDING_PICTURE_SHEET, 0, 0, SURFACE_WIDTH, STRIPS, scene_machine.scene_counter);
  // The same countdown as in hide, but no button is read, so the wipe takes its full 49 frames.
  // scene_step does not change meanwhile, which brings control back here each frame.
  const int before = scene_machine.scene_counter--;
  if (before >= 0) return;
  show_floor_banner();
  install_task(0, nullptr);
  // The adventure in the next dungeon is in progress in the same book, so leaving the program
  // from it saves it like any other.
  program.current_book = scene_machine.practice_run ? -1 : scene_machine.book_cursor;
  enter_dungeon();
}

// Five pictures, each taken through reveal, one or two pages, prompt and hide. Every call names
// the step that follows it, so inserting a step means changing the number passed by the one
// before. Step 0 loads the first picture, step 1 reveals it, steps 2 and 3 type two pages, step 4
// waits, and step 5 hides it and loads the second picture.
void ending1() {
  const auto& P = story::ENDING1;
  switch (scene_machine.scene_step) {
    case 0: wipe_out(1, PICTURE_N_OPG10.name, 184, 75); break;
    case 1:
      reveal(2, VOICE_HINA_ED1, 128, 120);
      break;
    // The last two numbers are where P[1] starts. Step 3 passes none, because the reveal of the
    // next picture places the text again.
    case 2: page(3, P[0], 24, 320, 360); break;
    case 3: page(4, P[1], 24); break;
    case 4: prompt(5); break;
    case 5: hide(6, PICTURE_N_OPG11.name, 156, 80); break;
    case 6:
      reveal(7, VOICE_HINA_ED2, 160, 332);
      break;
    case 7: page(8, P[2], 144, 160, 388); break;
    case 8: page(9, P[3], 144); break;
    case 9: prompt(10); break;
    case 10: hide(11, PICTURE_N_OPG12.name, 80, 191); break;
    case 11:
      reveal(12, VOICE_HINA_ED4, 160, 400);
      break;
    case 12: page(13, P[4], 144); break;
    case 13: prompt(14); break;
    case 14: hide(15, PICTURE_N_OPG13.name, 78, 78); break;
    case 15:
      reveal(16, VOICE_HINA_ED5, 120, 120);
      break;
    case 16: page(17, P[5], 104, 360, 380); break;
    case 17: page(18, P[6], 344); break;
    case 18: prompt(19); break;
    case 19: hide(20, PICTURE_N_OPG14.name, 120, 25); break;
    case 20:
      reveal(21, VOICE_HINA_ED6, 240, 360);
      break;
    case 21: page(22, P[7], 224); break;
    case 22: prompt(23); break;
    case 23:
      // hide has already moved to step 24, which has no case of its own, so from the next frame on
      // the default branch runs the wipe. The floor is built once, in this frame.
      if (hide(24)) begin_next_dungeon(1, 24);
      break;
    default: into_next_dungeon(); break;
  }
}

// The same round as ending1 with four pictures of one page each, in steps 100 to 116; 117 falls to
// the default branch.
void ending2() {
  const auto& P = story::ENDING2;
  switch (scene_machine.scene_step) {
    case 100: wipe_out(101, PICTURE_N_OPG18.name, 200, 120); break;
    case 101:
      reveal(102, VOICE_TTM_ED1, 128, 120);
      break;
    case 102: page(103, P[0], 112); break;
    case 103: prompt(104); break;
    case 104: hide(105, PICTURE_N_OPG17.name, 32, 40); break;
    case 105:
      reveal(106, VOICE_TTM_ED2, 160, 332);
      break;
    case 106: page(107, P[1], 144); break;
    case 107: prompt(108); break;
    case 108: hide(109, PICTURE_N_OPG15.name, 120, 52); break;
    case 109:
      reveal(110, VOICE_TTM_ED3, 160, 332);
      break;
    case 110: page(111, P[2], 160); break;
    case 111: prompt(112); break;
    case 112: hide(113, PICTURE_N_OPG16.name, 144, 40); break;
    case 113:
      reveal(114, VOICE_TTM_ED4, 160, 360);
      break;
    case 114: page(115, P[3], 160); break;
    case 115: prompt(116); break;
    case 116:
      if (hide(117)) begin_next_dungeon(2, 117);
      break;
    default: into_next_dungeon(); break;
  }
}

// Three pictures, the first and the last with two pages. No dungeon follows: the last hide leads
// into the staff roll instead.
void ending3() {
  const auto& P = story::ENDING3;
  switch (scene_machine.scene_step) {
    case 200:
      // No adventure follows this ending, so no book is current from here on, the same -1 that
      // end_adventure sets.
      program.current_book = -1;
      wipe_out(201, PICTURE_NNNN02.name, 160, 60);
      break;
    case 201:
      reveal(202, VOICE_ED1, 356, 80);
      break;
    case 202: page(203, P[0], 340); break;
    case 203:
      // The second page has a voice of its own, so a prompt stands between the two; the paired
      // pages of ending1 share one voice and follow each other directly.
      prompt_to_page(205, VOICE_ED2, 114, 320);
      break;
    case 205: page(206, P[1], 120); break;
    case 206: prompt(207); break;
    case 207: hide(208, PICTURE_NNNN03.name, 132, 40); break;
    case 208:
      reveal(209, VOICE_ED3, 80, 200);
      break;
    case 209: page(210, P[2], 80); break;
    case 210: prompt(211); break;
    case 211: hide(212, PICTURE_NNNN01.name, 112, 0); break;
    case 212:
      reveal(213, VOICE_ED4, 64, 80);
      break;
    case 213: page(214, P[3], 48); break;
    case 214:
      prompt_to_page(215, VOICE_ED5, 320, 400);
      break;
    case 215: page(216, P[4], 320); break;
    case 216: prompt(217); break;
    case 217:
      if (hide(STAFF_ROLL_FIRST)) {
        // hide has just left the counter at 0, but the first part of a credit page counts down
        // like a hide and needs 47. The capture puts the present screen into the sheet as the page
        // to be hidden.
        scene_machine.scene_counter = 47;
        scene_machine.capture_request = ENDING_PICTURE_SHEET;
      }
      break;
    default: break;
  }
}

// One page of the staff roll: the picture and its place on the sheet, then the start of the text
// and the line_start handed to the typing.
struct CreditPage {
  const char* picture;
  int x, y;
  int text_x, text_y, line_start;
  // The count starts at 0 and has to exceed this value, so a hold of 61 keeps the page for 62
  // frames.
  int hold;
};

// Matched with story::CREDITS by index. Adding a page also means moving STAFF_ROLL_LAST and the
// test for page 11 in staff_roll.
constexpr CreditPage CREDIT_PAGES[12] = {
    {PICTURE_TUFIED01.name, 296, 0, 100, 200, 84, 61},   {PICTURE_N_OPG01.name, 106, 40, 200, 232, 484, 66},
    {PICTURE_GAMESC01.name, 40, 116, 460, 208, 460, 66}, {PICTURE_TUFIED02.name, 260, 60, 80, 208, 64, 61},
    {PICTURE_N_OPG04.name, 32, 40, 508, 208, 524, 66},   {PICTURE_GAMESC02.name, 92, 60, 240, 380, 264, 66},
    {PICTURE_TUFIED03.name, 104, 60, 240, 372, 264, 66}, {PICTURE_N_OPG11.name, 272, 80, 40, 112, 40, 66},
    {PICTURE_GAMESC03.name, 116, 40, 236, 372, 232, 66}, {PICTURE_N_OPG14.name, 120, 22, 160, 120, 160, 66},
    {PICTURE_GAMESC04.name, 40, 40, 400, 208, 384, 66},  {PICTURE_TUFIED04.name, 160, 40, 288, 208, 256, 66},
};

// Each credit page takes four steps from 218 on: hide the previous screen and load the picture,
// reveal it, type the credit, hold it. The machine then stays on the last page.
void staff_roll() {
  tiled_backdrop(TITLE_TILES_SHEET, 360, 0, scene_machine.t120 - 119, scene_machine.t64 - 63);
  blit_keyed(0, 0, ENDING_PICTURE_SHEET, 0, 0, SURFACE_WIDTH, SURFACE_HEIGHT);
  // Has to come before the page arithmetic: step 267 would give (267 - 218) / 4 = 12, one past the
  // last entry.
  if (scene_machine.scene_step >= STAFF_ROLL_LAST) {
    // The roll ends on its last page; a press goes back to the title.
    if (scene_machine.scene_edge & (INPUT_A | INPUT_C)) {
      play_confirm_sound();
      prepare_title_sheets();
    }
    return;
  }
  // Step 231 is 13 past the first, so p = 3 and part = 1: the fourth page is being revealed.
  const int p = (scene_machine.scene_step - STAFF_ROLL_FIRST) / 4;
  const int part = (scene_machine.scene_step - STAFF_ROLL_FIRST) % 4;
  const CreditPage& page = CREDIT_PAGES[p];
  // None of the four parts reads a button, so the roll keeps its own pace until the last page.
  switch (part) {
    case 0: {
      strip_hide(ENDING_PICTURE_SHEET, 0, 0, SURFACE_WIDTH, STRIPS, scene_machine.scene_counter);
      const int before = scene_machine.scene_counter--;
      if (before < 0) {
        scene_machine.scene_counter = 0;
        show_picture(page.picture, page.x, page.y);
        scene_machine.scene_step += 1;
      }
      break;
    }
    case 1:
      strip_reveal(ENDING_PICTURE_SHEET, 0, 0, SURFACE_WIDTH, STRIPS, scene_machine.scene_counter);
      scene_machine.scene_counter += 1;
      if (scene_machine.scene_counter > 47) {
        scene_machine.text_x = page.text_x;
        scene_machine.text_y = page.text_y;
        scene_machine.text_index = 0;
        scene_machine.scene_step += 1;
      }
      break;
    case 2:
      if (type_paced_step(sj_id(story::CREDITS[p]), sj(story::CREDITS[p]), scene_machine.text_index,
                          scene_machine.text_x, scene_machine.text_y, page.line_start, ENDING_PICTURE_SHEET,
                          0) == 0) {
        // Part 3 counts up from 0 to the page's hold.
        scene_machine.scene_counter = 0;
        scene_machine.scene_step += 1;
      }
      break;
    default:
      scene_machine.scene_counter += 1;
      if (scene_machine.scene_counter > page.hold) {
        scene_machine.scene_counter = 47;
        // Adding 1 to part 3 gives part 0 of the next page, which needs the 47 set above. Page 11
        // has no successor and goes from step 265 to 267.
        scene_machine.scene_step = p == 11 ? STAFF_ROLL_LAST : scene_machine.scene_step + 1;
      }
      break;
  }
}

}  // namespace

// The step number alone selects the ending: they begin at 0, 100 and 200, and the roll at 218.
// Each test checks only a lower bound, so the highest has to come first; step 117 passes the first
// two tests and lands in ending2.
void ending_frame() {
  if (scene_machine.scene_step >= STAFF_ROLL_FIRST)
    staff_roll();
  else if (scene_machine.scene_step >= 200)
    ending3();
  else if (scene_machine.scene_step >= 100)
    ending2();
  else
    ending1();
}
