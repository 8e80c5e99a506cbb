#!/usr/bin/env bash
# The X server ends under the running program (a logout, a crash of the server): the notes typed
# half a second before, which the notes' timer has not yet given to the writer, are kept as Ctrl+Q
# keeps them, and the history of the title chosen before. Each run on a server of its own, which
# it ends. Usage: anzeige_weg_test.sh NUMAREL
set -euo pipefail
. "$(dirname "$0")/gemeinsam.sh"
numarel=$(realpath "$1")

if [ "${2:-}" = lauf ]; then
    # One run, in the folder $3, on the server auf_x_server.sh started for it.
    export QT_QPA_PLATFORM=xcb
    cd "$3"
    programm_fehler=$3/fehler
    starte "$titel" "no window titled \"$titel\""
    xdotool mousemove --window "$id" 120 175 click --repeat 2 1
    sleep 0.5
    xdotool mousemove --window "$id" 200 630 click 1
    xdotool type --delay 20 "Notiz vor dem Ende $4"
    sleep 0.5
    kill "$X_SERVER_PID"
    warte_auf_ende "$pid" "the program ran on without its X server"
    grep -q "X11 connection broke" fehler || fehler "the program did not lose its X server: $(cat fehler)"
    exit 0
fi

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
for lauf in 1 2 3; do
    mkdir "$arbeit/$lauf"
    "$(dirname "$0")/../auf_x_server.sh" 1280x1024x24 "$0" "$numarel" lauf "$arbeit/$lauf" "$lauf$lauf$lauf"
    grep -q "Notiz vor dem Ende $lauf$lauf$lauf" "$arbeit/$lauf/notizen.txt" ||
        fehler "run $lauf: the notes typed before the X server ended are lost"
    [ -s "$arbeit/$lauf/nmrl_log.log" ] || fehler "run $lauf: the history is lost"
    echo "run $lauf: notes and history kept"
done
