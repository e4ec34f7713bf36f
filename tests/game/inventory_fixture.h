// The play floor with a bag to fill and the inventory screens run one frame at a time, each frame
// with a fresh press (or none).
#pragma once

#include "creatures/flights.h"
#include "play/play_task.h"
#include "play_fixture.h"
#include "state/bag_menus.h"
#include "state/messages.h"
#include "state/play_turn.h"

namespace inventory {

class Bag : public play::PlayFloor {
 protected:
  void SetUp() override {
    play::PlayFloor::SetUp();
    program.quit_requested = false;
  }

  static void fill(std::initializer_list<ItemInstance> items) {
    int s = 0;
    for (const ItemInstance& item : items) player.bag[s++] = item;
  }
  // One frame of the current state with `command`'s mask pressed afresh.
  static void press(InputMask mask) {
    inject_input(mask);
    installed_task(0)();
  }
  static void idle() { press(0); }
  // Opens the command list of bag slot s and runs its row.
  static void run_row(int s, int row) {
    bag_menus.bag_cursor = s;
    bag_menus.command_row = row;
    play_turn.play_state = PLAY_ITEM_MENU;
    press(INPUT_A);
  }
};

}  // namespace inventory
