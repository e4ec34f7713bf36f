// The scene pictures by file name, grouped by the file that composes them.
#pragma once

#include <string>
#include <vector>

#include "pack/image.h"

namespace pack::scene {

struct Picture {
  std::string name;
  Canvas canvas;
};

std::vector<Picture> story_pictures();   // opening, endings, shop introduction, staff portraits
std::vector<Picture> title_pictures();   // logo, title, tiles, ranking page, game over
std::vector<Picture> game_screens();     // the reduced game screens of the staff roll

// The 16-colour bitmaps with their palettes.
struct Bitmap {
  std::string name;
  Canvas canvas;
  std::vector<Rgb> palette;
};
std::vector<Bitmap> title_bitmaps();     // velumar.bmp, olvanto.bmp, n_title2.bmp

}  // namespace pack::scene
