/*
 * Moves one thrown or shot item a cell per call and settles what happens where it stops. Each step
 * works out the cell from the start, the direction and the distance in play_turn.flight, then
 * tests rock, a living occupant and the range in that order. It returns the play state to run
 * next, which is the flight's own state while the item still travels. A drink may work an effect
 * through affect_creature; other hits go to strike, and a miss usually leaves the item on the
 * ground. The cat's flights refer to an item she holds, while a monster's flight carries a bare
 * kind.
 */
#include "creatures/flights.h"

#include <algorithm>
#include <cstdlib>

#include "audio/sound.h"
#include "base/random.h"
#include "creatures/blows.h"
#include "creatures/monster_turns.h"
#include "gfx/effects.h"
#include "gfx/sjis.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "ids/item_kinds.h"
#include "ids/sounds.h"
#include "ids/surfaces.h"
#include "items/drops.h"
#include "items/inventory_rules.h"
#include "items/item_effects.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/map_projection.h"
#include "state/item_data.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/object_pictures.h"
#include "state/play_turn.h"
#include "state/player_record.h"
#include "state/text_format.h"

namespace {

constexpr int MESSAGE_FRAMES = 40;
constexpr int LAST_FREE_DISTANCE = 20;

int power_of(int kind) { return item_kind(kind).power; }

bool is_missile(int kind) { return item_category(kind) == CATEGORY_MISSILE; }

// Cells outside the map count as empty, which keeps the grid index in range.
int occupant_at(int x, int y) {
  return in_map(x, y) ? occupant_of(terrain_grid[cell_index(x, y)]) : OCCUPANT_NONE;
}

// Whoever stands at (x, y) and has not fallen; 0 for nobody.
int living_occupant_at(int x, int y) {
  const int occ = occupant_at(x, y);
  if (occ == OCCUPANT_PLAYER) return player.hp > 0 ? occ : OCCUPANT_NONE;
  const int slot = occ - 2;
  // Occupant 0 gives slot -2 and is refused here, so an empty cell never indexes the creature
  // table.
  if (slot < 0 || slot >= CREATURE_SLOTS) return OCCUPANT_NONE;
  return creature_table[slot].hp > 0 ? occ : OCCUPANT_NONE;
}

// A thrown item shows its own picture, or nothing if it has none. A shot shows one of eight
// pictures chosen by direction, two to a row.
void draw_flight_at(int cx, int cy, int kind) {
  int sx = 0, sy = 0;
  if (play_turn.flight.mode == FLIGHT_THROW) {
    if (!object_picture(kind, sx, sy)) return;
  } else {
    // Direction 6 takes column 9 and the third row: sx 432, sy 352.
    sx = (8 + (play_turn.flight.dir - 1) % 2) * 48;
    sy = 256 + 48 * ((play_turn.flight.dir - 1) / 2);
  }
  blit_keyed(cell_screen_x(cx, play_turn.flight.camera_x),
             cell_screen_y(cy, play_turn.flight.camera_y) - 24, SURFACE_TILES, sx, sy, 48, 48);
}

ItemInstance& flying_item() { return item_at(play_turn.flight.item); }

void empty_entry(ItemInstance& item) { item = EMPTY_ITEM; }

// A thrown item used up on a creature; a pot takes its contents with it, so that they do not turn
// up in whatever item fills the slot next.
void use_up_thrown_item() {
  if (play_turn.flight.item >= 0 && play_turn.flight.item < BAG_SLOTS)
    empty_bag_slot(play_turn.flight.item);
  else
    empty_entry(flying_item());
}

// A missile stack keeps its count in modifier: 3 becomes 2, and the last one empties the entry.
void use_up_one_missile() {
  ItemInstance& stack = flying_item();
  if (stack.modifier >= 2)
    stack.modifier -= 1;
  else
    empty_entry(stack);
}

// The end of a cat's flight at (x, y) without a blow that landed.
void land_cat_flight(int x, int y) {
  if (play_turn.flight.mode == FLIGHT_THROW) {
    drop_item_at(x, y, play_turn.flight.item, 1);
    return;
  }
  // The kind is copied before the stack is used up, because emptying the entry would wipe it. A
  // piercing missile is spent too but leaves nothing on the ground.
  const int kind = flying_item().kind;
  if (kind != KIND_PIERCING_MISSILE) drop_at(x, y, make_item_word(kind, 1));
  use_up_one_missile();
}

// What a monster's shot leaves at (x, y): a single missile, or the herb itself.
void land_monster_flight(int x, int y) {
  // Here the field holds an item kind; for the cat's flights it holds an item index.
  const int kind = play_turn.flight.item;
  if (is_missile(kind)) {
    if (kind != KIND_PIERCING_MISSILE) drop_at(x, y, make_item_word(kind, 1));
    return;
  }
  uint16_t flags = 0;
  // In dungeon 1 and above, about half of these items land unidentified.
  if (player.dungeon >= 1 && next_random() % 2 == 0) flags = ITEM_UNIDENTIFIED;
  drop_at(x, y, make_item_word(kind, 0, flags));
}

// The power of the blow of a thrown item: weapons and shields add their modifier.
int thrown_power(const ItemInstance& item) {
  // A weapon of power 8 with modifier 2 strikes with 15. Things that are neither weapon, shield
  // nor missile strike with a flat 5.
  const int category = item_category(item.kind);
  if (category == CATEGORY_WEAPON || category == CATEGORY_SHIELD)
    return power_of(item.kind) + item.modifier + 5;
  // The modifier of a missile is its count, so it must not add to the power.
  if (category == CATEGORY_MISSILE) return power_of(item.kind) + 5;
  return 5;
}

// A blow may confuse its shooter through the cat's shield; that ring is shown before the
// creatures go on.
PlayState after_blow(PlayState state) {
  return play_turn.play_state == PLAY_FX_RING ? PLAY_FX_RING : state;
}

void message(const char* format, const char* name, const char* amount = nullptr) {
  char line[MESSAGE_TEXT_SIZE];
  show_message(MESSAGE_FRAMES, format_text(line, sizeof line, format, {name, amount ? amount : ""}));
}

// hp += gain, not above max_hp (a creature already above it keeps what it has).
int heal(Creature& c, int gain) {
  // Returns the points really gained, for the message. With hp 30 of 40 a gain of 25 stops at 40
  // and returns 10; with hp 50 of 40 nothing changes and it returns 0.
  const int before = c.hp;
  c.hp = std::min(c.hp + gain, std::max(c.hp, c.max_hp));
  return c.hp - before;
}

}  // namespace

