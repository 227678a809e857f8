#!/usr/bin/env bash
# Under an X server: the staged program, started with a fresh HOME, keeps its database under
# $XDG_DATA_HOME (and nothing beside itself), and its main window's X class is the desktop
# entry's StartupWMClass. Every Qt plugin it loads comes from a package the Debian package
# depends on. Its first fetch (the weather, asked of a closed port on this machine) loads the
# staged network module, found beside the staged program.
#   staged_run.sh PREFIX APPLICATION_ID LIBDIR
set -u
prefix=$1
id=$2
libdir=$3
. "$(dirname "$0")/installed_files.sh"
export QT_QPA_PLATFORM=xcb
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache
# No network: the update check and the forecast API off; the weather provider is a closed
# port of this machine (port 9, discard), so that the fetch fails at once.
mkdir -p "$XDG_DATA_HOME/Lumeo/Lumeo/data"
printf '[Addresses]\nWeatherServerUrl=http://127.0.0.1:9/\nForecastApiUrl=\nGeocodingApiUrl=\nUpdateBaseUrl=\n' \
    > "$XDG_DATA_HOME/Lumeo/Lumeo/data/lumeo.ini"

main_window() { xwininfo -root -tree | awk '/ 400x288\+/ && /"lumeo"/ {print $1; exit}'; }
"$prefix/bin/lumeo" &
pid=$!
for _ in $(seq 150); do [ -n "$(main_window)" ] && break; sleep 0.1; done
window=$(main_window)
[ -n "$window" ] || fail "the staged program showed no main window"

db="$XDG_DATA_HOME/Lumeo/Lumeo/data/vomra.sdb"
[ -f "$db" ] || fail "no database at $db"
[ "$(sqlite3 "$db" 'select count(*) from systable')" = 1 ] || fail "the database has no settings row"
[ ! -e "$prefix/bin/data" ] && [ ! -e "$prefix/bin/login.txt" ] || fail "data written beside the program"

class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$id.desktop")
[ -n "$class" ] && [ "$class" = "$wm_class" ] || fail "window class '$class', StartupWMClass '$wm_class'"
plugins=$(grep -o '/[^ ]*/qt6/plugins/[^ ]*\.so' "/proc/$pid/maps" | sort -u)
[ -n "$plugins" ] || fail "no Qt plugin found in the running program"
for plugin in $plugins; do
  package=$(dpkg -S "$plugin" 2>/dev/null | cut -d: -f1)
  case " $runtime_plugin_packages " in
    *" $package "*) ;;
    *) fail "the program loads $plugin from '$package', which the package does not depend on" ;;
  esac
done

module="$prefix/$libdir/lumeo/liblumeo_http.so"
for _ in $(seq 100); do grep -q "$module" "/proc/$pid/maps" && break; sleep 0.1; done
grep -q "$module" "/proc/$pid/maps" || fail "the first fetch did not load $module: $(grep -o '/[^ ]*liblumeo_http[^ ]*' "/proc/$pid/maps" | head -1)"

echo "staged run: ok"
