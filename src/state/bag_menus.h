// The bag screen, the selected item's command list and the quit prompt opened beside them. Lives
// while an adventure is played; not saved.
#pragma once

struct BagMenus {
  int bag_cursor = 0;   // the selected bag slot, -1 when the bag is empty
  int command_row = 0;  // 0 ... 3 in the command list
  int found_slot = -1;  // the bag slot the last equipped_kind call found
  int quit_cursor = 1;  // 0 "yes", 1 "no"; 1 at start and after every closing of the prompt
  bool quit_save_failed = false;
};
extern BagMenus bag_menus;
