// The environment's locale variables, which choose the language of a desktop run.
#pragma once

namespace platform {

struct LocaleVariables {
  const char* lc_all = nullptr;
  const char* lc_messages = nullptr;
  const char* lang = nullptr;
};
// $LC_ALL, $LC_MESSAGES and $LANG as the environment holds them (nullptr when unset); the browser
// has none, its page passes --lang instead.
LocaleVariables locale_variables();

}  // namespace platform
