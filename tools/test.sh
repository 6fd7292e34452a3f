#!/usr/bin/env bash
# Builds everything and runs every test: tools/test.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
cmake -S . -B "$dir" -G Ninja ${MORVANE_CMAKE_FLAGS:-} >/dev/null
cmake --build "$dir"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 300
