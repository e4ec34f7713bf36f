#include "save/save_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "save/book_file.h"
#include "save/file_failures.h"
#include "state/adventure.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/item_data.h"
#include "state/le_bytes.h"
#include "state/player_record.h"

static_assert(SAVE_PLAYER_OFFSET == SAVE_CAMERA_OFFSET + 8);
static_assert(SAVE_CREATURES_OFFSET == SAVE_PLAYER_OFFSET + PLAYER_RECORD_BYTES);
static_assert(SAVE_TERRAIN_OFFSET == SAVE_CREATURES_OFFSET + CREATURE_SLOTS * CREATURE_BYTES);
static_assert(SAVE_OBJECTS_OFFSET == SAVE_TERRAIN_OFFSET + MAP_CELLS * 2);
static_assert(SAVE_SUBNAMES_OFFSET == SAVE_OBJECTS_OFFSET + MAP_CELLS * 2);
static_assert(SAVE_FLOOR_LIT_OFFSET == SAVE_SUBNAMES_OFFSET + SUBNAME_TABLE_BYTES);
static_assert(SAVE_SHOP_INTRO_OFFSET == SAVE_FLOOR_LIT_OFFSET + 4);
static_assert(SAVE_FILE_BYTES == SAVE_SHOP_INTRO_OFFSET + 4);

