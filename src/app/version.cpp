/*
 * Holds the version string that the build passes in as PORUTIKA_VERSION.
 */
#include "app/version.h"

#ifndef PORUTIKA_VERSION
#error "the build defines PORUTIKA_VERSION from the project's version"
#endif

const char* const porutika_version = PORUTIKA_VERSION;
