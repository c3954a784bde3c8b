#!/bin/bash
# Start-up time, memory, idle cost and click latency of RUK beside a minimal Qt window and four
# desktop games, all under one Xvfb, with no desktop and as on a GNOME-like desktop, and the same
# programs on a headless Weston (the session GNOME starts); run by hand on a quiet machine: bench/run.sh
set -u
# The game's build and test packages (a D-Bus session, Xvfb, xdotool, xev among them) first.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    "$(dirname "$0")/../scripts/deps.sh" test || exit 1
fi
# KMines and the GNOME games want a session bus.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
runs=${RUNS:-5}
idle=${IDLE:-10}
builddir=${BUILD_DIR:-$root/build-bench}
rukbuild=${RUK_BUILD:-$builddir/ruk}
out=$(mktemp -d)
export XDG_RUNTIME_DIR=$out/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
weston=
trap 'kill $xvfb $weston 2>/dev/null; rm -rf "$out"' EXIT
# SECTIONS keeps only some parts, for more runs of fewer: SECTIONS='x11 wayland' bench/run.sh
sections=" ${SECTIONS:-x11 clock latency music wayland} "
wanted() { [[ $sections == *" $1 "* ]]; }
touch "$out/results" "$out/latency" "$out/musicresults" "$out/phases"

# RUK and the minimal window, both built for release with the same compiler.
cmake -S "$root" -B "$rukbuild" -DCMAKE_BUILD_TYPE=Release >/dev/null &&
    cmake --build "$rukbuild" --target ruk -j2 >/dev/null || exit 1
cmake -S "$here/minimal" -B "$builddir/minimal" -DCMAKE_BUILD_TYPE=Release >/dev/null &&
    cmake --build "$builddir/minimal" -j2 >/dev/null || exit 1

missing=()
# Qt's GTK theme is what libqt6gui6 recommends, so a player's GNOME, Xfce, MATE or
# Cinnamon desktop has it. KMines needs Qt 5's Wayland plugin to run on Weston.
for package in sgt-puzzles lightsoff gnome-mines kmines xdotool xvfb x11-utils python3 pulseaudio gstreamer1.0-tools \
    qt6-gtk-platformtheme weston qt6-wayland qtwayland5; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null || exit 1
fi

display=:$((90 + RANDOM % 100))
Xvfb "$display" -noreset -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
sleep 1

# RUK plays nothing here: its folder holds no music.
scratch=$out/scratch
mkdir -p "$scratch"

# Every program runs in each setting in turn: name|environment
settings=(
    "no desktop|"
    "as on GNOME|XDG_CURRENT_DESKTOP=GNOME"
)

# name|command|window title (regular expression)
programs=(
    "minimal Qt 6 window|$builddir/minimal/minimalqt|^Minimal Qt$"
    "RUK|$rukbuild/ruk|^RUK verze"
    "sgt-puzzles Flip|/usr/games/sgt-flip|^Flip$"
    "Lights Off|/usr/games/lightsoff|^(Lights Off|Puzzle [0-9]+)$"
    "GNOME Mines|/usr/games/gnome-mines|^Mines$"
    "KMines|/usr/games/kmines|KMines"
)

# PROGRAMS (an extended regular expression) keeps only the programs whose names match, for more
# runs of fewer: PROGRAMS='^(minimal|RUK)' RUNS=15 bench/run.sh
if [ -n "${PROGRAMS:-}" ]; then
    kept=()
    for entry in "${programs[@]}"; do
        [[ ${entry%%|*} =~ $PROGRAMS ]] && kept+=("$entry")
    done
    programs=("${kept[@]}")
fi