std::optional<PlayState> affect_creature(int occupant, int kind, int power) {
  const int slot = occupant - 2;
  if (slot < 0 || slot >= CREATURE_SLOTS) return std::nullopt;
  Creature& c = creature_table[slot];
  const int fcx = play_turn.flight.camera_x, fcy = play_turn.flight.camera_y;
  auto sparkles = [&](int row) {
    sparkle_start(cell_screen_x(c.x, fcx) + 8, cell_screen_y(c.y, fcy) - 6, row);
  };
  auto scan = [&](int row) {
    picture_start((3 * c.x + 18 - fcx) * 16, (3 * c.y + 22 - fcy) * 12 - c.frame_height, row);
  };
  // This first switch is the gate: a kind not listed returns nothing before any sound or change,
  // and the caller decides what to do instead. A drink added below must be added here as well, or
  // its case is never reached.
  switch (kind) {
    case KIND_HEALING_DRINK:
    case KIND_STRENGTH_DRINK:
    case KIND_SLEEP_DRINK:
    case KIND_ANTIDOTE:
    case KIND_POISON_DRINK:
    case KIND_SLOWNESS_DRINK:
    case KIND_DARKNESS_DRINK:
    case KIND_FULL_HEALING_DRINK:
    case KIND_DIZZY_DRINK:
      play_sound(SOUND_GULP, SOUND_ASYNC);
      break;
    default:
      return std::nullopt;
  }
  switch (kind) {
    case KIND_HEALING_DRINK: {
      // An item table with a negative power heals as power 0 would.
      const int p = std::max(0, power);
      // Power 20 draws a gain of 20 ... 40. Since p is at least 0, the modulus is at least 1.
      message(sj("%sは%sかいふくした"), translate(c.name),
              format_count(heal(c, p + next_random() % (p + 1))).c_str());
      sparkles(160);
      return PLAY_FX_GATHER;
    }
    case KIND_STRENGTH_DRINK:
      c.strength += 1;
      message(sj("%sはちからがふえた！"), translate(c.name));
      sparkles(192);
      return PLAY_FX_GATHER;
    case KIND_SLEEP_DRINK:
      c.status = STATUS_ASLEEP;
      // The new turns are added to what the counter still holds, even from another status: 30 left
      // becomes 130. The other status drinks do the same.
      c.status_counter += 100;
      message(sj("%sはねむくなってきた！"), translate(c.name));
      burst_start((3 * c.x + 18 - fcx) * 16, (3 * c.y + 18 - fcy) * 12);
      return PLAY_FX_BURST;
    case KIND_ANTIDOTE:
      // Any status is lifted, not poison alone. A healthy creature gets the sparkles without the
      // message.
      if (c.poisoned == 1 || c.status != STATUS_NORMAL) {
        c.poisoned = 0;
        c.status = STATUS_NORMAL;
        c.status_counter = 0;
        message(sj("%sのどくがきえた！"), translate(c.name));
      }
      sparkles(224);
      return PLAY_FX_GATHER;
    case KIND_POISON_DRINK:
      c.poisoned = 1;
      message(sj("%sはどくにおかされた！"), translate(c.name));
      scan(160);
      return PLAY_FX_SCAN;
    case KIND_SLOWNESS_DRINK:
      c.status = STATUS_SLOWED;
      c.status_counter += 100;
      message(sj("%sはうごきがおそくなった！"), translate(c.name));
      scan(208);
      return PLAY_FX_SCAN;
    case KIND_DARKNESS_DRINK:
      c.status = STATUS_BLIND;
      c.status_counter += 100;
      message(sj("%sはめがみえなくなった！"), translate(c.name));
      scan(256);
      return PLAY_FX_WAVE;
    case KIND_FULL_HEALING_DRINK:
      // The draw is 65536 ... 131072, and heal trims it at max_hp.
      message(sj("%sは%sかいふくした"), translate(c.name),
              format_count(heal(c, 65536 + next_random() % 65537)).c_str());
      sparkles(160);
      return PLAY_FX_RING;
    // The gate above leaves KIND_DIZZY_DRINK as the one kind that arrives here.
    default:  // 37
      c.status = STATUS_CONFUSED;
      c.status_counter += 100;
      message(sj("%sはこんらんした！"), translate(c.name));
      sparkles(256);
      return PLAY_FX_RING;
  }
}

