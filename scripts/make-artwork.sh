#!/usr/bin/env bash
# Redraws the built-in pictures: builds the artwork generator and runs it, which rewrites
# resources/pictures/*.png and resources/resources.qrc. Commit the result.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${LUMEO_BUILD_DIR:-build}
cmake -S . -B "$build_dir" >/dev/null
cmake --build "$build_dir" --target lumeo-artwork -j "$(nproc)"
QT_QPA_PLATFORM=offscreen "$build_dir/tools/artwork/lumeo-artwork" resources
