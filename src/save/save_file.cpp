#include "save/save_file.h"

#include <algorithm>
#include <array>

#include "app/tasks.h"
#include "creatures/creature.h"
#include "dungeon/floor_map.h"
#include "play/item_data.h"
#include "play/le_bytes.h"
#include "play/play_task.h"
#include "play/player_record.h"
#include "save/book_file.h"

static_assert(SAVE_PLAYER_OFFSET == SAVE_CAMERA_OFFSET + 8);
static_assert(SAVE_CREATURES_OFFSET == SAVE_PLAYER_OFFSET + PLAYER_RECORD_BYTES);
static_assert(SAVE_TERRAIN_OFFSET == SAVE_CREATURES_OFFSET + CREATURE_SLOTS * CREATURE_BYTES);
static_assert(SAVE_OBJECTS_OFFSET == SAVE_TERRAIN_OFFSET + MAP_CELLS * 2);
static_assert(SAVE_SUBNAMES_OFFSET == SAVE_OBJECTS_OFFSET + MAP_CELLS * 2);
static_assert(SAVE_FLOOR_LIT_OFFSET == SAVE_SUBNAMES_OFFSET + SUBNAME_TABLE_BYTES);
static_assert(SAVE_SHOP_INTRO_OFFSET == SAVE_FLOOR_LIT_OFFSET + 4);
static_assert(SAVE_FILE_BYTES == SAVE_SHOP_INTRO_OFFSET + 4);

namespace {

constexpr const char* BLANK_SAVE = "savedat0.dat";

void put_grid(uint8_t* out, const Grid& grid) {
  for (int i = 0; i < MAP_CELLS; ++i) put_u16(out + 2 * i, grid[i]);
}

void get_grid(const uint8_t* in, Grid& grid) {
  for (int i = 0; i < MAP_CELLS; ++i) grid[i] = get_u16(in + 2 * i);
}

// Everything a save file holds, decoded before any of it replaces the running game.
struct SaveContents {
  int32_t camera_x = 0, camera_y = 0;
  PlayerRecord player;
  std::array<Creature, CREATURE_SLOTS> creatures;
  Grid terrain{}, objects{};
  const uint8_t* subnames = nullptr;
  int32_t floor_lit = 0, shop_intro_pending = 0;
};

// A game the rest of the program can run: the cat has hit points and a stomach to divide by and
// stands on the floor, every creature in use stands on the floor, and every occupant mark names
// the cat or a slot of the table.
bool playable(const SaveContents& s) {
  const PlayerRecord& p = s.player;
  if (p.max_hp <= 0 || p.max_fullness <= 0) return false;
  if (!in_map(p.x, p.y)) return false;
  if (p.dungeon < 0 || p.dungeon >= DUNGEON_COUNT || p.floor < 1) return false;
  for (const Creature& c : s.creatures)
    if (c.x != -1 && !in_map(c.x, c.y)) return false;
  for (uint16_t cell : s.terrain)
    if (occupant_of(cell) >= OCCUPANT_FIRST_CREATURE + CREATURE_SLOTS) return false;
  return true;
}

}  // namespace

std::string save_file_name(int book) {
  if (book < 0 || book >= BOOK_COUNT) return "";
  return "savedat" + std::to_string(book + 1) + ".dat";
}

platform::Bytes encode_save() {
  platform::Bytes out(SAVE_FILE_BYTES, 0);
  uint8_t* b = out.data();
  put_i32(b + SAVE_CAMERA_OFFSET, camera_x);
  put_i32(b + SAVE_CAMERA_OFFSET + 4, camera_y);
  const PlayerBytes pb = encode_player(player);
  std::copy(pb.begin(), pb.end(), b + SAVE_PLAYER_OFFSET);
  for (int s = 0; s < CREATURE_SLOTS; ++s) {
    const CreatureBytes cb = encode_creature(creature_table[s]);
    std::copy(cb.begin(), cb.end(), b + SAVE_CREATURES_OFFSET + s * CREATURE_BYTES);
  }
  put_grid(b + SAVE_TERRAIN_OFFSET, terrain_grid);
  put_grid(b + SAVE_OBJECTS_OFFSET, object_grid);
  const auto& names = unidentified_name_table();
  std::copy(names.begin(), names.end(), b + SAVE_SUBNAMES_OFFSET);
  put_i32(b + SAVE_FLOOR_LIT_OFFSET, floor_lit);
  put_i32(b + SAVE_SHOP_INTRO_OFFSET, shop_intro_pending);
  return out;
}

bool decode_save(const platform::Bytes& bytes) {
  if (bytes.size() < static_cast<size_t>(SAVE_FILE_BYTES)) return false;
  const uint8_t* b = bytes.data();
  SaveContents s;
  s.camera_x = get_i32(b + SAVE_CAMERA_OFFSET);
  s.camera_y = get_i32(b + SAVE_CAMERA_OFFSET + 4);
  s.player = decode_player(b + SAVE_PLAYER_OFFSET);
  for (int i = 0; i < CREATURE_SLOTS; ++i)
    s.creatures[i] = decode_creature(b + SAVE_CREATURES_OFFSET + i * CREATURE_BYTES);
  get_grid(b + SAVE_TERRAIN_OFFSET, s.terrain);
  get_grid(b + SAVE_OBJECTS_OFFSET, s.objects);
  s.subnames = b + SAVE_SUBNAMES_OFFSET;
  s.floor_lit = get_i32(b + SAVE_FLOOR_LIT_OFFSET);
  s.shop_intro_pending = get_i32(b + SAVE_SHOP_INTRO_OFFSET);
  if (!playable(s)) return false;

  camera_x = s.camera_x;
  camera_y = s.camera_y;
  player = s.player;
  creature_table = s.creatures;  // names and sheets linked again from each kind
  terrain_grid = s.terrain;
  object_grid = s.objects;
  restore_unidentified_name_table(s.subnames);
  floor_lit = s.floor_lit;
  shop_intro_pending = s.shop_intro_pending;
  return true;
}

void save_adventure() {
  const std::string name = save_file_name(player.book_index);
  if (name.empty()) return;
  platform::write_player_file(name, encode_save());
}

bool load_adventure() {
  const std::string name = save_file_name(player.book_index);
  if (name.empty()) return false;
  auto bytes = platform::read_file(name);
  return bytes && decode_save(*bytes);
}

void copy_file(const char* source, const char* target) {
  auto bytes = platform::read_file(source);
  platform::write_player_file(target, bytes ? *bytes : platform::Bytes{});
}

void erase_book(int b) {
  const std::string name = save_file_name(b);
  if (name.empty()) return;
  copy_file(BLANK_SAVE, name.c_str());
  set_book_byte(b, BOOK_EMPTY);
  set_book_byte(BOOK_COUNT + b, 0);
}

void save_on_exit() {
  if (current_book == -1 || step_frame != 0) return;
  if (book_state(current_book) != BOOK_IN_PROGRESS) return;
  save_adventure();
}
