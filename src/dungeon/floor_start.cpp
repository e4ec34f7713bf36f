/*
 * Puts the cat on a new floor, either the first of an adventure or the next one down. Both paths
 * run in the same order: pictures for the floor number, creature table cleared, terrain,
 * population, then the cat on the entrance that populate_floor returns. Monster pictures work as a
 * sliding window of four sheets that moves one position every three floors, so going down loads at
 * most one new sheet. The floor number in the player record drives all of this and has to be set
 * first.
 */
#include "dungeon/floor_start.h"

#include <algorithm>
#include <iterator>

#include "dungeon/floor_generator.h"
#include "dungeon/floor_population.h"
#include "gfx/effects.h"
#include "gfx/image.h"
#include "gfx/surface.h"
#include "ids/pictures.h"
#include "ids/surfaces.h"
#include "state/adventure.h"
#include "state/adventure_outcome.h"
#include "state/creature.h"
#include "state/floor_change.h"
#include "state/floor_map.h"
#include "state/message_pager.h"
#include "state/messages.h"
#include "state/play_turn.h"
#include "state/player_record.h"
#include "state/unidentified_names.h"

namespace {

// Up to four words per dungeon, -1 ends: kind = word & 0x3F, modifier = (word / 64) & 0x7F.
constexpr int16_t START_BAG[3][4] = {{21, -1, -1, -1}, {21, 49, -1, -1}, {21, 49, -1, -1}};

}  // namespace

// Reads player.dungeon for the bag, so the dungeon must be chosen before the call; a number
// outside 0 ... 2 gets the bag of dungeon 0.
void begin_adventure_player(int x, int y) {
  PlayerRecord& p = player;
  p.hp = p.max_hp = 50;
  p.fullness = p.max_fullness = 10000;
  p.x = x;
  p.y = y;
  p.facing = 0;
  p.pose = POSE_STANDING;
  p.frame_width = 48;
  p.frame_height = 64;
  p.step_offset_x = p.step_offset_y = p.draw_shift_x = p.bob = 0;
  p.bag.fill(EMPTY_ITEM);
  p.pot_contents.fill(EMPTY_ITEM);
  // floor_item has no start value; an empty one is what a new adventure stands on.
  p.floor_item = EMPTY_ITEM;
  p.strength = 12;
  p.money = 0;
  p.experience = 0;
  p.level = 1;
  p.floor = 1;
  p.status = STATUS_NORMAL;
  p.status_counter = 0;
  p.poisoned = 0;
  p.attack_bonus = 0;
  p.defense_bonus = 0;
  int d = (p.dungeon >= 0 && p.dungeon < 3) ? p.dungeon : 0;
  // The -1 has to be caught before decoding, since -1 & 0x3F would pass as kind 63. Word 49 gives
  // kind 49 with modifier 0; a modifier of 3 would add 192 to the word.
  for (int i = 0, slot = 0; i < 4 && START_BAG[d][i] != -1; ++i, ++slot) {
    int word = START_BAG[d][i];
    p.bag[slot] = {word & 0x3F, (word / 64) & 0x7F, 1, 0};
  }
  shuffle_unidentified_names();
}

namespace {

constexpr int THEME_COUNT = static_cast<int>(std::size(PICTURE_FLOOR_TILES));
constexpr int LAST_WINDOW_START = 9;  // the window of four kind positions stops moving at 9 ... 12

struct SheetPlace {
  const char* file;
  int surface;
  int y;
};

// Where the sheet of each kind position goes; any four consecutive positions use four different
// surface halves, so a window of four never overwrites one of its own sheets.
constexpr SheetPlace MONSTER_SHEETS[] = {
    {PICTURE_PTNS02.name, SURFACE_SHEETS_A, 0},   {PICTURE_PTNS07.name, SURFACE_SHEETS_A, 192},
    {PICTURE_PTNS06.name, SURFACE_SHEETS_B, 0},   {PICTURE_PTNS08.name, SURFACE_SHEETS_B, 192},
    {PICTURE_PTNS10.name, SURFACE_SHEETS_C, 0},   {PICTURE_PTNS11.name, SURFACE_SHEETS_C, 192},
    {PICTURE_PTNS09.name, SURFACE_SHEETS_A, 0},   {PICTURE_PTNS12.name, SURFACE_SHEETS_A, 192},
    {PICTURE_PTNS14.name, SURFACE_SHEETS_B, 0},   {PICTURE_PTNS15.name, SURFACE_SHEETS_B, 192},
    {PICTURE_PTNS17.name, SURFACE_SHEETS_C, 0},   {PICTURE_PTNS18.name, SURFACE_SHEETS_C, 192},
    {PICTURE_PTNS19.name, SURFACE_SHEETS_A, 192},
};
constexpr int MONSTER_SHEET_COUNT = sizeof MONSTER_SHEETS / sizeof MONSTER_SHEETS[0];
// The last window covers positions 9 ... 12, so the table needs exactly 13 sheets; a new sheet
// means moving LAST_WINDOW_START too.
static_assert(MONSTER_SHEET_COUNT == LAST_WINDOW_START + 4);

void load_into(int surface, int x, int y, const char* file) {
  lock_surface(surface);
  draw_image16_file(x, y, file);
  unlock_surface(surface);
}

// The first kind position of the floor's window. A floor number from a save file can be
// anything, so the window is kept inside the table.
int window_start(int floor) { return std::clamp((floor - 1) / 3, 0, LAST_WINDOW_START); }

void load_monster_sheet(int position) {
  if (position < 0 || position >= MONSTER_SHEET_COUNT) return;
  const SheetPlace& p = MONSTER_SHEETS[position];
  load_into(p.surface, 0, p.y, p.file);
}

// The cat's arrival on a fresh floor: her occupant mark and what she sees from the start cell.
void arrive_at(int x, int y) {
  // Nothing was spawned here while the cell was still unmarked: the entrance object makes it fail
  // is_free_room_cell, and the monster house loop skips it by its coordinates.
  set_occupant(x, y, OCCUPANT_PLAYER);
  reveal_at(x, y);
}

}  // namespace

