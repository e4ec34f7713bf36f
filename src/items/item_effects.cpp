/*
 * Turns the kind of a drunk, eaten or chanted item into changes to the shared player, creature and
 * floor records. apply_item_effect picks the case; small helpers change the numbers, post the text
 * and start one animation, and the play state handed back tells the caller which effect phase
 * follows. Drinks also feed a little and food fills more, both bounded by max_fullness. Poison fog
 * has its own entry point because it reaches creatures as well as the cat.
 */
#include "items/item_effects.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "audio/sound.h"
#include "base/random.h"
#include "gfx/effects.h"
#include "gfx/sjis.h"
#include "gfx/text.h"
#include "ids/sounds.h"
#include "items/inventory_rules.h"
#include "state/adventure.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/map_projection.h"
#include "state/item_data.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

constexpr int STATUS_COUNTER_CAP = 600;
constexpr int CHANT_ROW = 304;
constexpr int MODIFIER_CAP = 99;

void message(const char* text) { show_message(40, text); }

// The one "%s" of a Shift_JIS format replaced by `arg`.
std::string with_arg(const char* format, const char* arg) {
  // Only the first "%s" is replaced, and a format without one comes back unchanged.
  std::string s = format;
  if (size_t at = s.find("%s"); at != std::string::npos) s.replace(at, 2, arg);
  return s;
}

void fed() { player.fullness = std::min(player.fullness + 500, player.max_fullness); }

// The sum is taken in 64 bits, so a large amount cannot overflow before the cap brings it back
// into int range.
void fill_stomach(int amount) {
  player.fullness = static_cast<int>(
      std::min<int64_t>(int64_t{player.fullness} + amount, player.max_fullness));
}

// The new status replaces the old one but its counter is added to what was left: 250 becomes 350,
// and 550 stops at 600.
void set_status(int status) {
  player.status = status;
  player.status_counter = std::min(player.status_counter + 100, STATUS_COUNTER_CAP);
}

// Hit points up by `amount` (never beyond the maximum) and the message with what was gained.
void heal(int64_t amount) {
  // The old value is kept because the message reports the real gain: at 90 of 100, an amount of 30
  // shows 10. Hit points already above the maximum drop to it and show 0.
  const int before = player.hp;
  player.hp = static_cast<int>(std::min<int64_t>(int64_t{player.hp} + amount, player.max_hp));
  message(with_arg(sj("たいりょくを%sかいふくした"),
                   format_count(std::max(0, player.hp - before)).c_str())
              .c_str());
}

// Screen positions of the effects around the cat: her cell's place on the screen.
int cat_x() { return cell_screen_x(player.x, adventure.camera_x); }
int cat_y() { return cell_screen_y(player.y, adventure.camera_y); }

PlayState sparkles(int row, PlayState state) {
  sparkle_start(cat_x() + 8, cat_y() - 6, row);
  return state;
}
// The taller the current frame, the higher the picture starts, so its place follows the pose she
// is in.
PlayState scan(int row, PlayState state) {
  picture_start(cat_x(), cat_y() + 36 - player.frame_height, row);
  return state;
}
PlayState burst(PlayState state) {
  burst_start(cat_x(), cat_y() - 12);
  return state;
}
PlayState hop(int sx, int sy) {
  // The eating pose; the end of the hop stands her up again.
  player.facing = 336;
  player.pose = POSE_ASLEEP;
  player.bob = 0;
  sprite_start(cat_x() + 8, cat_y() + 36 - player.frame_height, sx, sy);
  return PLAY_FX_HOP;
}

// A chant ends with its own sound after the effect.
PlayState chant(PlayState state) {
  play_sound(SOUND_SHIMMER, SOUND_ASYNC);
  return scan(CHANT_ROW, state);
}

// False means nothing was worn or the modifier is already at the cap; the caller then leaves out
// the message but still plays the chant. A negative modifier also rises by just one, from -3 to
// -2.
bool raise_worn(int category) {
  const int s = equipped_slot(category);
  if (s == -1 || player.bag[s].modifier >= MODIFIER_CAP) return false;
  ++player.bag[s].modifier;
  return true;
}

