// When the last frame ran: the frame loop paces by it, and the first task installation starts it.
#pragma once

#include <cstdint>

uint32_t last_frame_time();
// Sets the time of the last frame (the first install_task call starts the clock this way).
void start_frame_clock(uint32_t now);
