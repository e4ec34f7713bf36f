/*
 * Keeps the stat and sprite templates of the creatures and turns them into live entries of
 * creature_table. A floor number gives a position in monster_kinds, and spawning copies the row at
 * that position into a slot and marks the map cell with that slot. Position and stored kind id are
 * different numbers, so a lookup that starts from a creature's kind goes through kind_template.
 * After a load, the same lookup gives the used slots their texts again.
 */
#include "state/creature.h"

#include <algorithm>

#include "base/random.h"
#include "gfx/sjis.h"
#include "ids/directions.h"
#include "ids/pictures.h"
#include "state/floor_map.h"

namespace {

// One kind as the tables below give it: who it is, where its frames lie, how strong it is.
struct KindRow {
  // The id stored in the creature, which need not equal the row's index in its table.
  int kind;
  const char* name;  // UTF-8, held as Shift_JIS
  struct {
    const char* file;  // the sheet the floor start loads onto `surface`
    int x, y, height, surface;  // the first frame's top-left corner and its height
  } sheet;
  struct {
    int max_hp, strength, defense, experience, level;
  } stats;
};

MonsterKind make_kind(const KindRow& row) {
  MonsterKind k;
  k.name = sj_id(row.name);  // an id: shown through translate()
  k.sheet_file = row.sheet.file;
  k.hp = k.max_hp = row.stats.max_hp;
  // A template stands on no cell. The x of -1 is also what relink_creature_texts takes as the mark
  // of an unused slot.
  k.x = k.y = -1;
  k.sprite_x = row.sheet.x;
  k.sprite_y = row.sheet.y;
  k.frame_width = 48;
  k.frame_height = row.sheet.height;
  k.surface = row.sheet.surface;
  k.strength = row.stats.strength;
  k.defense = row.stats.defense;
  k.experience = row.stats.experience;
  k.level = row.stats.level;
  k.kind = row.kind;
  return k;
}

}  // namespace

// The sheet positions agree with where the floor start loads each sheet: within any four
// consecutive positions no two kinds share a surface half.
const std::array<MonsterKind, MONSTER_KIND_COUNT> monster_kinds = {
    make_kind({.kind = 0, .name = N_("スライム"),
        .sheet = {.file = PICTURE_PTNS02.name, .x = 0, .y = 0, .height = 48, .surface = 2},
        .stats = {.max_hp = 10, .strength = 5, .defense = 0, .experience = 5, .level = 1}}),
    make_kind({.kind = 2, .name = N_("キノコン"),
        .sheet = {.file = PICTURE_PTNS07.name, .x = 0, .y = 192, .height = 64, .surface = 2},
        .stats = {.max_hp = 20, .strength = 8, .defense = 1, .experience = 8, .level = 1}}),
    make_kind({.kind = 1, .name = N_("クラゲン"),
        .sheet = {.file = PICTURE_PTNS06.name, .x = 0, .y = 0, .height = 48, .surface = 3},
        .stats = {.max_hp = 15, .strength = 8, .defense = 1, .experience = 8, .level = 1}}),
    make_kind({.kind = 3, .name = N_("ハラヘリン"),
        .sheet = {.file = PICTURE_PTNS08.name, .x = 0, .y = 192, .height = 64, .surface = 3},
        .stats = {.max_hp = 25, .strength = 10, .defense = 1, .experience = 10, .level = 2}}),
    make_kind({.kind = 5, .name = N_("アーチャ"),
        .sheet = {.file = PICTURE_PTNS10.name, .x = 0, .y = 0, .height = 48, .surface = 4},
        .stats = {.max_hp = 25, .strength = 15, .defense = 1, .experience = 15, .level = 2}}),
    make_kind({.kind = 6, .name = N_("カイフクソウ"),
        .sheet = {.file = PICTURE_PTNS11.name, .x = 0, .y = 192, .height = 64, .surface = 4},
        .stats = {.max_hp = 30, .strength = 15, .defense = 1, .experience = 15, .level = 3}}),
    make_kind({.kind = 4, .name = N_("ベジタン"),
        .sheet = {.file = PICTURE_PTNS09.name, .x = 0, .y = 0, .height = 48, .surface = 2},
        .stats = {.max_hp = 25, .strength = 15, .defense = 1, .experience = 15, .level = 2}}),
    make_kind({.kind = 7, .name = N_("ミーラ"),
        .sheet = {.file = PICTURE_PTNS12.name, .x = 0, .y = 192, .height = 64, .surface = 2},
        .stats = {.max_hp = 35, .strength = 15, .defense = 5, .experience = 15, .level = 4}}),
    make_kind({.kind = 8, .name = N_("バイバンイ"),
        .sheet = {.file = PICTURE_PTNS14.name, .x = 0, .y = 0, .height = 48, .surface = 3},
        .stats = {.max_hp = 40, .strength = 18, .defense = 3, .experience = 20, .level = 6}}),
    make_kind({.kind = 9, .name = N_("アンサシ"),
        .sheet = {.file = PICTURE_PTNS15.name, .x = 0, .y = 192, .height = 64, .surface = 3},
        .stats = {.max_hp = 50, .strength = 20, .defense = 0, .experience = 25, .level = 12}}),
    make_kind({.kind = 10, .name = N_("バトルカン"),
        .sheet = {.file = PICTURE_PTNS17.name, .x = 0, .y = 0, .height = 48, .surface = 4},
        .stats = {.max_hp = 50, .strength = 25, .defense = 10, .experience = 30, .level = 20}}),
    make_kind({.kind = 11, .name = N_("ハイパーナイト"),
        .sheet = {.file = PICTURE_PTNS18.name, .x = 0, .y = 192, .height = 64, .surface = 4},
        .stats = {.max_hp = 80, .strength = 40, .defense = 5, .experience = 40, .level = 25}}),
    make_kind({.kind = 12, .name = N_("ブレーカ"),
        .sheet = {.file = PICTURE_PTNS19.name, .x = 0, .y = 192, .height = 64, .surface = 2},
        .stats = {.max_hp = 50, .strength = 20, .defense = 3, .experience = 40, .level = 20}}),
};

