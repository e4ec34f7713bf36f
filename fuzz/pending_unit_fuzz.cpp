// Any bytes as the list of a pending unit of player files: either refused or a list of distinct
// plain file names, never anything that could name a path outside the save folder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto names = platform::parse_pending_unit(platform::Bytes(data, data + size));
  if (!names) return 0;
  for (const auto& f : *names)
    if (f.name.empty() || f.name.find('/') != std::string::npos || f.name == "." || f.name == ".." ||
        f.pid <= 0)
      __builtin_trap();
  return 0;
}
