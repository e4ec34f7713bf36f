// Converts a sound of any rate and channel count to interleaved stereo at the output rate.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace platform {

std::vector<int16_t> to_stereo_at_rate(const PcmSound& sound, int out_rate);

}  // namespace platform
