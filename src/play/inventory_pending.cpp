// Stand-ins until the inventory screens are built: every such screen closes at once. Delete this
// file when the inventory defines these.
#include "play/inventory.h"
#include "play/play_task.h"

void status_screen_frame() { set_play_state(PLAY_WALK); }
void bag_frame() { set_play_state(PLAY_WALK); }
void item_menu_frame() { set_play_state(PLAY_WALK); }
void examine_frame() { set_play_state(PLAY_WALK); }
void cursed_frame() { set_play_state(PLAY_WALK); }
void suspend_prompt_frame() { set_play_state(PLAY_WALK); }
void pot_state_frame(int) { set_play_state(PLAY_WALK); }
void draw_status_window(int) {}
void draw_window_frame(int, int, int, int) {}
void drop_at(int, int, unsigned) {}
void drop_item_at(int, int, int, int) {}
void lose_random_item() {}
