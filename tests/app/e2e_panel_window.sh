# Sourced by the end-to-end scripts that watch the panel on an X server:
# panel_window prints the panel's X window (400 x 288, class "lumeo" "Lumeo"), empty
# while there is none; panel_mapped says whether it is on the screen;
# wait_panel STATE TENTHS waits up to TENTHS tenths of a second for it to be
# "mapped" or "unmapped"; wait_panel_made TENTHS waits for the panel's window
# to exist, mapped or not (a panel with a short countdown may have hidden
# again before a slow poll saw it).
panel_window() {
  xwininfo -root -tree 2>/dev/null | awk '/\("lumeo" "Lumeo"\)  *400x288\+/ { print $1; exit }'
}
panel_mapped() {
  local id
  id=$(panel_window)
  [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'
}
wait_panel() {
  local state=$1 tenths=$2
  for _ in $(seq "$tenths"); do
    if panel_mapped; then [ "$state" = mapped ] && return 0; else [ "$state" = unmapped ] && return 0; fi
    sleep 0.1
  done
  return 1
}
wait_panel_made() {
  local tenths=$1
  for _ in $(seq "$tenths"); do
    [ -n "$(panel_window)" ] && return 0
    sleep 0.1
  done
  return 1
}
