#!/usr/bin/env bash
# The program under a headless GNOME Shell 43 on Wayland (through Xwayland),
# with the REAL compositor pointer, moved through org.gnome.Mutter.RemoteDesktop
# (remote_pointer.js under gjs): an X11-side pointer move would only move
# Xwayland's pointer and prove nothing.
#   gnome_headless.sh <lumeo executable> [--bench]
# Checks that the panel is placed in the corner, hides itself, comes back when
# the real pointer enters the bottom-right corner, and that a second start
# shows it (also over a maximised native Wayland window, cover_window.js);
# with the AppIndicator extension, that the icon is registered and
# its Activate call (what the extension sends on a click) shows the panel.
# With --bench, also prints the second-start bench (median of 5).
# Exits 77 (skipped) with the reason printed when GNOME Shell cannot run here.
# Everything runs in a fresh runtime folder with its own session bus and a
# private bus standing in for the system bus, bounded by timeouts.
set -u
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
bench=${2:-}
skip() { echo "SKIP: $*"; exit 77; }
for tool in gnome-shell gjs dbus-run-session dbus-daemon xwininfo gdbus; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done

if [ "${LUMEO_INSIDE_SESSION:-}" != 1 ]; then
  runtime=$(mktemp -d /tmp/lumeo-gnome.XXXXXX)
  chmod 700 "$runtime"
  trap 'kill $system_bus 2>/dev/null; rm -rf "$runtime"' EXIT
  # GNOME Shell asks the system bus for logind and more; a private bus answers "unknown name".
  dbus-daemon --session --nofork --address="unix:path=$runtime/system_bus" >/dev/null 2>&1 & system_bus=$!
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$runtime/system_bus"
  export XDG_RUNTIME_DIR=$runtime HOME=$runtime/home XDG_CONFIG_HOME=$runtime/home/.config LUMEO_INSIDE_SESSION=1
  unset DISPLAY WAYLAND_DISPLAY
  mkdir -p "$HOME"
  timeout 240 dbus-run-session -- "$0" "$program" "$bench"
  exit $?
fi

fail() { echo "FAIL: $*"; echo "--- program log"; tail -5 "$XDG_RUNTIME_DIR/lumeo.log" 2>/dev/null; echo "--- shell log (tail)"; tail -8 "$XDG_RUNTIME_DIR/shell.log"; exit 1; }
gsettings set org.gnome.shell disable-user-extensions false 2>/dev/null
# The top-left hot corner would open the overview, which hides every window.
gsettings set org.gnome.desktop.interface enable-hot-corners false 2>/dev/null
gsettings set org.gnome.shell enabled-extensions "['ubuntu-appindicators@ubuntu.com']" 2>/dev/null
gnome-shell --headless --wayland --virtual-monitor 1280x800 >"$XDG_RUNTIME_DIR/shell.log" 2>&1 & shell=$!
trap 'kill $shell $lumeo_pid 2>/dev/null; wait $shell 2>/dev/null' EXIT
for _ in $(seq 300); do
  display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$XDG_RUNTIME_DIR/shell.log" | head -1)
  [ -n "$display" ] && [ -S "$XDG_RUNTIME_DIR/wayland-0" ] &&
    gdbus introspect --session --dest org.gnome.Mutter.RemoteDesktop --object-path /org/gnome/Mutter/RemoteDesktop \
      >/dev/null 2>&1 && break
  kill -0 $shell 2>/dev/null || skip "GNOME Shell ended at start: $(tail -3 "$XDG_RUNTIME_DIR/shell.log" | tr '\n' ' ')"
  sleep 0.1
done
[ -n "$display" ] || skip "GNOME Shell did not come up within 30 s"
export DISPLAY=$display WAYLAND_DISPLAY=wayland-0
XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
[ -n "$XAUTHORITY" ] || skip "GNOME Shell wrote no Xwayland authority file"
export XAUTHORITY
# The shell starts in the overview, which shows no X window as it is: leave it.
for _ in $(seq 50); do
  gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.freedesktop.DBus.Properties.Set org.gnome.Shell OverviewActive '<false>' >/dev/null 2>&1
  gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.freedesktop.DBus.Properties.Get org.gnome.Shell OverviewActive 2>/dev/null | grep -q false && break
  sleep 0.2
done
echo "GNOME Shell $(gnome-shell --version | awk '{print $3}') headless, Xwayland on $DISPLAY"

. "$here/../app/e2e_panel_window.sh"
run_dir=$(mktemp -d "$XDG_RUNTIME_DIR/run.XXXXXX")
cp "$program" "$run_dir/lumeo"
mkdir -p "$run_dir/data"
printf '[Addresses]\nWeatherServerUrl=\nForecastApiUrl=\nGeocodingApiUrl=\nUpdateBaseUrl=\nOnlineTvUrl=\n[Panel]\nAutoHideSeconds=4\n' \
  > "$run_dir/data/lumeo.ini"

