// Play states and commands printed as their numbers in a failing expectation (GoogleTest would
// otherwise print an enum class as its bytes).
#pragma once

#include <ostream>

#include "state/play_turn.h"

inline void PrintTo(PlayState s, std::ostream* os) { *os << "play state " << static_cast<int>(s); }
inline void PrintTo(Command c, std::ostream* os) { *os << "command " << static_cast<int>(c); }
