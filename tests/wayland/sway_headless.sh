#!/usr/bin/env bash
# The program under a headless sway 1.7 (wlroots, pixman renderer, Xwayland
# on, swaybar with its tray), with the REAL compositor pointer driven through
# zwlr_virtual_pointer_v1 by virtual_pointer (an X11-side pointer move would
# only move Xwayland's pointer and prove nothing).
#   sway_headless.sh <lumeo executable> <virtual_pointer executable>
# Checks where sway puts the panel (and that the tip about it shows), that the
# panel hides itself and the real pointer in the bottom-right corner brings it
# back (also over a native Wayland window filling the workspace,
# cover_window.js, and over an X window doing the same), that a second start shows it, and that in swaybar's tray a click on
# the icon shows the panel and a right click opens the menu. sway runs as the
# user `nobody` when started as root, in a fresh runtime folder with its own
# session bus, bounded by a timeout. Exits 77 (skipped) with the reason
# printed when sway cannot run here.
set -u
skip() { echo "SKIP: $*"; exit 77; }

if [ "${1:-}" = --inside ]; then
  # Run by sway's config, as the session's user, with DISPLAY and WAYLAND_DISPLAY set.
  runtime=$2
  exec >"$runtime/result" 2>&1
  fail() { echo "FAIL: $*"; swaymsg exit >/dev/null 2>&1; exit 1; }
  trap 'kill $lumeo_pid 2>/dev/null; swaymsg exit >/dev/null 2>&1' EXIT
  . "$runtime/e2e_panel_window.sh"
  run_dir=$runtime/run
  coproc POINTER { "$runtime/virtual_pointer" 2>&1; }
  pointer() {
    echo "$*" >&"${POINTER[1]}"
    local answer
    read -r -t 5 answer <&"${POINTER[0]}" || fail "no answer from the virtual pointer to '$*'"
    [ "$answer" = ok ] || fail "virtual pointer: $answer"
  }
  read -r -t 10 ready <&"${POINTER[0]}"; [ "${ready:-}" = ok ] || fail "virtual pointer: ${ready:-no answer}"
  echo "sway $(sway --version | awk '{print $3}') headless, Xwayland on $DISPLAY"
  pointer abs 100 700 1280 800

  "$run_dir/lumeo" >"$runtime/lumeo.log" 2>&1 & lumeo_pid=$!
  wait_panel mapped 150 || fail "no panel"
  sleep 1.5
  place=$(xwininfo -id "$(panel_window)" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x "," y }')
  tip=$(for id in $(xwininfo -root -tree | awk '/\("lumeo" "Lumeo"\)/ { print $1 }'); do
          xwininfo -id "$id" | grep -q 'Map State: IsViewable' && xwininfo -id "$id" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { if (!(w == 400 && h == 288)) print w "x" h }'
        done | head -1)
  echo "panel placed at $place (asked for 880,472); a tip window is shown: ${tip:-none}"
  if [ "$place" != "880,472" ] && [ -z "$tip" ]; then fail "the panel was moved and no tip said so"; fi
  wait_panel unmapped 60 || fail "the panel did not hide itself"
  sleep 0.5
  # Along the bottom edge into the bottom-right corner, in steps as a hand moves it.
  for x in $(seq 100 80 1279) 1279; do pointer abs "$x" 799 1280 800; sleep 0.02; done
  wait_panel mapped 50 || fail "the real pointer in the corner did not bring the panel back"
  echo "ok: the real pointer in the corner brings the panel back"
  pointer abs 300 300 1280 800
  wait_panel unmapped 60 || fail "the panel did not hide again"

  # A native Wayland window filling the workspace over the corner: the strip still hears the real pointer.
  GDK_BACKEND=wayland gjs "$runtime/cover_window.js" >/dev/null 2>&1 & cover=$!
  sleep 2
  kill -0 $cover 2>/dev/null || fail "the Wayland window did not start"
  for x in $(seq 100 80 1279) 1279; do pointer abs "$x" 799 1280 800; sleep 0.02; done
  wait_panel mapped 50 || fail "over a Wayland window, the real pointer in the corner did not bring the panel back"
  echo "ok: over a Wayland window filling the workspace too"
  kill $cover
  pointer abs 300 300 1280 800
  wait_panel unmapped 60 || fail "the panel did not hide before the second start"

  # An X window that sway tiles over the workspace, corner included: the
  # strip still hears the real pointer.
  xmessage -geometry 1280x800+0+0 cover >/dev/null 2>&1 & x_cover=$!
  sleep 2
  wait_panel unmapped 60 || fail "the panel did not hide with the X window open"
  for x in $(seq 100 80 1279) 1279; do pointer abs "$x" 799 1280 800; sleep 0.02; done
  wait_panel mapped 50 || fail "over an X window, the real pointer in the corner did not bring the panel back"
  echo "ok: over an X window filling the workspace too"
  kill $x_cover
  pointer abs 300 300 1280 800
  wait_panel unmapped 60 || fail "the panel did not hide before the second start"

  timeout 10 "$run_dir/lumeo"; status=$?
  [ $status -eq 0 ] || fail "the second start ended with $status"
  wait_panel mapped 20 || fail "a second start did not show the panel within 2 s"
  echo "ok: a second start shows the panel and ends with 0"
  wait_panel unmapped 60 || fail "the panel did not hide after the second start"

  # swaybar's tray along the top: its right end holds the icon.
  found=""
  for x in 1272 1262 1252 1242 1232; do
    pointer abs "$x" 10 1280 800
    pointer click 272
    if wait_panel mapped 10; then found=$x; break; fi
  done
  [ -n "$found" ] || fail "no click along swaybar's right end showed the panel"
  echo "ok: a click on the icon in swaybar (x $found) shows the panel"
  pointer click 273
  sleep 1
  menu=$(for id in $(xwininfo -root -tree | awk '/\("lumeo" "Lumeo"\)/ { print $1 }'); do
           xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
             /Width:/ { w = $NF } /Height:/ { h = $NF } /Map State: IsViewable/ { v = 1 }
             END { if (v && h > 100 && !(w == 400 && h == 288)) print w "x" h "+" x "+" y }'
         done | head -1)
  [ -n "$menu" ] || fail "the icon's right click opened no menu"
  echo "ok: the icon's right click opens the menu ($menu)"
  echo "sway headless: ok"
  exit 0
