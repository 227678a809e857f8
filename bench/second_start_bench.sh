#!/usr/bin/env bash
# Time from a second start of the program to its running copy's hidden panel
# being mapped again, on the X server of $DISPLAY (or, with no DISPLAY, under
# a fresh Xvfb):
#
#   bench/second_start_bench.sh <lumeo executable> [runs]
#
# The first copy runs from a temporary folder with AutoHideSeconds=1, so it
# hides itself before each run; each run starts the second copy and dates the
# panel's MapNotify as xev reports it. Prints each time and the median (5 runs
# when not given). The copy's lumeo.ini leaves every public address empty.
set -u
program=$(realpath "${1:?usage: second_start_bench.sh <lumeo executable> [runs]}")
runs=${2:-5}
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a "$0" "$program" "$runs"; fi
for tool in xev xwininfo stdbuf; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (apt-get install x11-utils coreutils)"; exit 1; }
done
tests=$(dirname "$0")/../tests/app
. "$tests/e2e_run_dir.sh"
. "$tests/e2e_panel_window.sh"
printf '[Panel]\nAutoHideSeconds=1\n' >> "$run_dir/data/lumeo.ini"
export XDG_RUNTIME_DIR="$run_dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$run_dir/lumeo" >/dev/null 2>&1 &
wait_panel mapped 100 || fail "the program showed no panel"
id=$(panel_window)
times=()
for run in $(seq "$runs"); do
  wait_panel unmapped 50 || fail "the panel did not hide itself"
  coproc XEV { stdbuf -oL xev -id "$id" -event structure; }
  sleep 0.3  # xev is listening
  start=$(date +%s%N)
  "$run_dir/lumeo" >/dev/null 2>&1 &
  mapped=""
  while read -r -t 5 line <&"${XEV[0]}"; do
    case $line in MapNotify*) mapped=$(date +%s%N); break ;; esac
  done
  kill "$XEV_PID" 2>/dev/null; wait "$XEV_PID" 2>/dev/null
  [ -n "$mapped" ] || fail "run $run: the panel was not mapped within 5 s"
  times+=($(( (mapped - start) / 1000000 )))
  echo "run $run: ${times[-1]} ms"
  wait_panel unmapped 50 >/dev/null
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
echo "second start to panel mapped: median ${median} ms of ${runs} runs (load $(cut -d' ' -f1 /proc/loadavg))"
