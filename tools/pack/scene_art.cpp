#include <cstdio>
#include <cstdlib>

#include "pack/pack.h"
#include "ids/pictures.h"
#include "pack/scene_pictures.h"

namespace pack {

void make_scene_art(Pack& p) {
  using namespace scene;
  for (auto group : {story_pictures, title_pictures, game_screens})
    for (const Picture& pic : group()) {
      const PictureFile want = scene_picture(pic.name);
      if (want.name && (want.w != pic.canvas.width() || want.h != pic.canvas.height())) {
        std::fprintf(stderr, "make_pack: %s is drawn %dx%d, its size is %dx%d\n", pic.name.c_str(),
                     pic.canvas.width(), pic.canvas.height(), want.w, want.h);
        std::exit(1);
      }
      p.write_picture(pic.name, pic.canvas);
    }
  for (const Bitmap& bmp : title_bitmaps()) p.write_bitmap(bmp.name, bmp.canvas, bmp.palette);
}

}  // namespace pack
