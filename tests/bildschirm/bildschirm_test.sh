#!/usr/bin/env bash
# Runs the real program on a virtual X screen (Xvfb, no window manager) in a fresh working
# directory; last on one that starts a second after the program. Usage: bildschirm_test.sh NUMAREL BILDSCHIRMFOTO OUTPUT-DIR
set -euo pipefail
. "$(dirname "$0")/gemeinsam.sh"
numarel=$1
foto=$2
ausgabe=$3

if [ -z "${NUMAREL_IM_XVFB:-}" ]; then
    echo "-- 1280 x 1024"
    (auf_eigenem_x_server 1280x1024 "$@" gross)
    echo "-- 999 x 768"
    (auf_eigenem_x_server 999x768 "$@" schmal)
    echo "-- a display that refuses at the start and answers a second later"
    (auf_eigenem_x_server --spaet 1280x1024 "$@" spaet)
    exit 0
fi

export QT_QPA_PLATFORM=xcb
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit"

case "${4:-}" in
gross)
    starte "$titel" "no window titled \"$titel\""
    breite=$(wert "$id" Width)
    hoehe=$(wert "$id" Height)
    links=$(wert "$id" "Absolute upper-left X")
    oben=$(wert "$id" "Absolute upper-left Y")
    echo "window $id: ${breite}x${hoehe} at $links,$oben"
    [ "$breite" = 1024 ] && [ "$hoehe" = 768 ] || fehler "frame ${breite}x${hoehe}, not 1024x768"
    [ "$links" = 128 ] && [ "$oben" = 128 ] || fehler "window at $links,$oben, not centred at 128,128"
    "$foto" "$id" "$ausgabe/hauptfenster.png" || fehler "no picture of the window"
    # "Beenden" by its key: the notes are saved and the program ends with 0.
    xdotool windowfocus --sync "$id" key --clearmodifiers ctrl+q
    warte_auf_ende $pid "Ctrl+Q did not end the program"
    [ "$status" = 0 ] || fehler "exit status $status after Beenden"
    head -c 6 notizen.txt | grep -q '{\\rtf1' || fehler "no notes file after Beenden"
    echo "Beenden: exit status 0, notes saved"
    ;;
schmal)
    starte "NM_Hauptfenster" "no message box on a 999-pixel screen"
    "$foto" "$id" "$ausgabe/bildschirm_zu_klein.png" || true
    xwininfo -root -tree | grep -qF "\"$titel\"" && fehler "the main window showed"
    xdotool windowfocus --sync "$id" key Return
    warte_auf_ende $pid "the box did not end the program"
    [ "$status" = 1 ] || fehler "exit status $status, not 1, on a narrow screen"
    [ ! -e notizen.txt ] || fehler "the notes file was touched"
    echo "narrow screen: box, exit status 1, notes untouched"
    ;;
spaet)
    # An X server that resets the connection at the moment of the start (one under load does now
    # and then): the program starts afresh rather than abort, and comes up once it is taken.
    "$numarel" &
    pid=$!
    sleep 1
    kill -0 $pid 2>/dev/null || { warte_auf_ende $pid ""; fehler "exit status $status before the display answered"; }
    grep -qx abgewiesen "$X_SERVER_PROTOKOLL" || fehler "the program never reached the refusing display"
    echo >"$X_SERVER_STARTEN"
    id=$(warte_auf_fenster "$titel")
    [ -n "$id" ] || fehler "no window once the display answered"
    xdotool windowfocus --sync "$id" key --clearmodifiers ctrl+q
    warte_auf_ende $pid "Ctrl+Q did not end the program"
    [ "$status" = 0 ] || fehler "exit status $status after Beenden"
    echo "late display: the window came, exit status 0"
    ;;
*) fehler "unknown step ${4:-}" ;;
esac
