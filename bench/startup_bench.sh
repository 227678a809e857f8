#!/usr/bin/env bash
# Start-up, memory and idle cost of the real program under Xvfb, each beside the
# same figure of a yardstick (bench/bare_qt_clock.cpp: one plain QLabel as a
# borderless 400 x 288 top-level window in the same corner, ticking in the face
# and size of the panel's clock, the least a Qt desk clock can be).
#
#   bench/startup_bench.sh [--runs N] [--installed] [--bare <bare_qt_clock>] [--callgrind] [--no-idle]
#                          [<lumeo executable> [runs]]
#
# The program defaults to build/app/lumeo of this source tree, the yardstick to
# bare_qt_clock under bench/ of the build folder that holds the program. Both
# run under one X server, interleaved run by run (the order turns every run), so
# that the machine's load weighs on all alike. The program starts two ways:
# - first start: a data folder holding only lumeo.ini, so the start makes the
#   store (a new user's first start); the folder is emptied before each;
# - daily start: one data folder kept from start to start (a user's login).
# Each start is measured to its first mapped window (the X server's MapNotify
# of the 400 x 288 window, read from `xev -root`), and at that moment, while
# the process still runs, the bench reads
# - CPU: the nanoseconds its threads have run, the first field of every
#   /proc/PID/task/*/schedstat summed. The machine's load moves this far less
#   than the wall time. Its error: it is read after the server reports the map,
#   when xev has printed the event and this shell has read it (well under a
#   millisecond on a quiet machine, several under load); the program runs on
#   meanwhile (its first paint), so the figure is that much high, for every
#   program alike. Threads that ended before the map are not in task/; the
#   program's do not end before its window shows.
#   The map is where the window appears, not yet where its text is drawn: the
#   yardstick's label loads its face only to paint, after the map, while the
#   program lays its panel out before. So the CPU is read once more 1 s after
#   the map ("at 1 s"), when both have painted and settled: everything the
#   start cost, the program's work held back until after its first paint
#   included; the peak memory too.
# - memory: the peak resident size so far (VmHWM in /proc/PID/status).
# After one uncounted cold start of each kind it prints the median of `runs`
# starts (7 when not given) of wall, CPU and peak memory at the map and at 1 s, the ratios to the
# yardstick, the goals and whether each is met, with the load average.
# Then, unless --no-idle: the resident memory 10 s after the windows show (both
# run side by side), the CPU time used idle with the window shown, over the
# same span for both (until the program's auto-hide clock hides it 60 s after
# its creation), and the program's idle CPU with the window hidden, for 60 s.
# With --callgrind it also counts the instructions each program runs from its
# start until its first window is mapped, under valgrind's callgrind (apt-get
# install valgrind): a figure that the machine's load does not move.
# With --installed the program runs where it is (an installed or staged program,
# which keeps its data per user) with a HOME and XDG_DATA_HOME of its own for
# each kind of start. Its data/lumeo.ini leaves every public address empty, so
# nothing goes to the network.
set -u
installed=false
callgrind=false
idle=true
bare=""
runs=7
while [ $# -gt 0 ]; do
    case $1 in
        --installed) installed=true; shift ;;
        --callgrind) callgrind=true; shift ;;
        --no-idle) idle=false; shift ;;
        --runs) runs=${2:?--runs needs a number}; shift 2 ;;
        --bare) bare=${2:?--bare needs the bare clock executable}; shift 2 ;;
        -*) echo "usage: startup_bench.sh [--runs N] [--installed] [--bare <bare_qt_clock>] [--callgrind] [--no-idle] [<lumeo executable> [runs]]"; exit 2 ;;
        *) break ;;
    esac
done
program=${1:-$(dirname "$0")/../build/app/lumeo}
runs=${2:-$runs}
[ -x "$program" ] || { echo "$program not found; build the target lumeo or name the executable"; exit 1; }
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