switches() { # context switches of all threads of $1
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { n += $2 } END { print n + 0 }'
}
cputicks() { awk '{ print $14 + $15 }' /proc/"$1"/stat; }
mapped() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# measure NAME COMMAND TITLE FULL [SETTING ENVIRONMENT]: appends
# "setting|name|map_us|pss_kib|rss_kib|cpu_pct|wakeups|first_frame_us|first_window_us" to results
measure() {
    local name=$1 command=$2 title=$3 full=$4 setting=${5:-no desktop} environment=${6:-} start end pid
    # The X server reports the map of a top-level window to whoever listens on
    # the root window; xev prints it as it happens.
    rm -f "$out/fifo"; mkfifo "$out/fifo"
    stdbuf -oL xev -root -event substructure >"$out/fifo" &
    local listener=$! line
    exec 3<"$out/fifo"
    sleep 0.3
    start=${EPOCHREALTIME/./}
    # RUK stamps its first complete frame; the others ignore the variable.
    (cd "$scratch" && RUK_MEASURE_LATENCY=1 exec env $environment $command >/dev/null 2>"$out/stderr") &
    pid=$!
    # Qt makes two small windows of its own while the application object
    # connects (their creation also says "override NO"), long before the
    # program's window: those give the first X window, the map of a top-level
    # window gives "mapped".
    end= created= mapping=
    while read -r -t 20 -u 3 line; do
        case $line in
            MapNotify*) mapping=1; continue ;;
            *"override NO"*)
                [ -n "$created" ] || created=${EPOCHREALTIME/./}
                [ -n "$mapping" ] && { end=${EPOCHREALTIME/./}; break; } ;;
        esac
        mapping=
    done
    kill $listener 2>/dev/null
    wait $listener 2>/dev/null
    exec 3<&-
    [ -n "$end" ] || { echo "$name did not show a window" >&2; kill $pid; return; }
    for wait in $(seq 100); do mapped "$title" && break; sleep 0.05; done
    if [ "$full" = 1 ]; then
        sleep $(awk -v s="$start" -v n="${EPOCHREALTIME/./}" 'BEGIN { d = 2 - (n - s) / 1e6; print (d > 0 ? d : 0) }')
        local pss rss s0 c0 s1 c1
        pss=$(awk '/^Pss:/ { print $2 }' /proc/$pid/smaps_rollup)
        rss=$(awk '/^Rss:/ { print $2 }' /proc/$pid/smaps_rollup)
        s0=$(switches $pid); c0=$(cputicks $pid)
        sleep "$idle"
        s1=$(switches $pid); c1=$(cputicks $pid)
        local frame
        frame=$(awk '/^RUK first-frame-at-us/ { print $3 }' "$out/stderr")
        # RUK's own steps, for the split of its start.
        awk -v s="$start" -v set="$setting" -v name="$name" -v map="$(( end - start ))" \
            -v window="$(( created - start ))" -v frame="${frame:-0}" '
            /^RUK start-phase-at-us/ { print set "|" name "|" $3 "|" $4 - s }
            END {
                print set "|" name "|first X window|" window; print set "|" name "|mapped|" map
                if (frame) print set "|" name "|first complete frame|" frame - s
            }' "$out/stderr" >>"$out/phases"
        echo "$setting|$name|$(( end - start ))|$pss|$rss|$(awk -v t=$((c1 - c0)) -v i="$idle" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", 100 * t / hz / i }')|$(awk -v n=$((s1 - s0)) -v i="$idle" 'BEGIN { printf "%.1f", n / i }')|$(( ${frame:-0} ? frame - start : 0 ))|$(( created - start ))" >>"$out/results"
    fi
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    for wait in $(seq 100); do mapped "$title" || break; sleep 0.05; done
}

if wanted x11; then
echo "Warm-up..." >&2
for setting in "${settings[@]}"; do
    IFS='|' read -r setting_name environment <<<"$setting"
    for entry in "${programs[@]}"; do
        IFS='|' read -r name command title <<<"$entry"
        measure "$name" "$command" "$title" 0 "$setting_name" "$environment"
    done
