// A start-up failure the player must see (no pack, no display, an unusable save folder, another
// copy running): its line goes to stderr as always, and when the game was not started from a
// terminal (from a desktop menu, say) also into a message box, where someone will read it.
#pragma once

#include <string>

namespace platform {

// Writes "porutika: LINE" to stderr, and shows LINE in a message box when stderr is no terminal.
void say_startup_failure(const std::string& line);

// The seams: what shows the box (the desktop's is SDL's, set at start; none in the browser), and
// whether stderr is a terminal (isatty). Tests put their own in; nullptr puts the usual one back.
using MessageBoxShower = void (*)(const char* title, const std::string& line);
void set_usual_message_box_shower(MessageBoxShower shower);
void set_message_box_shower(MessageBoxShower shower);
using TerminalCheck = bool (*)();
void set_terminal_check(TerminalCheck check);

}  // namespace platform
