#!/usr/bin/env bash
# End to end, under an X server: the real program in a fresh copy of its
# directory creates its database before the window shows; a second copy ends
# by itself without a window while the first keeps running; after the first
# ends, a new copy starts.
set -u
program=$1
. "$(dirname "$0")/e2e_run_dir.sh"
window_count() { xwininfo -root -tree | grep -c '("lumeo" ' ; }
wait_for_window() {
  for _ in $(seq 100); do [ "$(window_count)" -ge 1 ] && return 0; sleep 0.1; done
  return 1
}

"$run_dir/lumeo" & first=$!
wait_for_window || fail "the first copy showed no window"
db="$run_dir/data/vomra.sdb"
[ -f "$db" ] || fail "no database file"
tables=$(sqlite3 "$db" "select group_concat(name) from (select name from sqlite_master where type='table' order by name)")
[ "$tables" = "bianqiantable,deskremoved,desktable,myinfotable,remindtable,systable,weatherplace" ] || fail "tables: $tables"
[ "$(sqlite3 "$db" 'select count(*) from systable')" = 1 ] || fail "systable rows"
[ "$(sqlite3 "$db" 'select ymcolour, opcount, deskpic is null from systable')" = "65535|0|1" ] || fail "default row"
[ "$(stat -c %s "$run_dir/login.txt")" = 4 ] || fail "lock file size"

start=$(date +%s)
timeout 5 "$run_dir/lumeo"; status=$?
[ $status -ne 124 ] || fail "the second copy did not end within 5 seconds"
[ "$(window_count)" -eq 1 ] || fail "the second copy showed a window"
kill -0 $first 2>/dev/null || fail "the first copy stopped"

kill $first; wait $first 2>/dev/null
"$run_dir/lumeo" & third=$!
wait_for_window || fail "a new copy did not start after the first ended"
kill -0 $third || fail "the new copy ended"
echo "e2e startup: ok ($(( $(date +%s) - start ))s)"
