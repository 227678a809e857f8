#!/usr/bin/env bash
# Redraws the built-in pictures and the application icon: builds the artwork generator and runs
# it, which rewrites resources/pictures/*.png, resources/resources.qrc and packaging/icons/.
# Commit the result.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${LUMEO_BUILD_DIR:-build}
cmake -S . -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target lumeo-artwork -j "$(nproc)"
QT_QPA_PLATFORM=offscreen "$build_dir/tools/artwork/lumeo-artwork" resources packaging/icons
