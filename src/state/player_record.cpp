/*
 * Turns a player record into its fixed save-file bytes and back, and resolves one item index to a
 * slot of the live player. Both conversions run the same field walk, one handing it writers and
 * the other readers, and pass items on to encode_item or decode_item. item_at stands apart from
 * them and works on the global player.
 */
#include "state/player_record.h"

#include "state/le_bytes.h"

ItemScratch item_scratch;

ItemInstance& item_at(int index) {
  if (index >= 0 && index < BAG_SLOTS) return player.bag[index];
  // Index 29 is pot entry 13, the sixth place of the pot in bag slot 1.
  if (index >= FIRST_POT_ITEM && index < FLOOR_ITEM_INDEX)
    return player.pot_contents[index - FIRST_POT_ITEM];
  if (index == FLOOR_ITEM_INDEX) return player.floor_item;
  item_scratch.outside_item = EMPTY_ITEM;
  return item_scratch.outside_item;
}

void encode_item(const ItemInstance& item, uint8_t* out) {
  put_i32(out, item.kind);
  put_i32(out + 4, item.modifier);
  put_i32(out + 8, item.identified);
  put_i32(out + 12, item.equipped);
}

ItemInstance decode_item(const uint8_t* in) {
  return {get_i32(in), get_i32(in + 4), get_i32(in + 8), get_i32(in + 12)};
}

namespace {

// Walks the record's fields in layout order, so encoding and decoding cannot disagree.
template <typename Record, typename IntFn, typename ItemFn>
void for_each_field(Record& p, IntFn&& on_int, ItemFn&& on_item) {
  // Byte offset of the next field. The first 14 integers take it to 56, where the bag begins.
  int at = 0;
  auto i32 = [&](auto& field) {
    on_int(field, at);
    at += 4;
  };
  auto item = [&](auto& field) {
    on_item(field, at);
    at += ITEM_INSTANCE_BYTES;
  };
  // The comma operator runs these calls left to right, so their order is the file layout.
  i32(p.hp), i32(p.max_hp), i32(p.fullness), i32(p.max_fullness), i32(p.x), i32(p.y);
  i32(p.facing), i32(p.pose), i32(p.frame_width), i32(p.frame_height);
  i32(p.step_offset_x), i32(p.step_offset_y), i32(p.draw_shift_x), i32(p.bob);
  for (auto& b : p.bag) item(b);
  for (auto& c : p.pot_contents) item(c);
  item(p.floor_item);
  i32(p.strength), i32(p.money), i32(p.experience), i32(p.level), i32(p.floor), i32(p.status);
  i32(p.status_counter), i32(p.poisoned), i32(p.attack_bonus), i32(p.defense_bonus);
  i32(p.book_index), i32(p.dungeon);
}

}  // namespace

PlayerBytes encode_player(const PlayerRecord& p) {
  PlayerBytes out{};
  for_each_field(
      p, [&](const int32_t& v, int at) { put_i32(out.data() + at, v); },
      [&](const ItemInstance& v, int at) { encode_item(v, out.data() + at); });
  return out;
}

PlayerRecord decode_player(const uint8_t* bytes) {
  PlayerRecord p;
  for_each_field(
      p, [&](int32_t& v, int at) { v = get_i32(bytes + at); },
      [&](ItemInstance& v, int at) { v = decode_item(bytes + at); });
  return p;
}

namespace {


}  // namespace

