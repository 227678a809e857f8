#!/usr/bin/env bash
# Start-up, memory and idle cost of the real program under Xvfb, each beside the
# same figure of the bare Qt clock (bench/bare_qt_clock.cpp: a borderless
# 400 x 288 window in the same corner with one label ticking in the same Song
# face, the floor of any Qt desk clock).
#
#   bench/startup_bench.sh [--installed] [--bare <bare_qt_clock>] [--callgrind] <lumeo executable> [runs]
#
# The bare clock defaults to bare_qt_clock under bench/ of the build folder that
# holds the program (build/bench/bare_qt_clock for build/app/lumeo). Both
# programs run under one X server, interleaved run by run (the order swaps every
# run), so that the machine's load weighs on both alike; the figures to read are
# the ratios, the load average is printed beside them. It prints:
# - the time from process start to the first mapped window: one cold start of
#   each, not counted, then the median of `runs` starts (7 when not given);
# - the resident memory 10 s after the windows show (both run side by side);
# - the CPU time used idle with the window shown, over the same span for both
#   (until the program's auto-hide clock hides it 60 s after its creation), and
#   the program's idle CPU with the window hidden, for 60 s. CPU time is the sum
#   of the threads' run time in /proc/PID/task/*/schedstat, in nanoseconds.
# With --callgrind it also counts the instructions each program runs from its
# start until its first window is mapped, under valgrind's callgrind (apt-get
# install valgrind): a figure that the machine's load does not move.
# With --installed the program runs where it is (an installed or staged program,
# which keeps its data per user) with a fresh HOME and XDG_DATA_HOME, which the
# bare clock shares. The program's data folder is made by the cold start and
# kept for the counted starts, as at a user's login; its data/lumeo.ini leaves
# every public address empty, so nothing goes to the network.
set -u
installed=false
callgrind=false
bare=""
while [ $# -gt 0 ]; do
    case $1 in
        --installed) installed=true; shift ;;
        --callgrind) callgrind=true; shift ;;
        --bare) bare=${2:?--bare needs the bare clock executable}; shift 2 ;;
        *) break ;;
    esac
done
program=${1:?usage: startup_bench.sh [--installed] [--bare <bare_qt_clock>] [--callgrind] <lumeo executable> [runs]}
runs=${2:-7}
if [ -z "$bare" ]; then
    for candidate in "$(dirname "$program")/bench/bare_qt_clock" "$(dirname "$program")/../bench/bare_qt_clock"; do
        [ -x "$candidate" ] && { bare=$candidate; break; }
    done
fi
[ -x "$bare" ] || { echo "bare clock not found; build the target bare_qt_clock and name it with --bare"; exit 1; }
for tool in Xvfb xev xprop xwininfo stdbuf; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (apt-get install xvfb x11-utils coreutils)"; exit 1; }
done
if $callgrind && ! command -v valgrind >/dev/null; then echo "valgrind is not installed"; exit 1; fi

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
started=()
cleanup() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
    [ -n "${WATCH_PID:-}" ] && kill "$WATCH_PID" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

# Every window mapped or unmapped on the screen, as the X server reports it:
# no polling, so the watch costs nothing while the programs start.
coproc WATCH { exec stdbuf -oL xev -root -event substructure; }
sleep 0.3

now_ms() { local t=${EPOCHREALTIME/./}; echo $((t / 1000)); }
# The same into `now`, without a subshell: the event loop below reads every
# line the X server reports, and a fork per line would fall behind the events
# of a program that makes more windows, and date its map late.
stamp() { local t=${EPOCHREALTIME/./}; now=$((t / 1000)); }
load() { cut -d' ' -f1-3 /proc/loadavg; }

# The classes of the two main windows: "lumeo" "Lumeo" and "bare_qt_clock" "BareQtClock".
lumeo_class=Lumeo
bare_class=BareQtClock

# Waits for the next MapNotify of a 400 x 288 window of class $2, or for the
# UnmapNotify of window $4; sets `window` to its id and `seen_ms` to when the
# X server reported it. $1 is MapNotify or UnmapNotify, $3 the seconds allowed.
wait_for() {
    local kind=$1 class=$2 line at=0 id matched now deadline
    stamp
    deadline=$((now + $3 * 1000))
    while [ "$now" -lt "$deadline" ]; do
        if ! IFS= read -r -t 1 line <&"${WATCH[0]}"; then stamp; continue; fi
        stamp
        case $line in "$kind event"*) at=$now; continue ;; esac
        [ "$at" -gt 0 ] || continue
        if [[ $line =~ window\ (0x[0-9a-f]+) ]]; then
            id=${BASH_REMATCH[1]}
            if [ "$kind" = UnmapNotify ]; then
                [ "$id" = "${4:-}" ] && matched=true || matched=false
            elif xprop -id "$id" WM_CLASS 2>/dev/null | grep -q "\"$class\"" \
                && xwininfo -id "$id" 2>/dev/null | grep -q 'geometry 400x288'; then
                matched=true
            else
                matched=false
            fi
            if $matched; then
                window=$id
                seen_ms=$at
                return 0
            fi
        fi
        at=0
    done
    echo "no $kind of a $class window within $3 s" >&2
    return 1
}
drain() { while IFS= read -r -t 0.05 _ <&"${WATCH[0]}"; do :; done; }

# The program's run folder (and with --installed its HOME), made once.
run_dir=$work/run
if $installed; then
    lumeo_executable=$program
    export HOME=$run_dir XDG_DATA_HOME=$run_dir/share
    data=$XDG_DATA_HOME/Lumeo/Lumeo/data
