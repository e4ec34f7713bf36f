// The program's version string, shown by --version; the build takes it from the project's version.
#pragma once

extern const char* const porutika_version;
