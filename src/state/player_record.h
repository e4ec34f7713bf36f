// The cat's whole state inside an adventure, and the item instances she carries. The record is
// one block of the save file, so its encoded form is fixed to the byte (little-endian, field by
// field); in memory it is a plain struct.
#pragma once

#include <array>
#include <cstdint>

// One carried item. An empty slot is kind 0, modifier 0, identified 1, equipped 0.
struct ItemInstance {
  int32_t kind = 0;        // index into "item.dat"; 0 = empty
  int32_t modifier = 0;    // +N/-N, the missiles in a stack, the capacity of a pot
  int32_t identified = 1;  // 1 = the true name is known
  int32_t equipped = 0;    // 1 = worn
  bool operator==(const ItemInstance&) const = default;
};
constexpr int ITEM_INSTANCE_BYTES = 16;
constexpr ItemInstance EMPTY_ITEM{};

constexpr int BAG_SLOTS = 16;
constexpr int POT_CAPACITY_MAX = 8;
constexpr int POT_ENTRIES = BAG_SLOTS * POT_CAPACITY_MAX;
// Items are addressed by one index: bag 0 ... 15, pot entries 16 ... 143, floor_item 144.
constexpr int FIRST_POT_ITEM = BAG_SLOTS;
constexpr int FLOOR_ITEM_INDEX = BAG_SLOTS + POT_ENTRIES;
constexpr int ITEM_INDEX_COUNT = FLOOR_ITEM_INDEX + 1;

// Sprite rows of the cat's sheet.
constexpr int POSE_STANDING = 160;
constexpr int POSE_STRIKING = 352;
constexpr int POSE_ASLEEP = 416;

struct PlayerRecord {
  int32_t hp = 0;
  int32_t max_hp = 0;
  int32_t fullness = 0;
  int32_t max_fullness = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t facing = 0;  // direction index x 48 (0 down, 1 down-left, ... 7 down-right)
  int32_t pose = 0;    // sprite row
  int32_t frame_width = 0;
  int32_t frame_height = 0;
  int32_t step_offset_x = 0;
  int32_t step_offset_y = 0;
  int32_t draw_shift_x = 0;
  int32_t bob = 0;
  std::array<ItemInstance, BAG_SLOTS> bag{};
  // The contents of the pot in bag slot s are entries 8s ... 8s + 7.
  std::array<ItemInstance, POT_ENTRIES> pot_contents{};
  ItemInstance floor_item{};  // the item she stands on and did not pick up
  int32_t strength = 0;
  int32_t money = 0;
  int32_t experience = 0;
  int32_t level = 0;
  int32_t floor = 1;
  int32_t status = 0;  // a CreatureStatus: only 0, 1, 2, 3 and 6 occur for the cat
  int32_t status_counter = 0;
  int32_t poisoned = 0;
  int32_t attack_bonus = 0;
  int32_t defense_bonus = 0;
  int32_t book_index = 0;
  int32_t dungeon = 0;
};

extern PlayerRecord& player;  // adventure.player

// Item index 0 ... 144 (bag, pot entries, floor_item); an index outside gives a scratch empty
// item, so a bad index from a file can never reach outside the record.
ItemInstance& item_at(int index);
// The scratch item_at hands out for an index outside: emptied by each such call, so it carries
// nothing from one call to the next. Lives for the program; not saved.
struct ItemScratch {
  ItemInstance outside_item;
};
extern ItemScratch item_scratch;

// The save file layout of the record.
constexpr int PLAYER_RECORD_BYTES = 2424;
constexpr int PLAYER_BAG_OFFSET = 56;
constexpr int PLAYER_POT_OFFSET = 312;
constexpr int PLAYER_FLOOR_ITEM_OFFSET = 2360;
constexpr int PLAYER_STRENGTH_OFFSET = 2376;
static_assert(PLAYER_BAG_OFFSET + BAG_SLOTS * ITEM_INSTANCE_BYTES == PLAYER_POT_OFFSET);
static_assert(PLAYER_POT_OFFSET + POT_ENTRIES * ITEM_INSTANCE_BYTES == PLAYER_FLOOR_ITEM_OFFSET);
static_assert(PLAYER_FLOOR_ITEM_OFFSET + ITEM_INSTANCE_BYTES == PLAYER_STRENGTH_OFFSET);
static_assert(PLAYER_STRENGTH_OFFSET + 12 * 4 == PLAYER_RECORD_BYTES);

using PlayerBytes = std::array<uint8_t, PLAYER_RECORD_BYTES>;
PlayerBytes encode_player(const PlayerRecord& p);
PlayerRecord decode_player(const uint8_t* bytes);  // reads exactly PLAYER_RECORD_BYTES
void encode_item(const ItemInstance& item, uint8_t* out);
ItemInstance decode_item(const uint8_t* in);

