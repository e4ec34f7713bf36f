/*
 * Turns SIGINT, SIGTERM and close requests into two flags that callers poll, with a signal
 * outranking a close request: close_requested() then turns false, and cancel_close() leaves the
 * signal standing until clear_termination_signal() resets both.
 */
#include "platform/signals.h"

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t g_signalled = 0;
bool g_close = false;

extern "C" void on_termination_signal(int) { g_signalled = 1; }

}  // namespace

void install_termination_handlers() {
  struct sigaction action {};
  action.sa_handler = on_termination_signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool termination_signalled() { return g_signalled != 0 || g_close; }

void request_close() { g_close = true; }

bool close_requested() { return g_close && g_signalled == 0; }

void cancel_close() { g_close = false; }

void clear_termination_signal() {
  g_signalled = 0;
  g_close = false;
}

}  // namespace platform
