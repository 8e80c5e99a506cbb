#!/usr/bin/env bash
# The program's build as start.sh configures it looks for none of the test libraries, which
# start.sh's set-up does not install. start.sh runs as it is in a stand-in tree; its configuring
# goes to the real CMake with start.sh's own arguments, on the real sources and into a fresh folder,
# with CMake told that GoogleTest and Google Benchmark cannot be found: a REQUIRED search for either
# fails there; its set-up is asked for what the program needs, not for the tests' packages. The
# set-up, the build and the program are stand-ins: nothing is built, no window opens.
#   programmbau_test.sh START.SH SOURCE_DIR
set -uo pipefail
start="$1"
quelle="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

baum="$tmp/baum"
mkdir -p "$baum/tools/komplettliste" "$baum/build/default/bin" "$tmp/werkzeug"
cp "$start" "$baum/start.sh"
# The set-up writes down the arguments it was given.
printf '#!/bin/sh\necho "$*" >>"%s"\n' "$tmp/einrichtung" >"$baum/tools/setup.sh"
printf '#!/bin/sh\nexit 0\n' >"$baum/tools/komplettliste/liste_einrichten.sh"
printf '#!/bin/sh\nexit 0\n' >"$baum/build/default/bin/numarel"
cat >"$tmp/werkzeug/cmake" <<'STANDIN'
#!/bin/bash
[ "$1" != --build ] || exit 0
argumente=()
while [ $# -gt 0 ]; do
  case "$1" in
    -S) argumente+=(-S "$PROGRAMMBAU_QUELLE"); shift 2 ;;
    *) argumente+=("$1"); shift ;;
  esac
done
exec "$PROGRAMMBAU_CMAKE" "${argumente[@]}" -B "$PROGRAMMBAU_ORDNER" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
STANDIN
chmod +x "$baum/start.sh" "$baum/tools/setup.sh" "$baum/tools/komplettliste/liste_einrichten.sh" \
  "$baum/build/default/bin/numarel" "$tmp/werkzeug/cmake"

cmake="$(command -v cmake)" || { echo "FAIL: no cmake"; exit 1; }
if ! PATH="$tmp/werkzeug:$PATH" PROGRAMMBAU_CMAKE="$cmake" PROGRAMMBAU_QUELLE="$quelle" \
       PROGRAMMBAU_ORDNER="$tmp/bau" NUMAREL_ORDNER="$tmp/ordner" "$baum/start.sh" >"$tmp/ausgabe" 2>&1; then
  echo "FAIL: start.sh's build of the program wants a test library:"
  sed 's/^/  | /' "$tmp/ausgabe"
  grep -A 4 'CMake Error' "$baum/build/start/konfiguration.log" | sed 's/^/  | /'
  exit 1
fi
# Its set-up ran once with no argument: the program's packages, not the tests' (--pruefungen).
gefragt="$(cat "$tmp/einrichtung" 2>/dev/null || echo "(not run)")"
if [ -n "$gefragt" ]; then
  echo "FAIL: start.sh's set-up ran as tools/setup.sh $gefragt, not for the program alone"
  exit 1
fi
echo "ok: start.sh sets up and configures the program without GoogleTest and Google Benchmark"
