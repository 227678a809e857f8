#!/usr/bin/env bash
# End to end, under an X server: a second start shows the running copy's
# hidden panel and ends with status 0; a copy killed outright leaves its
# socket behind, and that neither stops a new start nor its own hand-off.
# Optional second argument: a window manager (or tray) to run first.
set -u
program=$1
. "$(dirname "$0")/e2e_run_dir.sh"
. "$(dirname "$0")/e2e_panel_window.sh"
printf '[Panel]\nAutoHideSeconds=1\n' >> "$run_dir/data/lumeo.ini"
export XDG_RUNTIME_DIR="$run_dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

if [ $# -ge 2 ]; then "${@:2}" >/dev/null 2>&1 & sleep 1; fi

"$run_dir/lumeo" & first=$!
wait_panel mapped 100 || fail "the first copy showed no panel"
wait_panel unmapped 50 || fail "the panel did not hide itself after a second"

second_start() {
  timeout 10 "$run_dir/lumeo"; local status=$?
  [ $status -eq 0 ] || fail "the second copy ended with $status"
  wait_panel mapped 20 || fail "the hidden panel did not show within 2 s"
  kill -0 "$1" 2>/dev/null || fail "the running copy stopped"
}
second_start $first
wait_panel unmapped 50 || fail "the panel shown by a second start did not hide after its countdown"

kill -KILL $first; wait $first 2>/dev/null
ls "$XDG_RUNTIME_DIR"/lumeo-*.socket >/dev/null 2>&1 || fail "the killed copy left no socket (the check is void)"
for _ in $(seq 50); do [ -z "$(panel_window)" ] && break; sleep 0.1; done
[ -z "$(panel_window)" ] || fail "the killed copy's window stayed (the check is void)"
"$run_dir/lumeo" & fresh=$!
wait_panel_made 100 || fail "a new copy did not start over the socket left by the killed one"
wait_panel unmapped 50 || fail "the new copy's panel did not hide"
second_start $fresh
echo "e2e second start: ok"
