#!/usr/bin/env bash
# Configures and builds RUK into build/ (or $RUK_BUILD_DIR): one line of progress, the whole log on failure.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${RUK_BUILD_DIR:-$source_dir/build}

log=$(mktemp)
trap 'rm -f "$log"' EXIT

# What make (or ninja, in a folder configured for it) prints on every run, even
# when everything is up to date: the Qt code generators are asked each time
# whether they have anything to do.
idle='^\[ *[0-9]+%\] (Built target|Automatic MOC and UIC for target)|^Consolidate compiler generated dependencies|^\[0/[0-9]+\] Re-checking globbed directories|^ninja: no work to do'

# On a terminal the progress takes one line that keeps being redrawn; into a
# pipe or a CI log only the announcement goes.
progress=false
[[ -t 1 ]] && progress=true
announced=false
announce() {
    $announced && return
    echo "Building RUK (the first time takes a few minutes)…"
    announced=true
}

fail() {
    $progress && $announced && printf '\r\033[K'
    cat "$log"
    echo "Build failed." >&2
    exit 1
}

# A new build folder takes a while to configure, so say so before that starts.
[[ -f $build_dir/CMakeCache.txt ]] || announce

# RUK_CMAKE_ARGS adds options, e.g. -DRUK_SANITIZE=ON; RUK_WERROR=ON (as CI sets it) makes
# a compiler warning in the game's own code fail the build.
# shellcheck disable=SC2086 # RUK_CMAKE_ARGS holds several words on purpose
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DRUK_WERROR="${RUK_WERROR:-OFF}" ${RUK_CMAKE_ARGS:-} >"$log" 2>&1 || fail

# The build's own lines go to the log; the first one that is real work
# announces the build, and each percentage it reports moves the progress line.
status=
shown=
while IFS= read -r line; do
    if [[ $line =~ ^RUK-BUILD-STATUS\ ([0-9]+)$ ]]; then
        status=${BASH_REMATCH[1]}
        continue
    fi
    printf '%s\n' "$line" >>"$log"
    [[ -z $line || $line =~ $idle ]] && continue
    announce
    $progress || continue
    percent=
    if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
        percent=${BASH_REMATCH[1]}
    elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
        percent=$((BASH_REMATCH[1] * 100 / BASH_REMATCH[2]))
    fi
    if [[ -n $percent && $percent != "$shown" ]]; then
        shown=$percent
        printf '\r\033[K  %s%%' "$shown"
    fi
done < <(cmake --build "$build_dir" -j"$(nproc)" 2>&1 && s=0 || s=$?
         printf '\nRUK-BUILD-STATUS %s\n' "$s")
[[ $status == 0 ]] || fail
if $progress && $announced; then
    printf '\r\033[K'
fi
