#!/usr/bin/env bash
# The menu entry and the AppStream file pass Debian's validators, and every name the desktop
# matches them by (file names, Icon, StartupWMClass, the component id, the program's own) agrees.
#   tests/desktop/desktop_files_test.sh SOURCE-DIR DIST-DIR  (DIST-DIR: the build's configured
#   AppStream file and manual page; exits 77, "skipped", without the validators)
set -euo pipefail
src=$1
dist=$2
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/setup.sh)"; exit 77; }
done
fail() { echo "desktop_files_test: $*"; exit 1; }
id=$(sed -n 's/.*APP_ID = "\(.*\)";/\1/p' "$src/src/platform/app_identity.h")
[[ -n $id ]] || fail "no APP_ID in src/platform/app_identity.h"
desktop="$src/dist/$id.desktop"
metainfo="$dist/$id.metainfo.xml"
[[ -f $desktop && -f $metainfo ]] || fail "no $desktop or $metainfo"
grep -q "set(PK_APP_ID $id)" "$src/cmake/install.cmake" || fail "cmake/install.cmake installs another id"

out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[[ -z $out ]] || fail "desktop-file-validate warns: $out"
out=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
grep -qE '^[WE]:' <<<"$out" && fail "appstreamcli validate warns: $out"

for line in "Name=Porutika" "Name[ja]=ぽるてぃか" "Exec=porutika" "Icon=$id" "StartupWMClass=$id" "Categories=Game;RolePlaying;"; do
  grep -qxF "$line" "$desktop" || fail "the menu entry lacks $line"
done
grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the AppStream file launches another entry"
# The version is written once, in project() of CMakeLists.txt; the changelog's newest entry is it.
version=$(sed -n 's/^project(porutika VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[[ -n $version ]] || fail "no version in project() of CMakeLists.txt"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream file's release is not $version"
grep -q "\"porutika $version\"" "$dist/porutika.6" || fail "the manual page's version is not $version"
head -n 1 "$src/dist/changelog" | grep -q "^porutika ($version) " || fail "dist/changelog's newest entry is not $version"
echo "desktop_files_test: passed"
