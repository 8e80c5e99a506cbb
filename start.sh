#!/usr/bin/env bash
# Builds Numarel and starts it in a working directory of its own (default: ~/.numarel).
#   start.sh [-v]
# The set-up's, cmake's and the build's own lines go to logs in build/start/; on a terminal the
# build shows its progress on one line. -v (or VERBOSE set, as for any CMake build) shows those
# lines as they come, the picture build's line per picture included.
set -euo pipefail
quelle="$(cd -- "$(dirname -- "$0")" && pwd)"
if [ "${1:-}" = -v ]; then
  export VERBOSE=1
  shift
fi
protokolle="$quelle/build/start"
mkdir -p -- "$protokolle"

# The build's work, about 1,300 core-seconds (90 s on a quiet machine of 15 cores): the
# estimate shares the cores with the load that is already there.
schaetze_minuten() {
  awk -v kerne="$(nproc)" -v last="$(cut -d ' ' -f 1 /proc/loadavg)" 'BEGIN {
        jobs = kerne + 2; anteil = kerne * jobs / (last + jobs); if (anteil > jobs) anteil = jobs
        sekunden = 20 + 1300 / anteil; printf "%d", (sekunden + 59) / 60 }'
}
erster_start=""
if [ ! -x "$quelle/build/default/bin/numarel" ]; then
  erster_start=1
  echo "start: the first start builds Numarel before its window opens, about $(schaetze_minuten) min on this machine" \
       "($(nproc) cores, load $(cut -d ' ' -f 1 /proc/loadavg)); the build's lines go to $protokolle/bau.log"
fi

# A failed step: which it was, where its log is, and the build's own lines that name what failed.
gescheitert() {
  echo "start: $1 failed; its log: $2" >&2
  grep -m 3 '^FAILED: ' "$2" >&2 || true
  exit "$3"
}

# Runs one step with its lines in its log; the set-up's own "setup:" lines (what it installs) show.
schritt() {
  local name=$1 log=$2
  shift 2
  local status=0
  "$@" 2>&1 | tee "$log" | { if [ -n "${VERBOSE:-}" ]; then cat; else grep '^setup: ' || true; fi; } || status=$?
  [ "$status" -eq 0 ] || gescheitert "$name" "$log" "$status"
}

# The build's lines into its log, and its progress: on a terminal "step N of M" on one line,
# elsewhere one line when the build begins (unless the first start said so) and one when it ends.
# A build with nothing to do (its
# only line "[0/2] Re-checking globbed directories...") prints nothing.
zeige_fortschritt() {
  local gebaut="" zeile
  local terminal=""
  [ -t 1 ] && [ -z "${VERBOSE:-}" ] && terminal=1
  while IFS= read -r zeile; do
    printf '%s\n' "$zeile" >>"$protokolle/bau.log"
    [ -z "${VERBOSE:-}" ] || printf '%s\n' "$zeile"
    [[ "$zeile" =~ ^\[([0-9]+)/([0-9]+)\]\  ]] && [ "${BASH_REMATCH[1]}" -gt 0 ] || continue
    [ -n "$gebaut$terminal${VERBOSE:-}$erster_start" ] || echo "start: building Numarel (its lines in $protokolle/bau.log)"
    gebaut=1
    [ -z "$terminal" ] || printf '\r\033[Kstart: building, step %s of %s' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
  done
  [ -z "$terminal" ] || [ -z "$gebaut" ] || printf '\r\033[K'
}

schritt "installing what the build needs (tools/setup.sh)" "$protokolle/einrichten.log" "$quelle/tools/setup.sh"
# The program's build without the tests, which need libraries that only check.sh installs; check.sh and
# `cmake --preset default` configure the same folder with them again.
schritt "configuring the build (cmake)" "$protokolle/konfiguration.log" cmake --preset default -S "$quelle" \
  -DNUMAREL_TESTS=OFF
: >"$protokolle/bau.log"
beginn=$SECONDS
status=0
cmake --build "$quelle/build/default" --target numarel komplettliste 2>&1 | zeige_fortschritt || status=$?
[ "$status" -eq 0 ] || gescheitert "the build (cmake --build)" "$protokolle/bau.log" "$status"
if grep -Eq '^\[[1-9][0-9]*/' "$protokolle/bau.log"; then
  echo "start: built in $((SECONDS - beginn)) s; the window opens"
fi

arbeitsordner="${NUMAREL_ORDNER:-$HOME/.numarel}"
# Any folder name: a relative one is taken from where start.sh was called and made absolute, so
# that no name (one beginning with a dash, say) is read as an option, and cd never searches CDPATH.
case "$arbeitsordner" in
  /*) ;;
  *) arbeitsordner="$PWD/$arbeitsordner" ;;
esac
mkdir -p -- "$arbeitsordner"
# The formula list that "Komplettliste" opens from the working folder.
"$quelle/tools/komplettliste/liste_einrichten.sh" "$quelle/build/default/komplettliste/nmrl_alle_formeln.html" \
  "$arbeitsordner" || echo "start: the formula list could not be put into $arbeitsordner" >&2
cd -- "$arbeitsordner"
exec "$quelle/build/default/bin/numarel"
