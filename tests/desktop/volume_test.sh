#!/usr/bin/env bash
# The volume settings reach what the player hears: the logo's jingle, written by SDL's disk audio
# driver, is measured with sox at full volume, at 30 and muted. (The mixer bends loud sums softly,
# so 30 measures a little above 0.3 of full.)
#   tests/desktop/volume_test.sh GAME      (exits 77, "skipped", without sox)
set -euo pipefail
game=$(realpath "$1")
command -v sox >/dev/null || { echo "skipped: sox is missing"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "volume_test: $*"; exit 1; }
export LSAN_OPTIONS="suppressions=$(dirname "$(realpath "$0")")/lsan_system_libraries.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# The first frames of a run with the given settings file, on the dummy display.
run() {
  mkdir -p "$tmp/$1/porutika"
  printf '%s\n' "$2" >"$tmp/$1/porutika/settings.ini"
  XDG_CONFIG_HOME="$tmp/$1" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/$1.raw" \
    "$game" --save-dir "$tmp/$1.save" --frames 100 >/dev/null 2>&1 || echo "the $1 run failed" >"$tmp/failed"
}
rms() { sox -t raw -r 44100 -e signed -b 16 -c 2 "$tmp/$1.raw" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}'; }
run full "music_volume = 100" &
run low "music_volume = 30" &
run muted "mute = yes" &
wait
[[ ! -f $tmp/failed ]] || fail "$(cat "$tmp/failed")"
full=$(rms full)
low=$(rms low)
muted=$(rms muted)
awk -v f="$full" -v l="$low" -v m="$muted" 'BEGIN {
  if (f < 0.02) { print "volume_test: the jingle is not heard at full volume (RMS " f ")"; exit 1 }
  r = l / f
  if (r < 0.25 || r > 0.45) { print "volume_test: at 30 the sound is " r " of full, not about 0.3"; exit 1 }
  if (m > 0.0001) { print "volume_test: muted, the RMS is " m; exit 1 }
  printf "volume_test: passed (RMS %.4f at 100, %.4f at 30, %.5f muted)\n", f, l, m
}'
