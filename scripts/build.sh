#!/usr/bin/env bash
# Configures and builds RUK into build/ (or $RUK_BUILD_DIR); quiet unless something fails.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${RUK_BUILD_DIR:-$source_dir/build}

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# RUK_CMAKE_ARGS adds options, e.g. -DRUK_SANITIZE=ON; RUK_WERROR=ON (as CI sets it) makes
# a compiler warning in the game's own code fail the build.
if ! { cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DRUK_WERROR="${RUK_WERROR:-OFF}" ${RUK_CMAKE_ARGS:-} \
        && cmake --build "$build_dir" -j"$(nproc)"; } >"$log" 2>&1; then
    cat "$log"
    echo "Build failed." >&2
    exit 1
fi
