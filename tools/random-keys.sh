#!/usr/bin/env bash
# Plays the game on random keys, many runs at once, and reports every run that a sanitizer,
# a panic, an impossible() or a signal ended, and every saved game that did not come back as it
# was saved. Each run has its own game directory, clock and keys, so a run reported is played
# again by hand with the same numbers.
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
# A game still alive when its keys run out is hung up there (a hang-up saves the game at any
# prompt or menu), started again under its name, which restores it, and hung up at once, twice;
# each save must hold the same game as the one before it (outside what a restore changes, and
# whatever order a restore gives the lists it turns round: see tools/save_compare.h; when the
# restore used up what the save caught in use, as it says, from the save after the first restore
# on, with one restore more). A save refused, a restore that saved nothing, or a difference is
# reported with the first differing offset of the decoded saves and the record it lies in. A game
# that ended before its keys ran out has no save and is left at that.
#
# With --pieces N the keys of a run are cut into N pieces: each piece ends with a hang-up, and
# the next begins with the restore of that save, as a player who stops and comes back plays; at
# each cut the save is restored and hung up at once besides, and must hold the game it saved (as
# above), so that what a restore changes in the middle of play is met and seen.
#
# Usage: tools/random-keys.sh [--kind 1|2] [--debug] [--pieces N] [--run N] BUILD-DIR [RUNS [KEYS [FIRST-CLOCK [JOBS]]]]
#   --kind N     the kind of keys (default 1)
#   --debug      every run in debug mode
#   --pieces N   every run's keys cut into N pieces, a hang-up and a restore between (default 1)
#   --run N      only run N, to play again a run reported (its clock and levels as in the sweep)
#   BUILD-DIR    a build of zethrun with the sanitizers on (-DMORVANE_SANITIZE=ON)
#   RUNS         how many runs (default 8000), each on its own clock
#   KEYS         random keys a run (default 4000); a typed answer (a wish, a depth) counts one
#   FIRST-CLOCK  the clock of the first run, in epoch seconds (default 1704067200); run n plays
#                on FIRST-CLOCK + 86413 n, which also seeds its keys
#   JOBS         runs at once (default the number of processors)
set -euo pipefail
usage="usage: tools/random-keys.sh [--kind 1|2] [--debug] [--pieces N] [--run N] BUILD-DIR [RUNS [KEYS [FIRST-CLOCK [JOBS]]]]"
kind=1
debug=0
pieces=1
only=
while [ $# -gt 0 ]; do
  case "$1" in
    --kind) kind=${2:?$usage}; shift 2 ;;
    --debug) debug=1; shift ;;
    --pieces) pieces=${2:?$usage}; shift 2 ;;
    --run) only=${2:?$usage}; shift 2 ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) break ;;
  esac
done
case "$kind" in 1 | 2) ;; *) echo "$usage" >&2; exit 2 ;; esac
case "$pieces" in '' | *[!0-9]* | 0) echo "$usage" >&2; exit 2 ;; esac
case "$only" in *[!0-9]*) echo "$usage" >&2; exit 2 ;; esac
given=${1:?$usage}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -d "$given" ]; then
  echo "random-keys: no build directory $given; the sanitizer build is made by" \
    "MORVANE_CMAKE_FLAGS=-DMORVANE_SANITIZE=ON tools/test.sh $given (which runs the tests too)," \
    "or by cmake -S $source_dir -B $given -G Ninja -DMORVANE_SANITIZE=ON && cmake --build $given" >&2
  exit 2
fi
build=$(cd "$given" && pwd)
runs=${2:-8000}
keys=${3:-4000}
first=${4:-1704067200}
jobs=${5:-$(nproc)}
for tool in zethrun keydraw savecompare; do
  [ -x "$build/$tool" ] || {
    echo "random-keys: no $tool in $build; cmake --build $given makes it" >&2
    exit 2
  }
done
rich=$source_dir/tests/support/rich_levels.txt

# (a short name: the game refuses a game directory of 64 bytes or more, and a test runs the sweep
# inside a directory of its own, itself deep in the temporary directory)
work=$(mktemp -d "${TMPDIR:-/tmp}/keys-XXXXXX")
[ -n "${KEEP_RUNS:-}" ] || trap 'rm -rf "$work"' EXIT

# one start of the game in the run's directory, on the key script $2; the status in $status
# (in a group whose errors go nowhere: the shell's word that the game ended by a signal would
# land among the sweep's findings, where the run's report tells it from the status)
start_game() {
  local dir=$1 script=$2
  status=0
  { (ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:log_path=$dir/asan" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$dir/ubsan" \
    MORVANE_LEVELS="$levels" MORVANE_PRESENTER=headless ZETHRUNDIR="$dir" MORVANE_CLOCK="$clock" \
    MORVANE_KEYS="$script" \
    MORVANE_DUMP="$dir/dump" timeout 300 "$build/zethrun" "${args[@]}" >>"$dir/out" 2>&1); } \
    2>/dev/null || status=$?
}

