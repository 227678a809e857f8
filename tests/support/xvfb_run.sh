#!/usr/bin/env bash
# xvfb-run for the tests, with two changes:
# - the server never resets: by default an X server resets when its last client
#   leaves, and a program that connects at that moment (a new copy after one was
#   killed, or one starting while a short xwininfo poll ends) is refused;
# - each call starts its search for a free display at a number of its own
#   (100-399, handed out in turn under a lock), so that two servers starting at
#   once do not both take the first free number, as `xvfb-run -a` alone allows.
set -euo pipefail
counter=${TMPDIR:-/tmp}/lumeo-xvfb-display
exec 9>>"$counter.lock"
flock 9
number=$(cat "$counter" 2>/dev/null || true)
[[ "$number" =~ ^[0-9]+$ ]] && [ "$number" -ge 100 ] && [ "$number" -lt 400 ] || number=100
echo $((number + 10 < 400 ? number + 10 : 100)) >"$counter"
flock -u 9
exec 9>&-

arguments=()
server_arguments="-screen 0 1280x1024x24"  # xvfb-run's own default
while [ $# -gt 0 ]; do
  case $1 in
    -s) server_arguments=$2; shift 2 ;;
    -a) shift ;;
    *) arguments=("$@"); break ;;
  esac
done
exec xvfb-run -n "$number" -a -s "$server_arguments -noreset" "${arguments[@]}"
