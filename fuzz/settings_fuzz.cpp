// Any settings file must parse without reading outside its text, and a file that parses must,
// written back, parse again to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SettingsFile file;
  std::string reason;
  if (!parse_settings(text, file, reason)) return 0;
  platform::Preferences changed = file.values;
  changed.mute = !changed.mute;
  SettingsFile again;
  if (!parse_settings(settings_text(file, changed), again, reason) || !(again.values == changed)) std::abort();
  return 0;
}
