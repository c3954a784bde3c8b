#!/usr/bin/env bash
# Builds the Debian package of RUK into build-package/ and prints its path.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
package_dir=${RUK_PACKAGE_DIR:-$source_dir/build-package}
"$source_dir/scripts/deps.sh" package

# Only this build's package is left to print.
rm -f "$package_dir"/ruk_*.deb
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S "$source_dir" -B "$package_dir" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
        && cmake --build "$package_dir" -j"$(nproc)" \
        && (cd "$package_dir" && cpack -G DEB); } >"$log" 2>&1; then
    cat "$log"
    echo "Packaging failed." >&2
    exit 1
fi
ls "$package_dir"/ruk_*.deb
