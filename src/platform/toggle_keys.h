// Keeps the display toggle's keys from the game. Alt+Enter switches full screen; the game reads
// Enter from the held-key state, so without this the same press would also confirm a menu or
// open the bag. Enter counts as up while Alt is held, and after a toggle until it is let go.
#pragma once

#include <bitset>

#include "platform/platform.h"

namespace platform {

class ToggleKeyFilter {
 public:
  // The toggle fired with these keys held (Enter for Alt+Enter; nothing extra for F11).
  void toggled_with(Key key) { hidden_.set(static_cast<size_t>(key)); }
  // Whether the game sees `key` down, given the keyboard's state.
  bool shows(Key key, bool down, bool alt_held) {
    const size_t k = static_cast<size_t>(key);
    if (!down) {
      hidden_.reset(k);
      return false;
    }
    if (key == Key::Enter && alt_held) return false;
    return !hidden_.test(k);
  }

 private:
  std::bitset<KEY_COUNT> hidden_;
};

}  // namespace platform
