#include "pack/pack.h"

namespace pack {

void make_font(Pack&) {}

}  // namespace pack