// One of five mishaps, drawn evenly. Strength never falls below 1 here, and the maximum fullness
// shrinks only while above 3000, so 3500 becomes 3000 and then stays. When such a limit blocks the
// change, no line is added.
void mystery_meal() {
  switch (next_random() % 5) {
    case 0:
      if (player.strength > 1) {
        --player.strength;
        add_page_text(sj("ちからがさがった"));
      }
      break;
    case 1:
      if (player.max_fullness > 3000) {
        player.max_fullness -= 500;
        // Fullness must come down with its maximum, or it would stand above it.
        player.fullness = std::min(player.fullness, player.max_fullness);
        add_page_text(sj("おなかをこわした"));
      }
      break;
    case 2:
      player.poisoned = 1;
      add_page_text(sj("どくにおかされた！"));
      break;
    case 3:
      set_status(STATUS_SLOWED);
      add_page_text(sj("うごきがおそくなった！"));
      break;
    default:
      set_status(STATUS_BLIND);
      add_page_text(sj("めがみえなくなった！"));
      break;
  }
}

// An x of -1 marks an unused table entry, which must be skipped. The reach is the square of cells
// around her, diagonals included.
void freeze_neighbours() {
  for (Creature& c : creature_table)
    if (c.x != -1 && std::abs(c.x - player.x) <= 1 && std::abs(c.y - player.y) <= 1)
      c.status = STATUS_WAIT_HIT;
}

// Covers the bag and the pot entries; the loop ends before the floor item, whose flag stays as it
// was.
void identify_everything() {
  for (int i = 0; i < FLOOR_ITEM_INDEX; ++i) item_at(i).identified = 1;
}

// Marks each cell that is not rock together with its eight neighbours, so the rock edge around
// rooms and corridors shows too. Starting at 1 and ending one short of the border keeps those
// neighbours inside the grid.
void map_floor() {
  for (int y = 1; y < MAP_HEIGHT - 1; ++y)
    for (int x = 1; x < MAP_WIDTH - 1; ++x) {
      if (region_at(x, y) == REGION_ROCK) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int i = cell_index(x + dx, y + dy);
          terrain_grid[i] |= TERRAIN_EXPLORED;
          object_grid[i] &= static_cast<uint16_t>(~ITEM_HIDDEN);
        }
    }
}

// Only a negative modifier counts as a curse; it goes to 0, while zero and bonuses are left alone.
bool lift_curse(int category) {
  const int s = equipped_slot(category);
  if (s == -1 || player.bag[s].modifier >= 0) return false;
  player.bag[s].modifier = 0;
  return true;
}

}  // namespace

void poison_cloud() {
  player.poisoned = 1;
  const int region = region_at(player.x, player.y);
  for (Creature& c : creature_table) {
    if (c.x == -1) continue;
    // Corridor cells share one region value, so matching regions there would reach creatures in
    // every corridor of the floor; distance is used instead.
    const bool reached = region == REGION_CORRIDOR
                             ? std::abs(c.x - player.x) <= 1 && std::abs(c.y - player.y) <= 1
                             : region_at(c.x, c.y) == region;
    if (reached) c.poisoned = 1;
  }
}

