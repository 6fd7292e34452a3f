#!/usr/bin/env bash
# Installs what is missing (as root, with apt-get), builds, and starts a game in this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/needs.sh
needs_install "$NEEDS_PLAY" "$WANTS_PLAY"
# (the tests and what they need are tools/test.sh's)
cmake -S . -B build -G Ninja -DMORVANE_TESTS=OFF >/dev/null
# only the game and its data: the tests are tools/test.sh's; the compiler's chatter goes to a
# log that is shown only when the build fails
echo "building the game (build/build.log)..."
if ! cmake --build build --target zethrun gamedata >build/build.log 2>&1; then
  tail -40 build/build.log >&2
  exit 1
fi
exec build/zethrun "$@"