done
for run in $(seq "$runs"); do
    echo "Run $run of $runs..." >&2
    for setting in "${settings[@]}"; do
        IFS='|' read -r setting_name environment <<<"$setting"
        for entry in "${programs[@]}"; do
            IFS='|' read -r name command title <<<"$entry"
            measure "$name" "$command" "$title" 1 "$setting_name" "$environment"
        done
    done
done
fi

# RUK with the clock open: idle cost only.
if wanted clock; then
echo "RUK with the clock open..." >&2
for run in $(seq "$runs"); do
    (cd "$scratch" && exec "$rukbuild/ruk" >/dev/null 2>&1) &
    pid=$!
    wid=$(xdotool search --sync --onlyvisible --name "^RUK verze" | head -1)
    xdotool mousemove --window "$wid" 450 266 click 1
    xdotool search --sync --onlyvisible --name "Hodiny" >/dev/null
    sleep 2
    s0=$(switches $pid); c0=$(cputicks $pid)
    sleep "$idle"
    s1=$(switches $pid); c1=$(cputicks $pid)
    echo "no desktop|RUK, clock open|0|0|0|$(awk -v t=$((c1 - c0)) -v i="$idle" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", 100 * t / hz / i }')|$(awk -v n=$((s1 - s0)) -v i="$idle" 'BEGIN { printf "%.1f", n / i }')|0|0" >>"$out/results"
    kill $pid; wait $pid 2>/dev/null
    while mapped "^RUK verze"; do sleep 0.05; done
done
fi

# Click latency, measured inside RUK: mouse press on an edge button to all three counts new.
if wanted latency; then
echo "Click latency..." >&2
(cd "$scratch" && RUK_MEASURE_LATENCY=1 exec "$rukbuild/ruk" >/dev/null 2>"$out/latency") &
pid=$!
wid=$(xdotool search --sync --onlyvisible --name "^RUK verze" | head -1)
sleep 1
for click in $(seq 60); do
    # Command11 above column 3 and Command1 left of row 1, in turn.
    if [ $((click % 2)) = 0 ]; then xdotool mousemove --window "$wid" 93 100 click 1
    else xdotool mousemove --window "$wid" 50 132 click 1; fi
    sleep 0.15
done
sleep 0.5
kill $pid; wait $pid 2>/dev/null
fi

# With music: a sound server with a silent sink, RUK playing its first track
# beside a bare GStreamer playbin playing the same file.
if wanted music; then
echo "With music..." >&2
pulseaudio -D --exit-idle-time=-1 -n --load="module-null-sink sink_name=nullsink" \
    --load=module-native-protocol-unix >/dev/null 2>&1
