// Any bytes as a save file must either be refused or load a game whose every index stays inside
// the records it addresses.
#include <cstddef>
#include <cstdint>

#include "save/save_file.h"
#include "state/creature.h"
#include "state/floor_map.h"
#include "state/player_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const platform::Bytes bytes(data, data + size);
  if (decode_save(bytes)) {
    size_t sum = static_cast<size_t>(player.hp) / static_cast<size_t>(player.max_hp);
    sum += terrain_grid[cell_index(player.x, player.y)];
    for (const Creature& c : creature_table)
      if (c.x != -1) sum += terrain_grid[cell_index(c.x, c.y)] + (c.name ? c.name[0] : 0);
    for (uint16_t cell : terrain_grid) {
      const int o = occupant_of(cell);
      if (o >= OCCUPANT_FIRST_CREATURE) sum += creature_table.at(o - OCCUPANT_FIRST_CREATURE).hp;
    }
    asm volatile("" : : "r"(sum));
  }
  return 0;
}
