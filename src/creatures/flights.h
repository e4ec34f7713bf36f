// Thrown and shot items in flight, and what they do to the creature they reach.
#pragma once

#include <optional>

#include "state/flight.h"
#include "state/play_turn.h"

// One frame of a flight; the play state that follows it.
PlayState throw_flight_step(int cat_x, int cat_y);
PlayState monster_missile_step();
// What a thrown item of `kind` does to `occupant`: the play state that plays it out, or nothing
// when it works no effect on it.
std::optional<PlayState> affect_creature(int occupant, int kind, int power);

void start_monster_shot(int origin_x, int origin_y, int direction, int camera_x, int camera_y);
