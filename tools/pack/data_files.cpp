#include "pack/pack.h"

namespace pack {

void make_data_files(Pack&) {}

}  // namespace pack
