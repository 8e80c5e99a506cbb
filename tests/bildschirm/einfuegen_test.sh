#!/usr/bin/env bash
# Pastes into every kind of text box of the real program on a virtual X screen: the notes (a rich
# text box), a value box and the options' boxes (one-line boxes), the search dialog's line and the
# help text (a read-only rich text box). First by Ctrl+V, Shift+Insert and a middle click while
# nothing owns the clipboard or the selection, then with a text that another program owns.
# Usage: einfuegen_test.sh NUMAREL BILDSCHIRMFOTO ZWISCHENABLAGE OUTPUT-DIR
set -euo pipefail
. "$(dirname "$0")/gemeinsam.sh"
numarel=$1
foto=$2
ablage=$3
ausgabe=$4

auf_eigenem_x_server 1280x1024 "$@"

arbeit=$(mktemp -d)
halter=""
trap '[ -z "$halter" ] || kill "$halter" 2>/dev/null; rm -rf "$arbeit"' EXIT
cd "$arbeit"

lebt() { kill -0 "$pid" 2>/dev/null || { warte_auf_ende "$pid" ""; fehler "$1: the program ended with status $status"; }; }

# Pastes three ways into the box at X Y of window $1 (a click puts the focus there first), checking
# after each that the program lives on.
fuege_ein() {
    local fenster=$1 x=$2 y=$3 was=$4
    xdotool windowfocus --sync "$fenster" mousemove --window "$fenster" "$x" "$y" click 1
    xdotool key --clearmodifiers ctrl+v
    sleep 0.3
    lebt "Ctrl+V into $was"
    xdotool key --clearmodifiers shift+Insert
    sleep 0.3
    lebt "Shift+Insert into $was"
    xdotool mousemove --window "$fenster" "$x" "$y" click 2
    sleep 0.3
    lebt "a middle click into $was"
}

# Another program owns the clipboard and the selection with "4711" until it ends; then nothing
# owns them again.
besitze() {
    "$ablage" 4711 > bereit &
    halter=$!
    for _ in $(seq 600); do grep -q bereit bereit 2>/dev/null && break; sleep 0.1; done
    grep -q bereit bereit || fehler "the other program does not own the clipboard"
}
gib_frei() {
    kill "$halter"
    wait "$halter" || true
    halter=""
    rm -f bereit
}

# Into one box with nothing owned, then with the other program's text.
beide() {
    fuege_ein "$@"
    besitze
    fuege_ein "$@"
    gib_frei
    echo "$4: no paste ended the program"
}

# A window of the program that a key of the main window opens: its id in $neben.
oeffne() {
    xdotool windowfocus --sync "$id" key --clearmodifiers "$1"
    neben=$(warte_auf_fenster "$2")
    [ -n "$neben" ] || fehler "$1 opened no window \"$2\""
    sleep 0.5
}

starte "$titel" "no window titled \"$titel\""
# The notes and, once a title is chosen, a value box and the result box (read-only). Positions
# in pixels of each window's client area.
# The next click is no double click, which would select the word and own the selection.
xdotool windowfocus --sync "$id" mousemove --window "$id" 200 650 click 1 type "Notiz"
sleep 1
beide "$id" 200 650 "the notes"
xdotool mousemove --window "$id" 152 63 click 1 mousemove --window "$id" 100 354 click 1 click --repeat 2 1
sleep 1
beide "$id" 888 475 "a value box"
beide "$id" 870 700 "the result box"
"$foto" "$id" "$ausgabe/einfuegen_hauptfenster.png" >/dev/null
# The windows beside it, each over the last: the search line, an options box, the help text.
oeffne ctrl+m "Suchen - Mathematik"
beide "$neben" 160 34 "the search line"
"$foto" "$neben" "$ausgabe/einfuegen_suchen.png" >/dev/null
oeffne ctrl+o "Numarel Optionen"
beide "$neben" 210 41 "an options box"
"$foto" "$neben" "$ausgabe/einfuegen_optionen.png" >/dev/null
oeffne ctrl+h "Numarel Programmhilfe"
beide "$neben" 290 240 "the help text"

xdotool windowfocus --sync "$id" key --clearmodifiers ctrl+q
warte_auf_ende "$pid" "Ctrl+Q did not end the program"
[ "$status" = 0 ] || fehler "exit status $status after Beenden"
# The notes hold what was typed, nothing of the pastes while nothing was owned, and the other
# program's text once for each way of pasting; the value box took it too (the history keeps what
# it held).
notizen=$(tr -d '\r\n' < notizen.txt)
grep -qF "Notiz4711" <<< "$notizen" || fehler "the notes lack what was typed and pasted: $notizen"
[ "$(grep -o Notiz <<< "$notizen" | wc -l)" = 1 ] || fehler "a paste of nothing added text: $notizen"
[ "$(grep -o 4711 <<< "$notizen" | wc -l)" = 3 ] || fehler "the notes do not hold the pasted text three times: $notizen"
grep -q 4711 nmrl_log.log || fehler "the value box did not take the pasted text"
echo "Beenden: the notes hold what was typed and pasted, the value box what was pasted"
