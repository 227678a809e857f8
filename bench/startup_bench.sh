#!/usr/bin/env bash
# Start-up and idle cost of the real program under Xvfb.
#   bench/startup_bench.sh [--installed] <path to the lumeo executable> [warm runs]
# With --installed the program runs where it is (an installed or staged
# program, which keeps its data per user) with a fresh HOME and XDG_DATA_HOME.
# Prints the time from process start to the first shown main window (one cold
# run, then the median of the warm runs), the resident memory 10 s after the
# window shows, and the CPU time used while idle with the window shown (until
# the auto-hide clock hides it 60 s after creation) and then hidden for 60 s.
# Each run uses a fresh temporary run directory whose data/lumeo.ini switches
# the weather and update features off, so nothing goes to the network.
set -u
installed=false
[ "${1:-}" = "--installed" ] && { installed=true; shift; }
program=${1:?usage: startup_bench.sh [--installed] <lumeo executable> [warm runs]}
warm_runs=${2:-5}
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 1; }
command -v xwininfo >/dev/null || { echo "xwininfo (x11-utils) is not installed"; exit 1; }

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
run_dir=""
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    [ -n "$run_dir" ] && rm -rf "$run_dir"
}
trap cleanup EXIT
export DISPLAY=$display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# The main window is the program's 400 x 288 top-level window.
window_shown() {
    local id
    id=$(xwininfo -root -tree 2>/dev/null | awk '/\("lumeo" "Lumeo"\)/ && / 400x288/ {print $1; exit}')
    [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'
}
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Sets `executable` to the program to start and `data` to the data folder it will use.
fresh_run_dir() {
    [ -n "$run_dir" ] && rm -rf "$run_dir"
    run_dir=$(mktemp -d)
    if $installed; then
        executable=$program
        export HOME=$run_dir XDG_DATA_HOME=$run_dir/share
        data=$XDG_DATA_HOME/Lumeo/Lumeo/data
    else
        executable=$run_dir/lumeo
        cp "$program" "$executable"
        data=$run_dir/data
    fi
    mkdir -p "$data"
    printf '[Addresses]\nWeatherServerUrl=\nUpdateBaseUrl=\nOnlineTvUrl=\n' > "$data/lumeo.ini"
}

# Starts the program and waits for its window; sets `elapsed` to the milliseconds taken.
start_and_time() {
    fresh_run_dir
    local start
    start=$(now_ms)
    "$executable" >/dev/null 2>&1 &
    app=$!
    for _ in $(seq 2000); do
        if window_shown; then
            elapsed=$(( $(now_ms) - start ))
            return 0
        fi
    done
    echo "no window within the wait" >&2
    return 1
}

stop_app() {
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    app=""
    while window_shown; do sleep 0.05; done  # the X server has dropped the old window
}

start_and_time || exit 1
cold=$elapsed
stop_app
warm=()
for _ in $(seq "$warm_runs"); do
    start_and_time || exit 1
    warm+=("$elapsed")
    stop_app
done
median=$(printf '%s\n' "${warm[@]}" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
echo "first shown window: cold ${cold} ms, warm median ${median} ms (runs: ${warm[*]})"

# One more run for memory and idle CPU. The auto-hide clock hides the window
# 60 s after its creation, which comes before the window is seen shown (by up
# to a few seconds on a busy machine); the shown span stops 5 s before that,
# so that the hiding's own work stays out of it.
start_and_time || exit 1
shown_at=$(now_ms)
hz=$(getconf CLK_TCK)
sleep 1
t0=$(cpu_ticks "$app"); m0=$(now_ms)
sleep 9
rss=$(awk '/VmRSS/ {print $2}' "/proc/$app/status")
echo "resident memory 10 s after the window shows: $((rss / 1024)) MB (${rss} kB)"
sleep $(( 55 - ( $(now_ms) - shown_at ) / 1000 ))
t1=$(cpu_ticks "$app"); m1=$(now_ms)
window_shown || echo "note: the window was hidden before the shown span ended"
awk -v t=$((t1 - t0)) -v hz="$hz" -v ms=$((m1 - m0)) \
    'BEGIN {printf "idle CPU, window shown:  %.3f %% of one core over %.1f s\n", 100 * t / hz / (ms / 1000), ms / 1000}'

until ! window_shown; do sleep 0.5; done
sleep 1
t2=$(cpu_ticks "$app"); m2=$(now_ms)
sleep 60
t3=$(cpu_ticks "$app"); m3=$(now_ms)
awk -v t=$((t3 - t2)) -v hz="$hz" -v ms=$((m3 - m2)) \
    'BEGIN {printf "idle CPU, window hidden: %.3f %% of one core over %.1f s\n", 100 * t / hz / (ms / 1000), ms / 1000}'
stop_app
