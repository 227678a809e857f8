#!/usr/bin/env bash
# Installs what is missing, builds Lumeo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh lumeo
exec "${LUMEO_BUILD_DIR:-build}/app/lumeo"
