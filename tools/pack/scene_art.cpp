#include "pack/pack.h"
#include "pack/palette.h"
#include "pack/scene_pictures.h"

namespace pack {

void make_scene_art(Pack& p) {
  using namespace scene;
  for (auto group : {story_pictures, title_pictures, game_screens})
    for (const Picture& pic : group()) p.write_picture(pic.name, reduce_to_master(pic.canvas));
  for (const Bitmap& bmp : title_bitmaps()) p.write_bitmap(bmp.name, reduce_to_master(bmp.canvas), reduce_to_master(bmp.palette));
}

}  // namespace pack
