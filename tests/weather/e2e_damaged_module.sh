#!/usr/bin/env bash
# End to end, under an X server: the real program with a damaged network module
# (its first 4 KiB, then random bytes, then another build's), a forecast
# address on 127.0.0.1 and a city saved. The first fetch refuses the module:
# the program keeps running and says so once on standard error.
#   e2e_damaged_module.sh LUMEO MODULE OTHER_BUILD_MODULE
set -u
program=$1
module=$2
other=$3
. "$(dirname "$0")/../app/e2e_run_dir.sh"

printf '[Addresses]\nWeatherServerUrl=\nForecastApiUrl=http://127.0.0.1:9/v1/forecast\nGeocodingApiUrl=http://127.0.0.1:9/v1/search\nUpdateBaseUrl=\nOnlineTvUrl=\n' \
    > "$run_dir/data/lumeo.ini"
head -c 4096 "$module" > "$run_dir/truncated.so"
head -c "$(stat -c %s "$module")" /dev/urandom > "$run_dir/random.so"
db="$run_dir/data/vomra.sdb"
for damaged in "$run_dir/truncated.so" "$run_dir/random.so" "$other"; do
    rm -f "$db"
    # The first start makes the database; the city is then saved as the settings window saves it.
    LUMEO_HTTP_MODULE=$damaged "$run_dir/lumeo" 2> "$run_dir/errors" & lumeo=$!
    for _ in $(seq 100); do sqlite3 "$db" 'select count(*) from systable' 2>/dev/null | grep -q 1 && break; sleep 0.1; done
    kill $lumeo; wait $lumeo 2>/dev/null
    sqlite3 "$db" "update systable set weathercity='安庆'" || fail "no settings row"
    LUMEO_HTTP_MODULE=$damaged "$run_dir/lumeo" 2> "$run_dir/errors" & lumeo=$!
    for _ in $(seq 100); do grep -q 'network module' "$run_dir/errors" && break; sleep 0.1; done
    sleep 1
    kill -0 $lumeo 2>/dev/null || fail "the program ended with $damaged: $(cat "$run_dir/errors")"
    [ "$(grep -c 'the network module is damaged, or not the one built with this program' "$run_dir/errors")" = 1 ] ||
        fail "the damaged module $damaged was not said once: $(cat "$run_dir/errors")"
    kill $lumeo; wait $lumeo 2>/dev/null
done
echo "e2e damaged module: ok"
