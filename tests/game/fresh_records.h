// Every record of the game's state as a new program holds it, through the list of records, so
// that no test sees what an earlier one left behind. Every test program also does this before
// each test (fresh_records_listener.h); fixtures call it again when they build their own start.
// The files layer's folders are a record too, so set them afterwards; the pack's tables come from
// fixture::install (which also puts their unidentified names into the fresh adventure), also
// called afterwards.
#pragma once

#include "devtools/records.h"

namespace fixture {

inline void reset_records() { reset_all_records(); }

}  // namespace fixture
