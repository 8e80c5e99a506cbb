#!/usr/bin/env bash
# The formula list in Chromium, Firefox and WebKitGTK: it loads whole in itself and paints, every
# picture and every glyph of it is drawn (WebKit through the page's fallback for the CSS `d`
# property), and its print to PDF from Chromium and Firefox holds every title as text, with no page
# that ends in a title whose first card stands on the next one.
#   browser_test.sh LIST CHECK-PAGE OUTPUT-FOLDER
set -uo pipefail
liste="$1"
pruefseite="$2"
aus="$3"
hier="$(cd "$(dirname "$0")" && pwd)"
auf_x_server="$hier/../auf_x_server.sh"
chromium="$(command -v chromium || command -v chromium-browser || true)"
firefox="$(command -v firefox-esr || command -v firefox || true)"
for b in chromium firefox; do
  if [ -z "${!b}" ]; then
    echo "FAIL: no $b (tools/setup.sh installs it)"
    exit 1
  fi
done
if ! /usr/bin/python3 -c 'import gi; gi.require_version("WebKit2", "4.1"); from gi.repository import WebKit2' 2>/dev/null; then
  echo "FAIL: no WebKitGTK for Python (tools/setup.sh installs gir1.2-webkit2-4.1 and python3-gi)"
  exit 1
fi
rm -rf "$aus"
mkdir -p "$aus"
cp "$liste" "$aus/nmrl_alle_formeln.html"
cp "$pruefseite" "$aus/pruefseite.html"
fehler=0

# Chromium: a fresh profile, no network of its own; the sandbox only where it can run (not as root).
c_schalter=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
            --disable-component-update --disable-sync --user-data-dir="$aus/profil-c")
[ "$(id -u)" -eq 0 ] && c_schalter+=(--no-sandbox)

# Firefox: a fresh profile that lets the check page read the frame beside it, writes window.dump
# to standard output, and prints silently into a file, without page header or footer.
profil="$aus/profil-f"
mkdir -p "$profil"
drucker=print.printer_Mozilla_Save_to_PDF
{
  for p in browser.dom.window.dump.enabled print.always_print_silent "$drucker.print_to_file"; do
    echo "user_pref(\"$p\", true);"
  done
  for p in security.fileuri.strict_origin_policy browser.shell.checkDefaultBrowser print.show_print_progress \
           datareporting.policy.dataSubmissionEnabled app.update.enabled; do
    echo "user_pref(\"$p\", false);"
  done
  echo 'user_pref("print_printer", "Mozilla Save to PDF");'
  echo "user_pref(\"$drucker.print_to_filename\", \"$aus/liste-firefox.pdf\");"
  for p in headerleft headercenter headerright footerleft footercenter footerright; do
    echo "user_pref(\"$drucker.print_$p\", \"\");"
  done
} >"$profil/user.js"

