#!/usr/bin/env bash
# End to end, under an X server: the real program, its weather provider a
# small HTTP server on 127.0.0.1 and no city chosen yet, finds the city on
# the provider's city page and stores it in its database.
set -u
program=$1
. "$(dirname "$0")/../app/e2e_run_dir.sh"

www="$run_dir/www"
mkdir -p "$www"
port_file="$run_dir/port"
timeout 60 python3 - "$www" "$port_file" <<'PY' &
import functools, http.server, os, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.HTTPServer(("127.0.0.1", 0), handler)
with open(sys.argv[2] + ".new", "w") as port:
    port.write(str(server.server_address[1]))
os.rename(sys.argv[2] + ".new", sys.argv[2])
server.serve_forever()
PY
for _ in $(seq 100); do [ -s "$port_file" ] && break; sleep 0.1; done
[ -s "$port_file" ] || fail "the provider did not start"
base="http://127.0.0.1:$(cat "$port_file")"

# The city page (the query is not part of the file name), in GBK, with its picture.
python3 - "$www/iframe_weather.php" "$base" <<'PY'
import sys
page = ('<html><body><div class="tab_hd clearfix"><h3>安庆 今天<span>10月2日</span></h3></div>\r\n'
        '<div class="day"><img src="%s/d00.png" />\r\n<p>晴</p>\r\n'
        '<div class="night"><img src="%s/d00.png" />\r\n<p>多云</p>\r\n<ul class="m_right"></ul></body></html>'
        % (sys.argv[2], sys.argv[2]))
open(sys.argv[1], "wb").write(page.encode("gbk"))
PY
cp "$(dirname "$0")/../../resources/pictures/weather_loading_1.png" "$www/d00.png"
printf '[Addresses]\nWeatherServerUrl=%s\nForecastApiUrl=\nGeocodingApiUrl=\nUpdateBaseUrl=\n' "$base" > "$run_dir/data/lumeo.ini"

db="$run_dir/data/vomra.sdb"
stored_city() { sqlite3 "$db" 'select weathercity from systable' 2>/dev/null ; }
"$run_dir/lumeo" & lumeo=$!
for _ in $(seq 200); do [ "$(stored_city)" = "安庆" ] && break; sleep 0.1; done
[ "$(stored_city)" = "安庆" ] || fail "the city was not stored (got '$(stored_city)')"
kill -0 $lumeo 2>/dev/null || fail "the program ended"
echo "e2e weather: ok"
