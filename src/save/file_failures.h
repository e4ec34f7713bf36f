// A player file that could not be written is never passed over in silence: the failure is said
// on stderr at once and kept as a notice until a screen has shown it to the player.
#pragma once

// What is kept of the failures. Lives for the program (a failure waits until a screen has shown
// it); not saved.
struct FileFailures {
  bool notice_pending = false;
};
extern FileFailures file_failures;

// Returns `ok`. When it is false, says on stderr that `what` could not be saved and why (the
// files layer's last error), and raises the notice.
bool noted(bool ok, const char* what);
// True while a failure waits to be shown.
bool file_failure_notice();
// The screen showing the notice calls this once the player has seen it.
void acknowledge_file_failure();
// The notice in the font's characters (Shift_JIS): "ファイルをかきこめませんでした".
const char* file_failure_text();