# what ended a start badly, if anything: a sanitizer's report, a panic or a program error in
# the panic log, a signal or the time
fault_of() {
  local dir=$1
  if compgen -G "$dir/asan*" >/dev/null || compgen -G "$dir/ubsan*" >/dev/null; then
    echo "sanitizer: $(grep -h -m1 -E 'ERROR|runtime error' "$dir"/asan* "$dir"/ubsan* 2>/dev/null | head -1)"
  elif [ -s "$dir/paniclog" ]; then
    echo "paniclog: $(head -1 "$dir/paniclog")"
  elif [ "$status" -ge 124 ]; then
    echo "ended by signal or time (status $status)"
  fi
}

# the game saved in the run's directory restored on the key script $3 (a hang-up at once);
# prints what went wrong, if anything: a fault, no save after it, or the save not written anew:
# the game left in its level files, or the save refused (kept as it was; the screen of one more
# start tells which, and why)
restore_once() {
  local dir=$1 name=$2 script=$3 save="$1/$2.sav" before why
  before=$(stat -c %i.%Y.%y "$save")
  start_game "$dir" "$script"
  why=$(fault_of "$dir")
  if [ -n "$why" ]; then
    echo "on restoring: $why"
  elif [ ! -f "$save" ]; then
    echo "no save after the restore and a hang-up"
  elif [ "$(stat -c %i.%Y.%y "$save")" = "$before" ]; then
    local was=$status
    rm -f "$dir/dump"
    printf 'sp\n' >"$dir/keys.refused"
    start_game "$dir" "$dir/keys.refused"
    if grep -q 'game in progress' "$dir/dump" 2>/dev/null; then
      # the hang-up came while the restore was under way: the game was left in its level files
      # to be recovered, and its save was not written anew
      echo "the restore, hung up, saved nothing and left the game in its level files to recover" \
        "(status $was)"
    else
      echo "the save was refused: $(head -3 "$dir/dump" 2>/dev/null | tr -d '\n' | sed 's/  */ /g')" \
        "$(grep -a -m1 -iE 'recover|damaged' "$dir/out")"
    fi
  fi
}

# the screen of the game saved in the run's directory as its restore shows it (the dump), the
# save and the files of the game put back as they were after; whether the restore used up what
# the save caught in use (a scroll read at a --More--, say), which it says, in $used_up
restored_screen() {
  local dir=$1 name=$2 save="$1/$2.sav"
  cp "$save" "$dir/kept"
  : >"$dir/keys.restored"
  rm -f "$dir/dump"
  start_game "$dir" "$dir/keys.restored"
  used_up=0
  # (the word may be long enough to take two lines: the screen's lines are read as one)
  { tr -d '\n ' <"$dir/dump"; } 2>/dev/null | grep -q 'を処分します' && used_up=1
  # (that start left the files of a game in play: the save is put back in their place)
  rm -f "$dir/$name".[0-9]*
  cp "$dir/kept" "$save"
}

# the save round of a game saved at its last key: a restore that shows the screen as restored,
# then restores each hung up at once; each save compared with the one before it. Prints what
# went wrong, if anything. A restore uses up what the save caught in use and says so: the saves
# are then compared from the one after the first restore on.
save_round() {
  local dir=$1 name=$2 save="$1/$2.sav" why restores=2 r
  restored_screen "$dir" "$name"
  why=$(fault_of "$dir")
  if [ -n "$why" ]; then
    echo "on restoring: $why"
    return
  fi
  [ "$used_up" = 1 ] && restores=3
  printf 'hangup\n' >"$dir/keys.hangup"
  printf '^[\nhangup\n' >"$dir/keys.escape"
  local scripts=("$dir/keys.hangup" "$dir/keys.escape" "$dir/keys.hangup") saves=()
  cp "$save" "$dir/save.0"
  saves+=("$dir/save.0")
  for ((r = 0; r < restores; r++)); do
    why=$(restore_once "$dir" "$name" "${scripts[r]}")
    if [ -n "$why" ]; then
      echo "$why (restore $((r + 1)))"
      return
    fi
    cp "$save" "$dir/save.$((r + 1))"
    saves+=("$dir/save.$((r + 1))")
  done
  [ "$used_up" = 1 ] && saves=("${saves[@]:1}")
  why=$("$build/savecompare" "${saves[@]}") || echo "the saves differ at ${why:-(unreadable)}"
}

# the cut after piece $3 of a game played in pieces: the save restored and hung up at once, which
# must save the game it restored (from the second restore on, when the first used up what the
# save caught in use, as its screen says); the next piece goes on from the last of them. Prints
# what went wrong, if anything.
cut_round() {
  local dir=$1 name=$2 piece=$3 save="$1/$2.sav" why
  printf 'hangup\n' >"$dir/keys.hangup"
  cp "$save" "$dir/cut.0"
  why=$(restore_once "$dir" "$name" "$dir/keys.hangup")
  if [ -n "$why" ]; then
    echo "$why (at the cut after piece $piece)"
    return
  fi
  "$build/savecompare" "$dir/cut.0" "$save" >/dev/null && return
  cp "$save" "$dir/cut.1"
  why=$(restore_once "$dir" "$name" "$dir/keys.hangup")
  if [ -n "$why" ]; then
    echo "$why (at the cut after piece $piece, restore 2)"
    return
  fi
  # the first restore changed the game: only using up what the save caught in use may do that
  if "$build/savecompare" "$dir/cut.1" "$save" >/dev/null; then
    cp "$save" "$dir/cut.2"
    cp "$dir/cut.0" "$save"
    restored_screen "$dir" "$name"
    cp "$dir/cut.2" "$save"
    why=$(fault_of "$dir")
    if [ -n "$why" ]; then
      echo "on restoring: $why (at the cut after piece $piece)"
      return
    fi
    [ "$used_up" = 1 ] && return
  fi
  why=$("$build/savecompare" "$dir/cut.0" "$dir/cut.1" "$save") ||
    echo "the saves at the cut after piece $piece differ at ${why:-(unreadable)}"
}

