// SIGINT and SIGTERM end the game the way its own quit does, so that the exit sequence (and with it
// the saving of an adventure in progress) still runs.
#pragma once

namespace platform {

void install_termination_handlers();
bool termination_signalled();
// For tests: forget a signal already seen.
void clear_termination_signal();

}  // namespace platform
