#!/usr/bin/env bash
# Plays the game on random keys, many runs at once, and reports every run that a sanitizer,
# a panic, an impossible() or a signal ended. Each run has its own game directory, clock and
# keys, so a run reported is played again by hand with the same numbers.
#
# Two kinds of keys (tests/support/random_keys.h). The first falls as a player's hands would
# (mostly steps, runs and going on, the stairs down now and then). The second plays what the
# first plays little: throwing, firing, applying and digging, wielding, quaffing, reading,
# zapping, praying, forcing, riding and engraving, the other extended commands, and menus left
# with the escape half way; in debug mode also wishes for any object of the object table
# (English and Japanese names), monsters of every species made beside the hero, level teleports
# and the other debug commands. Either kind plays in debug mode with --debug (the debug name
# `tolmen`, -D). Every odd run is played on the rich laid levels of tests/support/rich_levels.txt
# (a shop, a temple, a vault, a saddled pony, tools, scrolls and wands on the first level, more
# keepers and the oracle on the second), the rest on levels made as always.
#
# Usage: tools/random-keys.sh [--kind 1|2] [--debug] BUILD-DIR [RUNS [KEYS [FIRST-CLOCK [JOBS]]]]
#   --kind N     the kind of keys (default 1)
#   --debug      every run in debug mode
#   BUILD-DIR    a build of zethrun with the sanitizers on (-DMORVANE_SANITIZE=ON)
#   RUNS         how many runs (default 8000), each on its own clock
#   KEYS         random keys a run (default 4000); a typed answer (a wish, a depth) counts one
#   FIRST-CLOCK  the clock of the first run, in epoch seconds (default 1704067200); run n plays
#                on FIRST-CLOCK + 86413 n, which also seeds its keys
#   JOBS         runs at once (default the number of processors)
set -euo pipefail
usage="usage: tools/random-keys.sh [--kind 1|2] [--debug] BUILD-DIR [RUNS [KEYS [FIRST-CLOCK [JOBS]]]]"
kind=1
debug=0
while [ $# -gt 0 ]; do
  case "$1" in
    --kind) kind=${2:?$usage}; shift 2 ;;
    --debug) debug=1; shift ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) break ;;
  esac
done
case "$kind" in 1 | 2) ;; *) echo "$usage" >&2; exit 2 ;; esac
build=$(cd "${1:?$usage}" && pwd)
runs=${2:-8000}
keys=${3:-4000}
first=${4:-1704067200}
jobs=${5:-$(nproc)}
[ -x "$build/zethrun" ] || { echo "random-keys: no zethrun in $build" >&2; exit 2; }
[ -x "$build/keydraw" ] || { echo "random-keys: no keydraw in $build" >&2; exit 2; }
rich=$(cd "$(dirname "$0")/.." && pwd)/tests/support/rich_levels.txt

work=$(mktemp -d /tmp/morvane-random-keys-XXXXXX)
[ -n "${KEEP_RUNS:-}" ] || trap 'rm -rf "$work"' EXIT

# one run: its keys drawn from its clock (no shell, save, quit, extended command that ends the
# game, suspend, game menu or stairs up out of the dungeon), played headless; prints a line when
# it went wrong
play_one() {
  local n=$1 clock=$((first + 86413 * $1)) dir="$work/run$1" levels=""
  local args=(-n -u "Rnd$n" -@) draw=(--kind "$kind")
  if [ "$debug" = 1 ]; then
    args=(-D -n -u tolmen -@)
    draw+=(--debug)
  fi
  mkdir -p "$dir"
  cp "$build/qzshare" "$build/qzushare" "$dir/"
  "$build/keydraw" "${draw[@]}" "$clock" "$keys" >"$dir/keys"
  [ $((n % 2)) = 1 ] && levels=$rich
  local status=0
  ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:log_path=$dir/asan" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$dir/ubsan" \
    MORVANE_LEVELS="$levels" MORVANE_PRESENTER=headless ZETHRUNDIR="$dir" MORVANE_CLOCK="$clock" \
    MORVANE_KEYS="$dir/keys" \
    MORVANE_DUMP="$dir/dump" timeout 300 "$build/zethrun" "${args[@]}" >"$dir/out" 2>&1 ||
    status=$?
  local why=""
  if compgen -G "$dir/asan*" >/dev/null || compgen -G "$dir/ubsan*" >/dev/null; then
    why="sanitizer: $(grep -h -m1 -E 'ERROR|runtime error' "$dir"/asan* "$dir"/ubsan* 2>/dev/null | head -1)"
  elif [ -s "$dir/paniclog" ]; then
    why="paniclog: $(head -1 "$dir/paniclog")"
  elif [ "$status" -ge 124 ]; then
    why="ended by signal or time (status $status)"
  fi
  # how far the run got: the deepest level from the log of a game that ended, else from the
  # status lines of its last screen, and whether the hero was still alive there
  local depth="" alive=0
  if [ -s "$dir/logfile" ]; then
    depth=$(awk '{ print $5; exit }' "$dir/logfile")
  elif [ -f "$dir/dump" ]; then
    depth=$(grep -o '地下:[0-9]*' "$dir/dump" | tail -1 | tr -dc 0-9)
    alive=1
  fi
  echo "${depth:-1} $alive" >"$work/reach$n"
  if [ -n "$why" ]; then
    echo "run $n (clock $clock, $keys keys, kind $kind${levels:+, rich levels}$([ "$debug" = 1 ] && echo ", debug")): $why"
  fi
  [ -n "${KEEP_RUNS:-}" ] || rm -rf "$dir"
}
export -f play_one
export work build first keys rich kind debug

seq 0 $((runs - 1)) | xargs -P "$jobs" -I{} bash -c 'play_one {}' >"$work/found"
cat "$work"/reach* 2>/dev/null | awk -v runs="$runs" '
  $1 > 1 { down++ } $2 { alive++ } $1 > deepest { deepest = $1 }
  END { printf "random-keys: %d of %d runs went below the first level (the deepest to %d), %d lived to their last key\n", down, runs, deepest, alive }'
if [ -s "$work/found" ]; then
  sort -t' ' -k2,2n "$work/found"
  echo "random-keys: $(wc -l <"$work/found") of $runs runs went wrong" >&2
  exit 1
fi
echo "random-keys: $runs runs of $keys keys of kind $kind$([ "$debug" = 1 ] && echo " in debug mode"), nothing found"
