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

// The cat's own blow with her weapon on (x, y): bumping "ひなちゃん" or "らすぼす" also wins the
// dungeon, and bumping the shop keeper opens his shop in place of a blow. Only her melee bumps do
// that: an item she throws or shoots at them is an ordinary blow through strike.
int cat_melee_strike(int x, int y);

void chest_prompt_frame(int camera_x, int camera_y);
