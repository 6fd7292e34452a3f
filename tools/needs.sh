# The Debian packages the project's commands need, in one place, and the step that installs them:
# sourced by tools/play.sh and tools/test.sh (and through tools/test.sh --install, by CI).
# Run as root, what is missing is installed with apt-get; otherwise the missing packages are
# named and the command stops (a package that is only wanted is named, and the command goes on).

# To build and play: the compiler and build tools and the terminals' descriptions (the terminfo
# directory the game reads its terminal's capabilities from).
NEEDS_PLAY="cmake ninja-build g++ ncurses-base"
# Wanted to play, not needed: the window library, loaded when the game opens a window (VGA tiles
# or MORVANE_PRESENTER=sdl; without it the game plays in the terminal), and the font the VGA
# screen draws its text with (without it the text there is blank).
WANTS_PLAY="libsdl2-2.0-0 unifont"
# To run every test: the test framework, a real terminal (tmux), a virtual display, the window
# library and the VGA font for the window tests, the display library's headers for their client,
# the window library's headers that its declarations are held to, the terminfo compiler and
# reader (tic, infocmp) the terminal's capabilities are checked against, and the function lister
# and python that the body check's and the property-read check's own tests run.
NEEDS_TEST="libgtest-dev tmux xvfb libsdl2-2.0-0 unifont libx11-dev libsdl2-dev ncurses-bin universal-ctags python3"
# The checks CI runs beside the tests: layout, one home for each function name and body (with the
# lister and python of the tests), the benchmarks' build and the fuzz targets (clang brings its
# fuzzer runtime), and valgrind, which counts a benchmark's instructions where the processor gives
# no counter.
NEEDS_CHECKS="clang-format libbenchmark-dev clang valgrind"

# needs_missing PACKAGE...: the packages of the list that are not installed.
needs_missing() {
  local p
  for p in "$@"; do
    # (a package removed but for its configuration is not installed)
    [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || echo "$p"
  done
}

# needs_install NEEDED [WANTED]: installs what is missing of both space-separated lists, as
# root; otherwise names what is missing and stops when something NEEDED is.
needs_install() {
  local needed wanted
  # shellcheck disable=SC2086 # the lists are words
  needed=$(needs_missing $1)
  # shellcheck disable=SC2086
  wanted=$(needs_missing ${2:-})
  needed=$(echo $needed)
  wanted=$(echo $wanted)
  [ -n "$needed$wanted" ] || return 0
  if [ "$(id -u)" = 0 ]; then
    echo "installing: $needed $wanted" >&2
    # shellcheck disable=SC2086
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $needed $wanted >/dev/null
    return
  fi
  if [ -n "$wanted" ]; then
    echo "Wanted, not needed: $wanted (for example: sudo apt-get install $wanted)" >&2
  fi
  if [ -n "$needed" ]; then
    echo "Please install: $needed (for example: sudo apt-get install $needed)" >&2
    exit 1
  fi
}
