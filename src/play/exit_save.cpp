#include "play/play_task.h"

#include <cstdio>

#include "app/tasks.h"
#include "save/adventure_files.h"
#include "save/book_file.h"
#include "save/save_file.h"
#include "state/adventure_outcome.h"
#include "state/play_turn.h"
#include "state/player_record.h"

namespace {

bool between_turns_of_play() {
  switch (play_turn.play_state) {
    // The screens that wait for the player with the cat's step and the monsters' turn done.
    case PLAY_WALK:
    case PLAY_BANNER:
    case PLAY_STATUS:
    case PLAY_BAG:
    case PLAY_ITEM_MENU:
    case PLAY_EXAMINE:
    case PLAY_STAIRS_PROMPT:
    case PLAY_POT_TAKE:
    case PLAY_POT_PUT:
    case PLAY_POT_PUT_FULL:
    case PLAY_POT_FULL:
    case PLAY_POT_BAG_FULL:
    case PLAY_POT_CANNOT_TAKE:
    case PLAY_CHEST:
    case PLAY_WAIT_RELEASE:
    case PLAY_AIM:
    case PLAY_CURSED:
    case PLAY_SHOP:
    case PLAY_SUSPEND_PROMPT: return play_turn.step_frame == 0;
    default: return false;
  }
}

}  // namespace

bool adventure_between_turns() {
  return installed_task(0) == play_task ? between_turns_of_play() : play_turn.step_frame == 0;
}

bool save_on_exit() {
  const int book = program.current_book;
  if (book == -1) return true;
  // The cat has fallen or won, and the play task was still showing its last pages: the exit ends
  // the adventure as the next frame would have (ranked, its book ended), instead of saving a run
  // that is over. A failure is noted, and the files left behind make the exit code 1.
  if (installed_task(0) == play_task && adventure_over()) {
    end_book_adventure(book, true);
    return true;
  }
  if (!adventure_between_turns()) {
    std::fprintf(stderr,
                 "porutika: the game ended in the middle of a turn; book %d keeps its last save\n",
                 book + 1);
    return true;
  }
  // A book the adventure's first save could not mark in progress (a full disk at its start) is
  // marked now, together with this save.
  if (book_state(book) != BOOK_IN_PROGRESS)
    return begin_book_adventure(book, {{book, BOOK_IN_PROGRESS}, {BOOK_COUNT + book, player.dungeon}});
  return save_adventure();
}
