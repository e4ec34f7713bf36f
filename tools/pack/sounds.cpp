#include "pack/pack.h"

namespace pack {

void make_sounds(Pack&) {}

}  // namespace pack
