// The status screen, the bag and its item commands, examining, the curse notice, the suspend
// prompt and the pot screens: one frame function per play state, called by the play task.
#pragma once

void status_screen_frame();   // PLAY_STATUS
void bag_frame();             // PLAY_BAG
void item_menu_frame();       // PLAY_ITEM_MENU
void examine_frame();         // PLAY_EXAMINE
void cursed_frame();          // PLAY_CURSED
void suspend_prompt_frame();  // PLAY_SUSPEND_PROMPT
void pot_state_frame(int state);  // PLAY_POT_TAKE ... PLAY_POT_CANNOT_TAKE

void draw_status_window(int y);
void draw_window_frame(int x, int y, int w, int h);
void drop_at(int x, int y, unsigned word);
void drop_item_at(int x, int y, int item_index, int sort);
void lose_random_item();