# one run: its keys drawn from its clock (no shell, save, quit, extended command that ends the
# game, suspend, game menu or stairs up out of the dungeon), played headless and hung up at
# their end, or at the end of each piece; prints a line when it went wrong
play_one() {
  local n=$1 dir="$work/run$1" name="Rnd$1"
  clock=$((first + 86413 * $1))
  levels=""
  args=(-n -u "$name" -@)
  local draw=(--kind "$kind")
  if [ "$debug" = 1 ]; then
    name=tolmen
    args=(-D -n -u tolmen -@)
    draw+=(--debug)
  fi
  mkdir -p "$dir"
  cp "$build/qzshare" "$build/qzushare" "$dir/"
  "$build/keydraw" "${draw[@]}" "$clock" "$keys" >"$dir/keys"
  [ $((n % 2)) = 1 ] && levels=$rich
  # the pieces: as many lines each (the last takes what is left), each ended by a hang-up
  local lines each p
  lines=$(wc -l <"$dir/keys")
  each=$(((lines + pieces - 1) / pieces))
  [ "$each" -gt 0 ] || each=1
  for ((p = 1; p <= pieces; p++)); do
    { sed -n "$(((p - 1) * each + 1)),$((p * each))p" "$dir/keys"; echo hangup; } >"$dir/piece.$p"
  done
  local why=""
  for ((p = 1; p <= pieces; p++)); do
    start_game "$dir" "$dir/piece.$p"
    why=$(fault_of "$dir")
    if [ -n "$why" ]; then
      [ "$pieces" = 1 ] || why="in piece $p of $pieces: $why"
      break
    fi
    if [ ! -f "$dir/$name.sav" ] || [ "$p" = "$pieces" ]; then
      break
    fi
    why=$(cut_round "$dir" "$name" "$p")
    [ -z "$why" ] || break
  done
  # how far the run got: the deepest level from the log of a game that ended, else from the
  # status lines of the game as restored, and whether the hero was still alive at the last key
  local depth="" alive=0
  if [ -z "$why" ] && [ -f "$dir/$name.sav" ]; then
    why=$(save_round "$dir" "$name")
    [ -n "$why" ] || alive=1
  elif [ -z "$why" ] && [ ! -s "$dir/logfile" ] && [ -s "$dir/out" ]; then
    # neither saved nor ended, and something said why
    why="the game did not play: $(tr -d '\n' <"$dir/out" | head -c 200)"
  fi
  if [ -s "$dir/logfile" ]; then
    depth=$(awk '{ print $5; exit }' "$dir/logfile")
  elif [ -f "$dir/dump" ]; then
    depth=$(grep -o '地下:[0-9]*' "$dir/dump" | tail -1 | tr -dc 0-9)
  fi
  echo "${depth:-1} $alive" >"$work/reach$n"
  if [ -n "$why" ]; then
    echo "run $n (clock $clock, $keys keys, kind $kind${levels:+, rich levels}$([ "$debug" = 1 ] && echo ", debug")$([ "$pieces" -gt 1 ] && echo ", $pieces pieces")): $why"
  fi
  [ -n "${KEEP_RUNS:-}" ] || rm -rf "$dir"
}
export -f play_one start_game fault_of restore_once restored_screen save_round cut_round
export work build given first keys rich kind debug pieces

numbers=$(seq 0 $((runs - 1)))
if [ -n "$only" ]; then
  numbers=$only
  runs=1
fi
echo "$numbers" | xargs -P "$jobs" -I{} bash -c 'play_one {}' >"$work/found"
cat "$work"/reach* 2>/dev/null | awk -v runs="$runs" '
  $1 > 1 { down++ } $2 { alive++ } $1 > deepest { deepest = $1 }
  END { printf "random-keys: %d of %d runs went below the first level (the deepest to %d), %d lived to their last key, saved and restored as they were\n", down, runs, deepest, alive }'
if [ -s "$work/found" ]; then
  sort -t' ' -k2,2n "$work/found"
  echo "random-keys: $(wc -l <"$work/found") of $runs runs went wrong" >&2
  exit 1
fi
echo "random-keys: $runs runs of $keys keys of kind $kind$([ "$debug" = 1 ] && echo " in debug mode")$([ "$pieces" -gt 1 ] && echo " in $pieces pieces"), nothing found"
