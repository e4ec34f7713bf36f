/*
 * Reports file trouble in two ways at once, a line on stderr and a flag that a screen can poll and
 * clear; results pass through to the caller unchanged.
 */
#include "save/file_failures.h"

#include <algorithm>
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

std::optional<platform::Bytes> read_player_bytes(std::string_view name, size_t max_bytes, bool whole) {
  auto read = platform::read_player_file(name, max_bytes, whole);
  if (read.refused) {
    auto& said = file_failures.refused;
    // The name stays listed after the notice is acknowledged, so reading the same refused file
    // again neither prints nor raises the notice a second time.
    if (std::find(said.begin(), said.end(), name) == said.end()) {
      said.emplace_back(name);
      std::fprintf(stderr, "porutika: %s in %s is not used (%s)\n", std::string(name).c_str(),
                   platform::save_dir().c_str(), platform::last_file_error().c_str());
      file_failures.notice_pending = true;
    }
  }
  return std::move(read.bytes);
}
