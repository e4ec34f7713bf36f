// One line on stderr the first time a file turns out to be unusable, so that a broken asset pack
// is found without flooding the terminal every frame.
#pragma once

#include <set>
#include <string>
#include <string_view>

// The files already warned about. Lives for the program; never saved.
struct FileWarnings {
  std::set<std::string, std::less<>> warned;
};
extern FileWarnings file_warnings;

void warn_bad_file(std::string_view name, std::string_view problem);
