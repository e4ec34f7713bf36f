/*
 * Prints one stderr line per file name; the problem is not part of the key, so a second, different
 * one stays silent.
 */
#include "gfx/file_warning.h"

#include <cstdio>

FileWarnings file_warnings;

void warn_bad_file(std::string_view name, std::string_view problem) {
  if (file_warnings.warned.find(name) != file_warnings.warned.end()) return;
  file_warnings.warned.emplace(name);
  // A string_view need not end in a zero byte, hence the explicit lengths.
  std::fprintf(stderr, "porutika: %.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
               static_cast<int>(problem.size()), problem.data());
}
