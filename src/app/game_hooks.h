// What the game library gives the engine. The engine (pk_engine) knows nothing of the game
// (pk_game); the executable's main.cpp fills a GameHooks from the game library and hands it to
// run_program. Every member may be left empty; the defaults are given with each one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/help_screen.h"
#include "app/tasks.h"

// Returned by an option handler that lets the game start normally afterwards.
constexpr int OPTION_CONTINUE = -1;

// An option of the game's own, e.g. "--print-floor D:F" or "--start D:F".
struct GameOption {
  const char* name = nullptr;        // with the dashes: "--print-floor"
  const char* value_name = nullptr;  // shown in --help ("D:F"); nullptr or "" for a flag
  const char* help = nullptr;        // one line for --help
  // Called once per appearance, in command-line order, after the data and save directories are
  // set, the pack has passed its checks, current_book is -1, the sine table is filled and the
  // random generator is seeded (with --seed or the time) -- but before any window opens, so
  // print-and-exit options work without a display. `value` is "" for a flag; `args` is the
  // whole parsed command line (e.g. args.seed). Return OPTION_CONTINUE to go on starting the
  // game, or an exit code (0 and up) to end the program at once with it. A bad value should
  // print one line to stderr and return EXIT_BAD_ARGUMENTS (2).
  int (*handle)(std::string_view value, const CommandLine& args) = nullptr;
};

struct GameHooks {
  // The task installed in slot 0 when the window opens (normally the logo sequence). Called
  // after the option handlers, so an option such as --start can pick another first screen.
  // Empty: the placeholder screen.
  FrameTask (*first_task)() = nullptr;

  // One JSON object (as text, "{...}") describing the game state, for --dump N:FILE. The engine
  // writes it after frame N with "frame": N added as the first member. Empty: {"frame": N}.
  std::string (*dump_state)() = nullptr;

  // Step 1 of the exit sequence, called only when current_book is not -1: save the adventure of
  // the current book if one is in progress and the turn cycle is between turns. Runs after the
  // frame loop ended by any means (the game's quit, SIGINT/SIGTERM, --frames, end of a replay).
  // False when a save was due and could not be written: the program then exits with code 1.
  bool (*save_on_exit)() = nullptr;

  // True while the game is between turns. After SIGINT or SIGTERM the frame loop runs on (with no
  // keys held, for a few seconds at most) until this holds, so that the exit saves a state the
  // game reaches between turns. Empty: always between turns.
  bool (*between_turns)() = nullptr;

  // Start-up check of the data directory, after the engine's own check that "fonts.bmp" and
  // "custom.dat" can be read. False with one line (naming the file and what is wrong) in
  // `error`: the program prints it and exits with code 1.
  bool (*check_pack)(std::string& error) = nullptr;

  // Which screen the game shows now, for the keys the help overlay lists (F1). Empty: the
  // title's keys.
  HelpScreen (*help_screen)() = nullptr;

  // The game's own command-line options.
  std::vector<GameOption> options;

  // The player's files of the save folder, as the game names them ("is_begun.dat" ...): the
  // temporaries that a killed program left beside them are removed at start.
  std::vector<std::string_view> player_files;

  // The version string shown by --version.
  const char* version = "unknown";
};
