/*
 * Owns the one platform backend of the process; set_backend must come before backend(), which
 * aborts the program when there is none.
 */
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"

namespace platform {
namespace {
std::unique_ptr<Backend> g_backend;
}

Backend& backend() {
  if (!g_backend) {
    std::fprintf(stderr, "porutika: no platform backend was set up\n");
    std::abort();
  }
  return *g_backend;
}

bool has_backend() { return g_backend != nullptr; }

void set_backend(std::unique_ptr<Backend> b) { g_backend = std::move(b); }

}  // namespace platform
