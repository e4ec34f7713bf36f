// The text encoding of the game's data files: hex pairs, quoted strings copied as they stand, and
// comments between slashes. Any bytes decode to something; nothing is ever rejected.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

std::vector<uint8_t> decode_byte_text(std::span<const uint8_t> text);
