#!/usr/bin/env bash
# Writes the template of every text the game shows (po/porutika.pot, or the file given): the
# Japanese texts of the code (sj, sjn, N_) found by xgettext, and the item names, unidentified
# names and descriptions of assets/data/items.tsv. A missile's name counts, so it has plural forms.
#   po/make_pot.sh [OUT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/po/porutika.pot}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"
find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$work/files"
xgettext --from-code=UTF-8 --language=C++ -k -ksj -ksjn:1,1 -kN_ --add-comments=TRANSLATORS: \
  --no-wrap --sort-by-file --package-name=porutika --msgid-bugs-address="the porutika issue tracker" \
  --files-from="$work/files" -o "$work/code.pot"
awk -F'\t' '
  function entry(text, what, plural) {
    if (text == "-" || text == "") return
    printf "#. %s (kind %s)\n#: assets/data/items.tsv:%d\nmsgid \"%s\"\n", what, $1, NR, text
    if (plural) printf "msgid_plural \"%s\"\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n\n", text
    else printf "msgstr \"\"\n\n"
  }
  BEGIN {
    print "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
  }
  /^#/ { next }
  { entry($5, "item name", $2 == 8); entry($6, "unidentified name", 0); entry($7, "item description", 0) }
' assets/data/items.tsv >"$work/items.pot"
msgcat --no-wrap --use-first "$work/code.pot" "$work/items.pot" -o "$work/all.pot"
# The header's creation date would make every run differ.
sed '/^"POT-Creation-Date:/d' "$work/all.pot" >"$out"
