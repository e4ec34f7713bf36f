/*
 * Plays the creatures' strikes one after another, each as a run of three sub-steps with one
 * sub-step per call. The cursor in monster_turn picks the striker and play_turn.step_frame counts
 * 0, 1, 2, so progress between calls lives in that shared state. play_strike moves the sprite for
 * the sub-step and tells whether a melee blow follows; shots and copies start from there too. The
 * blow falls at sub-step 2, and then the cursor moves on. A return of 0 means that no striker is
 * left.
 */
#include "base/random.h"
#include "creatures/blows.h"
#include "creatures/flights.h"
#include "creatures/monster_turns.h"
#include "ids/item_kinds.h"
#include "state/adventure.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/monster_turn.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

constexpr int NO_CLONE = -1;
// The missile of "アーチャ" and the herbs that "ベジタン" throws.
constexpr int HERB_KINDS[8] = {KIND_HEALING_DRINK,      KIND_SLEEP_DRINK,    KIND_ANTIDOTE,
                               KIND_POISON_DRINK,       KIND_SLOWNESS_DRINK, KIND_DARKNESS_DRINK,
                               KIND_FULL_HEALING_DRINK, KIND_DIZZY_DRINK};

// The statuses in which a creature acts. One that a herb has put to sleep or to waiting since it
// chose to strike (another monster's throw in this same attack phase) no longer strikes.
bool can_act(const Creature& c) {
  return c.status == STATUS_NORMAL || c.status == STATUS_CONFUSED || c.status == STATUS_BLIND ||
         c.status == STATUS_SLOWED;
}

bool waits_to_strike(int slot) {
  const Creature& c = creature_table[slot];
  return monster_turn.creature_done[slot] == 0 &&
         monster_turn.creature_action[slot] == ACT_STRIKE && c.x != -1 && c.hp > 0 && can_act(c);
}

// Gives CREATURE_SLOTS when nobody is left, which ends the phase at the next call.
int next_striker_after(int slot) {
  int next = slot + 1;
  while (next < CREATURE_SLOTS && !waits_to_strike(next)) ++next;
  return next;
}

// Callers index the direction tables with the result, so any stored value outside 1 to 8 becomes
// DIR_NONE.
int strike_dir(int slot) {
  int d = monster_turn.creature_dir[slot];
  return d >= 1 && d <= 8 ? d : DIR_NONE;
}

// A lunge of n pixels toward the target: out at sub-step 0, back at 1, rest row at 2.
void lunge(int slot, int s, int out_row, int n, int rest_row) {
  // A negative n recoils instead: the archer's -4 moves it 4 pixels away from its target.
  Creature& c = creature_table[slot];
  int d = strike_dir(slot);
  if (s == 0) {
    c.sprite_x = DIR_COLUMN[d];
    c.sprite_y = out_row;
    c.shift_x = n * DIR_DX[d];
    c.shift_y = n * DIR_DY[d];
  } else if (s == 1) {
    c.shift_x = 0;
    c.shift_y = 0;
  } else {
    c.sprite_y = rest_row;
  }
}

// start_monster_shot is not passed the item, mode or shooter, so the flight fields are filled in
// before the call.
void shoot(int slot, int item_kind, int mode) {
  const Creature& c = creature_table[slot];
  play_turn.flight.item = item_kind;
  play_turn.flight.mode = mode;
  play_turn.flight.shooter = slot;
  start_monster_shot(c.x, c.y, strike_dir(slot), adventure.camera_x, adventure.camera_y);
}

// "バイバンイ": on one strike in four a copy of it slides out onto a free cell beside it.
void try_clone(int slot) {
  Creature& parent = creature_table[slot];
  int free_slot = find_free_slot();
  // Drawn before the checks below, so a strike uses up this draw even when no copy can appear.
  int r = next_random() % 8 + 1;
  int cx = parent.x + DIR_DX[r], cy = parent.y + DIR_DY[r];
  if (parent.anim_frame != 0 || free_slot == -1 || !is_free_walkable(cx, cy)) {
    // This value is no slot number, so clone_or_lunge lunges and play_strike reports a melee blow.
    parent.anim_frame = NO_CLONE;
    return;
  }
  Creature& clone = creature_table[free_slot];
  clone = parent;
  clone.x = cx;
  clone.y = cy;
  // The copy already belongs to its new cell but is drawn shifted back towards the parent. With
  // DIR_DX 1 its shift_x runs -32, -16, 0 over the three sub-steps.
  clone.shift_x = -32 * DIR_DX[r];
  clone.shift_y = -24 * DIR_DY[r];
  set_creature_mark(free_slot, free_slot + OCCUPANT_FIRST_CREATURE);
  // The copied creature must not strike in this phase, even when its slot lies after the cursor.
  monster_turn.creature_action[free_slot] = ACT_NONE;
  monster_turn.creature_done[free_slot] = 0;
  // Sub-steps 1 and 2 find the copy again through this field.
  parent.anim_frame = free_slot;
}

