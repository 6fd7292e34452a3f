#!/usr/bin/env bash
# Checks the layers: machine/ includes none of the game's headers, and game code reaches the
# emulated machine only through platform/, apart from the small host header (files, time,
# environment) that every layer may use. Prints each include that breaks the rule and fails.
# Usage: tools/layers.sh [source-dir]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

game_dirs="core display dungeon persist hero monsters combat magic terrain society"
found=0
report() {
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    echo "$1: $hit"
    found=1
  done
}

# machine/ knows nothing of the game: it includes only its own headers and the system's
report "machine/ includes a game header" < <(
  grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' machine/*.cpp machine/*.h |
    grep -vE '#[[:space:]]*include[[:space:]]*"machine/' || true)
report "machine/ includes a game header" < <(
  grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<('"${game_dirs// /|}"'|platform)/' \
    machine/*.cpp machine/*.h || true)

# game code (every subsystem but platform/) reaches the machine through platform/
files=$(for d in $game_dirs; do ls "$d"/*.cpp "$d"/*.h 2>/dev/null; done)
report "game code includes the machine" < <(
  grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]machine/' $files |
    grep -vE '["<]machine/host\.h[">]' || true)

if [ "$found" -ne 0 ]; then
  echo "layers: game code goes through platform/; machine/ stays apart from the game" >&2
  exit 1
fi
echo "layers: machine/ stands apart and game code reaches it through platform/"