// The rows must stay in the order of their ids without a gap, because special_kind indexes this
// table by the distance from MONSTER_HINA.
const std::array<MonsterKind, SPECIAL_KIND_COUNT> special_kinds = {
    make_kind({.kind = MONSTER_HINA, .name = N_("ひなちゃん"),
        .sheet = {.file = PICTURE_PTNS05.name, .x = 480, .y = 384, .height = 64, .surface = 1},
        .stats = {.max_hp = 9999, .strength = 9999, .defense = 9999, .experience = 0,
                  .level = 99}}),
    make_kind({.kind = MONSTER_LAST_BOSS, .name = N_("らすぼす"),
        .sheet = {.file = PICTURE_PTNS05.name, .x = 528, .y = 384, .height = 64, .surface = 1},
        .stats = {.max_hp = 9999, .strength = 9999, .defense = 9999, .experience = 0,
                  .level = 99}}),
    make_kind({.kind = MONSTER_SHOPKEEPER, .name = N_("からあげ"),
        .sheet = {.file = PICTURE_PTNS20.name, .x = 384, .y = 0, .height = 64, .surface = 5},
        .stats = {.max_hp = 9999, .strength = 9999, .defense = 9999, .experience = 0,
                  .level = 99}}),
    make_kind({.kind = MONSTER_DOOR, .name = N_("ディムドア"),
        .sheet = {.file = PICTURE_PTNS16.name, .x = 0, .y = 192, .height = 64, .surface = 5},
        .stats = {.max_hp = 400, .strength = 30, .defense = 3, .experience = 50, .level = 40}}),
    make_kind({.kind = MONSTER_PARTNER, .name = N_("とろろ"),
        .sheet = {.file = PICTURE_PTNS13.name, .x = 0, .y = 0, .height = 48, .surface = 5},
        .stats = {.max_hp = 40, .strength = 15, .defense = 3, .experience = 0, .level = 1}}),
};

const MonsterKind& special_kind(int kind) {
  if (kind >= MONSTER_HINA && kind <= MONSTER_PARTNER) return special_kinds[kind - MONSTER_HINA];
  return monster_kinds[0];
}

const MonsterKind& kind_template(int kind) {
  if (kind >= MONSTER_HINA && kind <= MONSTER_PARTNER) return special_kind(kind);
  // The search is needed because ids and rows differ: id 4 is in row 6, while row 4 holds id 5. An
  // id that matches no row leaves the pointer on row 0, so the result is never null.
  const MonsterKind* found = &monster_kinds[0];
  for (const MonsterKind& k : monster_kinds)
    if (k.kind == kind) found = &k;
  return *found;
}

int kind_for_floor(int floor) {
  // The window of four positions moves up one row every three floors: floor 7 gives (7 - 1) / 3 =
  // 2 and so positions 2 to 5. The cap of 9 is tied to the table size, since 9 + 3 = 12 is the
  // last of the 13 rows; it is reached at floor 28. Changing the number or order of the rows
  // changes which monsters a floor can have.
  int window = std::clamp((floor - 1) / 3, 0, 9);
  return window + next_random() % 4;
}

void spawn_creature(int x, int y, int slot, int position) {
  if (slot < 0 || slot >= CREATURE_SLOTS) return;
  position = std::clamp(position, 0, MONSTER_KIND_COUNT - 1);
  // The cell stores the slot shifted by OCCUPANT_FIRST_CREATURE, so anything that reads the
  // occupant has to subtract it to get back to creature_table.
  set_occupant(x, y, slot + OCCUPANT_FIRST_CREATURE);
  Creature& c = creature_table[slot];
  // Assigning the whole template clears what an earlier creature left in the slot, such as its hit
  // points and status. It has to come before the lines below, because the template's own x and y
  // are -1.
  c = monster_kinds[position];
  c.x = x;
  c.y = y;
  // One of eight facings, as a column offset from the left edge of the sheet. This replaces the
  // template's sprite_x and works because every row of monster_kinds has its frames starting at x
  // 0; the special kinds on PICTURE_PTNS05 and PICTURE_PTNS20 do not.
  c.sprite_x = (next_random() % 8) * FACING_COLUMN_WIDTH;
  static constexpr int32_t START_STATUS[5] = {STATUS_NORMAL, STATUS_ASLEEP, STATUS_WAIT_NEAR,
                                              STATUS_WAIT_HIT, STATUS_WAIT_ROOM};
  // For MONSTER_ANSASHI no random number is drawn here, so the sequence of later draws depends on
  // which kind was spawned.
  c.status = c.kind == MONSTER_ANSASHI ? START_STATUS[0] : START_STATUS[next_random() % 5];
  // A sleeper starts with a count of 100 and the other statuses with 0, except STATUS_WAIT_ROOM,
  // which keeps the count that came with the template.
  if (c.status == STATUS_ASLEEP) c.status_counter = 100;
  else if (c.status != STATUS_WAIT_ROOM) c.status_counter = 0;
}

void relink_creature_texts() {
  for (Creature& c : creature_table) {
    if (c.x == -1) continue;
    // The lookup uses the stored id, since the slot does not record the row it was spawned from.
    // Only the two texts are replaced; position, hit points and status stay as they are.
    const MonsterKind& t = kind_template(c.kind);
    c.name = t.name;
    c.sheet_file = t.sheet_file;
  }
}
