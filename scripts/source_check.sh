#!/usr/bin/env bash
# Starts from a fresh clone in a clean Debian 12 root the way a new player does: a user without
# root or sudo is told in one line what to install; as root, ./play.sh installs what it needs,
# builds and plays; `cmake --install` right after works; scripts/build_deb.sh then builds the
# package from the same build folder, with the program in /usr/games.
#   scripts/source_check.sh     (as root; exit 77: skipped without root, debootstrap or a mirror)
# The clone is of HEAD: what is committed, not the work tree.
set -euo pipefail
cd "$(dirname "$0")/.."
skip() { echo "source_check: skipped: $*"; exit 77; }
fail() { echo "source_check: FAILED: $*"; exit 1; }
say() { echo "source_check: $*"; }

[[ $(id -u) -eq 0 ]] || skip "needs root (chroot, mounts)"
for tool in debootstrap chroot git; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/setup.sh ci)"
done
started=$SECONDS
clean_root_run=source
# shellcheck source=scripts/clean_root.sh
source scripts/clean_root.sh

git clone -q "$PWD" "$root/home/player/porutika"
in_root chown -R player:player /home/player/porutika
log=$cache/source_check.log
: >"$log"

# A player without root and without sudo: one line that says what to install, nothing built.
if out=$(as_player sh -c 'cd ~/porutika && ./play.sh --headless --frames 10' 2>&1); then
  fail "./play.sh as a plain user without sudo went ahead"
fi
[[ $(wc -l <<<"$out") -eq 1 && $out == *"apt-get install"*libsdl2-dev* ]] ||
  fail "./play.sh without root or sudo said more or less than one line naming the packages: $out"
[[ ! -e $root/home/player/porutika/build ]] || fail "./play.sh without its packages made a build folder"
say "without root or sudo: $out"

# As root: ./play.sh installs what playing needs, builds and plays.
in_root sh -c 'cd /home/player/porutika && ./play.sh --headless --frames 100 --save-dir /tmp/play-saves' \
  >>"$log" 2>&1 || { tail -n 30 "$log"; fail "./play.sh from a fresh clone"; }
for p in libgtest-dev clang xdotool debootstrap; do
  in_root dpkg -s "$p" >/dev/null 2>&1 && fail "./play.sh installed $p, which only the tests need"
done
say "./play.sh built and played ($((SECONDS - started)) s)"

in_root sh -c 'cd /home/player/porutika && cmake --install build --prefix /opt/porutika' >>"$log" 2>&1 ||
  { tail -n 30 "$log"; fail "cmake --install right after ./play.sh"; }
[[ -s $root/opt/porutika/share/man/man6/porutika.6.gz ]] || fail "cmake --install put no manual page"
in_root /opt/porutika/bin/porutika --headless --frames 50 --save-dir /tmp/installed-saves >>"$log" 2>&1 ||
  { tail -n 30 "$log"; fail "the installed game did not play"; }
say "cmake --install works right after ./play.sh"

deb=$(in_root sh -c 'cd /home/player/porutika && scripts/build_deb.sh build' 2>>"$log" | tail -n 1) ||
  { tail -n 30 "$log"; fail "scripts/build_deb.sh"; }
listing=$(in_root dpkg -c "$deb")
grep -q '\./usr/games/porutika$' <<<"$listing" || fail "the package has no usr/games/porutika"
say "scripts/build_deb.sh built $(basename "$deb") ($((SECONDS - started)) s in all)"
