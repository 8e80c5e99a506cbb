#!/usr/bin/env bash
# Checks the formatting, builds Numarel and runs every test: the normal build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, once more under a German locale, then the benchmarks.
set -euo pipefail
cd "$(dirname "$0")"
# What the program's build needs, as start.sh installs it, and what only the tests need.
tools/setup.sh --pruefungen

# Qt wants a private runtime folder and warns on every start without one; a CI shell has none, and
# hundreds of those lines would bury the figures below.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)  # made with mode 0700, as Qt requires
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

# Each stage named as it begins and with its time once it has ended, so that a slow one shows.
stufe="" stufe_beginn=0
stufe() {
  [ -z "$stufe" ] || echo "== $stufe: $((SECONDS - stufe_beginn)) s"
  stufe=$1
  stufe_beginn=$SECONDS
  [ -z "$stufe" ] || echo "== $stufe"
}

# Every C++ source laid out as .clang-format says, before anything is built.
stufe "format"
tools/pruefe_format.sh

# Every unit text of the labels stands once, in formula_core/einheiten.h. The layer check reads the
# build's compile commands, so ctest runs it after the build (tests/CMakeLists.txt).
stufe "units"
tools/pruefe_einheiten.sh

# As many compile jobs as cores, but no more than the free memory carries (about 0.75 GiB each), so
# that a busy machine slows the build down instead of running out of memory.
frei_mib=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo)
jobs=$(nproc)
passt=$(( frei_mib * 4 / 3 / 1024 ))
[ "$passt" -lt "$jobs" ] && jobs=$passt
[ "$jobs" -lt 2 ] && jobs=2
jobs=${NUMAREL_JOBS:-$jobs}

# Configures, builds and tests one preset; further arguments run the tests once more each under
# that environment (a locale, say).
baue_und_pruefe() {
  local preset=$1
  shift
  stufe "build ($preset)"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  stufe "tests ($preset)"
  ctest --preset "$preset" -j "$jobs"
  for umgebung in "$@"; do
    stufe "tests ($preset) under $umgebung"
    env $umgebung ctest --preset "$preset" -j "$jobs"
  done
}

baue_und_pruefe default "LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8"
baue_und_pruefe asan   # AddressSanitizer and UndefinedBehaviorSanitizer

# Runs a command in a fresh folder of its own, removed afterwards: a benchmark writes the history,
# the settings and files to compare against where it runs, and none of it belongs in the tree. Its
# temporary folders go there too, so that one a forked start leaves behind goes with it.
im_eigenen_ordner() {
  local ordner status=0
  ordner=$(mktemp -d)
  (cd "$ordner" && TMPDIR=$ordner "$@") || status=$?
  rm -rf "$ordner"
  return "$status"
}

stufe "benchmarks"
for bench in "$PWD"/build/default/bin/bench_*; do
  [ -x "$bench" ] || continue
  echo "-- $(basename "$bench")"
  # The offscreen platform warns on every window raise; those lines carry no figure.
  im_eigenen_ordner env QT_QPA_PLATFORM=offscreen "$bench" 2> >(grep -v 'This plugin does not support' >&2)
done
# The key and the title choice once more on a virtual X screen, where the events and the paints
# take the way a user's X server gives them, and a key's system calls with the X traffic they
# cause (counted with strace); the server started as the screen tests start theirs.
echo "-- bench_tastendruck on Xvfb"
im_eigenen_ordner "$PWD/tests/auf_x_server.sh" 1280x1024x24 env QT_QPA_PLATFORM=xcb \
  "$PWD/build/default/bin/bench_tastendruck" --benchmark_filter='verlauf_im_verhaeltnis|wie_ein_nutzer_gemessen|tastendruck_mit_grossem_verlauf|systemaufrufe_je_taste'

stufe ""
echo "== all tests passed"
