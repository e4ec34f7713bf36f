// Random but plausible key scripts for headless runs (--input): walks, dashes, strikes, the bag and
// its menus, the status screen, confirms for pages and prompts, and idle spells, the way a restless
// player would press them. The same seed always gives the same script.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

struct MonkeyOptions {
  uint32_t seed = 1;
  uint64_t frames = 3000;
  uint64_t first_frame = 0;  // nothing is pressed before this frame
  // Confirm and second button together open the quit prompt; off by default so that a soak run
  // does not end itself early.
  bool allow_suspend = false;
};

inline std::string monkey_script(const MonkeyOptions& o) {
  std::mt19937 rng(o.seed);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
  auto span = [&](int lo, int hi) { return lo + pick(hi - lo + 1); };
  static const char* const directions[] = {"Up",  "Right", "Down", "Left", "KP9", "KP3",
                                           "KP1", "KP7",   "Up,Right", "Down,Left"};
  static const char* const menu_moves[] = {"Up", "Down", "Left", "Right"};

  std::string out = "0 -\n";
  uint64_t f = o.first_frame > 0 ? o.first_frame : 1;
  auto hold = [&](const std::string& keys, int frames) {
    if (f >= o.frames) return;
    out += std::to_string(f) + " " + keys + "\n";
    f += static_cast<uint64_t>(frames);
    out += std::to_string(f) + " -\n";
    f += 1;
  };
  auto tap = [&](const std::string& keys) { hold(keys, span(1, 2)); };
  auto wait = [&](int frames) { f += static_cast<uint64_t>(frames); };

  while (f < o.frames) {
    const int roll = pick(100);
    const std::string dir = directions[pick(10)];
    if (roll < 34) {
      hold(dir, span(3, 40));
    } else if (roll < 42) {
      hold("Shift," + dir, span(1, 12));
    } else if (roll < 62) {
      for (int n = span(1, 6); n > 0; --n) {
        tap("Z");
        wait(span(0, 3));
      }
    } else if (roll < 72) {
      // The bag: look around the list, then use an item or back out.
      tap("X");
      wait(span(2, 6));
      for (int n = span(0, 5); n > 0; --n) tap(menu_moves[pick(4)]);
      if (pick(2) == 0) {
        tap("Z");
        wait(span(1, 4));
        for (int n = span(0, 3); n > 0; --n) tap(menu_moves[pick(2)]);
        tap(pick(3) == 0 ? "C" : "Z");
      }
      for (int n = span(0, 3); n > 0; --n) {
        wait(span(2, 10));
        tap(pick(2) == 0 ? "C" : "Z");
      }
    } else if (roll < 76) {
      tap("C");
      wait(span(5, 40));
      tap("C");
    } else if (roll < 80 && o.allow_suspend) {
      tap("Z,X");
      wait(span(3, 10));
      tap(menu_moves[pick(2)]);
      tap(pick(2) == 0 ? "C" : "Z");
    } else if (roll < 97) {
      wait(span(2, 40));
    } else {
      // Long enough for the idle status window now and then.
      wait(pick(4) == 0 ? 620 : span(40, 200));
    }
  }
  return out;
}
