#!/usr/bin/env bash
# Installs the Debian package into a clean Debian 12 root the way a player would, and checks that
# the menu entry and its icons are there, that `porutika` plays from the player's home folder, that
# the desktop entry's Exec line opens the game's window (and a setting changed there is kept), and
# that removing the package leaves nothing behind.
#   scripts/install_check.sh [BUILD-DIR]    (as root; the package is built in BUILD-DIR, default build-deb)
# The clean root is made once and kept (scripts/clean_root.sh); each run works on a fresh copy.
# Exit 77: skipped, because a tool is missing or the clean root cannot be made (no package mirror).
set -euo pipefail
cd "$(dirname "$0")/.."
skip() { echo "install_check: skipped: $*"; exit 77; }
fail() { echo "install_check: FAILED: $*"; exit 1; }
say() { echo "install_check: $*"; }

[[ $(id -u) -eq 0 ]] || skip "needs root (chroot, mounts)"
for tool in debootstrap chroot Xvfb xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/setup.sh)"
done
started=$SECONDS
deb=$(scripts/build_deb.sh "${1:-build-deb}" | tail -n 1)
say "package $deb ($((SECONDS - started)) s)"
# Debian's own check of the package: no error and no warning (info lines are fine).
if command -v lintian >/dev/null; then
  lintian_status=0
  lintian_out=$(lintian --fail-on error,warning "$deb" 2>&1) || lintian_status=$?
  grep -v '^running with root privileges' <<<"$lintian_out" || true
  ((lintian_status == 0)) || fail "lintian reports errors or warnings"
  say "lintian: no error, no warning"
fi

# shellcheck source=scripts/clean_root.sh
source scripts/clean_root.sh
snapshot() { chroot "$root" find /usr /etc /opt /var/lib/dpkg/info -xdev | LC_ALL=C sort; }

cp "$deb" "$root/tmp/porutika.deb"
if ! in_root apt-get install -y /tmp/porutika.deb >"$cache/install.log" 2>&1; then
  # Lists from an older day may name package versions the mirror no longer has.
  in_root apt-get update >>"$cache/install.log" 2>&1 || skip "the package mirror cannot be reached"
  in_root apt-get install -y /tmp/porutika.deb >>"$cache/install.log" 2>&1 ||
    { tail -n 20 "$cache/install.log"; fail "apt-get install of the package"; }
fi
say "installed with its dependencies ($((SECONDS - started)) s)"
installed=$(snapshot)
owned=$(in_root dpkg -L porutika | LC_ALL=C sort)

# The menu: the entry under its name, its icon at every size, and the manual page.
entry=/usr/share/applications/org.porutika.Porutika.desktop
grep -qxF "Name=Porutika" "$root$entry" && grep -qxF "Name[ja]=ぽるてぃか" "$root$entry" ||
  fail "no menu entry named Porutika (ぽるてぃか in Japanese) in $entry"
icon=$(sed -n 's/^Icon=//p' "$root$entry")
for size in 16 22 24 32 48 64 128 256; do
  [[ -s $root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png ]] || fail "no $size px icon $icon"
done
[[ -s $root/usr/share/man/man6/porutika.6.gz ]] || fail "no manual page"
[[ -x $root/usr/games/porutika && ! -e $root/usr/bin/porutika ]] || fail "the program is not in /usr/games alone"
[[ -s $root/usr/share/metainfo/org.porutika.Porutika.metainfo.xml ]] || fail "no AppStream file"

# A player runs the game from his home folder.
as_player sh -c 'cd && porutika --headless --frames 200' || fail "porutika --headless --frames 200 failed"
[[ -f $root/home/player/.local/share/porutika/log.txt ]] || fail "the game kept no files in ~/.local/share/porutika"
say "porutika --headless --frames 200 played from ~"

# The desktop entry's Exec line, less its field codes, opens the game's window on a display.
exec_line=$(sed -n 's/^Exec=//p' "$root$entry" | sed 's/ *%[fFuUdDnNickvm]//g')
display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x960x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
bind /tmp/.X11-unix /tmp/.X11-unix
chroot --userspec=player:player "$root" /usr/bin/env -i PATH=/usr/bin:/bin:/usr/games HOME=/home/player LANG=C.UTF-8 \
  DISPLAY=":$display" SDL_AUDIODRIVER=dummy sh -c "cd && exec $exec_line" >"$cache/exec.log" 2>&1 &
game=$!
wid=$(DISPLAY=":$display" timeout 30 xdotool search --sync --class org.porutika.Porutika | head -n 1) ||
  { cat "$cache/exec.log"; fail "the Exec line '$exec_line' opened no window"; }
DISPLAY=":$display" xdotool windowfocus --sync "$wid" key minus
for _ in $(seq 50); do
  grep -qx "music_volume = 90" "$root/home/player/.config/porutika/settings.ini" 2>/dev/null && break
  sleep 0.1
done
grep -qx "music_volume = 90" "$root/home/player/.config/porutika/settings.ini" 2>/dev/null ||
  fail "the volume key left no ~/.config/porutika/settings.ini"
kill -TERM "$game"
wait "$game" || { cat "$cache/exec.log"; fail "the game did not end cleanly on SIGTERM"; }
say "the Exec line '$exec_line' opened the window; settings.ini kept the volume"

# Removing leaves nothing of the package, and touches nothing else.
in_root apt-get remove --purge -y porutika >>"$cache/install.log" 2>&1 || fail "apt-get remove --purge"
removed=$(snapshot)
gone=$(LC_ALL=C comm -23 <(echo "$installed") <(echo "$removed") | grep -v '^/var/lib/dpkg/info/porutika\.' || true)
left=$(LC_ALL=C comm -12 <(echo "$owned") <(echo "$removed") |
  while read -r p; do [[ -d $root$p ]] || echo "$p"; done)
[[ -z $left ]] || fail "files left after removal: $left"
extra=$(LC_ALL=C comm -13 <(echo "$installed") <(echo "$removed"))
[[ -z $extra ]] || fail "removal made new files: $extra"
unexpected=$(LC_ALL=C comm -23 <(echo "$gone") <(echo "$owned"))
[[ -z $unexpected ]] || fail "removal took files that were not the package's: $unexpected"
say "removed cleanly ($((SECONDS - started)) s in all)"
