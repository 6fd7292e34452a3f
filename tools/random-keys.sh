#!/usr/bin/env bash
# Plays the game on random keys, many runs at once, and reports every run that a sanitizer,
# a panic or a signal ended. Each run has its own game directory, clock and keys, so a run
# reported is played again by hand with the same three numbers.
# Usage: tools/random-keys.sh BUILD-DIR [RUNS [KEYS [FIRST-CLOCK [JOBS]]]]
#   BUILD-DIR    a build of zethrun with the sanitizers on (-DMORVANE_SANITIZE=ON)
#   RUNS         how many runs (default 8000), each on its own clock
#   KEYS         random keys a run (default 4000)
#   FIRST-CLOCK  the clock of the first run, in epoch seconds (default 1704067200); run n plays
#                on FIRST-CLOCK + 86413 n, which also seeds its keys
#   JOBS         runs at once (default the number of processors)
set -euo pipefail
build=$(cd "${1:?usage: tools/random-keys.sh BUILD-DIR [RUNS [KEYS [FIRST-CLOCK [JOBS]]]]}" && pwd)
runs=${2:-8000}
keys=${3:-4000}
first=${4:-1704067200}
jobs=${5:-$(nproc)}
[ -x "$build/zethrun" ] || { echo "random-keys: no zethrun in $build" >&2; exit 2; }

work=$(mktemp -d /tmp/morvane-random-keys-XXXXXX)
[ -n "${KEEP_RUNS:-}" ] || trap 'rm -rf "$work"' EXIT

# one run: its keys drawn from its clock (no shell, save, quit, extended command, suspend, game
# menu or stairs up out of the dungeon), played headless; prints a line when it went wrong
play_one() {
  local n=$1 clock=$((first + 86413 * $1)) dir="$work/run$1"
  mkdir -p "$dir"
  cp "$build/qzshare" "$build/qzushare" "$dir/"
  awk -v seed="$clock" -v count="$keys" 'BEGIN {
    s = seed % 4294967296
    skip["!"] = skip["S"] = skip["Q"] = skip["#"] = skip["<"] = skip["~"] = 1
    for (n = 0; n < count;) {
      s = (s * 1103515245 + 12345) % 4294967296
      c = int(s / 65536) % 128
      ch = sprintf("%c", c)
      if (c == 0 || c == 17 || c == 19 || c == 26 || (ch in skip)) continue
      printf "0x%02X\n", c
      n++
    }
  }' >"$dir/keys"
  local status=0
  ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:log_path=$dir/asan" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$dir/ubsan" \
    MORVANE_PRESENTER=headless ZETHRUNDIR="$dir" MORVANE_CLOCK="$clock" MORVANE_KEYS="$dir/keys" \
    MORVANE_DUMP="$dir/dump" timeout 300 "$build/zethrun" -n -u "Rnd$n" -@ >"$dir/out" 2>&1 ||
    status=$?
  local why=""
  if compgen -G "$dir/asan*" >/dev/null || compgen -G "$dir/ubsan*" >/dev/null; then
    why="sanitizer: $(grep -h -m1 -E 'ERROR|runtime error' "$dir"/asan* "$dir"/ubsan* 2>/dev/null | head -1)"
  elif [ -s "$dir/paniclog" ]; then
    why="panic: $(head -1 "$dir/paniclog")"
  elif [ "$status" -ge 124 ]; then
    why="ended by signal or time (status $status)"
  fi
  if [ -n "$why" ]; then
    echo "run $n (clock $clock, $keys keys): $why"
  fi
  [ -n "${KEEP_RUNS:-}" ] || rm -rf "$dir"
}
export -f play_one
export work build first keys

seq 0 $((runs - 1)) | xargs -P "$jobs" -I{} bash -c 'play_one {}' >"$work/found"
if [ -s "$work/found" ]; then
  sort -t' ' -k2,2n "$work/found"
  echo "random-keys: $(wc -l <"$work/found") of $runs runs went wrong" >&2
  exit 1
fi
echo "random-keys: $runs runs of $keys keys, nothing found"
