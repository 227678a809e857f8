#!/usr/bin/env bash
# Installs what is missing, builds the programs and their documents (not the tests and
# benchmarks) and makes Lumeo's Debian package, build/lumeo_<version>_<architecture>.deb (or
# under $LUMEO_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh lumeo lumeo-cal lumeo_documents
cd "${LUMEO_BUILD_DIR:-build}"
cpack -G DEB
