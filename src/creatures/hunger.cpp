/*
 * Charges the cat for each action frame: fullness falls, an empty stomach costs hit points, and a
 * hurt cat heals slowly for extra fullness. The warnings compare fullness before and after the
 * charge, so each belongs to crossing a mark.
 */
#include "creatures/hunger.h"

#include "gfx/sjis.h"
#include "ids/item_kinds.h"
#include "state/adventure_outcome.h"
#include "state/item_data.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

// The accessory that stops hunger altogether.
constexpr int COST_PER_FRAME = 2;
constexpr int REGENERATION_PERIOD = 9;  // action frames per hit point
constexpr int MESSAGE_FRAMES = 40;

void warn_of_hunger(int old_fullness) {
  if (const char* warning = hunger_message(old_fullness)) show_message(MESSAGE_FRAMES, warning);
}

}  // namespace

const char* hunger_message(int old_fullness) {
  struct Mark {
    int value;
    const char* warning;
  };
  static const Mark marks[] = {
      {1, N_("うえじにするー")},
      {500, N_("そろそろなにかたべにゃいとＡ")},
      {1000, N_("すこしおなかがへってきたにゃん")},
  };
  // The marks rise, so the lowest one crossed wins: a drop from 1200 to 400 gives the warning for
  // 500. From 1001 to 999 gives the one for 1000.
  for (const Mark& m : marks)
    if (player.fullness <= m.value && old_fullness > m.value) return sj(m.warning);
  return nullptr;
}

void end_of_action_upkeep() {
  const bool ring = equipped_kind(CATEGORY_ACCESSORY) == KIND_FULLNESS_RING;
  if (ring && player.fullness <= 0) player.fullness = 1;
  if (!ring && player.fullness <= 0) {
    player.fullness = 0;
    player.hp -= 1;
    if (player.hp <= 0) {
      note_end_cause(sj("おなかがへってうごけなくなる"));
      player.hp = 0;
    }
    // A starving cat leaves here and does not regenerate.
    return;
  }

  const int old_fullness = player.fullness;
  if (!ring) player.fullness -= COST_PER_FRAME;
  warn_of_hunger(old_fullness);

  if (player.hp < player.max_hp && player.poisoned == 0) {
    // The hit point comes on every ninth count, but the extra fullness is paid on each call while
    // she is hurt and not poisoned.
    if (play_turn.turn_counter % REGENERATION_PERIOD == 0) player.hp += 1;
    if (player.fullness > 0 && !ring) player.fullness -= COST_PER_FRAME;
    warn_of_hunger(old_fullness);
  }
}
