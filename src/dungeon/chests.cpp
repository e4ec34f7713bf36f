/*
 * Opens a treasure chest and carries out what it holds. open_chest draws one of six equally likely
 * outcomes: a single item, a burst of items, traps or both, an explosion, or sleeping gas. The
 * tier from chest_tier scales the loot and the damage. Afterwards play returns to walking, unless
 * the outcome has already chosen another play state.
 */
#include <algorithm>

#include "audio/sound.h"
#include "base/random.h"
#include "creatures/blows.h"
#include "dungeon/floor_population.h"
#include "dungeon/map_view.h"
#include "dungeon/traps.h"
#include "gfx/effects.h"
#include "gfx/image.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ids/sounds.h"
#include "state/adventure.h"
#include "state/adventure_outcome.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/map_projection.h"
#include "state/item_data.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"
#include "state/text_format.h"

namespace {

constexpr int MESSAGE_FRAMES = 40;
constexpr int STATUS_COUNTER_CAP = 600;
constexpr int RING_STEPS = 2500;

void remove_chest(int x, int y) {
  if (in_map(x, y)) object_grid[cell_index(x, y)] = 0;
}

// Damage runs from tier + 1 to 2 * tier + 1: tier 3 draws 0 ... 3 and adds 4, giving 4 ... 7. The
// blast is centred on the cat, not on the chest.
void chest_explosion(int x, int y, int tier) {
  play_sound(SOUND_EXPLOSION, SOUND_ASYNC);
  note_end_cause(sj("たからばこのわなでたおれる"));
  remove_chest(x, y);
  const int d = next_random() % (tier + 1) + tier + 1;
  player.hp = std::max(0, player.hp - d);
  char line[PAGE_LINE_SIZE];
  show_message(MESSAGE_FRAMES,
               format_text(line, sizeof line, sj("%sのダメージ"), {format_count(d).c_str()}));
  add_damage_number(d, player.x, player.y, adventure.camera_x, adventure.camera_y,
                    player.frame_height);
  damage_area(player.x, player.y, tier, adventure.camera_x, adventure.camera_y);
  sparks_start(40);
}

void chest_sleeping_gas(int x, int y) {
  play_sound(SOUND_GAS, SOUND_ASYNC);
  burst_start(cell_screen_x(x, adventure.camera_x), cell_screen_y(y, adventure.camera_y) - 12);
  remove_chest(x, y);
  show_message(MESSAGE_FRAMES, sj("さいみんガスだ！"));
  player.status = STATUS_ASLEEP;
  // Sleep adds to whatever the counter still holds, up to the cap: 500 + 200 becomes 600.
  player.status_counter = std::min(player.status_counter + 200, STATUS_COUNTER_CAP);
  play_turn.play_state = PLAY_TRAP_FX;
}

// The map check must come first, as it guards the grid index.
bool takes_drop(int x, int y) {
  return in_map(x, y) && object_grid[cell_index(x, y)] == 0 && region_at(x, y) != REGION_ROCK;
}

}  // namespace

void open_chest(int x, int y) {
  play_sound(VOICE_AKERUNE, SOUND_WAIT_IF_IDLE);
  const int tier = chest_tier(player.floor);
  const int r = next_random() % 6;
  // The explosion and the gas start a sound of their own at once, so for them the lid's sound is
  // played with SOUND_WAIT.
  play_sound(SOUND_LID, r >= 4 ? SOUND_WAIT : SOUND_ASYNC);
  switch (r) {
    case 0: place_rolled_item(x, y, tier); break;
    case 1: chest_burst(x, y, tier, CHEST_BURST_ITEMS); break;
    case 2: chest_burst(x, y, tier, CHEST_BURST_TRAPS); break;
    case 3: chest_burst(x, y, tier, CHEST_BURST_MIXED); break;
    case 4: chest_explosion(x, y, tier); break;
    default: chest_sleeping_gas(x, y); break;
  }
  // Sleeping gas has set PLAY_TRAP_FX by now, and that state must not be overwritten.
  if (play_turn.play_state == PLAY_CHEST) {
    if (message_pager.pages_used > 0) message_pager.pages_pending = 1;
    set_play_state(PLAY_WALK);
  }
}

// Floor 4 gives tier 1, floor 5 tier 2, floor 12 tier 3, if the tier count allows it.
int chest_tier(int floor) {
  return std::max(1, std::min(floor / 5 + 1, roll_tier_count()));
}


void chest_burst(int x, int y, int tier, int mode) {
  const int drops = next_random() % 5 + 5;
  // Emptied first, so that the chest's own cell can take the first drop.
  remove_chest(x, y);
  RingWalk walk;
  int px = x, py = y;
  for (int n = 0; n < drops; ++n) {
    int i = 0;
    // The walk carries on from the previous drop's cell, which is now filled, so the drops spread
    // outwards.
    while (!takes_drop(px, py) && i < RING_STEPS) {
      const RingStep s = walk.next();
      px += s.dx;
      py += s.dy;
      ++i;
    }
    if (i == RING_STEPS) {
      px = x;
      py = y;
    }
    if (!takes_drop(px, py)) continue;  // this drop is lost
    ItemWord& cell = object_grid[cell_index(px, py)];
    // A mixed burst makes one drop in four a trap. Of the rest, a third is gold: 16 ... 23 at tier
    // 2.
    const bool trap =
        mode == CHEST_BURST_TRAPS || (mode == CHEST_BURST_MIXED && next_random() % 4 == 0);
    if (trap)
      cell = make_item_word(trap_kinds[next_random() % TRAP_KIND_COUNT], 0);
    else if (next_random() % 3 == 0)
      cell = make_item_word(OBJ_GOLD, 8 * tier + next_random() % 8);
    else
      cell = roll_item_word(tier);
  }
}
