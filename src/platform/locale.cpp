/*
 * Looks up three environment variables on each call and returns the pointers uncopied.
 */
#include "platform/locale.h"

#include <cstdlib>

namespace platform {

LocaleVariables locale_variables() {
#ifdef __EMSCRIPTEN__
  return {};
#else
  return {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
#endif
}

}  // namespace platform
