#include "save/file_failures.h"

#include <cstdio>

#include "gfx/sjis.h"
#include "platform/files.h"

namespace {
bool g_notice = false;
}

bool noted(bool ok, const char* what) {
  if (ok) return true;
  std::fprintf(stderr, "porutika: could not save %s in %s (%s)\n",
               what, platform::save_dir().c_str(), platform::last_file_error().c_str());
  g_notice = true;
  return false;
}

bool file_failure_notice() { return g_notice; }
void acknowledge_file_failure() { g_notice = false; }
const char* file_failure_text() { return sj("ファイルをかきこめませんでした"); }
