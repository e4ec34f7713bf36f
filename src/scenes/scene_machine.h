// The scene machine: one frame task for everything outside the dungeon apart from the logos and
// the game-over picture -- the title and its menus, the opening, the ranking page, the endings
// and the staff roll. Its state is the SceneMachineState record (scenes/scene_state.h).
#pragma once

#include "app/input.h"
#include "scenes/scene_state.h"

// The title's off-screen sheets: the backdrop tiles with the title picture, and the title logo.
constexpr int TITLE_TILES_SHEET = 1;
constexpr int TITLE_LOGO_SHEET = 2;

// The opening's sheets; it types its pages onto the pictures themselves. The page's picture
// shares the title logo's sheet, where the title put the backdrop tile (at 384, 416).
constexpr int OPENING_PAGE_SHEET = TITLE_LOGO_SHEET;  // the page's picture at (0, 0) and the backdrop tile
constexpr int OPENING_SLIDE_IN_SHEET = 3;  // the picture that slides in from the top, later the blinking inset
constexpr int OPENING_SPARE_SHEET = 4;     // the tile the backdrop changes to, later the picture pushed out

// The ranking page is typed onto the title logo's sheet, which is drawn again when the page is left.
constexpr int RANKING_PAGE_SHEET = TITLE_LOGO_SHEET;

// The ending's picture with its typed text, or a captured screen (the ranking page's last frame
// at the start, the new floor's first before the next dungeon).
constexpr int ENDING_PICTURE_SHEET = 4;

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
