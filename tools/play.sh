#!/usr/bin/env bash
# Installs what is missing (as root, with apt-get), builds, and starts a game in this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
need=()
for p in cmake ninja-build g++ libgtest-dev unifont libsdl2-dev; do
  dpkg -s "$p" >/dev/null 2>&1 || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}"
  else
    echo "Please install: ${need[*]} (for example: sudo apt-get install ${need[*]})" >&2
    exit 1
  fi
fi
cmake -S . -B build -G Ninja >/dev/null
# only the game and its data: the tests are tools/test.sh's; the compiler's chatter goes to a
# log that is shown only when the build fails
echo "building the game (build/build.log)..."
if ! cmake --build build --target zethrun gamedata >build/build.log 2>&1; then
  tail -40 build/build.log >&2
  exit 1
fi
exec build/zethrun "$@"