namespace {

void put_grid(uint8_t* out, const Grid& grid) {
  for (int i = 0; i < MAP_CELLS; ++i) put_u16(out + 2 * i, grid[i]);
}

void get_grid(const uint8_t* in, Grid& grid) {
  for (int i = 0; i < MAP_CELLS; ++i) grid[i] = get_u16(in + 2 * i);
}

bool within(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Far beyond anything a game reaches, and far enough below the 32-bit limit that the rules'
// sums and products of these values cannot overflow.
constexpr int32_t STAT_LIMIT = 1'000'000;
constexpr int32_t MONEY_LIMIT = 100'000'000;
constexpr int32_t CAMERA_LIMIT = 6 * MAP_WIDTH;
constexpr int32_t OFFSET_LIMIT = 256;
constexpr int32_t SPRITE_LIMIT = 4096;

bool sound_item(const ItemInstance& item) {
  return within(item.kind, 0, ITEM_KIND_COUNT - 1) && within(item.modifier, -STAT_LIMIT, STAT_LIMIT) &&
         within(item.identified, 0, 1) && within(item.equipped, 0, 1);
}

bool sound_creature(const Creature& c) {
  if (c.x == -1) return true;  // a free slot: nothing of it is used
  return in_map(c.x, c.y) && within(c.hp, -STAT_LIMIT, STAT_LIMIT) &&
         within(c.max_hp, 0, STAT_LIMIT) && within(c.strength, -STAT_LIMIT, STAT_LIMIT) &&
         within(c.defense, -STAT_LIMIT, STAT_LIMIT) && within(c.experience, 0, MONEY_LIMIT) &&
         within(c.level, 0, STAT_LIMIT) && within(c.status, STATUS_NORMAL, STATUS_WAIT_ROOM) &&
         within(c.status_counter, -STAT_LIMIT, STAT_LIMIT) && within(c.poisoned, -STAT_LIMIT, STAT_LIMIT) &&
         within(c.step_offset_x, -OFFSET_LIMIT, OFFSET_LIMIT) &&
         within(c.step_offset_y, -OFFSET_LIMIT, OFFSET_LIMIT) &&
         within(c.shift_x, -OFFSET_LIMIT, OFFSET_LIMIT) && within(c.shift_y, -OFFSET_LIMIT, OFFSET_LIMIT) &&
         within(c.sprite_x, 0, SPRITE_LIMIT) && within(c.sprite_y, 0, SPRITE_LIMIT) &&
         within(c.frame_width, 0, SPRITE_LIMIT) && within(c.frame_height, 0, SPRITE_LIMIT) &&
         within(c.anim_frame, 0, 3);
}

// A game the rest of the program can run: every value the rules compute with lies in a range
// they cannot overflow from, the cat has hit points and a stomach to divide by and stands on a
// walkable cell of a floor with free walkable cells to spare (so that every search of the floor
// for one ends), every creature in use stands on the floor, and every occupant mark names the
// cat or a slot of the table.
bool playable(const Adventure& s) {
  const PlayerRecord& p = s.player;
  if (!within(s.camera_x, -CAMERA_LIMIT, CAMERA_LIMIT) ||
      !within(s.camera_y, -CAMERA_LIMIT, CAMERA_LIMIT))
    return false;
  if (!within(p.max_hp, 1, STAT_LIMIT) || !within(p.hp, 1, p.max_hp)) return false;
  if (!within(p.max_fullness, 1, STAT_LIMIT) || !within(p.fullness, -STAT_LIMIT, p.max_fullness))
    return false;
  if (!in_map(p.x, p.y) || region_of(s.terrain_grid[cell_index(p.x, p.y)]) == REGION_ROCK)
    return false;
  if (p.dungeon < 0 || p.dungeon >= DUNGEON_COUNT || !within(p.floor, 1, 255)) return false;
  for (int32_t v : {p.step_offset_x, p.step_offset_y, p.draw_shift_x, p.bob})
    if (!within(v, -OFFSET_LIMIT, OFFSET_LIMIT)) return false;
  for (int32_t v : {p.facing, p.pose, p.frame_width, p.frame_height})
    if (!within(v, 0, SPRITE_LIMIT)) return false;
  for (int32_t v : {p.strength, p.attack_bonus, p.defense_bonus, p.status_counter, p.poisoned})
    if (!within(v, -STAT_LIMIT, STAT_LIMIT)) return false;
  if (!within(p.money, 0, MONEY_LIMIT) || !within(p.experience, 0, MONEY_LIMIT) ||
      !within(p.level, 0, STAT_LIMIT) || !within(p.status, STATUS_NORMAL, STATUS_WAIT_ROOM))
    return false;
  for (const ItemInstance& item : p.bag)
    if (!sound_item(item)) return false;
  for (const ItemInstance& item : p.pot_contents)
    if (!sound_item(item)) return false;
  if (!sound_item(p.floor_item)) return false;
  for (const Creature& c : s.creature_table)
    if (!sound_creature(c)) return false;
  int walkable = 0;
  for (uint16_t cell : s.terrain_grid) {
    if (occupant_of(cell) >= OCCUPANT_FIRST_CREATURE + CREATURE_SLOTS) return false;
    walkable += region_of(cell) != REGION_ROCK;
  }
  // More walkable cells than the cat and every creature can stand on: a search for a free one
  // (a warp, a wandering monster) always ends.
  if (walkable < CREATURE_SLOTS + 2) return false;
  return within(s.floor_lit, 0, 1) && within(s.shop_intro_pending, 0, 1);
}

// The adventure a save file holds, or nothing when it cannot be a game the program could continue.
// Decoded field by field; the unidentified names are copied as they stand (their ends are forced
// when the adventure is taken over).
std::optional<Adventure> parse_save(const platform::Bytes& bytes) {
  if (bytes.size() != static_cast<size_t>(SAVE_FILE_BYTES)) return std::nullopt;
  const uint8_t* b = bytes.data();
  Adventure s;
  s.camera_x = get_i32(b + SAVE_CAMERA_OFFSET);
  s.camera_y = get_i32(b + SAVE_CAMERA_OFFSET + 4);
  s.player = decode_player(b + SAVE_PLAYER_OFFSET);
  for (int i = 0; i < CREATURE_SLOTS; ++i)
    s.creature_table[i] = decode_creature(b + SAVE_CREATURES_OFFSET + i * CREATURE_BYTES);
  get_grid(b + SAVE_TERRAIN_OFFSET, s.terrain_grid);
  get_grid(b + SAVE_OBJECTS_OFFSET, s.object_grid);
  std::copy_n(b + SAVE_SUBNAMES_OFFSET, SUBNAME_TABLE_BYTES, s.unidentified_names.begin());
  s.floor_lit = get_i32(b + SAVE_FLOOR_LIT_OFFSET);
  s.shop_intro_pending = get_i32(b + SAVE_SHOP_INTRO_OFFSET);
  if (!playable(s)) return std::nullopt;
  return s;
}

std::optional<platform::Bytes> read_save_file(int book) {
  const std::string name = save_file_name(book);
  if (name.empty()) return std::nullopt;
  // One byte more than a save tells a longer file, which is refused before it is read whole.
  return read_player_bytes(name, SAVE_FILE_BYTES);
}

// Moves a save file that cannot be read out of the book's way, under a name that says what it is,
// so that starting the book over never destroys what may still be rescued by hand.
void set_aside_unreadable_save(int book) {
  const std::string name = save_file_name(book);
  const std::string kept = platform::set_aside_player_file(name, "unreadable-" + name);
  if (!kept.empty())
    std::fprintf(stderr, "porutika: the unreadable save of book %d was kept as %s\n", book + 1,
                 kept.c_str());
}

}  // namespace

std::string save_file_name(int book) {
  if (book < 0 || book >= BOOK_COUNT) return "";
  return SAVE_FILE_NAMES[book];
}

platform::Bytes encode_save(const Adventure& a) {
  platform::Bytes out(SAVE_FILE_BYTES, 0);
  uint8_t* b = out.data();
  put_i32(b + SAVE_CAMERA_OFFSET, a.camera_x);
  put_i32(b + SAVE_CAMERA_OFFSET + 4, a.camera_y);
  const PlayerBytes pb = encode_player(a.player);
  std::copy(pb.begin(), pb.end(), b + SAVE_PLAYER_OFFSET);
  for (int s = 0; s < CREATURE_SLOTS; ++s) {
    const CreatureBytes cb = encode_creature(a.creature_table[s]);
    std::copy(cb.begin(), cb.end(), b + SAVE_CREATURES_OFFSET + s * CREATURE_BYTES);
  }
  put_grid(b + SAVE_TERRAIN_OFFSET, a.terrain_grid);
  put_grid(b + SAVE_OBJECTS_OFFSET, a.object_grid);
  std::copy(a.unidentified_names.begin(), a.unidentified_names.end(), b + SAVE_SUBNAMES_OFFSET);
  put_i32(b + SAVE_FLOOR_LIT_OFFSET, a.floor_lit);
  put_i32(b + SAVE_SHOP_INTRO_OFFSET, a.shop_intro_pending);
  return out;
}

bool decode_save(const platform::Bytes& bytes) {
  auto parsed = parse_save(bytes);
  if (!parsed) return false;
  adventure = *parsed;  // names and sheets linked again from each kind by decode_creature
  restore_unidentified_name_table(parsed->unidentified_names.data());
  return true;
}

bool save_adventure() {
  const std::string name = save_file_name(player.book_index);
  if (name.empty()) return false;
  return noted(platform::write_player_file(name, encode_save()), "the adventure");
}

bool save_file_readable(int book) {
  auto bytes = read_save_file(book);
  return bytes && parse_save(*bytes);
}

bool load_adventure() {
  const int book = player.book_index;
  auto bytes = read_save_file(book);
  if (!bytes || !decode_save(*bytes)) return false;
  // The file of another book may have been copied here: the adventure stays in the book it was
  // loaded from, and is saved there.
  player.book_index = book;
  return true;
}

bool copy_file(const char* source, const char* target) {
  auto bytes = read_player_bytes(source, SAVE_FILE_BYTES);
  return noted(platform::write_player_file(target, bytes ? *bytes : platform::Bytes{}), target);
}

bool erase_book(int b) {
  const std::string name = save_file_name(b);
  if (name.empty()) return false;
  if (book_state(b) == BOOK_IN_PROGRESS && !save_file_readable(b)) set_aside_unreadable_save(b);
  const auto blank = platform::read_file(BLANK_SAVE_FILE, SAVE_FILE_BYTES).value_or(platform::Bytes{});
  // The blank save and both bytes of the book change together.
  const platform::Bytes books = book_file_with({{b, BOOK_EMPTY}, {BOOK_COUNT + b, 0}});
  return noted(platform::write_player_files({{name, blank}, {BOOK_FILE, books}}), "the save books");
}

