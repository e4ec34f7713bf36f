// The built-in creature kinds: thirteen ordinary monsters indexed by kind position (what the
// floor's kind choice yields; the stored `kind` id differs for some rows) and five special
// characters used by name.
#pragma once

#include "state/creature.h"

constexpr int MONSTER_KIND_COUNT = 13;
extern const std::array<MonsterKind, MONSTER_KIND_COUNT> monster_kinds;

// Kind ids of the ordinary kinds the rules single out.
constexpr int KIND_SLIME = 0;
constexpr int KIND_ANSASHI = 9;  // "アンサシ": always starts normal

// The special characters, by kind id.
constexpr int KIND_HINA = 95;        // "ひなちゃん": bumping her ends the adventure
constexpr int KIND_LAST_BOSS = 96;   // "らすぼす": bumping it ends the adventure the same way
constexpr int KIND_SHOPKEEPER = 97;  // "からあげ": bumping him opens the shop
constexpr int KIND_DOOR = 98;        // "ディムドア": its defeat wins the second dungeon
constexpr int KIND_PARTNER = 99;     // "とろろ"
constexpr int SPECIAL_KIND_COUNT = 5;
extern const std::array<MonsterKind, SPECIAL_KIND_COUNT> special_kinds;  // kinds 95 ... 99

// The template of a special kind id (95 ... 99); row 0 of monster_kinds for any other id.
const MonsterKind& special_kind(int kind);
// The template whose texts a stored kind id takes: the special ones, else the last ordinary row
// with that id, else row 0.
const MonsterKind& kind_template(int kind);

// The kind position for a floor: min((floor - 1) / 3, 9) + rand() mod 4. Floors below 1 count
// as floor 1, so a bad floor number never indexes outside the kinds.
int kind_for_floor(int floor);
// Makes slot a fresh monster of kind position `position` on (x, y) and marks the cell: random
// facing, then a random starting status. The caller checks slot and cell.
void spawn_creature(int x, int y, int slot, int position);
// After a load: the texts of every used slot from the template of its kind.
void relink_creature_texts();
