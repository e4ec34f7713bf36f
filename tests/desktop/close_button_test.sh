#!/usr/bin/env bash
# In a real window under a virtual X server: the window manager's close button (a WM_DELETE_WINDOW
# message from another X client) saves the adventure and ends the game like the quit prompt; a save
# that fails keeps the game running, and the next close saves and ends it. On the way the help
# overlay is opened, used and closed: the run's recording, replayed without a window, saves the
# very same adventure. Then SIGTERM with the overlay open: it closes, the adventure is saved and
# the game ends with status 0.
#   tests/desktop/close_button_test.sh GAME      (exits 77, "skipped", without xvfb-run, xdotool,
#   a C++ compiler or the X11 headers)
set -euo pipefail
game=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "close_button_test: $*"; exit 1; }
"${CXX:-c++}" -O1 -o "$tmp/send_window_close" "$here/send_window_close.cpp" -lX11 2>"$tmp/cc.err" ||
  { echo "skipped: cannot build the X client: $(head -n 3 "$tmp/cc.err")"; exit 77; }
export LSAN_OPTIONS="suppressions=$here/lsan_system_libraries.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Book 0 has an ended adventure, so the title's first entry and book 0 start a new one at once;
# then a few steps to the right.
mkdir -p "$tmp/save" "$tmp/config"
printf '\1\0\0\0\0\0\0\0' >"$tmp/save/is_begun.dat"
cat >"$tmp/keys.txt" <<'KEYS'
300 Z
301 -
310 Z
311 -
380 Right
400 -
KEYS

# Inside xvfb-run: starts the game in a window on the save folder $1 with the scripted keys,
# recording to $2 and its stderr to $3, waits until the keys have run $4 frames and focuses the
# window; $pid is the game.
start_and_walk() {
  XDG_CONFIG_HOME="$tmp/config" SDL_AUDIODRIVER=dummy \
    "$game" --save-dir "$1" --input "$tmp/keys.txt" --record "$2" 2>"$3" &
  pid=$!
  timeout 20 xdotool search --sync --class org.porutika.Porutika >/dev/null 2>&1 || sleep 3
  for _ in $(seq 100); do
    n=$(sed -n "/^frames /,\$p" "$2" 2>/dev/null | tail -n +2 | wc -w)
    (( n > $4 )) && break
    sleep 0.3
  done
  wid=$(xdotool search --class org.porutika.Porutika | head -n 1)
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
}
press() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; sleep 0.4; }
# xvfb-run is a sh script, which passes on no exported function: the scripts below carry it.
helpers=$(declare -f start_and_walk press)

xvfb-run -a -s "-screen 0 1280x960x24" bash -c "$helpers"'
  set -u
  tmp=$1 game=$2
  # The scripted keys have walked the cat at about frame 420; then the help overlay, in the
  # middle of the run: to the options, the music a step down, out.
  start_and_walk "$tmp/save" "$tmp/run.rec" "$tmp/err.txt" 430
  # Each key is held over several frames, so a loaded machine still sees every one.
  for k in F1 Down Return Left Escape Escape; do press "$k"; done
  # The save cannot be written (its name is taken by a folder): the game plays on. The book
  # already holds the adventure'"'"'s first save, written when it began.
  rm -f "$tmp/save/savedat1.dat"
  mkdir "$tmp/save/savedat1.dat"
  "$tmp/send_window_close" org.porutika.Porutika || { echo "no window to close"; kill $pid; exit 1; }
  sleep 2
  kill -0 $pid 2>/dev/null || { echo "the game ended although its save failed"; exit 1; }
  rmdir "$tmp/save/savedat1.dat"
  "$tmp/send_window_close" org.porutika.Porutika || { echo "no window to close the second time"; kill $pid; exit 1; }
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
  if kill -0 $pid 2>/dev/null; then echo "the close button did not end the game"; kill $pid; exit 1; fi
  wait $pid || { echo "exit status $?"; cat "$tmp/err.txt"; exit 1; }
' _ "$tmp" "$game" || fail "$(tail -n 5 "$tmp/err.txt" 2>/dev/null)"

grep -q "could not save" "$tmp/err.txt" || fail "the first close did not try to save: $(cat "$tmp/err.txt")"
[[ -s $tmp/save/savedat1.dat ]] || fail "the close button saved no adventure"
state=$(od -An -tx1 -N1 "$tmp/save/is_begun.dat" | tr -d ' ')
[[ $state == 02 ]] || fail "book 0 is not an adventure in progress after the close (state $state)"
grep -qx "music_volume = 90" "$tmp/config/porutika/settings.ini" ||
  fail "the overlay's option did not reach settings.ini: $(cat "$tmp/config/porutika/settings.ini")"

# The same run replayed from its recording saves the same adventure, byte for byte.
mkdir -p "$tmp/replay"
printf '\1\0\0\0\0\0\0\0' >"$tmp/replay/is_begun.dat"
"$game" --headless --save-dir "$tmp/replay" --replay "$tmp/run.rec" 2>"$tmp/replay.err" ||
  fail "the replay failed: $(cat "$tmp/replay.err")"
cmp -s "$tmp/save/savedat1.dat" "$tmp/replay/savedat1.dat" ||
  fail "the replay of the run with the overlay saved another adventure"
# SIGTERM while the overlay is open, in the middle of the same walk.
mkdir -p "$tmp/term"
printf '\1\0\0\0\0\0\0\0' >"$tmp/term/is_begun.dat"
xvfb-run -a -s "-screen 0 1280x960x24" bash -c "$helpers"'
  set -u
  tmp=$1 game=$2
  start_and_walk "$tmp/term" "$tmp/term.rec" "$tmp/term.txt" 390
  for k in F1 Down Return; do press "$k"; done
  # Only the save made on the way out can bring the file back.
  rm -f "$tmp/term/savedat1.dat"
  kill -TERM $pid
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
  if kill -0 $pid 2>/dev/null; then echo "SIGTERM with the overlay open did not end the game"; kill -KILL $pid; exit 1; fi
  wait $pid || { echo "exit status $?"; exit 1; }
' _ "$tmp" "$game" || fail "$(tail -n 5 "$tmp/term.txt" 2>/dev/null)"
[[ -s $tmp/term/savedat1.dat ]] || fail "SIGTERM with the overlay open saved no adventure: $(cat "$tmp/term.txt")"

echo "close_button_test: passed"
