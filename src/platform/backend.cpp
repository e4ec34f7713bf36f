/*
 * Owns the single platform backend and the input queued for it. set_backend must run before
 * backend(), which aborts otherwise; has_backend asks without that risk.
 */
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"

#include "platform/key_names.h"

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

bool Backend::key_code_down(uint16_t code) const {
  // Several keys may share a code, so the search continues past one that is not held.
  for (int k = 0; k < KEY_COUNT; ++k)
    if (key_code_of(static_cast<Key>(k)) == code && key_down(static_cast<Key>(k))) return true;
  return false;
}

bool has_backend() { return g_backend != nullptr; }

std::vector<uint16_t> Backend::take_key_presses() {
  std::vector<uint16_t> out;
  out.swap(key_presses_);
  return out;
}

bool Backend::take_overlay_request() {
  const bool asked = overlay_asked_;
  overlay_asked_ = false;
  return asked;
}

void Backend::note_key_press(uint16_t code) {
  // Once the queue is full, further presses are dropped until take_key_presses empties it.
  if (key_presses_.size() < MAX_KEY_PRESSES) key_presses_.push_back(code);
}

void set_backend(std::unique_ptr<Backend> b) { g_backend = std::move(b); }

}  // namespace platform
