#!/usr/bin/env bash
# Builds RUK if needed and starts it in its build folder, where the music tracks lie.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${RUK_BUILD_DIR:-$source_dir/build}
"$source_dir/scripts/deps.sh" run
"$source_dir/scripts/build.sh"
# The game finds its music, scores and saved games in its working directory;
# the build puts the four tracks next to the program.
cd "$build_dir"
exec ./ruk "$@"
