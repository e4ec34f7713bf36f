// Stand-ins until flights are built. Delete this file when flights.cpp defines these.
#include "creatures/flights.h"
#include "play/play_task.h"

Flight flight;  // flights.cpp defines it once it exists

int throw_flight_step(int, int) { return PLAY_MONSTER_MOVE; }
int monster_missile_step() { return PLAY_MONSTER_MOVE; }
int affect_creature(int, int, int) { return -1; }
void poison_cloud() {}
