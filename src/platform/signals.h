// SIGINT and SIGTERM end the game the way its own quit does, so that the exit sequence (and with it
// the saving of an adventure in progress) still runs. The window's close button and the overlay's
// Quit take the same road, but a save that fails on their way keeps the game open.
#pragma once

namespace platform {

void install_termination_handlers();
// True after a signal or a close request.
bool termination_signalled();
// The window's close button, the overlay's Quit.
void request_close();
// True when only a close request (no signal) asks the game to end.
bool close_requested();
// Forgets a close request (its save failed; the game goes on).
void cancel_close();
// For tests: forget a signal or close request already seen.
void clear_termination_signal();

}  // namespace platform
