#!/usr/bin/env bash
# Checks that a rule has one home: no function name is defined in two game files, whether
# public or private to its file, and no short function says under a new name what another
# already says (tools/one_body.py compares the bodies with their parameters renamed). Member
# functions of records are left out. A name that must stay private to each of its files is
# listed in tools/one_home.allow with the reason; two functions that share a body by true
# coincidence are listed in tools/one_home.pairs with the reason.
# Prints each name defined twice, and each body under two names, and fails.
# Usage: tools/one_home.sh [source-dir]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# without Universal Ctags the listings below come out empty and every name would look defined
# once: say what is missing instead
if ! ctags --version 2>/dev/null | grep -q 'Universal Ctags'; then
  echo "one_home: universal-ctags is not installed (Debian package universal-ctags; as root," \
    "tools/test.sh --install installs it with the other checks' tools)" >&2
  exit 2
fi
if ! command -v python3 >/dev/null 2>&1; then
  echo "one_home: python3 is not installed (Debian package python3; as root," \
    "tools/test.sh --install installs it with the other checks' tools)" >&2
  exit 2
fi

game_dirs="core display dungeon persist hero monsters combat magic terrain society platform"
files=$(for d in $game_dirs; do ls "$d"/*.cpp 2>/dev/null; done)
allowed=$(grep -v '^#' tools/one_home.allow | awk 'NF { print $1 }' | sort -u)

twice=$(ctags -f - --c++-kinds=f --fields=+s --language-force=C++ $files 2>/dev/null |
  awk -F'\t' '$0 !~ /\t(struct|class|union):/ { print $1 "\t" $2 }' | sort -u |
  awk -F'\t' '{ n[$1]++; at[$1] = at[$1] " " $2 } END { for (k in n) if (n[k] > 1) print k ":" at[k] }' |
  sort)
found=0
while IFS= read -r line; do
  [ -n "$line" ] || continue
  name=${line%%:*}
  if ! grep -qxF "$name" <<<"$allowed"; then
    echo "defined in more than one game file: $line"
    found=1
  fi
done <<<"$twice"

# the bodies of the headers' inline functions too: a copy in a header is a copy as well
headers=$(for d in $game_dirs; do ls "$d"/*.h 2>/dev/null; done)
python3 tools/one_body.py tools/one_home.pairs $files $headers || found=1

# the hero's property words that have a predicate are read only in the predicate's home, but for
# the reads listed in tools/one_home.reads with their reasons (tools/prop_reads.py)
python3 tools/prop_reads.py . || found=1
exit "$found"
