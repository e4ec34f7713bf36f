// Thrown and shot items in flight, and what they do to the creature they reach.
#pragma once

#include "state/flight.h"

int throw_flight_step(int cat_x, int cat_y);
int monster_missile_step();
int affect_creature(int occupant, int kind, int power);

void start_monster_shot(int origin_x, int origin_y, int direction, int camera_x, int camera_y);
