#!/usr/bin/env bash
# The real program's message line on the screens of school laptops and on a dense one: saves that
# fail at once (a folder under the history's, the settings' and the notes' names) and a start that
# names what it could not read, each said in the line. The window stays within the screen; where
# the screen has room below it, one message leaves it where it stood and adds the line below; a
# message shown whole by a click keeps the line on the screen. A picture of each screen shows the
# line. Usage: meldungen_test.sh NUMAREL BILDSCHIRMFOTO OUTPUT-DIR
set -euo pipefail
. "$(dirname "$0")/gemeinsam.sh"
numarel=$1
foto=$2
ausgabe=$3

if [ -z "${NUMAREL_IM_XVFB:-}" ]; then
    for fall in 1024x768:1:alle 1366x768:1:alle 2560x1600:2:alle 1280x1024:1:eine; do
        IFS=: read -r groesse skala meldungen <<<"$fall"
        echo "-- $groesse at scale $skala, messages: $meldungen"
        (auf_eigenem_x_server "$groesse" "$@" "$skala" "$meldungen")
    done
    exit 0
fi

export QT_QPA_PLATFORM=xcb
export QT_SCALE_FACTOR=$4
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit"
mkdir nmrl_log.log
if [ "$5" = alle ]; then
    mkdir nmrl.ini notizen.txt
    echo "kein Teil eines Fensters" >nmrl_log_beiseite.log
fi

read -r breite hoehe < <(xwininfo -root | sed -n 's/^ *\(Width\|Height\): *//p' | paste -s -d ' ')
starte "$titel" "no window titled \"$titel\""
vorher="$(wert "$id" "Absolute upper-left X"),$(wert "$id" "Absolute upper-left Y") $(wert "$id" Width)x$(wert "$id" Height)"
# A title chosen (the history's save), and where the settings are in the way the options' OK.
s=$4
xdotool mousemove --window "$id" $((120 * s)) $((175 * s)) click --repeat 2 1
sleep 1
if [ "$5" = alle ]; then
    xdotool windowfocus --sync "$id" key --clearmodifiers ctrl+o
    sleep 1.5
    xdotool key Return
fi
sleep 1.5
links=$(wert "$id" "Absolute upper-left X")
oben=$(wert "$id" "Absolute upper-left Y")
w=$(wert "$id" Width)
h=$(wert "$id" Height)
echo "screen ${breite}x${hoehe}: window before $vorher, with the messages ${w}x${h} at $links,$oben"
"$foto" "$id" "$ausgabe/meldungen_${breite}x${hoehe}.png" || fehler "no picture of the window"
[ "$links" -ge 0 ] && [ "$oben" -ge 0 ] && [ $((links + w)) -le "$breite" ] && [ $((oben + h)) -le "$hoehe" ] ||
    fehler "the window leaves the ${breite}x${hoehe} screen"
if [ "$5" = alle ] && [ "$hoehe" -le 800 ]; then
    # A click on the last short line shows that message whole: the line stays on the screen, the
    # window moving up where it must.
    xdotool mousemove --window "$id" $((100 * s)) $((h - 6 * s)) click 1
    sleep 1
    oben=$(wert "$id" "Absolute upper-left Y")
    h=$(wert "$id" Height)
    echo "one message whole: the window ${h} high at $oben"
    "$foto" "$id" "$ausgabe/meldungen_${breite}x${hoehe}_ganz.png" || fehler "no picture of the window"
    [ $((oben + h)) -le "$hoehe" ] || fehler "the line left the screen"
fi
if [ "$5" = eine ]; then
    [ "$links,$oben" = "${vorher%% *}" ] || fehler "one message moved the window from ${vorher%% *}"
    [ "$h" -gt "${vorher##*x}" ] || fehler "the line took no room below the controls"
fi
xdotool windowfocus --sync "$id" key --clearmodifiers ctrl+q
warte_auf_ende $pid "Ctrl+Q did not end the program"
