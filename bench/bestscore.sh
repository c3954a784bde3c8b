#!/bin/bash
# How long the best score takes per board, how many pages each solve touches afresh, and the memory
# around two solves and after a burst of them, built for release as the game ships; run by hand:
# bench/bestscore.sh [rounds]
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
builddir=${BUILD_DIR:-$root/build-bench}
rukbuild=${RUK_BUILD:-$builddir/ruk}
cmake -S "$root" -B "$rukbuild" -DCMAKE_BUILD_TYPE=Release -DRUK_BENCH=ON >/dev/null &&
    cmake --build "$rukbuild" --target bestscorebench -j2 >/dev/null || exit 1
echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%d %B %Y %H:%M UTC')"
# One core: the solver runs on the window's thread.
exec taskset -c 0 "$rukbuild/bench/bestscore/bestscorebench" "${1:-5}"
