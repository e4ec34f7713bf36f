#include "state/creature.h"

#include <algorithm>

#include "base/random.h"
#include "gfx/sjis.h"
#include "ids/directions.h"
#include "ids/pictures.h"
#include "state/floor_map.h"

namespace {

MonsterKind make_kind(int kind, const char* name, const char* sheet, int max_hp, int sprite_x,
                      int sprite_y, int frame_height, int surface, int strength, int defense,
                      int experience, int level) {
  MonsterKind k;
  k.name = sj_id(name);  // an id: shown through translate()
  k.sheet_file = sheet;
  k.hp = k.max_hp = max_hp;
  k.x = k.y = -1;
  k.sprite_x = sprite_x;
  k.sprite_y = sprite_y;
  k.frame_width = 48;
  k.frame_height = frame_height;
  k.surface = surface;
  k.strength = strength;
  k.defense = defense;
  k.experience = experience;
  k.level = level;
  k.kind = kind;
  return k;
}

}  // namespace

// The sheet positions agree with where the floor start loads each sheet: within any four
// consecutive positions no two kinds share a surface half.
const std::array<MonsterKind, MONSTER_KIND_COUNT> monster_kinds = {
    make_kind(0, N_("スライム"), PICTURE_PTNS02.name, 10, 0, 0, 48, 2, 5, 0, 5, 1),
    make_kind(2, N_("キノコン"), PICTURE_PTNS07.name, 20, 0, 192, 64, 2, 8, 1, 8, 1),
    make_kind(1, N_("クラゲン"), PICTURE_PTNS06.name, 15, 0, 0, 48, 3, 8, 1, 8, 1),
    make_kind(3, N_("ハラヘリン"), PICTURE_PTNS08.name, 25, 0, 192, 64, 3, 10, 1, 10, 2),
    make_kind(5, N_("アーチャ"), PICTURE_PTNS10.name, 25, 0, 0, 48, 4, 15, 1, 15, 2),
    make_kind(6, N_("カイフクソウ"), PICTURE_PTNS11.name, 30, 0, 192, 64, 4, 15, 1, 15, 3),
    make_kind(4, N_("ベジタン"), PICTURE_PTNS09.name, 25, 0, 0, 48, 2, 15, 1, 15, 2),
    make_kind(7, N_("ミーラ"), PICTURE_PTNS12.name, 35, 0, 192, 64, 2, 15, 5, 15, 4),
    make_kind(8, N_("バイバンイ"), PICTURE_PTNS14.name, 40, 0, 0, 48, 3, 18, 3, 20, 6),
    make_kind(9, N_("アンサシ"), PICTURE_PTNS15.name, 50, 0, 192, 64, 3, 20, 0, 25, 12),
    make_kind(10, N_("バトルカン"), PICTURE_PTNS17.name, 50, 0, 0, 48, 4, 25, 10, 30, 20),
    make_kind(11, N_("ハイパーナイト"), PICTURE_PTNS18.name, 80, 0, 192, 64, 4, 40, 5, 40, 25),
    make_kind(12, N_("ブレーカ"), PICTURE_PTNS19.name, 50, 0, 192, 64, 2, 20, 3, 40, 20),
};

const std::array<MonsterKind, SPECIAL_KIND_COUNT> special_kinds = {
    make_kind(MONSTER_HINA, N_("ひなちゃん"), PICTURE_PTNS05.name, 9999, 480, 384, 64, 1, 9999, 9999, 0, 99),
    make_kind(MONSTER_LAST_BOSS, N_("らすぼす"), PICTURE_PTNS05.name, 9999, 528, 384, 64, 1, 9999, 9999, 0,
              99),
    make_kind(MONSTER_SHOPKEEPER, N_("からあげ"), PICTURE_PTNS20.name, 9999, 384, 0, 64, 5, 9999, 9999, 0, 99),
    make_kind(MONSTER_DOOR, N_("ディムドア"), PICTURE_PTNS16.name, 400, 0, 192, 64, 5, 30, 3, 50, 40),
    make_kind(MONSTER_PARTNER, N_("とろろ"), PICTURE_PTNS13.name, 40, 0, 0, 48, 5, 15, 3, 0, 1),
};

const MonsterKind& special_kind(int kind) {
  if (kind >= MONSTER_HINA && kind <= MONSTER_PARTNER) return special_kinds[kind - MONSTER_HINA];
  return monster_kinds[0];
}

const MonsterKind& kind_template(int kind) {
  if (kind >= MONSTER_HINA && kind <= MONSTER_PARTNER) return special_kind(kind);
  const MonsterKind* found = &monster_kinds[0];
  for (const MonsterKind& k : monster_kinds)
    if (k.kind == kind) found = &k;
  return *found;
}

int kind_for_floor(int floor) {
  int window = std::clamp((floor - 1) / 3, 0, 9);
  return window + next_random() % 4;
}

void spawn_creature(int x, int y, int slot, int position) {
  if (slot < 0 || slot >= CREATURE_SLOTS) return;
  position = std::clamp(position, 0, MONSTER_KIND_COUNT - 1);
  set_occupant(x, y, slot + OCCUPANT_FIRST_CREATURE);
  Creature& c = creature_table[slot];
  c = monster_kinds[position];
  c.x = x;
  c.y = y;
  c.sprite_x = (next_random() % 8) * FACING_COLUMN_WIDTH;
  static constexpr int32_t START_STATUS[5] = {STATUS_NORMAL, STATUS_ASLEEP, STATUS_WAIT_NEAR,
                                              STATUS_WAIT_HIT, STATUS_WAIT_ROOM};
  c.status = c.kind == MONSTER_ANSASHI ? START_STATUS[0] : START_STATUS[next_random() % 5];
  if (c.status == STATUS_ASLEEP) c.status_counter = 100;
  else if (c.status != STATUS_WAIT_ROOM) c.status_counter = 0;
}

void relink_creature_texts() {
  for (Creature& c : creature_table) {
    if (c.x == -1) continue;
    const MonsterKind& t = kind_template(c.kind);
    c.name = t.name;
    c.sheet_file = t.sheet_file;
  }
}
