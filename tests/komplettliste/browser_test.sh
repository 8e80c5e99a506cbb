#!/usr/bin/env bash
# The formula list in one browser, Chromium, Firefox or WebKitGTK: it loads whole in itself and
# paints, every picture and every glyph of it is drawn (WebKit through the page's fallback for the CSS
# `d` property), and its print to PDF (Chromium and Firefox) holds every title as text, with no page
# that ends in a title whose first card stands on the next one.
#   browser_test.sh chromium|firefox|webkit LIST CHECK-PAGE OUTPUT-FOLDER
# Each run writes into a folder of its own below OUTPUT-FOLDER, removed when the run passes and
# kept, named, when it fails. The browsers' profiles and temporary files stay inside it and go
# when the run ends, however it ends: every browser and X server it started ends with it, when the
# run is ended by a signal to it or to the group it was started in, when it is killed outright, and
# when what started it ends first (a stopped ctest leaves its tests running).
set -uo pipefail
browser="$1"
liste="$2"
pruefseite="$3"
eltern="$4"
hier="$(cd "$(dirname "$0")" && pwd)"
auf_x_server="$hier/../auf_x_server.sh"

# A process's field of /proc/PID/stat after its name (3 its state, 4 its parent, 22 its start) into
# $feld, empty when there is no such process; read by the shell itself, as the search below.
stat_feld() {
  local stat=""
  feld=""
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 0
  set -- "$2" ${stat##*) }
  shift $(($1 - 2))
  feld="$1"
}
# Every process the run starts carries this mark in its environment, also one that leaves the run's
# process group (Firefox's crash helper starts a session of its own) or loses its parent: its end
# ends every process that carries it. The run stays in the group it was started in, so that a
# signal to that group (Ctrl+C in a terminal) reaches it too.
stat_feld $$ 22
export NUMAREL_BROWSERLAUF="$$.$feld"
# The run's processes but the shell that asks, read in the shell itself, so that no process of the
# search counts as one of the run.
laufende=()
finde_laufende() {
  local datei pid eintrag
  laufende=()
  for datei in /proc/[0-9]*/environ; do
    pid="${datei#/proc/}"
    pid="${pid%/environ}"
    { [ "$pid" = $$ ] || [ "$pid" = "$BASHPID" ]; } && continue
    while IFS= read -r -d '' eintrag; do
      [ "$eintrag" = "NUMAREL_BROWSERLAUF=$NUMAREL_BROWSERLAUF" ] || continue
      laufende+=("$pid")
      break
    done 2>/dev/null <"$datei"
  done
}
# Every process of the run: TERM, then KILL for what is still there after a few seconds.
beende_laufende() {
  local signal
  for signal in TERM TERM TERM TERM TERM KILL; do
    finde_laufende
    [ ${#laufende[@]} -gt 0 ] || break
    kill -"$signal" "${laufende[@]}" 2>/dev/null
    [ "$signal" = KILL ] || sleep 1
  done
}

mkdir -p "$eltern"
# The profiles and temporary files in a folder of their own where TMPDIR says (a socket's path must
# stay short), named in the run's folder. A run killed outright could not remove it: the next run
# does, once no process of that run holds its lock any more.
for frueher in "$eltern/$browser".*/; do
  [ -f "$frueher/wegwerf" ] && flock -n "$frueher/laeuft" true 2>/dev/null || continue
  alt="$(cat "$frueher/wegwerf")"
  [[ "$(basename "$alt")" == numarel-browser.* ]] && rm -rf "$alt"
  rm -f "$frueher/wegwerf"
done
aus="$(mktemp -d "$eltern/$browser.XXXXXX")"
exec {sperre}>"$aus/laeuft"
flock "$sperre"
wegwerf="$(mktemp -d "${TMPDIR:-/tmp}/numarel-browser.XXXXXX")"
echo "$wegwerf" >"$aus/wegwerf"
export TMPDIR="$wegwerf"

ende() {
  local status=$?
  trap '' TERM INT HUP QUIT PIPE
  beende_laufende
  rm -rf "$wegwerf" "$aus/wegwerf"
  if [ "$status" -eq 0 ]; then
    rm -rf "$aus"
  else
    echo "the run's files: $aus"
  fi
  exit "$status"
}
trap ende EXIT
# bash ends on these without its EXIT trap where the signal meets it waiting for a command, and
# goes on after a Ctrl+C that ended only the command it waited for.
for signal in TERM INT HUP QUIT PIPE; do
  trap "exit $((128 + $(kill -l $signal)))" "$signal"
done

# A watch beside the run, for what no trap sees: the run killed outright (its processes and
# temporary folder are then ended and removed here), or what started it gone (a stopped ctest
# signals nothing to its tests): then the run is ended as by TERM. Its own output goes nowhere, so
# that it holds no pipe of whoever reads the run's.
wache() {
  # A subshell keeps the run's traps: the watch must end as any process of the run does.
  trap - EXIT TERM INT HUP QUIT PIPE
  local lauf=$$ eltern=$PPID beginn="${NUMAREL_BROWSERLAUF#*.}"
  while sleep 0.5; do
    # Gone: no process of its number that began when it did, or one that has died (a zombie).
    stat_feld $lauf 22
    local gleich="$feld"
    stat_feld $lauf 3
    if [ "$gleich" != "$beginn" ] || [ "$feld" = Z ]; then
      beende_laufende
      rm -rf "$wegwerf" "$aus/wegwerf"
      exit 0
    fi
    stat_feld $lauf 4
    [ "$feld" = "$eltern" ] || kill -TERM "$lauf"
  done
}
wache </dev/null >/dev/null 2>&1 &

cp "$liste" "$aus/nmrl_alle_formeln.html"
cp "$pruefseite" "$aus/pruefseite.html"
seite="file://$aus/pruefseite.html"
# What the check page says until the list's frame has loaded.
nicht_geladen="FEHLER: the list did not load"

# Runs a command in the background and waits for it, so that a signal to the run takes effect at
# once rather than once the command has ended (bash runs a trap only between commands).
laufe() {
  "$@" &
  wait $!
}

# shellcheck source=warte_bis.sh
. "$hier/warte_bis.sh"

# The PDF is written after print() returns: done once it ends in its trailer and its size holds.
pdf_fertig() {
  local pdf=$1 vorher
  vorher=$(stat -c %s "$pdf" 2>/dev/null) || return 1
  tail -c 64 "$pdf" | grep -q '%%EOF' || return 1
  sleep 0.5
  [ "$(stat -c %s "$pdf")" = "$vorher" ]
}

# The print to PDF holds every title as text, and no page ends in a title.
pruefe_druck() {
  local pdf="$aus/liste.pdf"
  if [ ! -s "$pdf" ] || ! pdftotext -enc UTF-8 "$pdf" "$aus/liste.txt" 2>/dev/null; then
    echo "FAIL: no PDF from $browser"
    return 1
  fi
  echo "$browser pdf: $(pdfinfo "$pdf" | sed -n 's/^Pages: *//p') pages"
  # A title may wrap at a blank or after a hyphen on paper: compared without any white space.
  local fehlend gestrandet
  fehlend="$(awk 'NR == FNR { gsub(/[[:space:]]/, ""); text = text $0; next }
                  { t = $0; gsub(/[[:space:]]/, "", t); if (t != "" && index(text, t) == 0) print }' \
             "$aus/liste.txt" "$aus/titel.txt")"
  if [ -n "$fehlend" ]; then
    echo "FAIL: titles missing from $browser's printed text:"
    echo "$fehlend" | head -20
    return 1
  fi
  # A page (pdftotext ends each with a form feed) whose text ends in a title strands that title.
  gestrandet="$(awk 'NR == FNR { t = $0; gsub(/[[:space:]]/, "", t); if (t != "") titel[++n] = t; next }
                     { s = $0; gsub(/[[:space:]]/, "", s)
                       for (i = 1; i <= n; ++i) { l = length(titel[i])
                         if (length(s) >= l && substr(s, length(s) - l + 1) == titel[i]) { print FNR ": " titel[i]; break } } }' \
                "$aus/titel.txt" RS='\f' "$aus/liste.txt")"
  echo "$browser: $(printf '%s' "$gestrandet" | grep -c .) pages end with a title whose cards begin on the next"
  if [ -n "$gestrandet" ]; then
    echo "$gestrandet" | head -10
    return 1
  fi
  echo "ok: $(awk 'END { print NR }' "$aus/titel.txt") titles found in $browser's print"
}

# Chromium: a fresh profile, no network of its own; the sandbox only where it can run (not as root).
chromium_pruefen() {
  local chromium
  chromium="$(command -v chromium || command -v chromium-browser)" || { echo "FAIL: no chromium (tools/setup.sh --pruefungen installs it)"; return 1; }
  local schalter=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
                  --disable-component-update --disable-sync --user-data-dir="$wegwerf/profil")
  [ "$(id -u)" -eq 0 ] && schalter+=(--no-sandbox)
  # The DOM is dumped once the page has loaded, unless virtual time is given to run on: the list
  # builds what is below its first screen after it has loaded, and the check page waits for it.
  # On a busy machine that time once ran out before the list's frame had loaded (the check page's
  # first text still stood): such a run is made once more. A list that loaded and fails a check
  # fails at once.
  local versuch
  for versuch in 1 2; do
    laufe "$chromium" "${schalter[@]}" --allow-file-access-from-files --virtual-time-budget=600000 --dump-dom "$seite" \
      >"$aus/dom.html" 2>>"$aus/chromium.log"
    sed -n 's:.*<pre id="ergebnis">\([^<]*\)</pre>.*:\1:p' "$aus/dom.html" >"$aus/ergebnis.txt"
    [ "$(cat "$aus/ergebnis.txt")" = "$nicht_geladen" ] || break
    [ "$versuch" = 1 ] && echo "chromium: the list's frame had not loaded when its time ran out; once more"
  done
  sed -n 's:.*<pre id="titel">\([^<]*\)</pre>.*:\1:p' "$aus/dom.html" | base64 -d >"$aus/titel.txt"
  urteil || return 1
  laufe "$chromium" "${schalter[@]}" --no-pdf-header-footer --print-to-pdf="$aus/liste.pdf" \
    "file://$aus/nmrl_alle_formeln.html" 2>>"$aus/chromium.log" >/dev/null
  pruefe_druck
}

# Firefox: a fresh profile that lets the check page read the frame beside it, writes window.dump
# to standard output, and prints silently into a file, without page header or footer. The check
# headless; the print on a virtual display, which printing wants.
firefox_pruefen() {
  local firefox profil="$wegwerf/profil" drucker=print.printer_Mozilla_Save_to_PDF pid
  firefox="$(command -v firefox-esr || command -v firefox)" || { echo "FAIL: no firefox (tools/setup.sh --pruefungen installs it)"; return 1; }
  mkdir -p "$profil"
  {
    for p in browser.dom.window.dump.enabled print.always_print_silent "$drucker.print_to_file"; do
      echo "user_pref(\"$p\", true);"
    done
    for p in security.fileuri.strict_origin_policy browser.shell.checkDefaultBrowser print.show_print_progress \
             datareporting.policy.dataSubmissionEnabled app.update.enabled; do
      echo "user_pref(\"$p\", false);"
    done
    echo 'user_pref("print_printer", "Mozilla Save to PDF");'
    echo "user_pref(\"$drucker.print_to_filename\", \"$aus/liste.pdf\");"
    for p in headerleft headercenter headerright footerleft footercenter footerright; do
      echo "user_pref(\"$drucker.print_$p\", \"\");"
    done
  } >"$profil/user.js"
  # Firefox keeps running after the page is done: ended by its process id once the log holds `wort`.
  "$firefox" --headless --no-remote --profile "$profil" "$seite" >"$aus/firefox.log" 2>&1 &
  pid=$!
  warte_bis 150 grep -q '^ERGEBNIS' "$aus/firefox.log"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  sed -n 's/^ERGEBNIS //p' "$aus/firefox.log" >"$aus/ergebnis.txt"
  sed -n 's/^TITEL //p' "$aus/firefox.log" | base64 -d >"$aus/titel.txt"
  urteil || return 1
  # On the virtual display the Firefox is the shell that execs it, so its process id is known.
  "$auf_x_server" 1280x1024x24 bash -c 'echo $$ >"$1"; shift; exec "$@"' - "$aus/firefox.pid" \
    "$firefox" --no-remote --profile "$profil" "$seite?drucken" >"$aus/firefox-druck.log" 2>&1 &
  pid=$!
  warte_bis 150 grep -q '^GEDRUCKT' "$aus/firefox-druck.log" && warte_bis 150 pdf_fertig "$aus/liste.pdf"
  kill "$(cat "$aus/firefox.pid")" 2>/dev/null
  wait "$pid"
  pruefe_druck
}

# WebKitGTK: the check page in a window on a virtual display, driven on standard input; its verdict
# once the check page has written it.
webkit_pruefen() {
  if ! /usr/bin/python3 -c 'import gi; gi.require_version("WebKit2", "4.1"); from gi.repository import WebKit2' 2>/dev/null; then
    echo "FAIL: no WebKitGTK for Python (tools/setup.sh --pruefungen installs gir1.2-webkit2-4.1 and python3-gi)"
    return 1
  fi
  local geladen="" wert=""
  coproc WEBKIT { exec "$auf_x_server" 1280x1024x24 /usr/bin/python3 "$hier/webkit_seite.py" 2>"$aus/webkit.log"; }
  echo "oeffne $seite" >&"${WEBKIT[1]}"
  read -r -t 120 geladen <&"${WEBKIT[0]}"
  echo "js return new Promise((fertig) => { const lies = () => { const e = document.getElementById('ergebnis').textContent; if (e !== '$nicht_geladen') fertig(e); else setTimeout(lies, 200); }; setTimeout(lies, 200); });" >&"${WEBKIT[1]}"
  read -r -t 150 wert <&"${WEBKIT[0]}"
  echo ende >&"${WEBKIT[1]}"
  wait "$WEBKIT_PID" 2>/dev/null
  [ "${geladen:-}" = GELADEN ] || echo "webkit did not load the check page: $(tail -3 "$aus/webkit.log")"
  /usr/bin/python3 -c 'import json, sys; print(json.loads(sys.argv[1]))' "${wert#WERT }" >"$aus/ergebnis.txt" 2>/dev/null
  urteil
}

# The check page's verdict, and for a print the titles it read.
urteil() {
  local ergebnis
  ergebnis="$(cat "$aus/ergebnis.txt")"
  echo "$browser: ${ergebnis:-no result}"
  [[ "$ergebnis" == OK* ]] || return 1
  [ "$browser" = webkit ] || [ -s "$aus/titel.txt" ] || { echo "FAIL: no titles read"; return 1; }
}

case "$browser" in
  chromium) chromium_pruefen ;;
  firefox) firefox_pruefen ;;
  webkit) webkit_pruefen ;;
  *) echo "usage: browser_test.sh chromium|firefox|webkit LIST CHECK-PAGE OUTPUT-FOLDER"; exit 2 ;;
esac
