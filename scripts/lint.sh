#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over the game's own sources (src/, or the folders
# and files given); fails on any finding that scripts/clang-tidy-false-positives.txt does not name.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${RUK_LINT_DIR:-$source_dir/build-lint}
"$source_dir/scripts/deps.sh" test

# clang-tidy needs only the compile commands, so configuring is enough: nothing is built.
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# The file arguments are patterns over the compile commands: all sources under src/, not the
# files the build generates, unless the command line names others (e.g. src/files/).
patterns=("${@:-src/}")
run-clang-tidy -p "$build_dir" -j"$(nproc)" -quiet "${patterns[@]/#/$source_dir/}" >"$log" 2>&1 \
    || status=$?

# A header's report comes once per file that includes it, and under the include root's
# path as well as under src/.
findings=$(sed -e 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): ' \
    | sed -e "s#^$build_dir/include/ruk[a-z]*/#$source_dir/src/#" -e "s#^$source_dir/##" | sort -u \
    | grep -vEf <(grep -vE '^(#|$)' "$source_dir/scripts/clang-tidy-false-positives.txt") || true)

if [[ -n $findings ]]; then
    sed -e 's/\x1b\[[0-9;]*m//g' "$log" | grep -vE '^(clang-tidy|[0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed|Use -header-filter|Enabling)' || true
    echo
    echo "clang-tidy found $(wc -l <<<"$findings"):"
    echo "$findings"
    exit 1
fi
if [[ $status -ne 0 ]]; then
    cat "$log"
    echo "clang-tidy failed." >&2
    exit 1
fi
echo "clang-tidy: no findings."
