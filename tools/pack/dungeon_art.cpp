#include "pack/pack.h"

namespace pack {

void make_dungeon_art(Pack&) {}

}  // namespace pack
