/*
 * Each trap function first asks trap_fires, which reveals the trap and rolls whether it goes off,
 * and then applies its effect with a sound and a message. The gas traps and the pit also change
 * play_turn.play_state, handing the following frames to another state, while the other traps leave
 * it alone.
 */
#include "dungeon/traps.h"

#include <algorithm>

#include "audio/sound.h"
#include "base/random.h"
#include "dungeon/floor_population.h"
#include "dungeon/map_view.h"
#include "gfx/effects.h"
#include "gfx/sjis.h"
#include "ids/directions.h"
#include "ids/sounds.h"
#include "items/item_names.h"
#include "items/wear.h"
#include "state/creature.h"
#include "state/dungeon_view.h"
#include "state/floor_map.h"
#include "state/map_projection.h"
#include "state/item_data.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

constexpr int MESSAGE_FRAMES = 40;
constexpr int STATUS_COUNTER_CAP = 600;

// Every trap shows itself when stepped on, and fires two times in three.
bool trap_fires(int x, int y) {
  if (in_map(x, y)) object_grid[cell_index(x, y)] &= static_cast<uint16_t>(~ITEM_HIDDEN);
  // Remainders 1 and 2 fire. Each call draws a random number, so a trap must ask only once.
  return next_random() % 3 != 0;
}

void start_burst_at(int x, int y, int camera_x, int camera_y) {
  burst_start(cell_screen_x(x, camera_x), cell_screen_y(y, camera_y) - 12);
}

}  // namespace

void trap_mine(int x, int y, int camera_x, int camera_y) {
  if (!trap_fires(x, y)) return;
  play_sound(SOUND_EXPLOSION, SOUND_ASYNC);
  explosion_start(cell_screen_x(x, camera_x) + 16, cell_screen_y(y, camera_y) - 6);
  show_message(MESSAGE_FRAMES, sj("じらいをふんだ！"));
  // Assigned rather than subtracted: the mine leaves one hit point however many there were.
  player.hp = 1;
}

void trap_sleep_gas(int x, int y, int camera_x, int camera_y) {
  if (!trap_fires(x, y)) return;
  play_sound(SOUND_GAS, SOUND_ASYNC);
  start_burst_at(x, y, camera_x, camera_y);
  show_message(MESSAGE_FRAMES, sj("さいみんガスだ！"));
  player.status = STATUS_ASLEEP;
  // Time left from an earlier status is kept: 50 becomes 150, and 550 stops at 600.
  player.status_counter = std::min(player.status_counter + 100, STATUS_COUNTER_CAP);
  play_turn.play_state = PLAY_TRAP_FX;
}

void trap_corrosion_gas(int x, int y, int camera_x, int camera_y) {
  if (!trap_fires(x, y)) return;
  play_sound(SOUND_GAS, SOUND_ASYNC);
  start_burst_at(x, y, camera_x, camera_y);
  // Both wear_equipment calls share this variable by reference, and the gas message appears only
  // if neither changed it.
  int first_break = 1;
  for (int category : {CATEGORY_WEAPON, CATEGORY_SHIELD}) {
    const int slot = equipped_slot(category);
    if (slot >= 0) wear_equipment(slot, first_break);
  }
  if (first_break == 1) show_message(MESSAGE_FRAMES, sj("ふしょくガスだ！"));
  play_turn.play_state = PLAY_TRAP_FX;
}


void trap_pit(int x, int y) {
  if (!trap_fires(x, y)) return;
  play_sound(SOUND_PIT_FALL, SOUND_ASYNC);
  // This replaces the whole object word, so the cell now holds the open pit.
  if (in_map(x, y)) object_grid[cell_index(x, y)] = TRAP_PIT_OPEN;
  play_turn.play_state = PLAY_FALL;
  dungeon_view.pit_x = x;
  dungeon_view.pit_y = y;
  dungeon_view.pit_fall_counter = 0;
  show_message(MESSAGE_FRAMES, sj("おとしあなだ！"));
}

void trap_summon(int x, int y) {
  if (!trap_fires(x, y)) return;
  play_sound(SOUND_EERIE, SOUND_ASYNC);
  show_message(MESSAGE_FRAMES, sj("モンスターがあらわれた！"));
  const int position = kind_for_floor(player.floor);
  // j is not reset between neighbours, so the slot search only moves forward: with 1 and 3 taken,
  // the first two arrivals get 2 and 4. Once the table is full, j stays at or past CREATURE_SLOTS,
  // the bound test stops any read beyond the end, and the remaining neighbours are skipped.
  int j = 0;
  for (int i = 0; i < 8; ++i) {
    const int nx = x + DIR_DX[i + 1], ny = y + DIR_DY[i + 1];
    if (!in_map(nx, ny)) continue;
    const uint16_t t = terrain_grid[cell_index(nx, ny)];
    if (occupant_of(t) != OCCUPANT_NONE || region_of(t) == REGION_ROCK) continue;
    // Slot 0 is never used: it belongs to the partner.
    do ++j;
    while (j < CREATURE_SLOTS && creature_table[j].x != -1);
    if (j >= CREATURE_SLOTS) continue;
    spawn_creature(nx, ny, j, position);
    Creature& c = creature_table[j];
    c.status = STATUS_NORMAL;
    c.status_counter = 0;
    // Set after spawn_creature, because it needs the frame width; each arrival gets the sprite
    // column of its direction index.
    c.sprite_x = i * c.frame_width;
  }
}

void trap_multiply(int x, int y) {
  if (!trap_fires(x, y)) return;
  play_sound(SOUND_EERIE, SOUND_ASYNC);
  show_message(MESSAGE_FRAMES, sj("わながふえるわなだ！"));
  scatter_hidden_traps();
}
