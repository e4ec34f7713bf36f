/*
 * Turns experience into levels for the cat and her partner. A level costs 50 times the current
 * one, and each call grants at most one. Both checks take the cost off and keep the remainder,
 * until max_hp reaches its cap.
 */
#include "audio/sound.h"
#include "creatures/blows.h"
#include "gfx/sjis.h"
#include "ids/sounds.h"
#include "state/creature.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

constexpr int EXPERIENCE_PER_LEVEL = 50;
constexpr int CAT_MAX_HP_CAP = 300;
constexpr int PARTNER_MAX_HP_CAP = 100;

}  // namespace

void check_cat_level() {
  const int needed = EXPERIENCE_PER_LEVEL * player.level;
  if (player.experience < needed) return;
  // The cap is tested before the raise, so 290 still goes up to 300.
  if (player.max_hp >= CAT_MAX_HP_CAP) {
    player.experience = needed;  // the level no longer rises; the surplus is lost
    return;
  }
  player.hp += 10;
  player.max_hp += 10;
  // At level 3 the cost is 150: 170 points leave 20 at level 4. The cost was worked out before the
  // level rises.
  player.experience -= needed;
  player.level += 1;
  play_sound(SOUND_LEVEL_UP, SOUND_ASYNC);
  add_page_text(sj("つふぃるはレベルがあがった！"));
  play_turn.level_up_show = 1;
  play_turn.level_up_counter = 0;
  message_pager.pages_pending = 1;
}

void check_partner_level(int slot) {
  if (slot < 0 || slot >= CREATURE_SLOTS) return;
  Creature& c = creature_table[slot];
  const int needed = EXPERIENCE_PER_LEVEL * c.level;
  if (c.experience < needed) return;
  if (c.max_hp >= PARTNER_MAX_HP_CAP) {
    c.experience = needed;
    return;
  }
  c.hp += 1;
  c.max_hp += 1;
  c.experience -= needed;
  c.level += 1;
  play_sound(SOUND_LEVEL_UP, SOUND_ASYNC);
  add_page_text(sj("とろろはレベルがあがった！"));
  // Unlike the cat's level, this marks pages as pending just when some are in use.
  if (message_pager.pages_used > 0) message_pager.pages_pending = 1;
}
