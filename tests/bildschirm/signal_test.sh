#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT end the real program as Ctrl+Q does: the same actions (a title chosen,
# notes typed), ended at once after the last key by the signal, leave the history and the notes
# byte for byte as the same actions ended by Ctrl+Q do, with each save step slowed by nothing but
# the machine. With the folder's lock held by another past the end, a second signal ends the
# program at once and the end without one after its 60 s, with no box after the window, the notes
# kept beside and stderr saying where. Usage: signal_test.sh NUMAREL
set -euo pipefail
. "$(dirname "$0")/gemeinsam.sh"
numarel=$1

auf_eigenem_x_server 1280x1024 "$@"

arbeit=$(mktemp -d)
gesperrt=""
trap '[ -z "$gesperrt" ] || kill "$gesperrt" 2>/dev/null; rm -rf "$arbeit"' EXIT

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

# Another instance holds the folder's lock past the end (a stopped holder), in a folder of its own
# ($1). Starts the program there with notes typed; $gesperrt is the holder, $programm_fehler the
# program's stderr.
gesperrt_starten() {
    mkdir "$arbeit/$1"
    cd "$arbeit/$1"
    (
        # The user's own file alone, as the program takes it for the lock.
        umask 077
        exec 9>>.nmrl_sperre
        flock -x 9
        exec sleep 600
    ) &
    gesperrt=$!
    programm_fehler=$arbeit/$1.fehler
    starte "$titel" "no window titled \"$titel\""
    xdotool mousemove --window "$id" 200 630 click 1
    xdotool type --delay 20 "Notiz vor dem Ende 4711"
}

sichtbar() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }

# The notes kept beside in the folder and said on stderr with their folder; no other line said of
# them.
beiseite_gesagt() {
    grep -q "Notiz vor dem Ende 4711" notizen_aus_anderem_fenster.txt || fehler "$1: the notes were not kept beside"
    grep -qF "steht in $PWD/notizen_aus_anderem_fenster.txt" "$programm_fehler" ||
        fehler "$1: stderr did not say where the notes are: $(cat "$programm_fehler")"
    [ ! -e notizen.txt ] || fehler "$1: saved without the lock"
}

# A signal once the end waits for the lock ends the program at once, the notes kept beside.
for signal in TERM HUP INT; do
    gesperrt_starten "zweimal_$signal"
    kill -s "$signal" "$pid"
    for _ in $(seq 100); do sichtbar "$id" || break; sleep 0.1; done
    sichtbar "$id" && fehler "SIG$signal did not close the window"
    sleep 1
    kill -0 "$pid" 2>/dev/null || fehler "SIG$signal: ended while the lock was held"
    beginn=$(date +%s%N)
    kill -s "$signal" "$pid"
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fehler "a second SIG$signal did not end the program within 5 s"; }
    wait "$pid" || true
    echo "a second SIG$signal ended the program after $((($(date +%s%N) - beginn) / 1000000)) ms"
    beiseite_gesagt "a second SIG$signal"
    kill "$gesperrt"
    gesperrt=""
    cd "$arbeit"
done

# With a dialog open and nothing after the first signal, the end waits its 60 s for the lock and
# ends, with no box after the window.
gesperrt_starten dialog
xdotool key --clearmodifiers ctrl+o
sleep 1
kill -s TERM "$pid"
beginn=$(date +%s)
for _ in $(seq 700); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fehler "the end with the lock held did not end within 70 s"; }
wait "$pid" || true
echo "with a dialog open and the lock held, SIGTERM ended the program after $(($(date +%s) - beginn)) s"
beiseite_gesagt "the end with the lock held"