else
    lumeo_executable=$run_dir/lumeo
    mkdir -p "$run_dir"
    cp "$program" "$lumeo_executable"
    data=$run_dir/data
fi
mkdir -p "$data"
printf '%s\n' '[Addresses]' HomePageUrl= OnlineTvUrl= HelpUrl= TencentWeiboUrl= SinaWeiboUrl= SectionLinkUrl= \
    WeatherServerUrl= UpdateBaseUrl= ForecastApiUrl= GeocodingApiUrl= > "$data/lumeo.ini"

# Starts $1 (lumeo or bare) and waits for its window; sets `pid`, `window`,
# `elapsed` (ms from the start) and `shown_ms`.
start() {
    local which=$1 executable class begin
    if [ "$which" = lumeo ]; then executable=$lumeo_executable class=$lumeo_class; else executable=$bare class=$bare_class; fi
    drain
    begin=$(now_ms)
    "$executable" >/dev/null 2>&1 &
    pid=$!
    started+=("$pid")
    wait_for MapNotify "$class" 120 || exit 1
    elapsed=$((seen_ms - begin))
    shown_ms=$seen_ms
}
stop() {
    kill "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2fx", a / b; else print "n/a"}'; }
# Nanoseconds of CPU the process's threads have run.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d\n", s}'; }
rss_kb() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
percent() { awk -v ns="$1" -v ms="$2" 'BEGIN {printf "%.4f", 100 * ns / 1e6 / ms}'; }

echo "Xvfb $display, $(nproc) cores; load average at start: $(load)"

# Start-up, interleaved.
start bare
stop "$pid"
cold_bare=$elapsed
start lumeo
stop "$pid"
cold_lumeo=$elapsed
echo "cold start (not counted): lumeo ${cold_lumeo} ms, bare clock ${cold_bare} ms"
lumeo_ms=()
bare_ms=()
for run in $(seq "$runs"); do
    if [ $((run % 2)) -eq 1 ]; then order="bare lumeo"; else order="lumeo bare"; fi
    for which in $order; do
        start "$which"
        stop "$pid"
        if [ "$which" = lumeo ]; then lumeo_ms+=("$elapsed"); else bare_ms+=("$elapsed"); fi
    done
    echo "run $run: lumeo ${lumeo_ms[-1]} ms, bare clock ${bare_ms[-1]} ms (load $(load))"
done
lumeo_median=$(median "${lumeo_ms[@]}")
bare_median=$(median "${bare_ms[@]}")
echo "start to first window, median of $runs: lumeo ${lumeo_median} ms, bare clock ${bare_median} ms," \
    "ratio $(ratio "$lumeo_median" "$bare_median") (load $(load))"

if $callgrind; then
    # Killed as soon as the window is reported: callgrind writes its counts at the end.
    for which in bare lumeo; do
        if [ "$which" = lumeo ]; then executable=$lumeo_executable class=$lumeo_class; else executable=$bare class=$bare_class; fi
        drain
        valgrind --tool=callgrind --callgrind-out-file="$work/$which.callgrind" "$executable" >/dev/null 2>&1 &
        pid=$!
        started+=("$pid")
        wait_for MapNotify "$class" 600 || exit 1
        stop "$pid"
        instructions=$(awk '/^(summary|totals):/ {print $2; exit}' "$work/$which.callgrind")
        eval "${which}_ir=\$instructions"
    done
    echo "instructions to first window: lumeo $lumeo_ir, bare clock $bare_ir, ratio $(ratio "$lumeo_ir" "$bare_ir")"
fi

# Memory and idle CPU, both programs side by side. The auto-hide clock hides the
# program's window 60 s after its creation, which comes before the window is
# seen shown; the shown span stops 5 s before that, so that the hiding's own
# work stays out of it.
start bare
bare_pid=$pid
start lumeo
lumeo_pid=$pid
lumeo_window=$window
sleep 1
lumeo_t0=$(cpu_ns "$lumeo_pid") bare_t0=$(cpu_ns "$bare_pid") m0=$(now_ms)
sleep 9
lumeo_rss=$(rss_kb "$lumeo_pid") bare_rss=$(rss_kb "$bare_pid")
echo "resident memory 10 s after shown: lumeo $((lumeo_rss / 1024)) MB, bare clock $((bare_rss / 1024)) MB," \
    "ratio $(ratio "$lumeo_rss" "$bare_rss") (load $(load))"
sleep $(( 55 - ( $(now_ms) - shown_ms ) / 1000 ))
lumeo_t1=$(cpu_ns "$lumeo_pid") bare_t1=$(cpu_ns "$bare_pid") m1=$(now_ms)
lumeo_idle=$(percent $((lumeo_t1 - lumeo_t0)) $((m1 - m0)))
bare_idle=$(percent $((bare_t1 - bare_t0)) $((m1 - m0)))
echo "idle CPU, window shown, over $(( (m1 - m0) / 1000 )) s: lumeo ${lumeo_idle} %, bare clock ${bare_idle} % of one core," \
    "ratio $(ratio "$lumeo_idle" "$bare_idle") (load $(load))"
stop "$bare_pid"

wait_for UnmapNotify "$lumeo_class" 30 "$lumeo_window" || exit 1
sleep 1
t2=$(cpu_ns "$lumeo_pid") m2=$(now_ms)
sleep 60
t3=$(cpu_ns "$lumeo_pid") m3=$(now_ms)
echo "idle CPU, window hidden, over $(( (m3 - m2) / 1000 )) s: lumeo $(percent $((t3 - t2)) $((m3 - m2))) % of one core (load $(load))"
stop "$lumeo_pid"
