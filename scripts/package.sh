#!/usr/bin/env bash
# Builds the Debian package of RUK into build-package/, with its debug symbols in a package
# beside it, and prints their paths, the game's last.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
package_dir=${RUK_PACKAGE_DIR:-$source_dir/build-package}
"$source_dir/scripts/deps.sh" package

# Only this build's packages are left to print.
rm -f "$package_dir"/ruk_*.deb "$package_dir"/ruk-dbgsym_*.ddeb
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Release's optimisation with debug symbols, which CPack moves into the -dbgsym package.
if ! { cmake -S "$source_dir" -B "$package_dir" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG -g" \
            -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
        && cmake --build "$package_dir" -j"$(nproc)" \
        && (cd "$package_dir" && cpack -G DEB); } >"$log" 2>&1; then
    cat "$log"
    echo "Packaging failed." >&2
    exit 1
fi
ls "$package_dir"/ruk-dbgsym_*.ddeb
ls "$package_dir"/ruk_*.deb