void clone_or_lunge(int slot, int s) {
  Creature& c = creature_table[slot];
  if (s == 0) try_clone(slot);
  int clone_slot = c.anim_frame;
  if (clone_slot < 0 || clone_slot >= CREATURE_SLOTS) {
    lunge(slot, s, 96, 12, 0);
    return;
  }
  Creature& clone = creature_table[clone_slot];
  if (s == 1) {
    clone.shift_x /= 2;
    clone.shift_y /= 2;
  } else if (s == 2) {
    clone.shift_x = 0;
    clone.shift_y = 0;
  }
}

bool cat_next_to(const Creature& c) {
  int dx = player.x - c.x, dy = player.y - c.y;
  return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

// Plays sub-step s of the creature's strike; returns whether it deals a melee blow.
bool play_strike(int slot, int s) {
  Creature& c = creature_table[slot];
  switch (c.kind) {
    case MONSTER_SLIME:
    case MONSTER_PARTNER:
      lunge(slot, s, 96, 8, 0);
      return true;
    case MONSTER_JELLYFISH:
      lunge(slot, s, 96, 12, 0);
      return true;
    case MONSTER_KINOKON:
    case MONSTER_HARAHERIN:
    case MONSTER_MIIRA:
    case MONSTER_HYPER_KNIGHT:
    case MONSTER_BREAKER:
    case MONSTER_DOOR:
      lunge(slot, s, 384, 12, 192);
      return true;
    case MONSTER_ANSASHI:
      lunge(slot, s, 384, 16, 192);
      // Any offset left in these fields is cleared as the lunge begins.
      if (s == 0) c.step_offset_x = c.step_offset_y = 0;
      return true;
    case MONSTER_BATTLE_CAN: {
      int d = strike_dir(slot);
      if (s == 0) {
        c.sprite_x = DIR_COLUMN[d];
        c.sprite_y = 48 - c.sprite_y;
        c.shift_x = 16 * DIR_DX[d];
        c.shift_y = 16 * DIR_DY[d];
        // Counts the blows: starting from 0, it is 1 during the first and 2 during the second,
        // where attack_phase_step lets the cursor go on.
        c.anim_frame += 1;
      } else {
        lunge(slot, s, 0, 0, 0);
      }
      return true;
    }
    case MONSTER_HEALING_PLANT: {
      int d = strike_dir(slot);
      lunge(slot, s, 320, 6, 192);
      // These settings must follow the lunge call, which zeroes the shift at sub-step 1; here the
      // plant reaches further instead, 6 pixels and then 12.
      if (s == 1) {
        c.sprite_y = 384;
        c.shift_x = 12 * DIR_DX[d];
        c.shift_y = 12 * DIR_DY[d];
      } else if (s == 2) {
        c.shift_x = c.shift_y = 0;
      }
      return true;
    }
    case MONSTER_VEGETAN:
      lunge(slot, s, 144, 12, 0);
      // A herb flies only when the cat is out of reach. The melee blow is still reported, and
      // strike does nothing if the aimed cell holds neither cat nor creature.
      if (s == 2 && !cat_next_to(c)) shoot(slot, HERB_KINDS[next_random() % 8], FLIGHT_THROW);
      return true;
    case MONSTER_ARCHER:
      lunge(slot, s, 144, -4, 144);
      if (s == 2) shoot(slot, KIND_WOODEN_ARROW, FLIGHT_SHOOT);
      return false;
    case MONSTER_SPLITTER:
      clone_or_lunge(slot, s);
      // Making a copy takes the place of the blow.
      return c.anim_frame < 0 || c.anim_frame >= CREATURE_SLOTS;
    default:
      return true;
  }
}

}  // namespace

int attack_phase_step() {
  // Strikers are checked again here because an earlier strike may have felled the next one or put
  // it to sleep since the cursor reached it.
  if (play_turn.step_frame == 0)
    while (monster_turn.attack_cursor < CREATURE_SLOTS &&
           !waits_to_strike(monster_turn.attack_cursor))
      ++monster_turn.attack_cursor;
  if (monster_turn.attack_cursor < 0 || monster_turn.attack_cursor >= CREATURE_SLOTS) return 0;
  int slot = monster_turn.attack_cursor;
  Creature& c = creature_table[slot];
  bool melee = play_strike(slot, play_turn.step_frame);
  if (play_turn.step_frame == 2) {
    if (melee) {
      int d = strike_dir(slot);
      // Power -1 makes strike use the creature's own strength.
      strike(slot + OCCUPANT_FIRST_CREATURE, c.x + DIR_DX[d], c.y + DIR_DY[d], -1);
    }
    // "バトルカン" stays at the cursor for its second blow.
    if (!(c.kind == MONSTER_BATTLE_CAN && c.anim_frame <= 1)) {
      monster_turn.creature_done[slot] = 1;
      monster_turn.attack_cursor = next_striker_after(slot);
    }
    if (message_pager.pages_used > 0) message_pager.pages_pending = 1;
  }
  play_turn.step_frame = (play_turn.step_frame + 1) % 3;
  return 1;
}