# A display no other server holds; -noreset, so that the server does not reset
# (and refuse connections a moment) each time its last client leaves.
number=$((90 + RANDOM % 100))
while [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
display=":$number"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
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

# Reads, without a fork, the CPU nanoseconds that the threads of process $1
# have run into `sample_cpu` and its peak resident kB into `sample_hwm`.
sample() {
    local file ns rest key value
    sample_cpu=0 sample_hwm=0
    for file in /proc/"$1"/task/*/schedstat; do
        { read -r ns rest <"$file"; } 2>/dev/null && sample_cpu=$((sample_cpu + ns))
    done
    { while read -r key value rest; do
        [ "$key" = VmHWM: ] && { sample_hwm=$value; break; }
    done <"/proc/$1/status"; } 2>/dev/null
}

# Waits for the next MapNotify of a 400 x 288 window of class $2, or for the
# UnmapNotify of window $4; sets `window` to its id and `seen_ms` to when the
# X server reported it, and for a MapNotify `map_cpu` and `map_hwm` to the
# sample of process `pid` taken as the event was read. $1 is MapNotify or
# UnmapNotify, $3 the seconds allowed.
wait_for() {
    local kind=$1 class=$2 line at=0 id matched now deadline
    stamp
    deadline=$((now + $3 * 1000))
    while [ "$now" -lt "$deadline" ]; do
        if ! IFS= read -r -t 1 line <&"${WATCH[0]}"; then stamp; continue; fi
        stamp
        case $line in "$kind event"*)
            at=$now
            [ "$kind" = MapNotify ] && sample "$pid"
            continue ;;
        esac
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
                map_cpu=$sample_cpu map_hwm=$sample_hwm
                return 0
            fi
        fi
        at=0
    done
    echo "no $kind of a $class window within $3 s" >&2
    return 1
}
drain() { while IFS= read -r -t 0.05 _ <&"${WATCH[0]}"; do :; done; }

ini_lines=('[Addresses]' HomePageUrl= OnlineTvUrl= HelpUrl= TencentWeiboUrl= SinaWeiboUrl= SectionLinkUrl=
    WeatherServerUrl= UpdateBaseUrl= ForecastApiUrl= GeocodingApiUrl=)
# The program's run folder for each kind of start (first, daily), with --installed its HOME.
for kind in first daily; do
    run_dir=$work/$kind
    mkdir -p "$run_dir"
    if $installed; then
        data=$run_dir/share/Lumeo/Lumeo/data
    else
        cp "$program" "$run_dir/lumeo"
        data=$run_dir/data
    fi
    mkdir -p "$data"
    printf '%s\n' "${ini_lines[@]}" >"$data/lumeo.ini"
    eval "${kind}_data=\$data"
done

# Starts $1 (bare, first or daily) and waits for its window; sets `pid`,
# `window`, `elapsed` (ms from the start), `shown_ms`, `map_cpu` and `map_hwm`.
start() {
    local which=$1 executable=$bare class=$bare_class begin now environment=()
    if [ "$which" != bare ]; then
        class=$lumeo_class
        if [ "$which" = first ]; then
            find "$first_data" -mindepth 1 ! -name lumeo.ini -exec rm -rf {} +
        fi
        if $installed; then
            executable=$program
            environment=(HOME="$work/$which" XDG_DATA_HOME="$work/$which/share")
        else
            executable=$work/$which/lumeo
        fi
    fi
    drain
    stamp
    begin=$now
    env "${environment[@]}" "$executable" >/dev/null 2>&1 &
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
# "yes" when $1 / $2 is at most $3.
meets() { awk -v a="$1" -v b="$2" -v goal="$3" 'BEGIN {print (b > 0 && a / b <= goal) ? "yes" : "no"}'; }
# Nanoseconds of CPU the process's threads have run.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d\n", s}'; }
rss_kb() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
percent() { awk -v ns="$1" -v ms="$2" 'BEGIN {printf "%.4f", 100 * ns / 1e6 / ms}'; }
ms_of_ns() { awk -v ns="$1" 'BEGIN {printf "%.1f", ns / 1e6}'; }
mb_of_kb() { awk -v kb="$1" 'BEGIN {printf "%.1f", kb / 1024}'; }

echo "Xvfb $display, $(nproc) cores; load average at start: $(load)"

# Start-up, interleaved: the order of the three kinds turns every run.
kinds=(bare first daily)
for which in "${kinds[@]}"; do
    start "$which"
    stop "$pid"
    eval "cold_$which=\$elapsed"
done
echo "cold starts (not counted): yardstick ${cold_bare} ms, lumeo first start ${cold_first} ms," \
    "daily start ${cold_daily} ms"
declare -A wall cpu hwm settled settled_hwm
for run in $(seq "$runs"); do
    line="run $run:"
    for k in 0 1 2; do
        which=${kinds[(run + k) % 3]}
        start "$which"
        sleep "$(awk -v left=$((shown_ms + 1000 - $(now_ms))) 'BEGIN {print (left > 0 ? left : 0) / 1000}')"
        sample "$pid"
        stop "$pid"
        wall[$which]+=" $elapsed" cpu[$which]+=" $map_cpu" hwm[$which]+=" $map_hwm"
        settled[$which]+=" $sample_cpu" settled_hwm[$which]+=" $sample_hwm"
        line+=" $which $elapsed ms wall, $(ms_of_ns "$map_cpu") ms CPU, $(ms_of_ns "$sample_cpu") ms at 1 s;"
    done
    echo "$line (load $(load))"
done
for which in "${kinds[@]}"; do
    eval "wall_$which=\$(median ${wall[$which]}) cpu_$which=\$(median ${cpu[$which]}) hwm_$which=\$(median ${hwm[$which]})"
    eval "settled_$which=\$(median ${settled[$which]}) settled_hwm_$which=\$(median ${settled_hwm[$which]})"
done
echo
echo "start to first window, medians of $runs starts (load at the end $(load)):"
row() { printf '%-26s %9s %9s %11s %11s %11s\n' "$@"; }
row "" wall CPU "CPU at 1 s" "peak mem" "at 1 s"
for which in bare daily first; do
    eval "w=\$wall_$which c=\$cpu_$which h=\$hwm_$which t=\$settled_$which th=\$settled_hwm_$which"
    label="lumeo, $which start"
    [ "$which" = bare ] && label="yardstick (QLabel window)"
    row "$label" "$w ms" "$(ms_of_ns "$c") ms" "$(ms_of_ns "$t") ms" "$(mb_of_kb "$h") MB" "$(mb_of_kb "$th") MB"
done
for which in daily first; do
    eval "w=\$wall_$which c=\$cpu_$which h=\$hwm_$which t=\$settled_$which th=\$settled_hwm_$which"
    row "$which start ÷ yardstick" "$(ratio "$w" "$wall_bare")" "$(ratio "$c" "$cpu_bare")" \
        "$(ratio "$t" "$settled_bare")" "$(ratio "$h" "$hwm_bare")" "$(ratio "$th" "$settled_hwm_bare")"
done
row "goal, daily start" "<= 1.20x" "<= 1.25x" "<= 1.25x" "<= 1.25x" "<= 1.25x"
row "met" "$(meets "$wall_daily" "$wall_bare" 1.20)" "$(meets "$cpu_daily" "$cpu_bare" 1.25)" \
    "$(meets "$settled_daily" "$settled_bare" 1.25)" "$(meets "$hwm_daily" "$hwm_bare" 1.25)" \
    "$(meets "$settled_hwm_daily" "$settled_hwm_bare" 1.25)"
echo

if $callgrind; then
    # Killed as soon as the window is reported: callgrind writes its counts at the end.
    for which in "${kinds[@]}"; do
        if [ "$which" = bare ]; then
            executable=$bare class=$bare_class environment=()
        else
            [ "$which" = first ] && find "$first_data" -mindepth 1 ! -name lumeo.ini -exec rm -rf {} +
            class=$lumeo_class environment=()
            if $installed; then
                executable=$program environment=(HOME="$work/$which" XDG_DATA_HOME="$work/$which/share")
            else
                executable=$work/$which/lumeo
            fi
        fi
        drain
        env "${environment[@]}" valgrind --tool=callgrind --callgrind-out-file="$work/$which.callgrind" \
            "$executable" >/dev/null 2>&1 &
        pid=$!
        started+=("$pid")
        wait_for MapNotify "$class" 600 || exit 1
        stop "$pid"
        instructions=$(awk '/^(summary|totals):/ {print $2; exit}' "$work/$which.callgrind")
        eval "${which}_ir=\$instructions"
    done
    echo "instructions to first window: yardstick $bare_ir; lumeo daily start $daily_ir, $(ratio "$daily_ir" "$bare_ir");" \
        "first start $first_ir, $(ratio "$first_ir" "$bare_ir")"
fi
$idle || exit 0

# Memory and idle CPU, both programs side by side (the daily start). The
# auto-hide clock hides the program's window 60 s after its creation, which
# comes before the window is seen shown; the shown span stops 5 s before that,
# so that the hiding's own work stays out of it.
start bare
bare_pid=$pid
start daily
lumeo_pid=$pid
lumeo_window=$window
sleep 1
lumeo_t0=$(cpu_ns "$lumeo_pid") bare_t0=$(cpu_ns "$bare_pid") m0=$(now_ms)
sleep 9
lumeo_rss=$(rss_kb "$lumeo_pid") bare_rss=$(rss_kb "$bare_pid")
echo "resident memory 10 s after shown: lumeo $(mb_of_kb "$lumeo_rss") MB, yardstick $(mb_of_kb "$bare_rss") MB," \
    "ratio $(ratio "$lumeo_rss" "$bare_rss"), goal <= 1.25x: $(meets "$lumeo_rss" "$bare_rss" 1.25) (load $(load))"
sleep $(( 55 - ( $(now_ms) - shown_ms ) / 1000 ))
lumeo_t1=$(cpu_ns "$lumeo_pid") bare_t1=$(cpu_ns "$bare_pid") m1=$(now_ms)
lumeo_idle=$(percent $((lumeo_t1 - lumeo_t0)) $((m1 - m0)))
bare_idle=$(percent $((bare_t1 - bare_t0)) $((m1 - m0)))
echo "idle CPU, window shown, over $(( (m1 - m0) / 1000 )) s: lumeo ${lumeo_idle} %, yardstick ${bare_idle} % of one core," \
    "ratio $(ratio "$lumeo_idle" "$bare_idle") (load $(load))"
stop "$bare_pid"

wait_for UnmapNotify "$lumeo_class" 30 "$lumeo_window" || exit 1
sleep 1
t2=$(cpu_ns "$lumeo_pid") m2=$(now_ms)
sleep 60
t3=$(cpu_ns "$lumeo_pid") m3=$(now_ms)
echo "idle CPU, window hidden, over $(( (m3 - m2) / 1000 )) s: lumeo $(percent $((t3 - t2)) $((m3 - m2))) % of one core (load $(load))"
stop "$lumeo_pid"
