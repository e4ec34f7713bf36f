// make_pack --assets DIR --out DIR: writes the whole default asset pack.
#include <cstdio>
#include <cstring>
#include <string>

#include "pack/pack.h"

int main(int argc, char** argv) {
  std::string assets = "assets", out = "pack";
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--assets") && i + 1 < argc) {
      assets = argv[++i];
    } else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fprintf(stderr, "usage: make_pack --assets DIR --out DIR\n");
      return 2;
    }
  }
  pack::Pack p(assets, out);
  pack::make_data_files(p);
  pack::make_font(p);
  pack::make_sounds(p);
  pack::make_dungeon_art(p);
  pack::make_scene_art(p);
  pack::make_icons(p);
  return 0;
}
