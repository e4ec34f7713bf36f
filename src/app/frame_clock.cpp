/*
 * Keeps one time value, zero until start_frame_clock sets it.
 */
#include "app/frame_clock.h"

namespace {
uint32_t g_last_frame_time = 0;
}  // namespace

uint32_t last_frame_time() { return g_last_frame_time; }
void start_frame_clock(uint32_t now) { g_last_frame_time = now; }
