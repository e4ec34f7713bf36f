#include "pack/creature_art.h"

namespace pack {

void make_creature_sheets(Pack&) {}

}  // namespace pack
