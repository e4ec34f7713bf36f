// Called by the player-file writer after every write it made (a file, or a unit of files). On the
// desktop the files are on disk already; in the browser the save folder lives in memory and is
// copied to IndexedDB here.
#pragma once

namespace platform {

void after_player_file_write();

}  // namespace platform
