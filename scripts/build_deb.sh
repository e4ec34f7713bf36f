#!/usr/bin/env bash
# Builds the Debian package in a build folder (default build-deb/, a release build of its own;
# the binary is stripped) and prints its path:
# the program in /usr/games, the pack in /usr/share/porutika, the menu entry, icons, AppStream file,
# manual page and licence, depending on the run-time libraries the program links.
#   scripts/build_deb.sh [BUILD-DIR]    (BUILD-DIR may be an existing build, e.g. build)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh deb
build=${1:-build-deb}
if [[ ! -f $build/CMakeCache.txt ]]; then
  # Debian's hardening flags (fortified functions, stack protector, full RELRO, ...) for a build
  # of its own; an existing build folder keeps the flags it was made with.
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  cppflags=$(dpkg-buildflags --get CPPFLAGS)
  CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags" LDFLAGS=$(dpkg-buildflags --get LDFLAGS) \
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPORUTIKA_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target porutika pack man_page >/dev/null
rm -f "$build"/porutika_*.deb
if ! log=$(cd "$build" && cpack -G DEB 2>&1); then
  echo "$log" >&2
  exit 1
fi
ls "$(realpath "$build")"/porutika_*.deb
