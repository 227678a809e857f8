#!/usr/bin/env bash
# Prints the include graph of the UI folders as "from -> to" folder pairs,
# one per line, from the #include "folder/..." lines of their sources.
set -euo pipefail
cd "$(dirname "$0")/.."
ui_folders=(app views almanac_window weather notes desk updates)
for from in "${ui_folders[@]}"; do
  [ -d "$from" ] || continue
  { grep -rhoE --include='*.h' --include='*.cpp' '^#include "[a-z_]+/' "$from" || true; } |
    sed -E 's/^#include "([a-z_]+)\/$/\1/' |
    { grep -vx "$from" || true; } |
    sort -u |
    sed "s/^/$from -> /"
done
