// The dungeon play task: one frame task whose state machine runs every screen of the dungeon.
// Its frame functions live in several files (play_task.cpp, the cat's step, the arrivals, the
// floor change, the effect states, the bag and pot screens, the shop and its keeper's
// introduction, the exit save) and are all declared here, one section per file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "app/input.h"
#include "items/bag_sort.h"
#include "state/floor_map.h"
#include "state/play_turn.h"
#include "state/shop_stock.h"

void play_task();
Command command_from_input(InputMask (*reader)());
Command menu_command();
void show_banner(const char* text);
int aim_direction(int camera_x, int camera_y);
void start_throw(int direction_command, int camera_x, int camera_y);

// Draws backdrop, map view and status bar, and unlocks the back buffer ("draw the dungeon").
void draw_dungeon();

// The play task's pieces that live in separate files: the effect states, the shop keeper's
// introduction and the helpers they share with the frame in play_task.cpp.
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

// The cat's step: walking, striking, opening screens, and what she meets where she arrives;
// also the stairs prompt and the two wipes that change floors.
int player_step(Command& command, bool dash);
void mark_player_cell();
int bag_count();
// `dash`: the cat runs over the cell, so an item is only noted, never picked up.
void arrival_events(bool dash);
void pick_up(unsigned word, bool dash);
void stairs_prompt_frame();
void descend_frame();
void floor_intro_frame();

// The cat's own blow with her weapon on (x, y): bumping "ひなちゃん" or "らすぼす" also wins the
// dungeon, and bumping the shop keeper opens his shop in place of a blow. Only her melee bumps do
// that: an item she throws or shoots at them is an ordinary blow through strike.
int cat_melee_strike(int x, int y);

void chest_prompt_frame(int camera_x, int camera_y);

// The status screen, the bag and its item commands, examining, the curse notice, the suspend
// prompt and the pot screens: one frame function per play state, called by the play task.
void status_screen_frame();   // PLAY_STATUS
void bag_frame();             // PLAY_BAG
void item_menu_frame();       // PLAY_ITEM_MENU
void examine_frame();         // PLAY_EXAMINE
void cursed_frame();          // PLAY_CURSED
void suspend_prompt_frame();  // PLAY_SUSPEND_PROMPT
void pot_state_frame(PlayState state);  // PLAY_POT_TAKE ... PLAY_POT_CANNOT_TAKE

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

// Pots carried in the bag: putting items in, taking them out of the one pot that lets them go,
// breaking a pot over the floor; and a monster's blow that destroys a random carried item.
// The three pot commands of the command list, for the pot in bag slot s.
void pot_put_in(int s);
void pot_take_out(int s);

// The shop of the shop keeper "からあげ": one screen with the cat's bag (things to sell) beside
// the shop's ten rows of stock (things to buy) and a leave row. Bumping him opens it; leaving
// closes it for good on that floor, because he leaves with it.
// Stocks the shop with ten rolled items of `tier`, in row order, and puts the cursor on the
// leave row. The shop keeper's bump calls it.
void open_shop(int tier);
// One frame of the shop (play state PLAY_SHOP): the command, the skip over empty rows, the
// drawing, the voices, and on leaving the closing of the shop.
void shop_frame();
// The price of an offered item word: (magnitude + 10) x price for weapons, shields and pots,
// magnitude x price for missile stacks, 10 x price for anything else.
int shop_price(ItemWord word);
// What selling bag slot `slot` pays: its item value, plus its contents for a pot.
int shop_sale_value(int slot);
// The stock window at screen x; in buy mode wider, with the money and the prices.
void draw_shop_window(int x, bool buy_mode);
// The lowest stock row holding 0, or -1 (also -1 while the shop is closed).
int first_free_stock_row();
// The first living shop keeper on the map leaves the floor: his mark is cleared, hp 0, x -1.
void remove_shop_keeper();

// The save made when the program ends: only between turns, only for a book in progress.
// True when the game is between turns: no turn's animation, blow or flight is under way.
bool adventure_between_turns();
// Step 1 of the exit sequence: saves when current_book names a book whose adventure is in
// progress and the game is between turns. False only when a save was due and failed.
bool save_on_exit();
