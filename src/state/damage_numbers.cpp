/*
 * Claims one entry of dungeon_view's fixed pool per number and fixes its screen place at that
 * moment.
 */
#include "state/damage_numbers.h"

#include "base/random.h"
#include "gfx/text.h"
#include "state/dungeon_view.h"
#include "state/map_projection.h"

void add_damage_number(int amount, int x, int y, int camera_x, int camera_y, int lift) {
  DamageNumber* entry = nullptr;
  for (DamageNumber& n : dungeon_view.damage_numbers) {
    if (n.age >= 6) {
      entry = &n;
      break;
    }
  }
  if (!entry) entry = &dungeon_view.damage_numbers[next_random() % DAMAGE_NUMBERS];
  const int length = static_cast<int>(format_fullwidth(amount).size());
  entry->value = amount;
  entry->age = 0;
  entry->width = 8 * length;
  // Centres the text: length 4 gives width 32, so it starts 24 - 16 = 8 pixels right of
  // cell_screen_x.
  entry->screen_x = cell_screen_x(x, camera_x) + 24 - (8 * length) / 2;
  entry->screen_y = cell_screen_y(y, camera_y) + 18 - lift;
}

void clear_damage_numbers() {
  for (DamageNumber& n : dungeon_view.damage_numbers) n.age = 999;
}
