#!/usr/bin/env bash
# The formula list in a real browser, headless: it loads whole in itself, every picture is drawn
# with a size, and its print to PDF holds every title as text.
#   browser_test.sh LIST CHECK-PAGE OUTPUT-FOLDER
set -uo pipefail
liste="$1"
pruefseite="$2"
aus="$3"
browser="$(command -v chromium || command -v chromium-browser || true)"
if [ -z "$browser" ]; then
  echo "FAIL: no chromium (tools/setup.sh installs it)"
  exit 1
fi
rm -rf "$aus"
mkdir -p "$aus"
cp "$liste" "$aus/nmrl_alle_formeln.html"
cp "$pruefseite" "$aus/pruefseite.html"

# A fresh profile, no network of its own; the sandbox only where it can run (not as root).
schalter=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
          --disable-component-update --disable-sync --user-data-dir="$aus/profil")
[ "$(id -u)" -eq 0 ] && schalter+=(--no-sandbox)

# The check page reads the list in a frame of the same folder.
"$browser" "${schalter[@]}" --allow-file-access-from-files --dump-dom "file://$aus/pruefseite.html" \
  >"$aus/dom.html" 2>"$aus/browser.log"
ergebnis="$(sed -n 's:.*<pre id="ergebnis">\([^<]*\)</pre>.*:\1:p' "$aus/dom.html")"
echo "browser: ${ergebnis:-no result}"
if [[ "$ergebnis" != OK* ]]; then
  tail -5 "$aus/browser.log"
  exit 1
fi
sed -n 's:.*<pre id="titel">\([^<]*\)</pre>.*:\1:p' "$aus/dom.html" | base64 -d >"$aus/titel.txt"

"$browser" "${schalter[@]}" --no-pdf-header-footer --print-to-pdf="$aus/liste.pdf" \
  "file://$aus/nmrl_alle_formeln.html" 2>>"$aus/browser.log" >/dev/null
if [ ! -s "$aus/liste.pdf" ]; then
  echo "FAIL: no PDF"
  tail -5 "$aus/browser.log"
  exit 1
fi
pdftotext -enc UTF-8 "$aus/liste.pdf" "$aus/liste.txt"
echo "pdf: $(pdfinfo "$aus/liste.pdf" | sed -n 's/^Pages: *//p') pages"
# A title may wrap at a blank or after a hyphen on paper: compared without any white space.
fehlend="$(awk 'NR == FNR { gsub(/[[:space:]]/, ""); text = text $0; next }
                { t = $0; gsub(/[[:space:]]/, "", t); if (t != "" && index(text, t) == 0) print }' \
           "$aus/liste.txt" "$aus/titel.txt")"
if [ -n "$fehlend" ]; then
  echo "FAIL: titles missing from the printed text:"
  echo "$fehlend" | head -20
  exit 1
fi
echo "ok: $(awk 'END { print NR }' "$aus/titel.txt") titles found in the printed text"
