// Any settings file must parse without reading outside its text, and what it holds, written back
// with one value changed, must parse again to the changed values and the same key bindings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SettingsFile file;
  std::vector<std::string> problems;
  parse_settings(text, file, problems);
  platform::Preferences changed = file.values;
  changed.mute = !changed.mute;
  SettingsFile again;
  parse_settings(settings_text(file, changed), again, problems);
  if (!(again.values == changed) || !(again.bindings == file.bindings)) std::abort();
  return 0;
}
