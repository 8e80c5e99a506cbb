#!/usr/bin/env bash
# The real program where no X server takes it: with none to reach it ends at once, with one line
# that names the display, status 1 and no core; where a server listens and resets every connection
# it starts afresh for about five seconds and then ends with Qt's message, once, and status 1.
# Neither can a value of the start-afresh variable from outside make it go on.
# ohne_anzeige_test.sh NUMAREL   (and, on the refusing display it starts, NUMAREL abweisend)
set -uo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
. "$hier/gemeinsam.sh"
numarel=$(realpath "$1")
ERSTER_START=NUMAREL_ANZEIGE_ERSTER_START
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit"

# Values from outside: none, no number, the past, far back, now, the future.
jetzt=$(python3 -c 'import time; print(time.monotonic_ns())')
werte=("" "x" "-100" "1" "$jetzt" "$((jetzt + 3600000000000))")

# Runs the program with those environment settings: $status, $dauer (ms), stderr in $arbeit/fehler.
lauf() {
    local beginn
    beginn=$(date +%s%N)
    timeout -s KILL 30 env -u QT_QPA_PLATFORM "$@" "$numarel" 2>"$arbeit/fehler" </dev/null
    status=$?
    dauer=$((($(date +%s%N) - beginn) / 1000000))
}

if [ "${2:-}" = abweisend ]; then
    # On the refusing display of auf_x_server.sh --abweisend.
    for wert in "" x -100 jetzt zukunft; do
        jetzt=$(python3 -c 'import time; print(time.monotonic_ns())')
        case "$wert" in
        jetzt) wert=$jetzt ;;
        zukunft) wert=$((jetzt + 3600000000000)) ;;
        esac
        : >"$X_SERVER_PROTOKOLL"
        lauf ${wert:+"$ERSTER_START=$wert"}
        versuche=$(grep -c abgewiesen "$X_SERVER_PROTOKOLL")
        meldungen=$(grep -c "could not connect to display" "$arbeit/fehler")
        echo "refusing $DISPLAY, $ERSTER_START=\"$wert\": status $status in $dauer ms, $versuche attempts, $(wc -l <"$arbeit/fehler") lines"
        [ "$status" = 1 ] || fehler "status $status, not 1"
        [ "$dauer" -lt 9000 ] || fehler "it went on for $dauer ms"
        [ "$meldungen" = 1 ] || { cat "$arbeit/fehler"; fehler "Qt's message $meldungen times, not once"; }
        # Started afresh where the value from outside is none, not believed or just now (one far
        # back ends the starts sooner).
        if [ "$wert" != -100 ]; then
            [ "$versuche" -gt 1 ] || fehler "no new start after the reset"
        fi
    done
    exit 0
fi

nummer=243
while [ -e "/tmp/.X11-unix/X$nummer" ]; do nummer=$((nummer + 1)); done
# Every spelling without a value from outside, and the values with one of them.
faelle=("-u DISPLAY|" "DISPLAY=|" "DISPLAY=:$nummer.0|" "DISPLAY=unix:$nummer|")
for wert in "${werte[@]}"; do faelle+=("DISPLAY=:$nummer|$wert"); done
for fall in "${faelle[@]}"; do
    anzeige=${fall%%|*} wert=${fall#*|}
    {
        # shellcheck disable=SC2086 # the setting is one or two words
        lauf $anzeige ${wert:+"$ERSTER_START=$wert"}
        echo "$anzeige, $ERSTER_START=\"$wert\": status $status in $dauer ms: $(cat "$arbeit/fehler")"
        [ "$status" = 1 ] || fehler "status $status, not 1"
        [ "$dauer" -lt 2000 ] || fehler "it took $dauer ms"
        [ "$(wc -l <"$arbeit/fehler")" = 1 ] || { cat "$arbeit/fehler"; fehler "not one line on stderr"; }
        name=${anzeige#DISPLAY=}
        case "$anzeige" in
        DISPLAY=:* | DISPLAY=unix:*) grep -qF "\"$name\"" "$arbeit/fehler" || fehler "the line does not name $name" ;;
        *) grep -qF "DISPLAY" "$arbeit/fehler" || fehler "the line does not say that DISPLAY is empty" ;;
        esac
    }
done

"$hier/../auf_x_server.sh" --abweisend 640x480x24 "$hier/$(basename "$0")" "$numarel" abweisend
