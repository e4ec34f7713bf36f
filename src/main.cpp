/*
 * Fills the hooks that connect the game to the general program loop, then hands over control to
 * run_program. The help overlay's screen is worked out afresh from the installed task and its
 * state whenever the hook is called.
 */
#include "app/program.h"
#include "app/tasks.h"
#include "app/version.h"
#include "devtools/print_floor.h"
#include "devtools/start_option.h"
#include "devtools/state_dump.h"
#include "play/play_task.h"
#include "save/player_files.h"
#include "save/save_file.h"
#include "scenes/logo.h"
#include "scenes/scene_machine.h"
#include "state/item_data.h"
#include "state/play_turn.h"

namespace {

// The screen the help overlay lists the keys of.
HelpScreen help_screen() {
  if (installed_task(0) == play_task) {
    const PlayState s = play_turn.play_state;
    if (s == PLAY_STAIRS_PROMPT || s == PLAY_CHEST || s == PLAY_SUSPEND_PROMPT) return HelpScreen::Prompt;
    // The range tests here and below rely on the order of the PlayState values; a state inserted
    // between the bounds joins that help screen.
    if (s >= PLAY_SHOP && s <= PLAY_SHOP_INTRO_LAST) return HelpScreen::Shop;
    if (s == PLAY_BAG || s == PLAY_ITEM_MENU || s == PLAY_EXAMINE || s == PLAY_STATUS || s == PLAY_AIM ||
        s == PLAY_CURSED || (s >= PLAY_POT_TAKE && s <= PLAY_POT_CANNOT_TAKE))
      return HelpScreen::Bag;
    return HelpScreen::Walk;
  }
  if (installed_task(0) != scene_task) return HelpScreen::Title;
  const int s = scene_machine.scene_state;
  return s == SCENE_OPENING || s == SCENE_ENDING ? HelpScreen::Story : HelpScreen::Title;
}

}  // namespace

int main(int argc, char** argv) {
  GameHooks hooks;
  hooks.version = porutika_version;
  hooks.check_pack = check_item_tables;
  hooks.dump_state = dump_state_json;
  hooks.options.push_back(print_floor_option());
  hooks.options.push_back(start_option());
  // A start task, when there is one, takes precedence; an empty result falls through to the logo.
  hooks.first_task = []() -> FrameTask {
    if (FrameTask start = start_first_task()) return start;
    return first_logo_task();
  };
  hooks.save_on_exit = save_on_exit;
  hooks.player_files.assign(player_file_names().begin(), player_file_names().end());
  hooks.between_turns = adventure_between_turns;
  hooks.help_screen = help_screen;
  return run_program(argc, argv, hooks);
}
