# Sourced by the end-to-end scripts: a fresh copy of the program's directory
# in $run_dir (removed on exit, with whatever the script started), data/lumeo.ini
# switching the network features off, and fail().
# $program must name the built executable.

# The windows must reach the X server, whatever platform the caller chose.
export QT_QPA_PLATFORM=xcb
run_dir=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$run_dir"' EXIT
cp "$program" "$run_dir/lumeo"
mkdir -p "$run_dir/data"
# No network: switch off the weather (both sources) and update features and the one public default.
printf '[Addresses]\nWeatherServerUrl=\nForecastApiUrl=\nGeocodingApiUrl=\nUpdateBaseUrl=\nOnlineTvUrl=\n' > "$run_dir/data/lumeo.ini"

fail() { echo "FAIL: $*"; exit 1; }
