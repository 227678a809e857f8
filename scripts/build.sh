#!/usr/bin/env bash
# Configures and builds Lumeo into ./build (or $LUMEO_BUILD_DIR).
# Arguments name the targets to build; with none, everything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${LUMEO_BUILD_DIR:-build}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
launcher=()
if command -v ccache >/dev/null; then
  # Paths under the source folder are hashed relative to it, so that clones
  # and work trees of the project share one compiler cache.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -DLUMEO_WERROR="$werror" "${launcher[@]}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"
