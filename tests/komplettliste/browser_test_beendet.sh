#!/usr/bin/env bash
# A browser test ended from outside leaves nothing behind: no browser, no X server, no profile and
# nothing in the temporary folder. Ended in each of the ways a test is stopped, in its print step
# (Firefox on its own X server) or in its check (Firefox headless): KILL to its process group, and
# TERM to the test alone, as a user's kill does; INT to its group, as Ctrl+C in a terminal; KILL to
# the test alone, which no trap sees; TERM to the ctest that runs it, which signals nothing to its
# tests; and ctest's time limit. Each run also removes the profiles an earlier one could not.
# Every process of a run carries a mark in its environment, so that one that left the run's
# process group or lost its parent is found as well.
#   browser_test_beendet.sh BROWSER-TEST LIST CHECK-PAGE
set -uo pipefail
# Absolute, as a ctest in a folder of its own runs the test.
test="$(realpath "$1")"
liste="$(realpath "$2")"
pruefseite="$(realpath "$3")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
marke="NUMAREL_BROWSER_TEST_LAUF=$$.$RANDOM"
# shellcheck source=warte_bis.sh
. "$(dirname "$0")/warte_bis.sh"

mit_marke() {
  grep -lsxzF -- "$marke" /proc/[0-9]*/environ 2>/dev/null | cut -d / -f 3
}
# Firefox, and in the print step its X server, are running.
laeuft() {
  local pid firefox="" server=""
  for pid in $(mit_marke); do
    case "$(readlink "/proc/$pid/exe" 2>/dev/null)" in
      *firefox*) firefox=1 ;;
      *Xvfb*) server=1 ;;
    esac
  done
  [ -n "$firefox" ] && { [ "$1" = pruefung ] || [ -n "$server" ]; }
}
nichts_laeuft() { [ -z "$(mit_marke)" ]; }

# Starts the test in a group of its own, or through a ctest that runs it (with a time limit of
# `grenze` seconds), with INT and QUIT as a terminal leaves them (a job started with & ignores them).
starte() {
  local wie=$1 grenze=$2 log=$3
  local aufruf=("$test" firefox "$liste" "$pruefseite" "$tmp/aus")
  if [ "$wie" = ctest ]; then
    mkdir -p "$tmp/ctest"
    printf 'add_test(browser_test %s)\nset_tests_properties(browser_test PROPERTIES TIMEOUT %s)\n' \
      "$(printf '"%s" ' "${aufruf[@]}")" "$grenze" >"$tmp/ctest/CTestTestfile.cmake"
    aufruf=(ctest --test-dir "$tmp/ctest" --output-on-failure)
  fi
  env "$marke" TMPDIR="$tmp/tmp" /usr/bin/python3 -c \
    'import os, signal, sys
for s in (signal.SIGINT, signal.SIGQUIT): signal.signal(s, signal.SIG_DFL)
os.setsid()
os.execvp(sys.argv[1], sys.argv[1:])' "${aufruf[@]}" >"$log" 2>&1 &
  pid=$!
}

fehler=0
mkdir -p "$tmp/tmp"
# signal | whom it goes to | the step it meets (the time limit strikes a few seconds after Firefox
# has started) | what it stands for
for fall in "KILL|group|druck|a kill of its group" "TERM|test|druck|a user's kill" \
            "KILL|test|pruefung|a kill outright" "TERM|ctest|druck|a stopped ctest" \
            "INT|ctest's group|druck|Ctrl+C to a ctest in a terminal" "limit|ctest|pruefung|ctest's time limit"; do
  IFS='|' read -r signal wem schritt was <<<"$fall"
  log="$tmp/log-$signal-${wem%%\'*}"
  case "$wem" in
    ctest*) starte ctest "$( [ "$signal" = limit ] && echo 12 || echo 300)" "$log" ;;
    *) starte direkt 0 "$log" ;;
  esac
  if ! warte_bis 120 laeuft "$schritt"; then
    echo "FAIL: the run never reached its $schritt: $(tail -3 "$log")"
    fehler=1
  fi
  case "$signal|$wem" in
    *group) kill -"$signal" -- "-$pid" ;;  # the group the test, or the ctest, was started in
    limit*) ;;
    *) kill -"$signal" "$pid" ;;
  esac
  wait "$pid" 2>/dev/null
  if [ "$signal" = limit ] && ! grep -q 'Timeout' "$log"; then
    echo "FAIL: ctest's time limit did not end the run: $(tail -3 "$log")"
    fehler=1
  fi
  # A run ends in a few seconds; one that goes on to its end takes far longer in its print.
  if ! warte_bis 12 nichts_laeuft; then
    echo "FAIL: $signal to the $wem in its $schritt ($was) left running:"
    for p in $(mit_marke); do echo "  $p $(tr '\0' ' ' <"/proc/$p/cmdline" | cut -c 1-120)"; done
    kill -KILL $(mit_marke) 2>/dev/null
    fehler=1
  else
    echo "ok   $signal to the $wem in its $schritt ($was): no process of the run left"
  fi
done
# Nothing in the temporary folder: each run removed what an earlier one could not, or its own watch
# did; only the last run's time limit, which ends the watch with it, may leave its own.
rest="$(ls -A "$tmp/tmp")"
if [ "$(echo "$rest" | grep -c .)" -gt 1 ]; then
  echo "FAIL: the runs left in the temporary folder: $(echo "$rest" | head -5)"
  fehler=1
fi
exit $fehler
