#!/usr/bin/env bash
# The menu entry and the AppStream file pass Debian's validators, and every name the desktop
# matches them by (file names, Icon, StartupWMClass, the component id, the program's own) agrees.
#   tests/desktop/desktop_files_test.sh SOURCE-DIR     (exits 77, "skipped", without the validators)
set -euo pipefail
src=$1
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/setup.sh)"; exit 77; }
done
fail() { echo "desktop_files_test: $*"; exit 1; }
id=$(sed -n 's/.*APP_ID = "\(.*\)";/\1/p' "$src/src/platform/app_identity.h")
[[ -n $id ]] || fail "no APP_ID in src/platform/app_identity.h"
desktop="$src/dist/$id.desktop"
metainfo="$src/dist/$id.metainfo.xml"
[[ -f $desktop && -f $metainfo ]] || fail "dist/ has no $id.desktop or $id.metainfo.xml"
grep -q "set(PK_APP_ID $id)" "$src/cmake/install.cmake" || fail "cmake/install.cmake installs another id"

out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[[ -z $out ]] || fail "desktop-file-validate warns: $out"
out=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
grep -qE '^[WE]:' <<<"$out" && fail "appstreamcli validate warns: $out"

for line in "Name=ぽるてぃか" "Exec=porutika" "Icon=$id" "StartupWMClass=$id" "Categories=Game;RolePlaying;"; do
  grep -qx "$line" "$desktop" || fail "the menu entry lacks $line"
done
grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the AppStream file launches another entry"
echo "desktop_files_test: passed"
