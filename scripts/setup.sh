#!/usr/bin/env bash
# Installs what building, testing and fuzzing the game needs on Debian 12. Safe to run again:
# it asks apt only for packages that are not installed yet. With --web, also what the browser
# build (web.sh) and its tests in a real browser need.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  unifont            # the bitmap glyphs the asset pack's font is made from
  clang libclang-rt-14-dev  # the libFuzzer targets
  xvfb xauth         # tools/measure_idle.sh runs the game in a virtual X server
  xdotool            # the window test sends keys to the game
  sox                # the volume test measures what the game plays
  desktop-file-utils appstream  # validators of the menu entry and the AppStream file
  debootstrap        # scripts/install_check.sh installs the package into a clean Debian root
)
if [[ ${1:-} == --web ]]; then
  packages+=(
    emscripten node-acorn  # the compiler; its optimizer runs acorn through node
    python3                # builds the site and serves it on 127.0.0.1
    chromium               # the browser tests run it headless
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
