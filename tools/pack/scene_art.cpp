/*
 * Sends the three groups of scene pictures out as .opx files, then the title bitmaps with their
 * own palettes.
 */
#include "pack/pack.h"
#include "pack/scene_pictures.h"

namespace pack {

void make_scene_art(Pack& p) {
  using namespace scene;
  for (auto group : {story_pictures, title_pictures, game_screens})
    for (const Picture& pic : group()) p.write_picture(pic.name, pic.canvas);
  for (const Bitmap& bmp : title_bitmaps()) p.write_bitmap(bmp.name, bmp.canvas, bmp.palette);
}

}  // namespace pack
