#!/bin/bash
# What a MIDI or a tracker track costs beside an Ogg one: time until the music plays and PSS of RUK
# playing each as its start-up track, and of a bare playbin playing the same file, through a
# PulseAudio null sink; run by hand on a quiet machine.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
runs=${RUNS:-5}
builddir=${BUILD_DIR:-$root/build-bench}
rukbuild=${RUK_BUILD:-$builddir/ruk}
out=$(mktemp -d)
export XDG_RUNTIME_DIR=$out/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
xvfb=
cleanup() {
    pulseaudio --kill >/dev/null 2>&1
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$out"
}
trap cleanup EXIT

# Built for release, as bench/run.sh builds it.
cmake -S "$root" -B "$rukbuild" -DCMAKE_BUILD_TYPE=Release >/dev/null &&
    cmake --build "$rukbuild" --target ruk -j2 >/dev/null || exit 1

missing=()
for package in xdotool xvfb pulseaudio gstreamer1.0-tools gstreamer1.0-plugins-bad timgm6mb-soundfont; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null || exit 1
fi

display=:$((90 + RANDOM % 100))
Xvfb "$display" -noreset -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
pulseaudio -D --exit-idle-time=-1 -n --load="module-null-sink sink_name=nullsink" \
    --load=module-native-protocol-unix >/dev/null 2>&1
sleep 1

# The game's own Ogg track, and a MIDI tune and a module of about its kind, each in a folder of
# its own under the name the game plays first.
mkdir -p "$out/Ogg" "$out/MIDI" "$out/MOD"
cp "$root/assets/music/Pcorn.sn2" "$out/Ogg/pcorn.sn2"
python3 - "$out/MIDI/pcorn.sn2" "$out/MOD/pcorn.sn2" <<'PY'
import struct, sys

# MIDI: 16 bars at 128 beats a minute, about 30 s: a piano tune, a bass and drums.
def var(n):
    out = [n & 0x7F]
    while n > 0x7F:
        n >>= 7
        out.insert(0, (n & 0x7F) | 0x80)
    return bytes(out)
