#!/usr/bin/env bash
# Installs what is missing, builds Lumeo and makes its Debian package,
# build/lumeo_<version>_<architecture>.deb (or under $LUMEO_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd "${LUMEO_BUILD_DIR:-build}"
cpack -G DEB