# Firefox keeps running after the page is done; its main process is the Firefox holding the profile
# (not the script that runs it on an X server, whose command line names it too: that one must end by
# itself and take its server with it).
beende_firefox() {
  local pid
  for pid in $(pgrep -f -- "--profile $profil" || true); do
    [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == *firefox* ]] || continue
    grep -qa -- -contentproc "/proc/$pid/cmdline" 2>/dev/null || kill "$pid" 2>/dev/null
  done
  wait
}
# firefox URL LOG WORD: runs Firefox on the page until the log holds WORD (at most 200 s).
firefox_bis() {
  local url="$1" log="$2" wort="$3" modus=(--headless)
  [ "$wort" = GEDRUCKT ] && modus=()  # printing wants a display: a virtual one
  local start=()
  [ ${#modus[@]} -eq 0 ] && start=("$auf_x_server" 1280x1024x24)
  "${start[@]}" "$firefox" "${modus[@]}" --no-remote --profile "$profil" "$url" >"$log" 2>&1 &
  for _ in $(seq 1 400); do
    grep -q "^$wort" "$log" && break
    sleep 0.5
  done
}

# The check page's verdict, and the titles it read, for each browser.
"$chromium" "${c_schalter[@]}" --allow-file-access-from-files --dump-dom "file://$aus/pruefseite.html" \
  >"$aus/dom.html" 2>"$aus/chromium.log"
sed -n 's:.*<pre id="ergebnis">\([^<]*\)</pre>.*:\1:p' "$aus/dom.html" >"$aus/ergebnis-chromium.txt"
sed -n 's:.*<pre id="titel">\([^<]*\)</pre>.*:\1:p' "$aus/dom.html" | base64 -d >"$aus/titel.txt"
firefox_bis "file://$aus/pruefseite.html" "$aus/firefox.log" ERGEBNIS
beende_firefox
sed -n 's/^ERGEBNIS //p' "$aus/firefox.log" >"$aus/ergebnis-firefox.txt"
# WebKitGTK: the check page in a window on a virtual display, driven on standard input; its verdict
# once the check page has written it.
geladen= wert=
coproc WEBKIT { exec "$auf_x_server" 1280x1024x24 /usr/bin/python3 "$hier/webkit_seite.py" 2>"$aus/webkit.log"; }
echo "oeffne file://$aus/pruefseite.html" >&"${WEBKIT[1]}"
read -r -t 120 geladen <&"${WEBKIT[0]}"
echo "js return new Promise((fertig) => { const lies = () => { const e = document.getElementById('ergebnis').textContent; if (e !== 'FEHLER: the list did not load') fertig(e); else setTimeout(lies, 200); }; setTimeout(lies, 200); });" >&"${WEBKIT[1]}"
read -r -t 200 wert <&"${WEBKIT[0]}"
echo ende >&"${WEBKIT[1]}"
wait "$WEBKIT_PID" 2>/dev/null
[ "${geladen:-}" = GELADEN ] || echo "webkit did not load the check page: $(tail -3 "$aus/webkit.log")"
/usr/bin/python3 -c 'import json, sys; print(json.loads(sys.argv[1]))' "${wert#WERT }" >"$aus/ergebnis-webkit.txt" 2>/dev/null
for b in chromium firefox webkit; do
  ergebnis="$(cat "$aus/ergebnis-$b.txt")"
  echo "$b: ${ergebnis:-no result}"
  [[ "$ergebnis" == OK* ]] || fehler=1
done
[ -s "$aus/titel.txt" ] || { echo "FAIL: no titles read"; exit 1; }

# The first paint after the navigation starts, as the benchmark measures it (a figure, no bound).
for b in chromium firefox webkit; do
  farbe="$(node "$hier/messen.mjs" "$b" "$aus/nmrl_alle_formeln.html" 1 2>&1 | tail -1)"
  echo "$farbe"
  [[ "$farbe" =~ "first paint "[0-9]+" ms" ]] || { echo "FAIL: $b did not paint the list"; fehler=1; }
done

# Printed from both.
"$chromium" "${c_schalter[@]}" --no-pdf-header-footer --print-to-pdf="$aus/liste-chromium.pdf" \
  "file://$aus/nmrl_alle_formeln.html" 2>>"$aus/chromium.log" >/dev/null
firefox_bis "file://$aus/pruefseite.html?drucken" "$aus/firefox-druck.log" GEDRUCKT
# The PDF is written after print() returns: done when its size stops changing.
vorher=-1
for _ in $(seq 1 120); do
  jetzt=$(stat -c %s "$aus/liste-firefox.pdf" 2>/dev/null || echo 0)
  [ "$jetzt" -gt 0 ] && [ "$jetzt" -eq "$vorher" ] && break
  vorher=$jetzt
  sleep 1
done
beende_firefox

for b in chromium firefox; do
  pdf="$aus/liste-$b.pdf"
  if [ ! -s "$pdf" ] || ! pdftotext -enc UTF-8 "$pdf" "$aus/liste-$b.txt" 2>/dev/null; then
    echo "FAIL: no PDF from $b"
    fehler=1
    continue
  fi
  echo "$b pdf: $(pdfinfo "$pdf" | sed -n 's/^Pages: *//p') pages"
  # A title may wrap at a blank or after a hyphen on paper: compared without any white space.
  fehlend="$(awk 'NR == FNR { gsub(/[[:space:]]/, ""); text = text $0; next }
                  { t = $0; gsub(/[[:space:]]/, "", t); if (t != "" && index(text, t) == 0) print }' \
             "$aus/liste-$b.txt" "$aus/titel.txt")"
  if [ -n "$fehlend" ]; then
    echo "FAIL: titles missing from $b's printed text:"
    echo "$fehlend" | head -20
    fehler=1
  fi
  # A page (pdftotext ends each with a form feed) whose text ends in a title strands that title.
  gestrandet="$(awk 'NR == FNR { t = $0; gsub(/[[:space:]]/, "", t); if (t != "") titel[++n] = t; next }
                     { s = $0; gsub(/[[:space:]]/, "", s)
                       for (i = 1; i <= n; ++i) { l = length(titel[i])
                         if (length(s) >= l && substr(s, length(s) - l + 1) == titel[i]) { print FNR ": " titel[i]; break } } }' \
                "$aus/titel.txt" RS='\f' "$aus/liste-$b.txt")"
  echo "$b: $(printf '%s' "$gestrandet" | grep -c .) pages end with a title whose cards begin on the next"
  if [ -n "$gestrandet" ]; then
    echo "$gestrandet" | head -10
    fehler=1
  fi
done
[ "$fehler" -eq 0 ] && echo "ok: $(awk 'END { print NR }' "$aus/titel.txt") titles found in both prints"
exit "$fehler"