fi

program=$(realpath "${1:?usage: sway_headless.sh <lumeo executable> <virtual_pointer executable>}")
pointer_client=$(realpath "${2:?usage: sway_headless.sh <lumeo executable> <virtual_pointer executable>}")
for tool in sway swaybar swaymsg dbus-run-session xwininfo Xwayland gjs; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
user=$(id -un)
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || skip "setpriv is not installed, and sway is run as a user other than root"
  user=nobody
  as_user=(setpriv --reuid=nobody --regid="$(id -gn nobody)" --clear-groups)
fi
runtime=$(mktemp -d /tmp/lumeo-sway.XXXXXX)
trap 'rm -rf "$runtime"' EXIT
mkdir -p "$runtime/run/data"
cp "$program" "$runtime/run/lumeo"
cp "$pointer_client" "$runtime/virtual_pointer"
cp "$0" "$runtime/sway_headless.sh"
cp "$(dirname "$0")/../app/e2e_panel_window.sh" "$(dirname "$0")/cover_window.js" "$runtime/"
printf '[Addresses]\nWeatherServerUrl=\nForecastApiUrl=\nGeocodingApiUrl=\nUpdateBaseUrl=\nOnlineTvUrl=\n[Panel]\nAutoHideSeconds=2\n' \
  > "$runtime/run/data/lumeo.ini"
cat > "$runtime/config" <<CONFIG
output HEADLESS-1 resolution 1280x800
xwayland enable
bar {
    position top
    status_command true
    tray_output *
}
exec $runtime/sway_headless.sh --inside $runtime
CONFIG
chown -R "$user" "$runtime"
chmod 700 "$runtime"
"${as_user[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  timeout 150 dbus-run-session -- sway -c "$runtime/config" >"$runtime/sway.log" 2>&1
status=$?
if [ ! -s "$runtime/result" ]; then
  [ $status -eq 124 ] && { echo "FAIL: sway ran into its time limit with no result"; exit 1; }
  skip "sway did not run the checks (status $status): $(grep -m3 -i error "$runtime/sway.log" | tr '\n' ' ')"
fi
cat "$runtime/result"
grep -q '^sway headless: ok' "$runtime/result"
