// A player file that could not be written is never passed over in silence: the failure is said
// on stderr at once and kept as a notice until a screen has shown it to the player.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

// What is kept of the failures. Lives for the program (a failure waits until a screen has shown
// it); not saved.
struct FileFailures {
  bool notice_pending = false;
  std::vector<std::string> refused;  // player files said to be unusable already (said once a run)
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

// A player file's bytes, or nothing when it is missing. A file that is there but cannot be the
// player's (a loop of links, a link to a folder or a device) reads as nothing too, and is said on
// stderr and noted for the player (the first time in a run), never passed over as if missing.
std::optional<platform::Bytes> read_player_bytes(std::string_view name, size_t max_bytes,
                                                 bool whole = true);