// Five floors share a theme: floor 5 gives 4 / 5 + 1 = 1, floor 6 gives 2. The clamp keeps floors
// beyond the last theme on that theme.
int floor_theme(int floor) { return std::clamp((floor - 1) / 5, 0, THEME_COUNT - 1) + 1; }

// Replaces just the floor tiles and the background pattern; the other pictures on SURFACE_TILES
// stay. Themes count from 1, the picture tables from 0.
void load_floor_theme() {
  const int theme = floor_theme(player.floor);
  const char* tiles = PICTURE_FLOOR_TILES[theme - 1].name;
  const char* pattern = PICTURE_BACKGROUND_PATTERNS[theme - 1].name;
  lock_surface(SURFACE_TILES);
  draw_image16_file(0, 96, tiles);
  draw_image16_file(240, 80, pattern);
  unlock_surface(SURFACE_TILES);
}

// Loads the whole window, so it does not depend on what the surfaces held before, unlike the
// single load in next_floor.
void load_floor_sheets() {
  const int w = window_start(player.floor);
  for (int i = 0; i < 4; ++i) load_monster_sheet(w + i);
  if (player.dungeon == 1 || player.dungeon == 2) {
    lock_surface(SURFACE_SPECIALS);
    draw_image16_file(0, 0, PICTURE_PTNS13.name);
    draw_image16_file(384, 0, PICTURE_PTNS20.name);
    draw_image16_file(0, 192, PICTURE_PTNS16.name);
    unlock_surface(SURFACE_SPECIALS);
  }
}

void start_floor_intro() {
  play_turn.play_state = PLAY_FLOOR_INTRO;
  floor_change.wipe_counter = 0;
}

void begin_adventure_floor() {
  lock_surface(SURFACE_TILES);
  draw_image16_file(0, 0, PICTURE_PTNS03.name);
  draw_image16_file(544, 0, PICTURE_PTNS04.name);
  draw_image16_file(384, 160, PICTURE_PTNS05.name);
  draw_image16_file(0, 160, PICTURE_PTNS01.name);
  draw_image16_file(0, 96, PICTURE_FLOOR_TILES[0].name);
  draw_image16_file(240, 80, PICTURE_BACKGROUND_PATTERNS[0].name);
  unlock_surface(SURFACE_TILES);

  // begin_adventure_player sets the floor again, but the sheets and populate_floor read it before
  // that call.
  player.floor = 1;
  load_floor_sheets();
  clear_creatures(false);
  terrain_grid = generate_terrain(1);
  const StartCell start = populate_floor(1);
  adventure.camera_x = start.x;
  adventure.camera_y = start.y;
  begin_adventure_player(start.x, start.y);
  arrive_at(start.x, start.y);

  floor_change.last_arrival_x = -1;
  floor_change.last_arrival_y = -1;
  floor_change.last_region = 0;
  message_pager.message_frames = 0;
  play_turn.level_up_show = 0;
  // The camera counts sub-cells, three to a cell: a start at x = 10 puts it at 30.
  adventure.camera_x = 3 * start.x;
  adventure.camera_y = 3 * start.y;
  clear_pages();
  reset_sparks_and_explosions();
  reset_particles();
  reset_adventure_end();
  adventure.floor_lit = 0;
  adventure.shop_intro_pending = 1;
}

void next_floor() {
  player.floor += 1;

  const int w0 = window_start(player.floor - 1);
  const int w1 = window_start(player.floor);
  // Going from floor 3 to 4 moves the window from 0 to 1 and loads position 4; the other three
  // sheets are already in place. From floor 28 on the window stays at 9 and nothing is loaded.
  if (w1 == w0 + 1) load_monster_sheet(w1 + 3);

  switch (player.floor) {
    // The floors where floor_theme changes its result; this list must follow its step of five.
    case 6: case 11: case 16: case 21: case 26: case 31:
      load_floor_theme();
      break;
    default:
      break;
  }

  // Here a living partner is kept, and populate_floor then moves it to slot 0 beside the new
  // entrance.
  clear_creatures(true);
  const int tier = item_tier();
  terrain_grid = generate_terrain(tier);
  const StartCell start = populate_floor(tier);
  player.x = start.x;
  player.y = start.y;
  adventure.camera_x = start.x;
  adventure.camera_y = start.y;
  arrive_at(start.x, start.y);

  message_pager.message_frames = 0;
  floor_change.last_arrival_x = -1;
  floor_change.last_arrival_y = -1;
  player.facing = 0;
  player.pose = POSE_STANDING;
  play_turn.walk_counter = 0;
  play_turn.step_frame = 0;
  adventure.camera_x = 3 * start.x;
  adventure.camera_y = 3 * start.y;
  start_floor_intro();
  clear_remembered_commands();
  // Left at 1, this would make Sight::now treat the whole new floor as in sight in dungeon 2.
  adventure.floor_lit = 0;
}
