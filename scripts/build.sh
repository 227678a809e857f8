#!/usr/bin/env bash
# Configures and builds Lumeo into ./build (or $LUMEO_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${LUMEO_BUILD_DIR:-build}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B "$build_dir" -DLUMEO_WERROR="$werror" "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
