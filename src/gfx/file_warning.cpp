/*
 * Remembers the name alone, so a second, different problem with the same file prints nothing.
 */
#include "gfx/file_warning.h"

#include <cstdio>
#include <set>
#include <string>

void warn_bad_file(std::string_view name, std::string_view problem) {
  static std::set<std::string, std::less<>> warned;
  if (warned.find(name) != warned.end()) return;
  warned.emplace(name);
  // The views may lack a closing zero byte, hence the explicit lengths.
  std::fprintf(stderr, "porutika: %.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
               static_cast<int>(problem.size()), problem.data());
}
