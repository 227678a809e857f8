#!/usr/bin/env bash
# End to end, under an X server: a note saved through the notes page survives
# the program being killed right after the save's message, and pops up in the
# note window of the next start.
set -u
program=$1
driver=$2
. "$(dirname "$0")/e2e_run_dir.sh"
note_windows() { xwininfo -root -tree | grep '("lumeo" ' | grep -c ' 280x400+' ; }

note=" kept 'after' \"a kill\" 🙂 "
posted=$(timeout 30 "$driver" "$run_dir" "$note"); status=$?
[ $status -eq 137 ] || fail "the saving copy did not die by SIGKILL (status $status)"
[ "$posted" = "便签保存成功,并加入贴出队列中..." ] || fail "message: $posted"
db="$run_dir/data/vomra.sdb"
# Posted at once: the blanks at the ends go, those inside are the user's text.
expected="kept 'after' \"a kill\" 🙂"
[ "$(sqlite3 "$db" 'select bqtext from bianqiantable where bqstatus=0')" = "$expected" ] || fail "the note row"

main_window_shown() { [ "$(xwininfo -root -tree | grep '("lumeo" ' | grep -c ' 400x288+')" -ge 1 ] ; }
note_window_shown() { [ "$(note_windows)" -eq 1 ] ; }
wait_for() {  # a check, polled for up to 10 s
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}

"$run_dir/lumeo" & restarted=$!
wait_for main_window_shown || fail "the restarted copy showed no main window"
sleep 2
[ "$(note_windows)" -eq 0 ] || fail "the note window came before the start tick"
# The tick comes 3 s after the main window; a loaded machine may add a little.
wait_for note_window_shown || fail "no note window 3 s after the restart"
kill -0 $restarted 2>/dev/null || fail "the restarted copy ended"
[ "$(sqlite3 "$db" 'select count(*) from bianqiantable where bqstatus=0')" = 1 ] || fail "the note left the table"
echo "e2e notes: ok"
