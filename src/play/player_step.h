// The cat's step: walking, striking, opening screens, and what she meets where she arrives;
// also the stairs prompt and the two wipes that change floors.
#pragma once

#include "items/bag_sort.h"
#include "state/play_task_state.h"

int player_step(Command& command, bool dash);
void mark_player_cell();
int bag_count();
// `dash`: the cat runs over the cell, so an item is only noted, never picked up.
void arrival_events(bool dash);
void pick_up(unsigned word, bool dash);
void stairs_prompt_frame();
void descend_frame();
void floor_intro_frame();
