// One line on stderr the first time a file turns out to be unusable, so that a broken asset pack
// is found without flooding the terminal every frame.
#pragma once

#include <string_view>

void warn_bad_file(std::string_view name, std::string_view problem);
