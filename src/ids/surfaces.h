// The off-screen surfaces the dungeon screen keeps its sheets in, by role (surface 0 is the back
// buffer). The scenes reuse surfaces 1 ... 4 for their own pictures while no floor is shown.
#pragma once

#include "gfx/engine_assets.h"

// floors, walls, objects, the status bar's gauge and marks, and the effects' sprites
constexpr int SURFACE_TILES = SURFACE_EFFECTS_SHEET;
constexpr int SURFACE_SHEETS_A =
    2;  // two creature sheets (y 0 and 192) and the cat's face at x 384
constexpr int SURFACE_SHEETS_B = 3;  // two creature sheets
constexpr int SURFACE_SHEETS_C = 4;  // two creature sheets
constexpr int SURFACE_SPECIALS = 5;  // the special characters' sheets and the partner's face
constexpr int SURFACE_FACES = SURFACE_SHEETS_A;