events = []  # (tick, bytes)
tpb = 96
events += [(0, bytes([0xFF, 0x51, 3]) + (60_000_000 // 128).to_bytes(3, 'big')),
           (0, bytes([0xC0, 0])), (0, bytes([0xC1, 33]))]
tune = [69, 72, 76, 72, 74, 71, 67, 71, 69, 72, 76, 79, 77, 74, 71, 74]
bass = [45, 45, 43, 43, 41, 41, 40, 40]
for bar in range(16):
    start = bar * 4 * tpb
    for beat in range(4):
        t = start + beat * tpb
        note = tune[(bar * 4 + beat) % len(tune)]
        events += [(t, bytes([0x90, note, 90])), (t + tpb - 8, bytes([0x80, note, 64]))]
        events += [(t, bytes([0x99, 36 if beat % 2 == 0 else 38, 100])), (t + 20, bytes([0x89, 36 if beat % 2 == 0 else 38, 64]))]
        events += [(t + tpb // 2, bytes([0x99, 42, 70])), (t + tpb // 2 + 20, bytes([0x89, 42, 64]))]
    b = bass[bar % len(bass)]
    events += [(start, bytes([0x91, b, 100])), (start + 4 * tpb - 8, bytes([0x81, b, 64]))]
events.sort(key=lambda e: e[0])
track, now = b'', 0
for t, data in events:
    track += var(t - now) + data
    now = t
track += var(16 * 4 * tpb - now) + bytes([0xFF, 0x2F, 0])
open(sys.argv[1], 'wb').write(b'MThd' + struct.pack('>IHHH', 6, 0, 1, tpb)
                              + b'MTrk' + struct.pack('>I', len(track)) + track)

# MOD: four channels, one pattern of 64 rows played four times (about 30 s); a square-wave lead
# and a bass over the same looped sample.
mod = b'ruk bench'.ljust(20, b'\0')
mod += b''.ljust(22, b'\0') + struct.pack('>HBBHH', 16, 0, 64, 0, 16)
for _ in range(30):
    mod += b'\0' * 22 + struct.pack('>HBBHH', 0, 0, 0, 0, 1)
mod += bytes([4, 127]) + bytes(128) + b'M.K.'
periods = [428, 381, 339, 320, 285, 254, 226, 214]
pattern = bytearray(64 * 16)
for row in range(0, 64, 2):
    p = periods[(row // 2) % len(periods)]
    pattern[row * 16:row * 16 + 4] = bytes([p >> 8, p & 0xFF, 0x10, 0])
    if row % 8 == 0:
        q = periods[(row // 8) % 4] * 2
        pattern[row * 16 + 4:row * 16 + 8] = bytes([q >> 8, q & 0xFF, 0x10, 0])
mod += bytes(pattern) + bytes([100] * 16 + [156] * 16)
open(sys.argv[2], 'wb').write(mod)
PY

# measure FORMAT: appends "format playing_ms pss_kib" to results and keeps the last run's smaps
measure() {
    local format=$1 start pid playing pss
    start=${EPOCHREALTIME/./}
    (cd "$out/$format" && RUK_MEASURE_LATENCY=1 exec "$rukbuild/ruk" >/dev/null 2>"$out/err") &
    pid=$!
    xdotool search --sync --onlyvisible --name "^RUK verze" >/dev/null
    sleep 2
    pss=$(awk '/^Pss:/ { print $2 }' /proc/$pid/smaps_rollup)
    cp /proc/$pid/smaps "$out/smaps.$format"
    kill $pid
    wait $pid 2>/dev/null
    playing=$(awk '/^RUK music-playing-at-us/ { print $3 }' "$out/err")
    [ -n "$playing" ] || { echo "$format did not play" >&2; return; }
    echo "$format $(( (playing - start) / 1000 )) $pss" >>"$out/results"
    while xdotool search --onlyvisible --name "^RUK verze" >/dev/null 2>&1; do sleep 0.05; done
}

# bare FORMAT: the same file through the same output in a bare GStreamer playbin, sound only as
# RUK builds it; appends "playbin FORMAT playing_ms pss_kib". It prints "New clock" as the
# pipeline takes its clock, going from PAUSED to PLAYING, the state RUK reports as playing.
bare() {
    local format=$1 start pid playing= line
    rm -f "$out/gstfifo"; mkfifo "$out/gstfifo"
    start=${EPOCHREALTIME/./}
    (cd "$out/$format" && exec gst-launch-1.0 playbin uri="file://$out/$format/pcorn.sn2" flags=audio \
        >"$out/gstfifo" 2>/dev/null) &
    pid=$!
    exec 4<"$out/gstfifo"
    while read -r -t 20 -u 4 line; do
        case $line in "New clock"*) playing=${EPOCHREALTIME/./}; break ;; esac
    done
    sleep 2
    [ -n "$playing" ] && echo "playbin-$format $(( (playing - start) / 1000 )) $(awk '/^Pss:/ { print $2 }' /proc/$pid/smaps_rollup)" >>"$out/results"
    kill $pid; wait $pid 2>/dev/null
    exec 4<&-
}

for format in Ogg MIDI MOD; do measure "$format"; bare "$format"; done # warm-up
: >"$out/results"
for run in $(seq "$runs"); do
    echo "run $run of $runs..." >&2
    for format in Ogg MIDI MOD; do measure "$format"; bare "$format"; done
done

python3 - "$out" <<'PY'
import collections, statistics, sys
out = sys.argv[1]
rows = collections.defaultdict(list)
for line in open(f"{out}/results"):
    name, ms, pss = line.split()
    rows[name].append((float(ms), float(pss) / 1024))
def cell(values, fmt):
    return f"{fmt.format(statistics.median(values))} ({fmt.format(min(values))}–{fmt.format(max(values))})"
base_ms = statistics.median(r[0] for r in rows['Ogg'])
base_pss = statistics.median(r[1] for r in rows['Ogg'])
print("| Start-up track | Music playing after, ms | PSS, MiB | Beside Ogg, ms | Beside Ogg, MiB |")
print("|---|---|---|---|---|")
for name, values in rows.items():
    if name.startswith('playbin-'):
        continue
    ms = [v[0] for v in values]
    pss = [v[1] for v in values]
    print(f"| {name} | {cell(ms, '{:.0f}')} | {cell(pss, '{:.1f}')} | "
          f"{statistics.median(ms) - base_ms:+.0f} | {statistics.median(pss) - base_pss:+.1f} |")

print("\n| Start-up track | Bare playbin playing after, ms | Bare playbin PSS, MiB | RUK's ms ÷ bare playbin's |")
print("|---|---|---|---|")
for name in ('Ogg', 'MIDI', 'MOD'):
    bare = rows.get('playbin-' + name)
    if bare and name in rows:
        ratio = statistics.median(r[0] for r in rows[name]) / statistics.median(r[0] for r in bare)
        print(f"| {name} | {cell([v[0] for v in bare], '{:.0f}')} | {cell([v[1] for v in bare], '{:.1f}')} | {ratio:.2f} |")

# Where the extra memory sits, from the last run of each: PSS by mapping.
def by_mapping(path):
    sums, name = collections.Counter(), None
    for line in open(path):
        fields = line.split()
        if '-' in fields[0] and len(fields) >= 5 and ':' not in fields[0]:
            name = fields[5] if len(fields) > 5 else '[anonymous]'
            name = name.rsplit('/', 1)[-1]
        elif fields[0] == 'Pss:':
            sums[name] += int(fields[1])
    return sums
ogg = by_mapping(f"{out}/smaps.Ogg")
for name in ('MIDI', 'MOD'):
    diff = by_mapping(f"{out}/smaps.{name}")
    diff.subtract(ogg)
    top = ', '.join(f"{k} {v / 1024:+.1f}" for k, v in diff.most_common(4))
    print(f"\n{name} beside Ogg, largest differences in MiB: {top}")
PY
