#!/usr/bin/env bash
# Builds the libFuzzer targets of the file formats with clang into build-fuzz/ and runs each on a
# copy of its seed corpus for a minute (RUK_FUZZ_SECONDS); fails on any crash or failed check.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${RUK_FUZZ_DIR:-$source_dir/build-fuzz}
seconds=${RUK_FUZZ_SECONDS:-60}
"$source_dir/scripts/deps.sh" test

log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_COMPILER=clang++ -DRUK_FUZZ=ON -DBUILD_TESTING=OFF \
            -DRUK_WERROR="${RUK_WERROR:-OFF}" \
        && cmake --build "$build_dir" --target fuzz_targets -j"$(nproc)"; } >"$log" 2>&1; then
    cat "$log"
    echo "Building the fuzz targets failed." >&2
    exit 1
fi

corpus=$source_dir/fuzz/corpus
failed=0
# target, then the seed folders it starts from
fuzz() {
    local target=$1
    shift
    local work=$build_dir/runs/$target
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/crashes"
    # The fuzzer adds what it finds to its first folder; the committed seeds stay as they are.
    for seeds in "$@"; do
        cp "$seeds"/* "$work/corpus/"
    done
    if "$build_dir/fuzz/$target" -max_total_time="$seconds" -max_len=2048 -timeout=120 \
        -print_final_stats=1 -artifact_prefix="$work/crashes/" "$work/corpus" >"$work/log" 2>&1; then
        echo "$target: $(grep -E '^#[0-9]+.*DONE' "$work/log" | tail -n 1)"
        return
    fi
    failed=1
    tail -n 60 "$work/log"
    # The machine may not outlive the run: the input goes into the log as well.
    for input in "$work"/crashes/*; do
        [[ -f $input ]] || continue
        echo "$target failed on $input, $(stat -c %s "$input") bytes:"
        od -An -tx1 -v "$input"
    done
    echo "FAIL: $target" >&2
}
fuzz fuzz_recordfile "$corpus/saves" "$corpus/scores"
fuzz fuzz_savedgame "$corpus/saves"
fuzz fuzz_scores "$corpus/scores"
exit $failed
