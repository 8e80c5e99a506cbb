#!/usr/bin/env bash
# The real program's message line on the screens of school laptops and on a dense one: saves that
# fail at once (a folder under the history's, the settings' and the notes' names) and a start that
# names what it could not read, each said in the line. The window stays within the screen; where
# the screen has room below it, one message leaves it where it stood and adds the line below; a
# message shown whole by a click keeps the line and the menu bar on the screen. A panel at the foot
# or the top of a screen as high as the window leaves a work area lower than the window (set as a
# panel's desktop sets it, with no window manager to take it): the window then stands at the work
# area's top, its menu bar on it. A screen lower than the window (a netbook's) holds all of it, foot
# and menu bar, with three messages or none: its controls scroll there, and the lowest of them, the
# notes box, takes what is typed into it once scrolled to. A work area narrower than the program
# starts on (a projector's 800 x 600, a dense 1920 x 1080 at scale 2), set while the window shows,
# holds all of it across: its controls scroll sideways there too, and a value box of its right column
# takes what is typed into it once scrolled to. A picture of each screen shows the line.
# Usage: meldungen_test.sh NUMAREL BILDSCHIRMFOTO OUTPUT-DIR [PART PARTS]
# With PART and PARTS, only every PARTS-th case from the PART-th on (0 the first): the cases run one
# after the other, each with a server and a program of its own, which under the sanitizers on a
# loaded machine took longer than one test may; in parts they run side by side.
set -euo pipefail
. "$(dirname "$0")/gemeinsam.sh"
numarel=$1
foto=$2
ausgabe=$3

if [ -z "${NUMAREL_IM_XVFB:-}" ]; then
    teil=${4:-0}
    teile=${5:-1}
    set -- "$1" "$2" "$3"
    nummer=-1
    for fall in 1024x768:1:alle 1366x768:1:alle 2560x1600:2:alle 1280x1024:1:eine 1024x768:1:alle:0,0,1024,738 \
        1024x768:1:alle:0,32,1024,736 2560x1600:2:alle:0,0,2560,1500 1024x600:1:alle 1024x600:1:keine \
        1024x700:1:alle 1024x700:1:keine 2048x1200:2:alle 2048x1200:2:keine 1024x768:1:alle::0,0,1024,600 \
        1024x700:1:keine::0,0,1024,660 2048x1200:2:alle::0,0,2048,1100 1024x768:1:alle::0,0,800,600 \
        1024x768:1:keine::0,0,800,600 2048x1536:2:alle::0,0,1920,1080 2048x1536:2:keine::0,0,1920,1080; do
        nummer=$((nummer + 1))
        [ $((nummer % teile)) -eq "$teil" ] || continue
        IFS=: read -r groesse skala meldungen flaeche spaeter <<<"$fall"
        echo "-- $groesse at scale $skala, messages: $meldungen${flaeche:+, work area $flaeche}${spaeter:+, later $spaeter}"
        (auf_eigenem_x_server "$groesse" "$@" "$skala" "$meldungen" "$flaeche" "$spaeter")
    done
    exit 0
fi

export QT_QPA_PLATFORM=xcb
export QT_SCALE_FACTOR=$4
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit"
[ "$5" = keine ] || mkdir nmrl_log.log
if [ "$5" = alle ]; then
    mkdir nmrl.ini notizen.txt
    echo "kein Teil eines Fensters" >nmrl_log_beiseite.log
fi

read -r breite hoehe < <(xwininfo -root | sed -n 's/^ *\(Width\|Height\): *//p' | paste -s -d ' ')
s=$4
# Lower than the window the program lays out (768 pixels at scale 1).
niedrig=$([ "$hoehe" -lt $((768 * s)) ] && echo 1 || true)
# The work area in screen pixels: all of the screen, or what a panel leaves.
read -r fx fy fb fh <<<"0 0 $breite $hoehe"
name=meldungen_${breite}x${hoehe}
if [ "$5" = keine ]; then
    name=${name}_ohne_meldungen
fi
if [ -n "${6:-}${7:-}" ]; then
    # The server forgets what is set on its screen once its last client has gone: one holds on.
    xprop -root -spy _NET_WORKAREA >/dev/null &
    halter=$!
    trap 'kill $halter 2>/dev/null; rm -rf "$arbeit"' EXIT
    sleep 0.5
fi
if [ -n "${6:-}" ]; then
    IFS=, read -r fx fy fb fh <<<"$6"
    xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$fx, $fy, $fb, $fh"
    name=${name}_arbeitsflaeche_${fb}x${fh}_ab_${fy}
