#!/usr/bin/env bash
# End to end on X11, the pointer driven by xdotool: the hidden panel's corner
# strip is an input-only window without a compositing manager and a 32-bit
# transparent InputOutput window with one (xcompmgr owning _NET_WM_CM_S0, with
# openbox); either way the pointer in the corner brings the panel back.
# Arguments: the program, openbox, xcompmgr.
set -u
program=$1 openbox=$2 xcompmgr=$3
. "$(dirname "$0")/e2e_run_dir.sh"
. "$(dirname "$0")/e2e_panel_window.sh"
printf '[Panel]\nAutoHideSeconds=1\n' >> "$run_dir/data/lumeo.ini"
export XDG_RUNTIME_DIR="$run_dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The strip: the mapped window of 99 x 40 pixels at the screen's bottom right; prints its id.
strip_window() {
  for id in $(xwininfo -root -children | awk '/ 99x40\+1181\+760 / { print $1 }'); do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && { echo "$id"; return; }
  done
}
# Hides the panel, checks the strip's kind, then brings the panel back through the corner.
check_corner() {
  local label=$1 class=$2 depth=$3
  xdotool mousemove 400 300
  wait_panel unmapped 50 || fail "$label: the panel did not hide"
  sleep 0.3
  local id
  id=$(strip_window)
  [ -n "$id" ] || fail "$label: no strip in the corner"
  xwininfo -id "$id" | grep -q "Class: $class" || fail "$label: the strip is not $class"
  [ -z "$depth" ] || xwininfo -id "$id" | grep -q "Depth: $depth" || fail "$label: the strip is not $depth bits deep"
  xdotool mousemove 1270 795
  wait_panel mapped 20 || fail "$label: the pointer in the corner did not bring the panel back"
}

"$run_dir/lumeo" >/dev/null 2>&1 &
wait_panel mapped 100 || fail "no panel"
check_corner "plain X11" InputOnly ""

"$openbox" >/dev/null 2>&1 &
"$xcompmgr" >/dev/null 2>&1 &
sleep 1
check_corner "with a compositing manager" InputOutput 32
echo "e2e corner strip: ok"
