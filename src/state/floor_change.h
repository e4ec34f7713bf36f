// The cat's arrivals and the floor change: where she last arrived, the stairs prompt, the wipes
// between floors and the next floor's banner. Lives while an adventure is played; not saved.
#pragma once

struct FloorChange {
  int last_arrival_x = -1, last_arrival_y = -1;
  int last_region = 0;
  int yes_no_cursor = 0;  // 0 = yes, 1 = no
  int wipe_counter = 0;
  int fell_flag = 0;
  char floor_banner_text[64] = {};
};
extern FloorChange floor_change;
