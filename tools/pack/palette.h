// The pack's master palette: hue-shifted ramps, one per material, that every picture is reduced
// to before it is written (the font sheet and the icons keep their own colours). Shadows lean
// cool, highlights warm, so a reduced picture keeps its light even where its drawing did not.
#pragma once

#include <vector>

#include "pack/image.h"

namespace pack {

// Every colour of the master palette, darkest first within each ramp.
const std::vector<Rgb>& master_palette();
// The master colour nearest to `c` (the colour key, pure black, stays itself).
Rgb to_master(Rgb c);
// The picture with every pixel replaced by its nearest master colour.
Canvas reduce_to_master(const Canvas& c);
// The shade `steps` places lighter (above zero) or darker along the ramp of c's nearest master
// colour, held at the ramp's ends: shading that stays inside the palette.
Rgb ramp_step(Rgb c, int steps);
// The shade of c's own ramp nearest in value to `target`: light or shade laid over a picture
// changes its value and keeps its hue.
Rgb ramp_value(Rgb c, Rgb target);
// A 16-colour bitmap's palette reduced the same way, entry by entry.
std::vector<Rgb> reduce_to_master(const std::vector<Rgb>& palette);

}  // namespace pack
