// The floating damage numbers over the map: forty entries, each rising for six frames.
#pragma once

#include "state/dungeon_view.h"

// A number for `amount` over cell (x, y) seen from the camera, `lift` pixels up; a free entry or,
// when all are in use, a random one.
void add_damage_number(int amount, int x, int y, int camera_x, int camera_y, int lift);
void clear_damage_numbers();
