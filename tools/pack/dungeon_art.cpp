// The dungeon's pictures: the tile sheet pieces, the seven themes, the faces, and (through the
// creature generator) every creature sheet.
#include <string>

#include "ids/pictures.h"
#include "pack/creature_art.h"
#include "pack/pack.h"
#include "pack/palette.h"
#include "pack/tile_art.h"

namespace pack {

void make_dungeon_art(Pack& p) {
  p.write_picture(PICTURE_PTNS03.name, reduce_to_master(tiles::make_ptns03()));
  p.write_picture(PICTURE_PTNS04.name, reduce_to_master(tiles::make_ptns04()));
  p.write_picture(PICTURE_PTNS05.name, reduce_to_master(tiles::make_ptns05()));
  p.write_picture(PICTURE_PTNS01.name, reduce_to_master(tiles::make_ptns01()));
  for (int theme = 1; theme <= 7; ++theme) {
    p.write_picture(PICTURE_FLOOR_TILES[theme - 1].name, reduce_to_master(tiles::make_floor_tiles(theme)));
    p.write_picture(PICTURE_BACKGROUND_PATTERNS[theme - 1].name, reduce_to_master(tiles::make_background_pattern(theme)));
  }
  int face = 1;
  for (const PictureFile& file : PICTURE_FACES) p.write_picture(file.name, reduce_to_master(tiles::make_face(face++)));
  make_creature_sheets(p);
}

}  // namespace pack
