#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT end the real program as Ctrl+Q does: the same actions (a title chosen,
# notes typed), ended at once after the last key by the signal, leave the history and the notes
# byte for byte as the same actions ended by Ctrl+Q do, with each save step slowed by nothing but
# the machine. Usage: signal_test.sh NUMAREL
set -euo pipefail
. "$(dirname "$0")/gemeinsam.sh"
numarel=$1

auf_eigenem_x_server "$@"

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# The actions in a fresh folder $1, ended by $2 (ctrl+q, or a signal's name) right after the last key.
handle() {
    mkdir "$arbeit/$1"
    cd "$arbeit/$1"
    starte "$titel" "no window titled \"$titel\""
    # The first Mathematik title, then the notes.
    xdotool mousemove --window "$id" 120 175 click --repeat 2 1
    sleep 0.5
    xdotool mousemove --window "$id" 200 630 click 1
    xdotool type --delay 20 "Notiz vor dem Ende 4711"
    if [ "$2" = ctrl+q ]; then
        xdotool windowfocus --sync "$id" key --clearmodifiers ctrl+q
    else
        kill -s "$2" "$pid"
    fi
    warte_auf_ende "$pid" "$2 did not end the program"
    [ "$status" = 0 ] || fehler "exit status $status after $2"
    cd "$arbeit"
}

handle beendet ctrl+q
grep -q "Notiz vor dem Ende 4711" beendet/notizen.txt || fehler "Ctrl+Q kept no notes"
[ -s beendet/nmrl_log.log ] || fehler "Ctrl+Q kept no history"
for signal in TERM HUP INT; do
    handle "$signal" "$signal"
    for datei in nmrl_log.log notizen.txt; do
        cmp -s "beendet/$datei" "$signal/$datei" || fehler "SIG$signal: $datei not as after Ctrl+Q"
    done
    echo "SIG$signal: history and notes as after Ctrl+Q"
done
