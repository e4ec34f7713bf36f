/*
 * Each failed write prints its own line, but they all share one flag, so several failures before a
 * screen acknowledges them reach the player as a single notice.
 */
#include "save/file_failures.h"

#include <cstdio>

#include "gfx/sjis.h"
#include "platform/files.h"

FileFailures file_failures;

bool noted(bool ok, const char* what) {
  if (ok) return true;
  std::fprintf(stderr, "porutika: could not save %s in %s (%s)\n",
               what, platform::save_dir().c_str(), platform::last_file_error().c_str());
  file_failures.notice_pending = true;
  return false;
}

bool file_failure_notice() { return file_failures.notice_pending; }
void acknowledge_file_failure() { file_failures.notice_pending = false; }
const char* file_failure_text() { return sj("ファイルをかきこめませんでした"); }