PlayState apply_item_effect(int kind) {
  const int p = item_kind(kind).power;
  switch (kind) {
    case KIND_HEALING_DRINK: {
      play_sound(SOUND_GULP, SOUND_ASYNC);
      // Heals between p and twice p: with a power of 30, a draw of 40 gives 40 % 31 = 9 and heals
      // 39. The draw is taken before the zero test, so the random sequence advances for any power.
      const int draw = next_random();
      // A power of -1 in a pack would divide by zero; it heals by the power alone.
      heal(int64_t{p} + (p + 1 != 0 ? draw % (p + 1) : 0));
      fed();
      return sparkles(160, PLAY_FX_GATHER);
    }
    case KIND_STRENGTH_DRINK:
      play_sound(SOUND_GULP, SOUND_ASYNC);
      ++player.strength;
      message(sj("ちからがふえた！"));
      fed();
      return sparkles(192, PLAY_FX_GATHER);
    case KIND_SLEEP_DRINK:
      play_sound(SOUND_GULP, SOUND_ASYNC);
      message(sj("ねむくなってきた！"));
      set_status(STATUS_ASLEEP);
      fed();
      return burst(PLAY_FX_BURST);
    case KIND_ANTIDOTE:
      play_sound(SOUND_GULP, SOUND_ASYNC);
      // Cures any status along with poison. The counter must be cleared as well, since set_status
      // would add the next status to the remainder.
      if (player.poisoned == 1 || player.status != STATUS_NORMAL) {
        player.poisoned = 0;
        player.status = STATUS_NORMAL;
        player.status_counter = 0;
        message(sj("どくがきえた！"));
      }
      fed();
      return sparkles(224, PLAY_FX_GATHER);
    case KIND_POISON_DRINK:
      play_sound(SOUND_GULP, SOUND_ASYNC);
      player.poisoned = 1;
      fed();
      message(sj("どくにおかされた！"));
      return scan(160, PLAY_FX_SCAN);
    case KIND_SLOWNESS_DRINK:
      play_sound(SOUND_GULP, SOUND_ASYNC);
      set_status(STATUS_SLOWED);
      fed();
      message(sj("うごきがおそくなった！"));
      return scan(208, PLAY_FX_SCAN);
    case KIND_DARKNESS_DRINK:
      play_sound(SOUND_GULP, SOUND_ASYNC);
      set_status(STATUS_BLIND);
      fed();
      message(sj("めがみえなくなった！"));
      return scan(256, PLAY_FX_WAVE);
    case KIND_TUNA:
      player.fullness = player.max_fullness;
      message(sj("まんぷくになった！"));
      return hop(528, 288);
    case KIND_DRIED_SARDINES:
      fill_stomach(3000);
      message(sj("すこしおなかがふくれた！"));
      return hop(560, 288);
    case KIND_MYSTERY_TIN:
      // The meal may have just lowered the maximum, say from 5000 to 4500, and the filling then
      // stops at 4500.
      mystery_meal();
      fill_stomach(5000);
      add_page_text(sj("おなかがふくれた"));
      return hop(528, 320);
    case KIND_CLAW_CHANT:
      if (raise_worn(CATEGORY_WEAPON)) message(sj("ぶきがぱわーあっぷした！"));
      return chant(PLAY_FX_SCAN);
    case KIND_GUARD_CHANT:
      if (raise_worn(CATEGORY_SHIELD)) message(sj("たてがぱわーあっぷした！"));
      return chant(PLAY_FX_SCAN);
    case KIND_BLAST_CHANT:
      message(sj("だいばくはつ！"));
      return chant(PLAY_FX_BLAST);
    case KIND_FULL_HEALING_DRINK: {
      play_sound(SOUND_GULP, SOUND_ASYNC);
      heal(int64_t{player.max_hp} - player.hp);  // all the way up, without a draw
      fed();
      return sparkles(160, PLAY_FX_RING);
    }
    case KIND_DIZZY_DRINK:
      play_sound(SOUND_GULP, SOUND_ASYNC);
      set_status(STATUS_CONFUSED);
      fed();
      message(sj("こんらんした！"));
      return sparkles(256, PLAY_FX_RING);
    case KIND_FREEZE_CHANT:
      freeze_neighbours();
      return chant(PLAY_FX_FREEZE);
    // Nothing about the cat or the creatures changes here; the returned state alone sets this
    // chant apart, as with the blast, flame and light chants.
    case KIND_WARP_CHANT:
      return chant(PLAY_FX_WARP);
    case KIND_WALL_CHANT:
      message(sj("しゅびりょくがあがった！"));
      // Adds up with each chant; no cap is applied here.
      player.defense_bonus += 64;
      return chant(PLAY_FX_SCAN);
    case KIND_POISON_FOG_CHANT:
      poison_cloud();
      return chant(PLAY_FX_POISON);
    case KIND_IDENTIFY_CHANT:
      identify_everything();
      return chant(PLAY_FX_IDENTIFY);
    case KIND_MAP_CHANT:
      map_floor();
      return chant(PLAY_FX_SCAN);
    case KIND_UNCURSE_CHANT: {
      // Both calls are made before the test, because joining them directly with || would skip the
      // shield once the weapon was freed.
      const bool weapon = lift_curse(CATEGORY_WEAPON);
      const bool shield = lift_curse(CATEGORY_SHIELD);
      if (weapon || shield) message(sj("のろいがとけた！"));
      return chant(PLAY_FX_SCAN);
    }
    case KIND_FLAME_CHANT:
      return chant(PLAY_FX_FIRE);
    case KIND_LIGHT_CHANT:
      return chant(PLAY_FX_LIGHT);
    // Any other kind has no sound, text or animation and moves straight on to PLAY_MONSTER_MOVE.
    default:
      return PLAY_MONSTER_MOVE;
  }
}

