#!/usr/bin/env bash
# Where the program's start goes, mark by mark (platform/start_marks.h): starts
# it `runs` times under its own Xvfb with LUMEO_START_MARKS set and prints,
# for each mark, the median milliseconds from the launch.
#
#   bench/start_marks.sh [--holidays <file>] <lumeo executable> [runs]
#
# The program runs from a temporary folder with a lumeo.ini that leaves every
# public address empty; the first start (which makes the data folder) is not counted.
# --holidays puts the file in as data/holidays.txt (a junk file, to see what it costs).
set -u
holidays=""
if [ "${1:-}" = "--holidays" ]; then holidays=${2:?--holidays needs a file}; shift 2; fi
program=${1:?usage: start_marks.sh [--holidays <file>] <lumeo executable> [runs]}
runs=${2:-9}
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (apt-get install xvfb)"; exit 1; }
# A display no other server holds; -noreset, so that the server does not reset
# (and refuse connections a moment) each time its last client leaves.
number=$((90 + RANDOM % 100))
while [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
display=":$number"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
sleep 1
mkdir -p "$work/data"
cp "$program" "$work/lumeo"
printf '%s\n' '[Addresses]' HomePageUrl= OnlineTvUrl= HelpUrl= TencentWeiboUrl= SinaWeiboUrl= SectionLinkUrl= \
    WeatherServerUrl= UpdateBaseUrl= ForecastApiUrl= GeocodingApiUrl= > "$work/data/lumeo.ini"
[ -n "$holidays" ] && cp "$holidays" "$work/data/holidays.txt"

# One start: prints "<ms since launch> <mark>" per mark, until the first paint is done.
one_start() {
    local begin=${EPOCHREALTIME/./} line
    coproc RUN { LUMEO_START_MARKS=1 exec "$work/lumeo" 2>&1 >/dev/null; }
    local pid=$RUN_PID
    while IFS= read -r -t 30 line <&"${RUN[0]}"; do
        [[ $line == "start mark "* ]] || continue
        set -- $line
        awk -v at="$3" -v begin="$begin" 'BEGIN {printf "%.1f", at - begin / 1000}'
        echo " ${*:4}"
        [[ $line == *"first paint done" ]] && break
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

one_start >/dev/null
for run in $(seq "$runs"); do one_start; done > "$work/marks"
echo "median ms from launch over $runs starts (load $(cut -d' ' -f1-3 /proc/loadavg)):"
awk '{ms = $1; $1 = ""; mark = substr($0, 2); if (!(mark in seen)) {seen[mark] = ++n; name[n] = mark}
      v[mark, ++c[mark]] = ms}
     END {for (i = 1; i <= n; i++) {m = name[i]; k = c[m]
            for (a = 1; a <= k; a++) s[a] = v[m, a]
            for (a = 1; a <= k; a++) for (b = a + 1; b <= k; b++) if (s[b] < s[a]) {t = s[a]; s[a] = s[b]; s[b] = t}
            printf "%8.1f  %s\n", s[int((k + 1) / 2)], m}}' "$work/marks"
