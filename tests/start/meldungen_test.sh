#!/usr/bin/env bash
# What start.sh prints, as a table of starts: the first start says first what it does and about how
# long, and keeps the build's own lines in its log; a start with nothing to build prints nothing; a
# failing step says which and where its log is; on a terminal the progress stays on one line; -v
# shows the build's lines. start.sh runs as it is in a stand-in tree whose cmake prints what a build
# prints (STANDIN_BAU: "neu" builds, "nichts" has nothing to do, "kaputt" fails, and STANDIN_CMAKE
# "kaputt" fails the configuring); no window opens.
#   meldungen_test.sh START.SH
set -uo pipefail
start="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

baum="$tmp/baum"
mkdir -p "$baum/tools/komplettliste" "$baum/build/default/komplettliste" "$tmp/werkzeug"
cp "$start" "$baum/start.sh"
printf '#!/bin/sh\nexit 0\n' >"$baum/tools/setup.sh"
printf '#!/bin/sh\nexit 0\n' >"$baum/tools/komplettliste/liste_einrichten.sh"
cat >"$tmp/werkzeug/cmake" <<'STANDIN'
#!/bin/bash
baum="$(dirname "$(dirname "$0")")/baum"
if [ "$1" != --build ]; then
  echo "-- Configuring done"
  [ "${STANDIN_CMAKE:-}" != kaputt ] || { echo "CMake Error at CMakeLists.txt:1"; exit 1; }
  exit 0
fi
echo "[0/2] Re-checking globbed directories..."
case "$STANDIN_BAU" in
  nichts) echo "ninja: no work to do." ;;
  neu | kaputt)
    echo "[1/3] Rendering the formula pictures"
    echo "piclib: m_1_1: smallest label 9.00 px per ex"
    echo "[2/3] Building CXX object app/CMakeFiles/numarel.dir/main.cpp.o"
    if [ "$STANDIN_BAU" = kaputt ]; then
      echo "FAILED: app/CMakeFiles/numarel.dir/main.cpp.o"
      echo "main.cpp:1:1: error: expected declaration"
      exit 1
    fi
    echo "[3/3] Linking CXX executable bin/numarel"
    mkdir -p "$baum/build/default/bin"
    cp "$(dirname "$0")/numarel" "$baum/build/default/bin/numarel" ;;
esac
STANDIN
printf '#!/bin/sh\necho "the window opens" >"$STANDIN_FENSTER"\n' >"$tmp/werkzeug/numarel"
chmod +x "$tmp/werkzeug/numarel" "$baum/start.sh" "$baum/tools/setup.sh" "$baum/tools/komplettliste/liste_einrichten.sh" "$tmp/werkzeug/cmake"

# how | first start? | build | cmake | what the output must hold (an extended regex per line,
# separated by ";", in order, and nothing else; "-" for no output) | program started?
faelle=(
  "pipe|erst|neu||^start: the first start builds Numarel before its window opens, about [0-9]+ min on this machine .*build/start/bau\.log$;^start: built in [0-9]+ s. the window opens$|ja"
  "pipe|wieder|nichts||-|ja"
  "pipe|wieder|neu||^start: building Numarel \(its lines in .*build/start/bau\.log\)$;^start: built in [0-9]+ s. the window opens$|ja"
  "pipe|erst|kaputt||^start: the first start builds;^start: the build \(cmake --build\) failed. its log: .*build/start/bau\.log$;^FAILED: app/CMakeFiles/numarel\.dir/main\.cpp\.o$|nein"
  "pipe|wieder|nichts|kaputt|^start: configuring the build \(cmake\) failed. its log: .*build/start/konfiguration\.log$|nein"
  "terminal|wieder|neu||start: building, step 1 of 3.*step 2 of 3.*step 3 of 3.*start: built in [0-9]+ s. the window opens|ja"
  "-v|wieder|neu||^-- Configuring done$;^\[0/2\] Re-checking;^\[1/3\] Rendering;^piclib: m_1_1: smallest label;^\[2/3\];^\[3/3\];^start: built in|ja"
)

fehler=0
for fall in "${faelle[@]}"; do
  IFS='|' read -r wie start_art bau konfiguration erwartet gestartet <<<"$fall"
  rm -rf "$baum/build/start" "$tmp/fenster"
  [ "$start_art" = wieder ] && mkdir -p "$baum/build/default/bin" && cp "$tmp/werkzeug/numarel" "$baum/build/default/bin/"
  [ "$start_art" = erst ] && rm -rf "$baum/build/default/bin"
  umgebung=(PATH="$tmp/werkzeug:$PATH" NUMAREL_ORDNER="$tmp/ordner" STANDIN_BAU="$bau" STANDIN_CMAKE="$konfiguration"
            STANDIN_FENSTER="$tmp/fenster")
  case "$wie" in
    pipe) env "${umgebung[@]}" "$baum/start.sh" 2>&1 | cat >"$tmp/ausgabe" ;;
    -v) env "${umgebung[@]}" "$baum/start.sh" -v 2>&1 | cat >"$tmp/ausgabe" ;;
    # On a terminal: the progress's carriage returns joined into one line, as the screen shows it.
    terminal) env "${umgebung[@]}" script -qec "$baum/start.sh" /dev/null </dev/null | tr -d '\r' |
                sed 's/\x1b\[K//g' | grep -v '^$' >"$tmp/ausgabe" ;;
  esac
  name="$wie, $start_art start, build $bau${konfiguration:+, cmake $konfiguration}"
  gut=1
  if [ "$erwartet" = - ]; then
    [ ! -s "$tmp/ausgabe" ] || gut=""
  else
    mapfile -t muster < <(tr ';' '\n' <<<"$erwartet")
    [ "$(wc -l <"$tmp/ausgabe")" -eq ${#muster[@]} ] || gut=""
    for i in "${!muster[@]}"; do
      sed -n "$((i + 1))p" "$tmp/ausgabe" | grep -Eq -- "${muster[$i]}" || gut=""
    done
  fi
  [ "$gestartet" = ja ] && [ ! -f "$tmp/fenster" ] && gut=""
  [ "$gestartet" = nein ] && [ -f "$tmp/fenster" ] && gut=""
  if [ "$wie" != -v ] && [ "$bau" != nichts ] && ! grep -q '^piclib: m_1_1' "$baum/build/start/bau.log" 2>/dev/null; then
    gut=""
  fi
  if [ -n "$gut" ]; then
    echo "ok   $name"
  else
    echo "FAIL $name: printed"
    sed 's/^/  | /' "$tmp/ausgabe"
    fehler=1
  fi
done
exit $fehler
