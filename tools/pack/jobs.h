// The pack generator's jobs on the machine's cores. Each job makes its own pictures or sounds and
// writes its own files, so the pack comes out the same whichever job finishes first.
#pragma once

#include <functional>
#include <vector>

namespace pack {

// How many jobs run at once: the machine's cores, or PORUTIKA_PACK_JOBS when it is set (1 runs
// every job in turn on the calling thread).
unsigned job_threads();

// Runs every job and returns when all have finished; a job may run jobs of its own.
void run_jobs(const std::vector<std::function<void()>>& jobs);

}  // namespace pack
