#!/usr/bin/env bash
# After adding or changing a text: runs lupdate over the sources, which adds every new
# lookup key to each string table (resources/translations/*.ts) as unfinished, gives
# the English table its source texts, and lists every table that still has unfinished
# entries (exit status 1 while there is one).
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# lupdate cannot see through the small lookup helpers, so the keys are handed to it as
# QT_TRANSLATE_NOOP lines in one context.
python3 scripts/translations/keys.py extract src resources/translations/en.ts > "$work/keys.cpp"
"$lupdate" -silent -locations none -no-ui-lines "$work/keys.cpp" -ts resources/translations/*.ts
python3 scripts/translations/keys.py fill-english resources/translations/en.ts
python3 scripts/translations/keys.py report resources/translations/*.ts
