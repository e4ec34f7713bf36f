#include "pack/jobs.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

namespace pack {

unsigned job_threads() {
  if (const char* given = std::getenv("PORUTIKA_PACK_JOBS")) {
    const long n = std::strtol(given, nullptr, 10);
    if (n >= 1) return static_cast<unsigned>(std::min(n, 256L));
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

void run_jobs(const std::vector<std::function<void()>>& jobs) {
  const unsigned threads = std::min<size_t>(job_threads(), jobs.size());
  if (threads <= 1) {
    for (const auto& job : jobs) job();
    return;
  }
  // The jobs are taken in list order, so a list that starts with its longest jobs ends soonest.
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();) jobs[i]();
  };
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace pack
