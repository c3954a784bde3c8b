#!/usr/bin/env bash
# Builds RUK if needed and starts it in the current working directory.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$source_dir/scripts/deps.sh" run
"$source_dir/scripts/build.sh"
exec "${RUK_BUILD_DIR:-$source_dir/build}/ruk" "$@"
