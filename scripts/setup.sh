#!/usr/bin/env bash
# Installs what the game needs on Debian 12, in levels, each including the ones before it:
#   scripts/setup.sh play     building and playing the game (./play.sh)
#   scripts/setup.sh deb      and building the Debian package (scripts/build_deb.sh)
#   scripts/setup.sh test     and the tests (./test.sh; also the default without a level)
#   scripts/setup.sh ci       and the full check (.ci/run: fuzzing, lintian, the clean-root install)
# --web adds what the browser build (web.sh) and its tests in a real browser need.
# Safe to run again: it asks apt only for packages that are not installed yet.
set -euo pipefail

level=test
web=0
for arg in "$@"; do
  case "$arg" in
    play|deb|test|ci) level=$arg ;;
    --web) web=1 ;;
    *) echo "setup: unknown argument $arg (play, deb, test, ci, --web)" >&2; exit 2 ;;
  esac
done

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libpng-dev
  unifont            # the bitmap glyphs the asset pack's font is made from
)
case $level in deb|test|ci) packages+=(
  file               # cpack reads the program's libraries through it
) ;; esac
case $level in test|ci) packages+=(
  libgtest-dev libgmock-dev libbenchmark-dev
  gettext            # msgfmt checks the translations
  xvfb xauth         # the window tests and tools/measure_idle.sh run the game in a virtual X server
  xdotool            # the window tests send keys to the game
  sox                # the volume test measures what the game plays
  desktop-file-utils appstream  # validators of the menu entry and the AppStream file
) ;; esac
case $level in ci) packages+=(
  clang libclang-rt-14-dev  # the libFuzzer targets
  debootstrap        # scripts/install_check.sh installs the package into a clean Debian root
  lintian            # the package's own check
) ;; esac
if ((web)); then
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

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "setup: please install these packages as root, then run this again: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
echo "setup: installing ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
