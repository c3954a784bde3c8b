#!/bin/bash
# How long the three writes take (a save, a score into a place, a name on the others list), each
# synced to the medium, in a folder on the disk and on a tmpfs where syncing costs nothing, built for
# release as the game ships; run by hand on a quiet machine: bench/filewrite.sh [rounds] [folder...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
builddir=${BUILD_DIR:-$root/build-bench}
rukbuild=${RUK_BUILD:-$builddir/ruk}
cmake -S "$root" -B "$rukbuild" -DCMAKE_BUILD_TYPE=Release -DRUK_BENCH=ON >/dev/null &&
    cmake --build "$rukbuild" --target filewritebench -j2 >/dev/null || exit 1
echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%d %B %Y %H:%M UTC')"
rounds=${1:-200}
shift
folders=("$@")
[[ ${#folders[@]} -gt 0 ]] || folders=("$rukbuild" /dev/shm)
for folder in "${folders[@]}"; do
    echo "$(df -T "$folder" | awk 'NR == 2 { print $2 }') in $folder:"
    "$rukbuild/bench/filewrite/filewritebench" "$folder" "$rounds" || exit 1
done
