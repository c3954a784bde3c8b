#!/usr/bin/env bash
# Installs what is missing, builds RUK and runs the whole test suite.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${RUK_BUILD_DIR:-$source_dir/build}
"$source_dir/scripts/deps.sh" test
"$source_dir/scripts/build.sh"
cd "$build_dir"
ctest --output-on-failure --timeout 300
