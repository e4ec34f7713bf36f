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

// The screens' cursors; they survive from one screen to the next (not saved).
// True after "yes" on the prompt found that the adventure could not be saved; the game goes on.
// The pot panel beside the list: shown or not, its highlighted entry (the pot cursor, -1 none)
// and the number of entries shown (the pot's capacity).

// The bag window at x: its title, every slot with the equipped mark, glyph and name, and with
// `prices` the money and each item's value.
void draw_bag_list(int x, const char* title, int prices);
// The entries of the pot under the bag cursor, pot_panel_capacity of them.
void draw_pot_panel(int x);
// The four command words of the selected item's category beside its row.
void draw_command_box(int x);
// The wavy one-line notice over the lists ("のろわれている！", the pot notices) in row r.
void draw_list_notice(int box_x, int r, const char* text);
// The use command of the command list on the item under the bag cursor: the monsters' turn
// begins, the effect works, the slot empties where it is (the bag is not sorted) and the
// effect's state starts.
void use_selected_item();
