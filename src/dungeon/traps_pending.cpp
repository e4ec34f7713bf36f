// Stand-ins until traps and chests are built: traps do nothing. Delete this file when traps.cpp
// defines these.
#include "dungeon/traps.h"
#include "play/play_task.h"

void trap_mine(int, int, int, int) {}
void trap_sleep_gas(int, int, int, int) {}
void trap_corrosion_gas(int, int, int, int) {}
void trap_pit(int, int) {}
void trap_summon(int, int) {}
void trap_multiply(int, int) {}
void wear_equipment(int, int&) {}
void chest_prompt_frame(int, int) { set_play_state(PLAY_WALK); }
void chest_burst(int, int, int, int) {}
