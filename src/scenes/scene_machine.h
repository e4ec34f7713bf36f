// The scene machine: one frame task for everything outside the dungeon apart from the logos and
// the game-over picture -- the title and its menus, the opening, the ranking page, the endings
// and the staff roll. Its state is the SceneMachineState record (scenes/scene_state.h).
#pragma once

#include "app/input.h"
#include "scenes/scene_state.h"

// The title's off-screen sheets: the backdrop tiles with the title picture, and the title logo.
constexpr int TITLE_TILES_SHEET = 1;
constexpr int TITLE_LOGO_SHEET = 2;

// Fills the title's off-screen sheets and returns the machine to the title with its counters
// at 0.
void prepare_title_sheets();
void scene_task();

// The confirm sound of every menu and prompt.
void play_confirm_sound();
// Loads a picture into surface k at (x, y), after clearing the surface when `clear` is set.
void load_picture(int k, int x, int y, const char* file, bool clear = false);

// The pieces of one frame, by state.
void title_input();
void draw_title_picture();
void draw_title_window();
void start_book(int b);
void opening_frame();
void open_ranking_from_title();
void ranking_input();
void ranking_frame();
void ending_frame();
