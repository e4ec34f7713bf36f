#!/usr/bin/env bash
# In a real window under a virtual X server: the game opens at the largest whole scale of the
# desktop; the platform keys (volume down, mute, screenshot) change the settings file and write a
# picture but never reach the game's input, while Z, pressed as a check, does; the settings are
# read back by the next start.
#   tests/desktop/window_keys_test.sh GAME      (exits 77, "skipped", without xvfb-run or xdotool)
set -euo pipefail
game=$(realpath "$1")
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/config" "$tmp/pictures" "$tmp/save"
fail() { echo "window_keys_test: $*"; exit 1; }
# Under the sanitizers a real window brings in the desktop's libraries, which keep some memory.
export LSAN_OPTIONS="suppressions=$(dirname "$(realpath "$0")")/lsan_system_libraries.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# One run in a 1280x960 desktop; the keys in $2 are sent once the window is there.
run_window() {
  xvfb-run -a -s "-screen 0 1280x960x24" bash -c '
    set -u
    cd "$4"
    XDG_CONFIG_HOME="$4/config" XDG_PICTURES_DIR="$4/pictures" SDL_AUDIODRIVER=dummy \
      "$1" --save-dir "$4/save" --record "$4/$3.rec" --frames 140 2>"$4/$3.err" &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --class org.porutika.Porutika | head -n 1)
    xdotool getwindowgeometry "$wid" >"$4/$3.geometry"
    xdotool windowfocus --sync "$wid"
    for k in $2; do
      if [[ $k == hold:* ]]; then
        xdotool keydown "${k#hold:}"; sleep 0.5; xdotool keyup "${k#hold:}"
      else
        xdotool key "$k"; sleep 0.1
      fi
    done
    wait "$pid" || { cat "$4/$3.err"; exit 1; }
  ' _ "$game" "$2" "$1" "$tmp" || fail "the $1 run did not end cleanly"
}

run_window first "minus minus minus m F12 hold:z"
grep -q "Geometry: 1280x960" "$tmp/first.geometry" || fail "the window is not 2x on a 1280x960 desktop: $(cat "$tmp/first.geometry")"

masks=$(sed -n '/^frames /,$p' "$tmp/first.rec" | tail -n +2 | tr ' ' '\n' | sort -u | tr '\n' ' ')
[[ $masks == "00 10 " ]] || fail "the input masks were '$masks'; only 00 and 10 (Z) should appear"

ini="$tmp/config/porutika/settings.ini"
[[ -f $ini ]] || fail "no settings file was written"
for want in "music_volume = 70" "effect_volume = 70" "mute = yes"; do
  grep -qx "$want" "$ini" || fail "settings.ini lacks '$want':"$'\n'"$(cat "$ini")"
done
shots=("$tmp"/pictures/porutika-*.png)
[[ -f ${shots[0]} ]] || fail "F12 wrote no picture: $(cat "$tmp/first.err")"
size=$(od -An -tx1 -j16 -N8 "${shots[0]}" | tr -d ' \n')  # the PNG header's width and height
[[ $size == 00000280000001e0 ]] || fail "the screenshot is not a 640x480 PNG ($size)"

# The next start reads the settings back: one more step down gives 60, unmuted.
run_window second "minus"
grep -qx "music_volume = 60" "$ini" && grep -qx "mute = no" "$ini" ||
  fail "the second run did not start from the saved settings:"$'\n'"$(cat "$ini")"
echo "window_keys_test: passed"
