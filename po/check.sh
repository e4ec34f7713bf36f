#!/usr/bin/env bash
# Checks the translations against the texts the game shows: every catalogue passes
# msgfmt --check, has no untranslated or fuzzy entry, holds every id the code and the item table
# use and no id they do not; po/porutika.pot lists the same ids (run po/make_pot.sh after a text
# changes). Prints what is wrong and exits 1.
#   po/check.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/po/make_pot.sh" "$work/fresh.pot" 2>"$work/xgettext.txt" || { cat "$work/xgettext.txt" >&2; exit 1; }
status=0
ids() { msgattrib --no-obsolete --no-wrap "$1" | msgcat --no-wrap --sort-output - | grep -E '^msgid ' | sort; }
if ! diff <(ids "$root/po/porutika.pot") <(ids "$work/fresh.pot") >"$work/pot.diff"; then
  echo "po/porutika.pot is out of date (run po/make_pot.sh):" >&2
  sed 's/^/  /' "$work/pot.diff" >&2
  status=1
fi
for po in "$root"/po/*.po; do
  name=${po#"$root"/}
  msgfmt --check -o /dev/null "$po" || status=1
  msgmerge --quiet --no-fuzzy-matching --no-wrap "$po" "$work/fresh.pot" -o "$work/merged.po"
  missing=$(msgattrib --untranslated --no-obsolete --no-wrap "$work/merged.po" | grep -vE '^(msgid ""|msgstr ""|")' | grep -E '^msgid' || true)
  if msgfmt --statistics -o /dev/null "$work/merged.po" 2>&1 | grep -q untranslated && [[ -z $missing ]]; then
    missing="(an entry of several lines)"
  fi
  fuzzy=$(msgattrib --only-fuzzy --no-obsolete --no-wrap "$po" | grep -E '^msgid' | grep -v '^msgid ""$' || true)
  if msgfmt --statistics -o /dev/null "$po" 2>&1 | grep -q fuzzy && [[ -z $fuzzy ]]; then
    fuzzy="(an entry of several lines)"
  fi
  unused=$(msgattrib --only-obsolete --no-wrap "$work/merged.po" | grep -E '^#~ msgid' || true)
  [[ -z $missing ]] || { echo "$name: untranslated or missing:" >&2; echo "$missing" | sed 's/^/  /' >&2; status=1; }
  [[ -z $fuzzy ]] || { echo "$name: fuzzy:" >&2; echo "$fuzzy" | sed 's/^/  /' >&2; status=1; }
  [[ -z $unused ]] || { echo "$name: ids the game does not use:" >&2; echo "$unused" | sed 's/^/  /' >&2; status=1; }
done
exit "$status"
