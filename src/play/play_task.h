// The dungeon play task: its state machine, the turn cycle's counters, the command codes read
// from the input mask, the banner and the shared screen helpers (aiming, throws).
#pragma once

#include <cstdint>

#include "app/input.h"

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

// The play state; not saved (a resumed adventure starts from the state the floor start sets).
extern int play_state;
extern int return_state;
extern int after_monsters_state;
extern int step_frame;  // 0, 1, 2 within a turn; 0 = between turns
extern Command latched_command;
extern int turn_counter;  // 0 ... 359
extern int walk_counter;  // 0 ... 255
extern int idle_frames;
extern int anim_counter;  // 0 ... 399
extern int slow_bonus_turn;
extern int level_up_show;
extern int level_up_counter;
extern int goal_reached;
extern int ending_flag;
extern const char* end_cause;  // Shift_JIS; the line the game-over screen and the ranking show
extern int shop_intro_pending;  // saved
extern int shop_intro_counter;  // the introduction's wipe counter
extern int shown_player_face;   // -1 = none loaded yet
extern int shown_partner_face;

void play_task();
void set_play_state(int state);
Command command_from_input(InputMask (*reader)());
Command menu_command();
// Forgets both remembered commands (the current and the previous one).
void clear_remembered_commands();
Command previous_command();
// A one-shot input mask injected for the next read (cleared with the remembered commands).
void inject_input(InputMask mask);
void show_banner(const char* text);
int aim_direction(int camera_x, int camera_y);
void start_throw(int direction_command, int camera_x, int camera_y);
void start_monster_shot(int origin_x, int origin_y, int direction, int camera_x, int camera_y);

// Draws backdrop, map view and status bar, and unlocks the back buffer ("draw the dungeon").
void draw_dungeon();
