// The play task's state: the dungeon screen's state machine and the turn cycle's counters. Lives
// while an adventure is played; not saved (a resumed adventure starts from the state the floor
// start sets).
#pragma once

#include "app/input.h"
#include "app/tasks.h"
#include "state/flight.h"
#include "state/shop_stock.h"

enum PlayState : int {
  PLAY_WALK = 0,
  PLAY_BANNER = 1,
  PLAY_STATUS = 2,
  PLAY_BAG = 3,
  PLAY_ITEM_MENU = 4,
  PLAY_EXAMINE = 5,
  PLAY_STAIRS_PROMPT = 6,
  PLAY_DESCEND = 7,
  PLAY_FLOOR_INTRO = 8,
  PLAY_POT_TAKE = 9,
  PLAY_POT_PUT = 10,
  PLAY_POT_PUT_FULL = 11,
  PLAY_POT_FULL = 12,
  PLAY_POT_BAG_FULL = 13,
  PLAY_POT_CANNOT_TAKE = 14,
  PLAY_CHEST = 15,
  PLAY_FALL = 16,
  PLAY_WAIT_RELEASE = 17,
  PLAY_MONSTER_MOVE = 18,
  PLAY_MONSTER_ACT = 19,
  PLAY_TRAP_FX = 20,
  PLAY_FX_GATHER = 21,
  PLAY_FX_RING = 22,
  PLAY_FX_SCAN = 23,
  PLAY_FX_BURST = 24,
  PLAY_FX_HOP = 25,
  PLAY_FX_WAVE = 26,
  PLAY_FX_BLAST = 27,
  PLAY_AIM = 28,
  PLAY_THROW = 29,
  PLAY_FX_FREEZE = 30,
  PLAY_FX_RAIN = 31,
  PLAY_FX_WARP = 32,
  PLAY_FX_POISON = 33,
  PLAY_MONSTER_SHOT = 34,
  PLAY_GOAL = 35,
  PLAY_FX_BLINK = 36,
  PLAY_FX_IDENTIFY = 37,
  PLAY_CURSED = 38,
  PLAY_FX_FIRE = 39,
  PLAY_FX_FIRE_HIT = 40,
  PLAY_FX_LIGHT = 41,
  PLAY_SHOP = 42,
  PLAY_SHOP_INTRO = 43,  // 43 ... 50
  PLAY_SHOP_INTRO_LAST = 50,
  PLAY_SUSPEND_PROMPT = 51,
};

// Commands read from the input mask. Directions 1 ... 8 run clockwise from up; dashes add 10.
using Command = int;
constexpr Command CMD_NONE = 0;
constexpr Command CMD_ATTACK = -1;
constexpr Command CMD_BAG = -2;
constexpr Command CMD_STATUS = -3;
constexpr Command CMD_SUSPEND = -5;

// The sizes of the message texts and pages (state/messages.h writes them).
constexpr int MESSAGE_PAGES_SIZE = 2048;
constexpr int PAGE_LINE_SIZE = 64;

// The one-line message keeps its own copy of the text, so callers may pass a line they format.
constexpr int MESSAGE_TEXT_SIZE = 128;

// The floating damage numbers over the map (state/damage_numbers.h adds and clears them).
constexpr int DAMAGE_NUMBERS = 40;  // forty entries, each rising for six frames
struct DamageNumber {
  int value = 0;
  int screen_x = 0, screen_y = 0;
  int width = 0;
  int age = 999;  // free at 6 or more
};