// One frame of the cat's throw or shot. PLAY_THROW asks for another step, and any other result
// ends the flight. The cat's position must stay the same between frames, because the cell is
// counted from it each time.
PlayState throw_flight_step(int cat_x, int cat_y) {
  const int dir = std::clamp(play_turn.flight.dir, 1, 8);
  const int dx = DIR_DX[dir], dy = DIR_DY[dir];
  const int d = play_turn.flight.distance;
  const int cx = cat_x + d * dx, cy = cat_y + d * dy;
  // The cell before this one is where the item comes down when rock stops it. At distance 1 that
  // is the cat's own cell.
  const int bx = cx - dx, by = cy - dy;
  ItemInstance& item = flying_item();
  // A copy, because item refers to the live entry and using it up clears its kind.
  const int kind = item.kind;

  if (region_at(cx, cy) == REGION_ROCK) {
    draw_flight_at(bx, by, kind);
    land_cat_flight(bx, by);
    return PLAY_MONSTER_MOVE;
  }
  if (const int occ = living_occupant_at(cx, cy)) {
    draw_flight_at(cx, cy, kind);
    if (play_turn.flight.mode == FLIGHT_THROW) {
      // Effects are tried before the blow, so a drink that works never reaches strike. It is used
      // up whatever it did.
      if (const std::optional<PlayState> r = affect_creature(occ, kind, power_of(kind))) {
        use_up_thrown_item();
        return *r;
      }
      clear_pages();
      if (strike(OCCUPANT_PLAYER, cx, cy, thrown_power(item)) == 1)
        use_up_thrown_item();
      else
        drop_item_at(cx, cy, play_turn.flight.item, 1);
      return PLAY_MONSTER_MOVE;
    }
    clear_pages();
    const int landed = strike(OCCUPANT_PLAYER, cx, cy, power_of(kind));
    // A piercing missile flies on whether or not it struck. It is not used up here but once, in
    // land_cat_flight, when the flight ends.
    if (kind == KIND_PIERCING_MISSILE) {
      play_turn.flight.distance += 1;
      return PLAY_THROW;
    }
    // A missile that struck is gone; one that missed lies on the target's cell. The stack loses
    // one either way.
    if (landed != 1) drop_at(cx, cy, make_item_word(kind, 1));
    use_up_one_missile();
    return PLAY_MONSTER_MOVE;
  }
  draw_flight_at(cx, cy, kind);
  // The distance still rises at 20, so a flight over open floor comes down at 21.
  if (d <= LAST_FREE_DISTANCE) {
    play_turn.flight.distance += 1;
    return PLAY_THROW;
  }
  land_cat_flight(cx, cy);
  return PLAY_MONSTER_MOVE;
}

