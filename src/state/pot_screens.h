// The pot screens: the panel of a pot's contents, its cursor and the "put in" candidate. Lives
// while an adventure is played; not saved.
#pragma once

struct PotScreens {
  int pot_panel_shown = 0;
  int pot_cursor = -1;
  int pot_panel_capacity = 0;
  int put_cursor = -1;  // the candidate bag slot of "put in", -1 when there is none
};
extern PotScreens pot_screens;
