// The play task's pieces that live in separate files: the effect states, the shop keeper's
// introduction and the helpers they share with the frame in play_task.cpp.
#pragma once

#include <cstddef>

// One frame of an effect state (the animations that follow item use, aiming, flights, the
// monsters' phases); false when `play_state` is not one of them.
bool effect_state_frame();
// One frame of the shop keeper's introduction (states 43 ... 50).
void shop_intro_frame();
// Before the first state of the introduction: its first pictures into surfaces 3 and 4, the
// shop as the state after it, the wipe counter at 0.
void prepare_shop_intro();
// Reloads the cat's face into surface 2 when her health fifth changed.
void update_player_face();
// The banner's text and the frames it still shows (for the state dump and tests).
const char* current_banner_text();
int banner_frames_left();
// The warp: the cat moves to a random free floor cell.
void warp_player();
// `format` (Shift_JIS with one "%s") with `arg` in place of the "%s", cut to fit `size`.
void fill_format(char* out, size_t size, const char* format, const char* arg);