sleep 1
music=$out/music
mkdir -p "$music"
cp "$root/assets/music/Pcorn.sn2" "$music/pcorn.sn2"
# context switches of the game's own threads (window, X events, D-Bus), and of the rest
threadswitches() {
    local pid=$1 own=0 other=0 task name n
    for task in /proc/"$pid"/task/*; do
        name=$(cat "$task/comm" 2>/dev/null) || continue
        n=$(awk '/ctxt_switches/ { n += $2 } END { print n + 0 }' "$task/status" 2>/dev/null)
        # "music" hosts the player, which wakes only for what its pipeline
        # reports; it counts with the sound backend.
        case $name in ruk|QXcbEventQueue|QDBusConnection) own=$((own + n)) ;;
            *) other=$((other + n)) ;; esac
    done
    echo "$own $other"
}
for run in $(seq "$runs"); do
  for setting in "${settings[@]}"; do
    IFS='|' read -r setting_name environment <<<"$setting"
    start=${EPOCHREALTIME/./}
    (cd "$music" && RUK_MEASURE_LATENCY=1 exec env $environment "$rukbuild/ruk" >/dev/null 2>"$out/music.err") &
    pid=$!
    xdotool search --sync --onlyvisible --name "^RUK verze" >/dev/null
    sleep 2
    pss=$(awk '/^Pss:/ { print $2 }' /proc/$pid/smaps_rollup)
    read -r own0 other0 < <(threadswitches $pid); c0=$(cputicks $pid)
    sleep "$idle"
    read -r own1 other1 < <(threadswitches $pid); c1=$(cputicks $pid)
    playing=$(awk '/^RUK music-playing-at-us/ { print $3 }' "$out/music.err")
    echo "RUK, $setting_name|$(( ${playing:-0} - start ))|$pss|$(awk -v t=$((c1 - c0)) -v i="$idle" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", 100 * t / hz / i }')|$(awk -v n=$((own1 - own0)) -v i="$idle" 'BEGIN { printf "%.1f", n / i }')|$(awk -v n=$((other1 - other0)) -v i="$idle" 'BEGIN { printf "%.1f", n / i }')" >>"$out/musicresults"
    kill $pid; wait $pid 2>/dev/null
    while mapped "^RUK verze"; do sleep 0.05; done
  done

    # The bare player: the same file through the same output, sound only, as
    # RUK's player builds it. gst-launch prints "New clock" as the pipeline
    # takes its clock, in the step from PAUSED to PLAYING, the state RUK's
    # player reports as music playing.
    rm -f "$out/gstfifo"; mkfifo "$out/gstfifo"
    start=${EPOCHREALTIME/./}
    (cd "$music" && exec gst-launch-1.0 playbin uri="file://$music/pcorn.sn2" flags=audio >"$out/gstfifo" 2>/dev/null) &
    pid=$!
    exec 4<"$out/gstfifo"
    playing=
    while read -r -t 20 -u 4 line; do
        case $line in "New clock"*) playing=${EPOCHREALTIME/./}; break ;; esac
    done
    sleep $(awk -v s="$start" -v n="${EPOCHREALTIME/./}" 'BEGIN { d = 2 - (n - s) / 1e6; print (d > 0 ? d : 0) }')
    pss=$(awk '/^Pss:/ { print $2 }' /proc/$pid/smaps_rollup)
    s0=$(switches $pid); c0=$(cputicks $pid)
    sleep "$idle"
    s1=$(switches $pid); c1=$(cputicks $pid)
    echo "GStreamer playbin|$(( ${playing:-$start} - start ))|$pss|$(awk -v t=$((c1 - c0)) -v i="$idle" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", 100 * t / hz / i }')|0|$(awk -v n=$((s1 - s0)) -v i="$idle" 'BEGIN { printf "%.1f", n / i }')" >>"$out/musicresults"
    kill $pid; wait $pid 2>/dev/null
    exec 4<&-
done
pulseaudio --kill >/dev/null 2>&1
fi

# Wayland: the same programs on a headless Weston, the session GNOME starts on Debian 12 and 13.
# No X server reports a map there, so RUK and the minimal window give the time to their first
# complete frame from their own stamps; memory and idle cost are read once a program sits idle
# (no processor time for 0.3 s, 2 s after its start at the earliest), which for the peers is all
# that shows their window is up.
if wanted wayland; then
socket=bench-wayland
weston --backend=headless-backend.so --socket="$socket" --width=1024 --height=768 --idle-time=0 \
    --no-config >"$out/weston.log" 2>&1 &
weston=$!
for wait in $(seq 200); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$out/weston.log" >&2; exit 1; }
wayland=(env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland GDK_BACKEND=wayland)
mkdir -p "$out/smaps"

# name;programs (an extended regular expression);environment. Qt 6.4's Wayland plugin maps Mesa
# for its OpenGL buffer sharing unless QT_WAYLAND_CLIENT_BUFFER_INTEGRATION says otherwise, which
# RUK does for itself; the GTK peers have no such variable.
wayland_settings=(
    "Wayland, as started;.;"
    "Wayland, Qt's EGL for both;^(minimal|RUK);QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=wayland-egl"
    "Wayland, no EGL for both;^(minimal|RUK);QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none"
)

# measure_wayland NAME COMMAND FULL SETTING ENVIRONMENT: appends to results as measure does, with
# no map and no first X window
measure_wayland() {
    local name=$1 command=$2 full=$3 setting=$4 environment=$5 start pid frame=
    start=${EPOCHREALTIME/./}
    (cd "$scratch" && RUK_MEASURE_LATENCY=1 exec "${wayland[@]}" $environment $command >/dev/null 2>"$out/stderr") &
    pid=$!
    local idle_since=$start ticks last_ticks=-1 now
    for wait in $(seq 400); do
        sleep 0.05
        kill -0 $pid 2>/dev/null || { echo "$name ended on Wayland: $(tail -3 "$out/stderr")" >&2; return; }
        [ -n "$frame" ] || frame=$(awk '/^RUK first-frame-at-us/ { print $3 }' "$out/stderr")
        now=${EPOCHREALTIME/./}
        ticks=$(cputicks $pid)
        [ "$ticks" = "$last_ticks" ] || { idle_since=$now; last_ticks=$ticks; }
        if grep -q '^RUK start-phase-at-us main' "$out/stderr" && [ -z "$frame" ]; then continue; fi
        (( now - start >= 2000000 && now - idle_since >= 300000 )) && break
    done
    if [ "$full" = 1 ]; then
        local pss rss s0 c0 s1 c1
        pss=$(awk '/^Pss:/ { print $2 }' /proc/$pid/smaps_rollup)
        rss=$(awk '/^Rss:/ { print $2 }' /proc/$pid/smaps_rollup)
        cp /proc/$pid/smaps "$out/smaps/$setting|$name"
        s0=$(switches $pid); c0=$(cputicks $pid)
        sleep "$idle"
        s1=$(switches $pid); c1=$(cputicks $pid)
        awk -v s="$start" -v set="$setting" -v name="$name" -v frame="${frame:-0}" '
            /^RUK start-phase-at-us/ { print set "|" name "|" $3 "|" $4 - s }
            END { if (frame) print set "|" name "|first complete frame|" frame - s }' "$out/stderr" >>"$out/phases"
        echo "$setting|$name|0|$pss|$rss|$(awk -v t=$((c1 - c0)) -v i="$idle" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", 100 * t / hz / i }')|$(awk -v n=$((s1 - s0)) -v i="$idle" 'BEGIN { printf "%.1f", n / i }')|$(( ${frame:-0} ? frame - start : 0 ))|0" >>"$out/results"
    fi
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
}

for run in $(seq 0 "$runs"); do
    [ "$run" = 0 ] && echo "Wayland, warm-up..." >&2 || echo "Wayland, run $run of $runs..." >&2
    for setting in "${wayland_settings[@]}"; do
        IFS=';' read -r setting_name only environment <<<"$setting"
        for entry in "${programs[@]}"; do
            IFS='|' read -r name command title <<<"$entry"
            [[ $name =~ $only ]] || continue
            measure_wayland "$name" "$command" $(( run > 0 )) "$setting_name" "$environment"
        done
    done
done
kill $weston 2>/dev/null; wait $weston 2>/dev/null; weston=
fi

python3 - "$out/results" "$out/latency" "$out/musicresults" "$out/phases" "$out/smaps" <<'PY'
import statistics, sys
settings = {}  # setting -> program -> runs
for line in open(sys.argv[1]):
    setting, name, *values = line.strip().split('|')
    settings.setdefault(setting, {}).setdefault(name, []).append([float(v) for v in values])
def med(table, name, i):
    return statistics.median(r[i] for r in table[name])
def cell(table, name, i, scale, fmt):
    values = [r[i] / scale for r in table[name]]
    return f"{fmt.format(statistics.median(values))} ({fmt.format(min(values))}–{fmt.format(max(values))})"
for setting, rows in settings.items():
    base = 'minimal Qt 6 window' if 'minimal Qt 6 window' in rows else None
    # No map on Wayland: the first complete frame is the time to compare.
    wayland = setting.startswith('Wayland')
    print(f"\n{setting}:\n")
    # PSS splits a library among all processes mapping it, so another Qt program running at
    # the same time lowers it; RSS does not move with the machine's load.
    if wayland:
        print("| Program | First complete frame, ms | PSS, MiB | RSS, MiB | Idle CPU, % of a core | Wake-ups/s | Frame ÷ minimal's frame | PSS ÷ minimal | RSS ÷ minimal |")
        print("|---|---|---|---|---|---|---|---|---|")
    else:
        print("| Program | First X window, ms | Window mapped, ms | First complete frame, ms | PSS, MiB | RSS, MiB | Idle CPU, % of a core | Wake-ups/s | Mapped ÷ minimal | Frame ÷ minimal's map | Frame ÷ minimal's frame | PSS ÷ minimal | RSS ÷ minimal |")
        print("|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    for name in rows:
        clock = name.endswith('clock open')
        ratio = lambda i: '' if clock or not base else f"{med(rows, name, i) / med(rows, base, i):.2f}"
        hasframe = med(rows, name, 5) > 0
        frame = cell(rows, name, 5, 1000, '{:.0f}') if hasframe else ''
        frameratio = f"{med(rows, name, 5) / med(rows, base, 0):.2f}" if hasframe and base and not wayland else ''
        framesratio = ratio(5) if hasframe and base and med(rows, base, 5) > 0 else ''
        memory = (f"{'' if clock else cell(rows, name, 1, 1024, '{:.1f}')} | "
                  f"{'' if clock else cell(rows, name, 2, 1024, '{:.1f}')} | {cell(rows, name, 3, 1, '{:.2f}')} | "
                  f"{cell(rows, name, 4, 1, '{:.1f}')}")
        if wayland:
            print(f"| {name} | {frame} | {memory} | {framesratio} | {ratio(1)} | {ratio(2)} |")
        else:
            print(f"| {name} | {'' if clock else cell(rows, name, 6, 1000, '{:.0f}')} | "
                  f"{'' if clock else cell(rows, name, 0, 1000, '{:.0f}')} | {frame} | {memory} | "
                  f"{ratio(0)} | {frameratio} | {framesratio} | {ratio(1)} | {ratio(2)} |")
# Where RUK's start goes: each step's median moment after the program was started, beside the
# minimal window's; steps in the order their medians fall.
steps = {}  # setting -> program -> step -> moments
for line in open(sys.argv[4]):
    setting, name, step, at = line.strip().split('|')
    steps.setdefault(setting, {}).setdefault(name, {}).setdefault(step, []).append(float(at))
labels = {'main': 'main() entered (process start, dynamic loading)', 'first X window': 'first X window (inside the application object)',
          'application': 'application object made', 'window-shown': 'main window built and shown', 'mapped': 'window mapped',
          'first-paint': 'first paint begins', 'first complete frame': 'first complete frame'}
for setting, programs in steps.items():
    ruk, minimal = programs.get('RUK', {}), programs.get('minimal Qt 6 window', {})
    if not ruk:
        continue
    print(f"\nRUK's start step by step, {setting} (medians, ms after the program was started):\n")
    print("| Step | RUK | since the step before | minimal Qt 6 window |")
    print("|---|---|---|---|")
    before = 0.0
    for step in sorted((s for s in ruk if s in labels), key=lambda s: statistics.median(ruk[s])):
        at = statistics.median(ruk[step]) / 1000
        other = f"{statistics.median(minimal[step]) / 1000:.0f}" if step in minimal else ''
        print(f"| {labels[step]} | {at:.0f} | {at - before:.0f} | {other} |")
        before = at
rows = settings.get('no desktop', {})
base = rows.get('minimal Qt 6 window')
music = {}
for line in open(sys.argv[3]):
    name, *values = line.strip().split('|')
    music.setdefault(name, []).append([float(v) for v in values])
def mcell(name, i, scale, fmt):
    return cell(music, name, i, scale, fmt)
print("\n| With music | Music playing after, ms | PSS, MiB | CPU, % of a core | Game's own wake-ups/s | Sound backend wake-ups/s |")
print("|---|---|---|---|---|---|")
for name in music:
    ruk = name.startswith('RUK')
    print(f"| {name} | {mcell(name, 0, 1000, '{:.0f}')} | {mcell(name, 1, 1024, '{:.1f}')} | "
          f"{mcell(name, 2, 1, '{:.2f}')} | {mcell(name, 3, 1, '{:.1f}') if ruk else ''} | {mcell(name, 4, 1, '{:.1f}')} |")
if base and 'RUK, no desktop' in music and 'GStreamer playbin' in music:
    bare = med(rows, 'minimal Qt 6 window', 1) + statistics.median(r[1] for r in music['GStreamer playbin'])
    print(f"\nPSS with music, no desktop ÷ (minimal window + playbin): "
          f"{statistics.median(r[1] for r in music['RUK, no desktop']) / bare:.2f}")
if base and 'RUK, no desktop' in music and 'GStreamer playbin' in music:
    ruk = statistics.median(r[0] for r in music['RUK, no desktop'])
    window = med(rows, 'minimal Qt 6 window', 0)
    player = statistics.median(r[0] for r in music['GStreamer playbin'])
    print(f"\nMusic playing, no desktop ÷ (minimal window mapped + bare playbin playing): "
          f"{ruk / 1000:.0f} ÷ ({window / 1000:.0f} + {player / 1000:.0f}) = {ruk / (window + player):.2f} (goal ≤ 1.2)")
# Where RUK's memory on Wayland goes, beside the minimal window's: PSS by mapping from the last run.
import os, re
def split(path):
    parts, name = {}, None
    for line in open(path):
        fields = line.split()
        if re.match(r'^[0-9a-f]+-[0-9a-f]+ ', line):
            where = fields[5] if len(fields) > 5 else ''
            name = os.path.basename(where) if where.startswith('/') else (where or 'anonymous')
            # One name for each library, whatever its version.
            name = re.sub(r'\.so(\.[0-9.]+)?$', '.so', name)
        elif fields and fields[0] == 'Pss:':
            parts[name] = parts.get(name, 0) + int(fields[1])
    return parts
files = os.listdir(sys.argv[5]) if os.path.isdir(sys.argv[5]) else []
for setting in dict.fromkeys(f.split('|')[0] for f in files):
    ruk_file, minimal_file = f"{setting}|RUK", f"{setting}|minimal Qt 6 window"
    if ruk_file not in files or minimal_file not in files:
        continue
    ruk, minimal = split(os.path.join(sys.argv[5], ruk_file)), split(os.path.join(sys.argv[5], minimal_file))
    print(f"\nPSS by mapping, {setting}, RUK against the minimal window (last run, KiB; "
          f"{sum(ruk.values())} against {sum(minimal.values())}):\n")
    print("| Mapping | RUK | minimal Qt 6 window | Difference |")
    print("|---|---|---|---|")
    rest = [0, 0]
    for name in sorted(set(ruk) | set(minimal), key=lambda n: -max(ruk.get(n, 0), minimal.get(n, 0))):
        a, b = ruk.get(name, 0), minimal.get(name, 0)
        if max(a, b) >= 256 or abs(a - b) >= 64:
            print(f"| {name} | {a} | {b} | {a - b:+d} |")
        else:
            rest[0] += a; rest[1] += b
    print(f"| the rest | {rest[0]} | {rest[1]} | {rest[0] - rest[1]:+d} |")
latencies = [float(l.split()[-1]) for l in open(sys.argv[2]) if l.startswith('RUK latency-ms')]
if latencies:
    print(f"\nClick on an edge button to all three counts new ({len(latencies)} clicks): "
          f"median {statistics.median(latencies):.2f} ms, max {max(latencies):.2f} ms")
PY
