#!/usr/bin/env bash
# Installs what is missing, builds RUK and runs the whole test suite twice:
# once as shipped, once under AddressSanitizer (leaks included) and UBSan.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${RUK_BUILD_DIR:-$source_dir/build}
"$source_dir/scripts/deps.sh" test

# RUK_SANITIZERS_ONLY=1 (CI, whose fresh roots run the plain pass) goes straight to the second.
if [[ ${RUK_SANITIZERS_ONLY:-} != 1 ]]; then
    "$source_dir/scripts/build.sh"
    (cd "$build_dir" && ctest --output-on-failure --timeout 300)
    # The rows about file rights ran as a user those rights bind (tests/unprivileged.sh); show them.
    grep -h '^as [^:]*: PASS .*(' "$build_dir/Testing/Temporary/LastTest.log" || true
fi

if [[ ${RUK_SKIP_SANITIZERS:-} != 1 ]]; then
    echo "Again with AddressSanitizer and UndefinedBehaviorSanitizer:"
    # Warnings are judged on the build above: instrumented code makes gcc warn about
    # paths the sanitizers add, not about the game's code.
    RUK_BUILD_DIR=${build_dir}-sanitize RUK_CMAKE_ARGS="-DRUK_SANITIZE=ON" RUK_WERROR=OFF \
        "$source_dir/scripts/build.sh"
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$source_dir/tests/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    (cd "${build_dir}-sanitize" && ctest --output-on-failure --timeout 600)
fi
