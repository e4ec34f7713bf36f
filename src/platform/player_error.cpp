/*
 * Prints a start-up failure to stderr and, when stderr is no terminal and a shower is set, hands
 * it to a message box through replaceable function pointers.
 */
#include "platform/player_error.h"

#include <unistd.h>

#include <cstdio>

namespace platform {
namespace {

MessageBoxShower g_shower = nullptr;
MessageBoxShower g_usual_shower = nullptr;
TerminalCheck g_terminal = nullptr;

bool stderr_is_terminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace

void say_startup_failure(const std::string& line) {
  std::fprintf(stderr, "porutika: %s\n", line.c_str());
  std::fflush(stderr);
  const bool terminal = g_terminal ? g_terminal() : stderr_is_terminal();
  if (!terminal && g_shower) g_shower("ぽるてぃか", line);
}

void set_usual_message_box_shower(MessageBoxShower shower) {
  // Compared before g_usual_shower changes: an override in g_shower stays, while equal pointers,
  // as at the start when both are null, move together.
  if (g_shower == g_usual_shower) g_shower = shower;
  g_usual_shower = shower;
}

void set_message_box_shower(MessageBoxShower shower) { g_shower = shower ? shower : g_usual_shower; }

void set_terminal_check(TerminalCheck check) { g_terminal = check; }

}  // namespace platform