// The same steps as the cat's flight, but counted from the stored origin, and with no stack to
// reduce. PLAY_MONSTER_SHOT asks for another step.
PlayState monster_missile_step() {
  const int dir = std::clamp(play_turn.flight.dir, 1, 8);
  const int dx = DIR_DX[dir], dy = DIR_DY[dir];
  const int d = play_turn.flight.distance;
  const int cx = play_turn.flight.origin_x + d * dx,
            cy = play_turn.flight.origin_y + d * dy;
  const int bx = cx - dx, by = cy - dy;
  const int kind = play_turn.flight.item;

  if (region_at(cx, cy) == REGION_ROCK) {
    draw_flight_at(bx, by, kind);
    land_monster_flight(bx, by);
    return PLAY_MONSTER_MOVE;
  }
  if (const int occ = living_occupant_at(cx, cy)) {
    draw_flight_at(cx, cy, kind);
    if (play_turn.flight.mode == FLIGHT_THROW) {
      // On the cat a thrown item works through apply_item_effect, since affect_creature knows
      // creature slots alone.
      if (occ == OCCUPANT_PLAYER) return apply_item_effect(kind);
      return affect_creature(occ, kind, power_of(kind)).value_or(PLAY_MONSTER_MOVE);
    }
    const int category = item_category(kind);
    const int power = category == CATEGORY_WEAPON || category == CATEGORY_SHIELD ||
                              category == CATEGORY_MISSILE
                          ? power_of(kind) + 5
                          : 5;
    // Keeps the attacker passed to strike a creature, 2 or higher, and never the cat's 1.
    const int shooter = std::clamp(play_turn.flight.shooter, 0, CREATURE_SLOTS - 1);
    if (strike(shooter + 2, cx, cy, power) != 1) land_monster_flight(cx, cy);
    return after_blow(PLAY_MONSTER_MOVE);
  }
  draw_flight_at(cx, cy, kind);
  if (d <= LAST_FREE_DISTANCE) {
    play_turn.flight.distance += 1;
    return PLAY_MONSTER_SHOT;
  }
  land_monster_flight(cx, cy);
  return PLAY_MONSTER_MOVE;
}



// Sets the path and the state but not the item, mode or shooter, which must be in place before
// monster_missile_step reads them. Distance 1 puts the first cell next to the origin, so the
// shooter does not hit itself.
void start_monster_shot(int origin_x, int origin_y, int direction, int cam_x, int cam_y) {
  play_turn.flight.origin_x = origin_x;
  play_turn.flight.origin_y = origin_y;
  play_turn.flight.dir = direction;
  play_turn.flight.distance = 1;
  play_turn.flight.camera_x = cam_x;
  play_turn.flight.camera_y = cam_y;
  play_turn.play_state = PLAY_MONSTER_SHOT;
  play_sound(SOUND_WHOOSH, SOUND_ASYNC);
}
