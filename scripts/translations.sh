#!/usr/bin/env bash
# Collects the player's texts from src/ into translations/ruk_<language>.ts, keeping what is
# translated; run it after adding or changing a text, then translate what it reports unfinished.
# With --check it changes nothing and fails when a catalogue is not current or not finished.
# Usage: scripts/translations.sh [--check]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=
for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate-qt6 || true)"; do
    if [[ -n $candidate && -x $candidate ]]; then
        lupdate=$candidate
        break
    fi
done
if [[ -z $lupdate ]]; then
    echo "lupdate (Qt 6) is missing: install qt6-l10n-tools (scripts/deps.sh does)." >&2
    exit 1
fi

check=false
[[ ${1:-} == --check ]] && check=true

# The languages the build compiles, as cmake/Translations.cmake lists them.
languages=$(sed -n 's/^set(RUK_LANGUAGES \(.*\))$/\1/p' "$root/cmake/Translations.cmake")

status=0
for language in $languages; do
    catalogue=$root/translations/ruk_$language.ts
    target=$catalogue
    if $check; then
        target=$(mktemp --suffix=.ts)
        cp "$catalogue" "$target"
    fi
    # No line numbers: they would change with every edit of the code and make every merge conflict.
    "$lupdate" -silent -locations none -no-obsolete -source-language cs_CZ \
        -target-language "$language" -extensions cpp,h "$root/src" -ts "$target"
    unfinished=$(grep -c 'type="unfinished"' "$target" || true)
    if $check; then
        if ! cmp -s "$catalogue" "$target"; then
            echo "translations/ruk_$language.ts is not current: run scripts/translations.sh" >&2
            diff -u "$catalogue" "$target" | head -40 >&2 || true
            status=1
        fi
        rm -f "$target"
    fi
    if [[ $unfinished -gt 0 ]]; then
        echo "translations/ruk_$language.ts: $unfinished texts still to translate" >&2
        $check && status=1
    fi
done
exit $status
