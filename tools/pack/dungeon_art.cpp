// The dungeon's pictures: the tile sheet pieces, the seven themes, the faces, and (through the
// creature generator) every creature sheet.
#include <string>

#include "pack/creature_art.h"
#include "pack/pack.h"
#include "pack/tile_art.h"

namespace pack {

void make_dungeon_art(Pack& p) {
  p.write_picture("ptns03.opx", tiles::make_ptns03());
  p.write_picture("ptns04.opx", tiles::make_ptns04());
  p.write_picture("ptns05.opx", tiles::make_ptns05());
  p.write_picture("ptns01.opx", tiles::make_ptns01());
  for (int theme = 1; theme <= 7; ++theme) {
    std::string digit = std::to_string(theme);
    p.write_picture("floor00" + digit + ".opx", tiles::make_floor_tiles(theme));
    p.write_picture("fish_00" + digit + ".opx", tiles::make_background_pattern(theme));
  }
  for (int face = 1; face <= 5; ++face)
    p.write_picture("nface" + std::to_string(face) + ".opx", tiles::make_face(face));
  make_creature_sheets(p);
}

}  // namespace pack
