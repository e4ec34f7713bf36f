#include "pack/pack.h"

namespace pack {

void make_scene_art(Pack&) {}

}  // namespace pack
