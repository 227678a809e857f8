#!/usr/bin/env bash
# End to end on X11 with a window manager (openbox) and an XEmbed tray
# (trayer) along the top edge, the pointer driven by xdotool:
# - the tray icon's own window does not hold the auto-hide countdown;
# - 显示日历 and 显示月历 from the tray menu, with the pointer left up at the
#   tray (above the panel), keep the panel shown until the countdown has run
#   from the command, then it hides;
# - the menu opens next to the icon; a click on the icon shows the hidden
#   panel and hides the shown one, a double-click toggles it once;
# - 置顶 survives a click on the panel and a restart;
# - AutoHideSeconds=0 keeps the panel shown.
# Arguments: the program, then the window manager and the tray executables.
set -u
program=$1 openbox=$2 trayer=$3
. "$(dirname "$0")/e2e_run_dir.sh"
. "$(dirname "$0")/e2e_panel_window.sh"
delay=3
printf '[Panel]\nAutoHideSeconds=%s\n' $delay >> "$run_dir/data/lumeo.ini"
export XDG_RUNTIME_DIR="$run_dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$openbox" >/dev/null 2>&1 &
sleep 0.5
"$trayer" --edge top --align right --widthtype request --height 24 --SetDockType true >/dev/null 2>&1 &
sleep 1

# The icon's window in the tray: small, of the program's class; prints "X Y" of its centre.
icon_centre() {
  xwininfo -root -tree 2>/dev/null | awk '/\("lumeo" "Lumeo"\)/ {
      split($0, parts, /  +/)
      for (i in parts) if (parts[i] ~ /^[0-9]+x[0-9]+\+/) { size = parts[i] }
      split(size, wh, /[x+]/)
      if (wh[1] > 1 && wh[1] <= 64 && wh[2] <= 64) { n = split($NF, at, "+"); print at[2] + int(wh[1] / 2), at[3] + int(wh[2] / 2); exit }
  }'
}
start_program() {
  "$run_dir/lumeo" >/dev/null 2>&1 & program_pid=$!
  wait_panel mapped 100 || fail "$1: no panel"
}
stop_program() { kill "$program_pid"; wait "$program_pid" 2>/dev/null; }
# Opens the tray menu at the icon and picks its Nth entry with the keyboard.
tray_menu_pick() {
  xdotool mousemove $icon click 3
  sleep 0.5
  xdotool key --delay 50 $(for _ in $(seq "$1"); do printf 'Down '; done) Return
}
has_above() { xprop -id "$(panel_window)" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }

start_program "first start"
for _ in $(seq 50); do icon=$(icon_centre); [ -n "$icon" ] && break; sleep 0.1; done
[ -n "$icon" ] || fail "the tray icon did not show in trayer"
wait_panel unmapped $(( delay * 10 + 30 )) || fail "the panel never hid with the tray icon present"

for entry in 1:显示日历 2:显示月历; do
  tray_menu_pick "${entry%%:*}"
  wait_panel mapped 20 || fail "${entry#*:} did not show the panel"
  sleep 1.5  # the pointer stays up at the tray, above the panel
  panel_mapped || fail "${entry#*:}: the panel hid again at once"
  wait_panel unmapped $(( delay * 10 + 30 )) || fail "${entry#*:}: the countdown did not hide the panel"
done

# The open menu: a mapped window of the program's, neither the panel nor the icon; prints "X Y W H".
menu_geometry() {
  for id in $(xwininfo -root -tree | awk '/\("lumeo" "Lumeo"\)/ { print $1 }'); do
    xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
      /Width:/ { w = $NF } /Height:/ { h = $NF } /Map State: IsViewable/ { v = 1 }
      END { if (v && h > 64 && !(w == 400 && h == 288)) print x, y, w, h }'
  done | head -1
}
xdotool mousemove $icon click 3
sleep 0.5
read -r mx my mw mh <<< "$(menu_geometry)"
read -r ix iy <<< "$icon"
[ -n "${mh:-}" ] || fail "the icon's right click opened no menu"
[ "$my" -ge "$iy" ] && [ "$my" -le $(( iy + 40 )) ] && [ "$ix" -ge $(( mx - 40 )) ] && [ "$ix" -le $(( mx + mw + 40 )) ] ||
  fail "the menu ($mx $my ${mw}x$mh) is not next to the icon ($ix $iy)"
xdotool key Escape

xdotool mousemove $icon click 1
wait_panel mapped 20 || fail "a click on the icon did not show the hidden panel"
sleep 1
xdotool click 1
wait_panel unmapped 20 || fail "a click on the icon did not hide the shown panel"
sleep 1
xdotool click --repeat 2 --delay 100 1
sleep 1
panel_mapped || fail "a double-click on the icon did not leave the panel shown"
wait_panel unmapped $(( delay * 10 + 30 )) || fail "the panel shown by the icon did not hide after the countdown"

tray_menu_pick 3  # 置顶, which shows the hidden panel
wait_panel mapped 20 || fail "置顶 did not show the panel"
sleep 0.5
has_above || fail "置顶 did not make the panel stay above"
eval "$(xwininfo -id "$(panel_window)" | awk '/Absolute upper-left X/ { print "x=" $NF } /Absolute upper-left Y/ { print "y=" $NF }')"
xdotool mousemove $(( x + 200 )) $(( y + 20 )) click 1
sleep 0.5
has_above || fail "a click on the panel cleared 置顶"
stop_program
start_program "restart"
sleep 0.5
has_above || fail "置顶 was not kept across a restart"
stop_program

sed -i "s/^AutoHideSeconds=.*/AutoHideSeconds=0/" "$run_dir/data/lumeo.ini"
start_program "start with AutoHideSeconds=0"
sleep $(( delay + 2 ))
panel_mapped || fail "AutoHideSeconds=0: the panel hid"
stop_program
echo "e2e tray at the top: ok"