coproc POINTER { gjs "$here/remote_pointer.js" 2>&1; }
pointer() {
  echo "$*" >&"${POINTER[1]}"
  local answer
  read -r -t 5 answer <&"${POINTER[0]}" || fail "no answer from the remote pointer to '$*'"
  [ "$answer" = ok ] || fail "remote pointer: $answer"
}
read -r -t 10 ready <&"${POINTER[0]}"; [ "${ready:-}" = ok ] || fail "RemoteDesktop session: ${ready:-no answer}"
pointer rel -4000 4000  # to the bottom-left corner, whatever the start

"$run_dir/lumeo" >"$XDG_RUNTIME_DIR/lumeo.log" 2>&1 & lumeo_pid=$!
wait_panel mapped 150 || fail "no panel"
place=$(xwininfo -id "$(panel_window)" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x "," y }')
echo "panel placed at $place (the corner is 880,472)"
[ "$place" = "880,472" ] || fail "the panel is not in the corner"
wait_panel unmapped 80 || fail "the panel did not hide itself"
sleep 0.5
# Along the bottom edge into the bottom-right corner, in steps as a hand moves it.
for _ in $(seq 16); do pointer rel 80 0; sleep 0.02; done
if ! wait_panel mapped 50; then
  for id in $(xwininfo -root -tree | awk '/99x40/ {print $1}'); do
    echo "strip $id: $(xwininfo -id $id | grep -E 'Map State|Class:' | tr -s ' ' | tr '\n' ' ')"
  done
  fail "the real pointer in the corner did not bring the panel back"
fi
echo "ok: the real pointer in the corner brings the panel back"
# Into the panel, then out across its left edge onto the desktop (a Wayland
# surface): it hides at once, well before its countdown.
pointer rel -200 -150
for _ in $(seq 8); do pointer rel -40 0; sleep 0.03; done
wait_panel unmapped 15 || fail "the panel did not hide when the pointer left it across its left edge"
echo "ok: leaving the panel across its left edge hides it"

# A maximised native Wayland window over the corner: the strip still hears the real pointer.
GDK_BACKEND=wayland gjs "$here/cover_window.js" >/dev/null 2>&1 & cover=$!
sleep 2
kill -0 $cover 2>/dev/null || fail "the Wayland window did not start"
wait_panel unmapped 80 || fail "the panel did not hide with the Wayland window open"
pointer rel -4000 4000
for _ in $(seq 16); do pointer rel 80 0; sleep 0.02; done
wait_panel mapped 50 || fail "over a maximised Wayland window, the real pointer in the corner did not bring the panel back"
echo "ok: over a maximised Wayland window too"
kill $cover
pointer rel -900 -600
wait_panel unmapped 80 || fail "the panel did not hide before the second start"

timeout 10 "$run_dir/lumeo"; status=$?
[ $status -eq 0 ] || fail "the second start ended with $status"
wait_panel mapped 20 || fail "a second start did not show the panel within 2 s"
echo "ok: a second start shows the panel and ends with 0"

watcher=$(gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
  --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems 2>&1)
echo "AppIndicator extension's items: $watcher"
item=$(echo "$watcher" | grep -o "[:.0-9a-zA-Z_-]*@/[/0-9a-zA-Z_]*" | head -1)  # bus name@object path
if [ -n "$item" ]; then
  wait_panel unmapped 80 || fail "the panel did not hide before the icon's click"
  # What the extension sends on a click. (A real click along the top bar is
  # no use: the shell's remote-control indicator sits there, and a click on
  # it ends the pointer's RemoteDesktop session.)
  gdbus call --session --dest "${item%%@*}" --object-path "${item#*@}" \
    --method org.kde.StatusNotifierItem.Activate 1200 10 >/dev/null || fail "the icon refused Activate"
  wait_panel mapped 20 || fail "Activate on the icon did not show the panel"
  menu=$(gdbus call --session --dest "${item%%@*}" --object-path "${item#*@}" \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem Menu 2>&1)
  menu_path=$(echo "$menu" | grep -o "'/[^']*'" | tr -d "'")
  layout=$(gdbus call --session --dest "${item%%@*}" --object-path "$menu_path" \
    --method com.canonical.dbusmenu.GetLayout 0 'int32 -1' '@as []' 2>&1)
  echo "$layout" | grep -q '安全退出' || fail "the icon's exported menu has no 安全退出: $layout"
  echo "ok: the icon's Activate shows the panel; its menu (for the extension to draw) holds 安全退出"
else
  echo "NOTE: no StatusNotifierItem registered with the AppIndicator extension"
fi

if [ "$bench" = --bench ]; then
  kill $lumeo_pid; wait $lumeo_pid 2>/dev/null
  "$here/../../bench/second_start_bench.sh" "$program"
fi
echo "gnome headless: ok"