struct PlayTaskState {
  int play_state = PLAY_WALK;
  int return_state = PLAY_WALK;
  int after_monsters_state = PLAY_WALK;
  int step_frame = 0;  // 0, 1, 2 within a turn; 0 = between turns
  Command latched_command = CMD_NONE;
  int turn_counter = 0;  // 0 ... 359
  int walk_counter = 0;  // 0 ... 255
  int idle_frames = 0;
  int anim_counter = 0;  // 0 ... 399
  int slow_bonus_turn = 0;
  int level_up_show = 0;
  int level_up_counter = 0;
  // The cat's arrivals and the floor change.
  int last_arrival_x = -1, last_arrival_y = -1;
  int last_region = 0;
  int yes_no_cursor = 0;  // 0 = yes, 1 = no
  int wipe_counter = 0;
  int fell_flag = 0;
  char floor_banner_text[64] = {};
  int bag_cursor = 0;  // the selected bag slot, -1 when the bag is empty
  // Commands remembered between frames.
  Command current_command = CMD_NONE;
  Command last_command = CMD_NONE;
  int injected_mask = -1;
  int found_slot = -1;  // the bag slot the last equipped_kind call found
  // What runs when the adventure is over (the scenes' end of an adventure); set by whoever
  // installs the play task.
  FrameTask end_of_adventure = nullptr;
  int won = 0;  // 1 once the adventure is won (win_adventure); the end comes at the next frame
  const char* end_cause = "";  // Shift_JIS; the line the game-over screen and the ranking show
  int shop_intro_counter = 0;  // the introduction's wipe counter
  int shown_player_face = -1;   // -1 = none loaded yet
  int shown_partner_face = -1;
  // The floor banner and the pager's prompt.
  char banner_text[64] = {};
  int banner_count = 0;
  int pager_blink = 0;
  // The one-line message and the message pages.
  char message_text[MESSAGE_TEXT_SIZE] = {};
  int message_frames = 0;
  char message_pages[MESSAGE_PAGES_SIZE] = {};
  int pages_used = 0;
  int pages_read = 0;
  int pages_pending = 0;
  char page_line[PAGE_LINE_SIZE] = {};
  // The bag, pot and quit screens.
  int command_row = 0;  // 0 ... 3 in the command list
  int quit_cursor = 1;  // 0 "yes", 1 "no"; 1 at start and after every closing of the prompt
  bool quit_save_failed = false;
  int pot_panel_shown = 0;
  int pot_cursor = -1;
  int pot_panel_capacity = 0;
  int put_cursor = -1;  // the candidate bag slot of "put in", -1 when there is none
  // The shop keeper's introduction (its typewriter) and the shop screen.
  int intro_text_position = 0;
  int intro_text_x = 0, intro_text_y = 0;
  ShopStock shop_stock;
  int shop_cursor = SHOP_LEAVE_ROW;  // 0 ... 26
  int shop_direction = 0;  // -1, 0 or +1: where the cursor skips empty rows after a command
  // The map view and the status bar.
  int map_anim_counter = 0;
  int scroll_x = 0, scroll_y = 0;
  int pit_fall_counter = 0;
  int pit_x = -1, pit_y = -1;
  int shown_fullness = 0;
  int shown_damage = 0;
  int minimap_blink = 0;
  // The flight in progress, the floating damage numbers, and the line naming the cat's killer
  // (end_cause may point into it).
  Flight flight;
  DamageNumber damage_numbers[DAMAGE_NUMBERS];
  char killer_line[PAGE_LINE_SIZE] = {};
};
extern PlayTaskState play_task_state;

// The one door out of an adventure. A win ends it at the next frame; `cause` is the line the end
// screen and the ranking show (Shift_JIS, kept by pointer).
void win_adventure(const char* cause);
// The line shown if what is about to hurt the cat kills her; it stays when she survives.
void note_end_cause(const char* cause);
// Won, at the goal, or the cat without hit points.
bool adventure_over();
// A new adventure: not won, no cause.
void reset_adventure_end();
// Forgets both remembered commands (the current and the previous one) and the injected mask.
void clear_remembered_commands();
Command previous_command();
// A one-shot input mask injected for the next read (cleared with the remembered commands).
void inject_input(InputMask mask);
// Enters a play state with the turn cycle's counters at 0.
void set_play_state(int state);
