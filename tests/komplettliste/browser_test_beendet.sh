#!/usr/bin/env bash
# A browser test ended from outside leaves nothing behind: no browser, no X server, no profile and
# nothing in the temporary folder. Ended twice, in its print step (Firefox on its own X server):
# with KILL to its process group, as ctest ends a test at its time limit, and with TERM to the test
# alone, as a user's kill does; the second run also removes the profiles the first could not.
# Every process of a run carries a mark in its environment, so that one that left the run's
# process group or lost its parent is found as well.
#   browser_test_beendet.sh BROWSER-TEST LIST CHECK-PAGE
set -uo pipefail
test="$1"
liste="$2"
pruefseite="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
marke="NUMAREL_BROWSER_TEST_LAUF=$$.$RANDOM"
# shellcheck source=warte_bis.sh
. "$(dirname "$0")/warte_bis.sh"

mit_marke() {
  grep -lsxzF -- "$marke" /proc/[0-9]*/environ 2>/dev/null | cut -d / -f 3
}
# Firefox and its X server are both running: the run is in its print step.
druckt() {
  local pid firefox="" server=""
  for pid in $(mit_marke); do
    case "$(readlink "/proc/$pid/exe" 2>/dev/null)" in
      *firefox*) firefox=1 ;;
      *Xvfb*) server=1 ;;
    esac
  done
  [ -n "$firefox" ] && [ -n "$server" ]
}
nichts_laeuft() { [ -z "$(mit_marke)" ]; }

fehler=0
# signal | whom it goes to
for fall in "KILL|group" "TERM|test"; do
  IFS='|' read -r signal wem <<<"$fall"
  mkdir -p "$tmp/tmp-$signal"
  env "$marke" TMPDIR="$tmp/tmp-$signal" setsid "$test" firefox "$liste" "$pruefseite" "$tmp/aus" \
    >"$tmp/log-$signal" 2>&1 &
  pid=$!
  if ! warte_bis 120 druckt; then
    echo "FAIL: the run never reached its print: $(tail -3 "$tmp/log-$signal")"
    fehler=1
  fi
  if [ "$wem" = group ]; then kill -KILL -- "-$pid"; else kill -TERM "$pid"; fi
  wait "$pid" 2>/dev/null
  if ! warte_bis 15 nichts_laeuft; then
    echo "FAIL: $signal to the $wem left running:"
    for p in $(mit_marke); do echo "  $p $(tr '\0' ' ' <"/proc/$p/cmdline" | cut -c 1-120)"; done
    kill -KILL $(mit_marke) 2>/dev/null
    fehler=1
  else
    echo "ok   $signal to the $wem: no process of the run left"
  fi
done
# Nothing in the temporary folders: the second run removed what the first could not, then its own.
for signal in KILL TERM; do
  if [ -n "$(ls -A "$tmp/tmp-$signal")" ]; then
    echo "FAIL: the run ended by $signal left in the temporary folder: $(ls -A "$tmp/tmp-$signal" | head -5)"
    fehler=1
  fi
done
exit $fehler
