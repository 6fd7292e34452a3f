#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test: tools/test.sh [build-dir]
# tools/test.sh --install only installs what the tests and CI's other checks need (CI's first
# step). The tests write only into temporary directories of their own: a run that leaves a file
# in the build directory (a panic log, a record, a level file) fails.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/needs.sh
if [ "${1:-}" = --install ]; then
  needs_install "$NEEDS_PLAY $NEEDS_TEST $NEEDS_CHECKS"
  exit 0
fi
needs_install "$NEEDS_PLAY $NEEDS_TEST"
dir=${1:-build}
# a build with the sanitizers on looks for leaks in every test and game; the system libraries'
# own are named in the suppressions CI uses too
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/.ci/lsan.supp}"
cmake -S . -B "$dir" -G Ninja -DMORVANE_TESTS=ON ${MORVANE_CMAKE_FLAGS:-} >/dev/null
cmake --build "$dir"
listing() {
  find "$dir" -path "$dir/Testing" -prune -o -print | sort
}
before=$(mktemp)
trap 'rm -f "$before"' EXIT
listing >"$before"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 300
if ! listing | diff "$before" - >/dev/null; then
  echo "the tests left files in $dir:" >&2
  listing | diff "$before" - | sed -n 's/^> /  /p' >&2
  exit 1
fi