fi
if [ -n "${7:-}" ]; then
    name=${name}_spaeter_${7//,/_}
fi
# Its menu bar on the work area; the whole window within it where it is not higher, else standing at
# its top.
pruefe_lage() {
    [ "$oben" -ge "$fy" ] || fehler "the menu bar left the work area ($1): the window at $oben"
    [ "$links" -ge "$fx" ] && [ $((links + w)) -le $((fx + fb)) ] ||
        fehler "the window ${w} wide at $links leaves the work area across ($1)"
    [ -z "$niedrig" ] || [ "$h" -le "$fh" ] || fehler "the window ${h} high leaves the ${breite}x${hoehe} screen ($1)"
    if [ "$h" -le "$fh" ]; then
        [ $((oben + h)) -le $((fy + fh)) ] || fehler "the window leaves the work area ($1)"
    else
        [ "$oben" = "$fy" ] || fehler "the window higher than the work area stands at $oben, not at its top ($1)"
    fi
}
# Where the window stands and how large it is now, into links, oben, w and h.
miss_fenster() {
    links=$(wert "$id" "Absolute upper-left X")
    oben=$(wert "$id" "Absolute upper-left Y")
    w=$(wert "$id" Width)
    h=$(wert "$id" Height)
}
starte "$titel" "no window titled \"$titel\""
vorher="$(wert "$id" "Absolute upper-left X"),$(wert "$id" "Absolute upper-left Y") $(wert "$id" Width)x$(wert "$id" Height)"
# A title chosen (the history's save), and where the settings are in the way the options' OK.
xdotool mousemove --window "$id" $((120 * s)) $((175 * s)) click --repeat 2 1
sleep 1
if [ "$5" = alle ]; then
    xdotool windowfocus --sync "$id" key --clearmodifiers ctrl+o
    sleep 1.5
    xdotool key Return
fi
sleep 1.5
miss_fenster
echo "screen ${breite}x${hoehe}: window before $vorher, with the messages ${w}x${h} at $links,$oben"
"$foto" "$id" "$ausgabe/$name.png" || fehler "no picture of the window"
[ "$links" -ge 0 ] && [ $((links + w)) -le "$breite" ] || fehler "the window leaves the ${breite}x${hoehe} screen"
pruefe_lage "with the messages"
if [ "$5" = alle ] && [ "$fh" -le $((800 * s)) ]; then
    # A click on the last short line above the work area's foot shows that message whole: the line
    # stays on the screen, the window moving up where it must, never past the work area's top.
    unten=$((h < fy + fh - oben ? h : fy + fh - oben))
    xdotool mousemove --window "$id" $((100 * s)) $((unten - 6 * s)) click 1
    sleep 1
    miss_fenster
    echo "one message whole: the window ${w}x${h} at $links,$oben"
    "$foto" "$id" "$ausgabe/${name}_ganz.png" || fehler "no picture of the window"
    pruefe_lage "one message whole"
fi
if [ "$5" = eine ]; then
    [ "$links,$oben" = "${vorher%% *}" ] || fehler "one message moved the window from ${vorher%% *}"
    [ "$h" -gt "${vorher##*x}" ] || fehler "the line took no room below the controls"
fi
if [ -n "$niedrig" ] && [ "$5" = keine ]; then
    # The wheel over the scroll bar at the window's right edge takes the controls to their end, where
    # the notes box stands above the window's foot; a click into it and the keys typed are its notes.
    xdotool mousemove --window "$id" $((w - 4 * s)) $((h / 2))
    xdotool click --repeat 40 --delay 20 5
    sleep 0.5
    "$foto" "$id" "$ausgabe/${name}_gerollt.png" || fehler "no picture of the window"
    xdotool mousemove --window "$id" $((100 * s)) $((h - 120 * s)) click 1
    sleep 0.5
    xdotool type --delay 50 unten
    sleep 0.5
    notiert=1
fi
if [ -n "${7:-}" ]; then
    # A panel taking rows of the screen while the window shows: the window is fitted to what it leaves.
    IFS=, read -r fx fy fb fh <<<"$7"
    niedrig=$([ "$fh" -lt $((768 * s)) ] && echo 1 || true)
    xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$fx, $fy, $fb, $fh"
    sleep 1.5
    miss_fenster
    echo "work area now $7: the window ${w}x${h} at $links,$oben"
    "$foto" "$id" "$ausgabe/${name}_danach.png" || fehler "no picture of the window"
    [ -z "$niedrig" ] || [ "$h" -le "$fh" ] || fehler "the window ${h} high leaves the work area $7"
    pruefe_lage "the work area changed"
    schmal=$([ "$fb" -lt $((1000 * s)) ] && echo 1 || true)
    if [ -n "$schmal" ] && [ "$5" = keine ]; then
        # Narrower than the program starts on: back to the controls' top, then the wheel over the
        # scroll bar across the window's foot takes them to their right end, where the first value
        # box stands left of the scroll bar up and down; a click into it and the digits typed are a
        # value of the history.
        xdotool mousemove --window "$id" $((w - 4 * s)) $((h / 2))
        xdotool click --repeat 40 --delay 20 4
        xdotool mousemove --window "$id" $((w / 2)) $((h - 5 * s))
        xdotool click --repeat 40 --delay 20 5
        sleep 0.5
        "$foto" "$id" "$ausgabe/${name}_rechts.png" || fehler "no picture of the window"
        xdotool mousemove --window "$id" $((w - 183 * s)) $((475 * s)) click 1
        sleep 0.5
        xdotool type --delay 50 4711
        sleep 0.5
    fi
fi
xdotool windowfocus --sync "$id" key --clearmodifiers ctrl+q
warte_auf_ende $pid "Ctrl+Q did not end the program"
if [ -n "${notiert:-}" ]; then
    grep -q unten notizen.txt || fehler "the notes box below the screen's edge took no keys"
fi
if [ -n "${schmal:-}" ] && [ "$5" = keine ]; then
    grep -q 4711 nmrl_log.log || fehler "the value box right of the screen's edge took no keys"
fi
