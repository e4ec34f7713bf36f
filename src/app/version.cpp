// The program's version string, shown by --version.
extern const char* const porutika_version;
const char* const porutika_version = "0.1.0";
