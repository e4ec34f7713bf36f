// The turn and its phases: which screen of the dungeon runs (the play state), where it returns,
// the step within a turn, the turn cycle's counters and the commands read from the input. Lives
// while an adventure is played; not saved (a resumed adventure starts from the state the floor
// start sets).
#pragma once

#include "app/input.h"
#include "state/flight.h"

enum class PlayState : int {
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
using enum PlayState;

// The shop keeper's introduction runs through the states PLAY_SHOP_INTRO ... PLAY_SHOP_INTRO_LAST.
constexpr bool in_shop_intro(PlayState s) { return s >= PLAY_SHOP_INTRO && s <= PLAY_SHOP_INTRO_LAST; }
constexpr PlayState next_play_state(PlayState s) {
  return static_cast<PlayState>(static_cast<int>(s) + 1);
}

// A command read from the input mask: a walk in a Direction (1 ... 8, clockwise from up, the
// values of ids/directions.h), a dash in one (the walk plus 10), or one of the four actions.
enum class Command : int {
  CMD_SUSPEND = -5,
  CMD_STATUS = -3,
  CMD_BAG = -2,
  CMD_ATTACK = -1,
  CMD_NONE = 0,
  CMD_UP = 1,
  CMD_UP_RIGHT = 2,
  CMD_RIGHT = 3,
  CMD_DOWN_RIGHT = 4,
  CMD_DOWN = 5,
  CMD_DOWN_LEFT = 6,
  CMD_LEFT = 7,
  CMD_UP_LEFT = 8,
  CMD_DASH_UP = 11,
  CMD_DASH_UP_RIGHT = 12,
  CMD_DASH_RIGHT = 13,
  CMD_DASH_DOWN_RIGHT = 14,
  CMD_DASH_DOWN = 15,
  CMD_DASH_DOWN_LEFT = 16,
  CMD_DASH_LEFT = 17,
  CMD_DASH_UP_LEFT = 18,
};
using enum Command;

constexpr Command walk_command(int direction) { return static_cast<Command>(direction); }
constexpr bool is_walk(Command c) { return c >= CMD_UP && c <= CMD_UP_LEFT; }
constexpr bool is_dash(Command c) { return c >= CMD_DASH_UP && c <= CMD_DASH_UP_LEFT; }
// The direction 1 ... 8 of a walk or a dash, 0 for the named commands.
constexpr int command_direction(Command c) {
  const int v = static_cast<int>(c);
  return is_walk(c) ? v : is_dash(c) ? v - 10 : 0;
}

struct PlayTurn {
  PlayState play_state = PLAY_WALK;
  PlayState return_state = PLAY_WALK;
  PlayState after_monsters_state = PLAY_WALK;
  int step_frame = 0;  // 0, 1, 2 within a turn; 0 = between turns
  Command latched_command = CMD_NONE;
  int turn_counter = 0;  // 0 ... 359
  int walk_counter = 0;  // 0 ... 255
  int idle_frames = 0;
  int anim_counter = 0;  // 0 ... 399
  int slow_bonus_turn = 0;
  int level_up_show = 0;
  int level_up_counter = 0;
  // Commands remembered between frames.
  Command current_command = CMD_NONE;
  Command last_command = CMD_NONE;
  int injected_mask = -1;
  // The flight in progress (the throw and shot phases).
  Flight flight;
};
extern PlayTurn play_turn;

// Forgets both remembered commands (the current and the previous one) and the injected mask.
void clear_remembered_commands();
Command previous_command();
// A one-shot input mask injected for the next read (cleared with the remembered commands).
void inject_input(InputMask mask);
// Enters a play state with the turn cycle's counters at 0.
void set_play_state(PlayState state);
