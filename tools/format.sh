#!/usr/bin/env bash
# Lays every C++ file of the tree out by .clang-format: tools/format.sh, or tools/format.sh
# --check to fail (naming the files) where a file is not laid out so.
set -euo pipefail
cd "$(dirname "$0")/.."
# without the formatter every file would look badly laid out: say what is missing instead
if ! command -v clang-format >/dev/null 2>&1; then
  echo "format: clang-format is not installed (Debian package clang-format; as root," \
    "tools/test.sh --install installs it with the other checks' tools)" >&2
  exit 2
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
  bad=()
  for f in "${files[@]}"; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
  done
  if [ ${#bad[@]} -gt 0 ]; then
    echo "not laid out by .clang-format (run tools/format.sh):" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
  fi
else
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 20 clang-format -i
fi
