// Called by the player-file writer after every file it replaced. On the desktop the file is on
// disk already; in the browser the save folder lives in memory and is copied to IndexedDB here.
#pragma once

namespace platform {

void after_player_file_write();

}  // namespace platform
