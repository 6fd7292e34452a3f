#!/usr/bin/env bash
# Lists what still stands in for work not built yet: the functions and tables that each
# subsystem's standins.cpp defines, folder by folder. Helpers private to a stand-ins file (its
# unnamed namespace) are left out. Usage: tools/standins.sh [source-dir]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

total=0
lines=()
for f in */standins.cpp; do
  [ -f "$f" ] || continue
  names=$(awk '
    /^namespace *\{/ { private = 1; next }
    /^\} *\/\/ *namespace/ { private = 0; next }
    private || /^(#|\/\/|\}|namespace|static_assert)/ { next }
    /^[A-Za-z_]/ {
      line = $0
      if (match(line, /[A-Za-z_][A-Za-z0-9_]*\(/)) {
        print substr(line, RSTART, RLENGTH - 1)
      } else if (match(line, /[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])? *=/)) {
        name = substr(line, RSTART, RLENGTH)
        sub(/[[ =].*/, "", name)
        print name
      }
    }' "$f")
  count=$(printf '%s\n' "$names" | grep -c . || true)
  [ "$count" -gt 0 ] || continue
  total=$((total + count))
  lines+=("$(dirname "$f") ($count): $(printf '%s\n' "$names" | tr '\n' ' ' | sed 's/ $//')")
done

echo "Stand-ins for work not built yet: $total"
for l in "${lines[@]}"; do
  printf '%s\n' "$l" | fold -s -w 98 | sed '2,$s/^/    /'
done
