#!/usr/bin/env bash
# start.sh's rule for the formula list in the working folder, as a table: what the folder holds
# before, and what it must hold after. The list is installed when missing and replaces a list of
# this program from another build; the user's own file of that name, and a list of this very build
# that the user wrote into, stay as they are, with a line on stderr.
set -uo pipefail
einrichten="$(cd -- "$(dirname -- "$1")" && pwd)/$(basename -- "$1")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

kopf() {
  printf '<!DOCTYPE html>\n<html lang="de">\n<head>\n<meta charset="utf-8"/>\n<meta name="generator" content="Numarel 1.0, Stand %s"/>\n<title>Numarel - alle Formeln</title>\n' "$1"
}
neu="$tmp/neu.html"
kopf 2222 >"$neu"
kopf 1111 >"$tmp/alt.html"
cp "$neu" "$tmp/neu-notiert.html" && echo '<p>Meine Notiz: Aufgabe 3 bis Freitag</p>' >>"$tmp/neu-notiert.html"
cp "$tmp/alt.html" "$tmp/alt-notiert.html" && echo '<p>Meine alte Notiz</p>' >>"$tmp/alt-notiert.html"
printf '<html><head><title>Meine Formeln (aus Numarel abgeschrieben)</title></head><body>Numarel</body></html>\n' >"$tmp/eigen.html"

# A cp that, once it has copied, swaps the list for a link to a folder, as another program might
# in that moment.
mkdir "$tmp/werkzeug"
cat >"$tmp/werkzeug/cp" <<'EOF'
#!/bin/sh
/bin/cp "$@" || exit
if [ -n "${TAUSCHE_ZIEL:-}" ]; then
  rm -f -- "$TAUSCHE_ZIEL" && ln -s -- "$TAUSCHE_ORDNER" "$TAUSCHE_ZIEL"
fi
EOF
chmod +x "$tmp/werkzeug/cp"

# case | what the folder holds before | what the list file must be after | a line on stderr
faelle=(
  "missing|nichts|neu|nein"
  "a list of another build|alt|neu|nein"
  "a list of another build that the user wrote into|alt-notiert|neu|nein"
  "the current list|neu|neu|nein"
  "the current list that the user wrote into|neu-notiert|neu-notiert|ja"
  "the user's own file|eigen|eigen|ja"
  "a link to a list of another build|link-alt|link-alt|ja"
  "a folder of that name|ordner|ordner|ja"
  "swapped for a link to a folder while the list is copied|getauscht|neu|nein"
  "a folder named with a leading dash, given relative|strich|neu|nein"
)

fehler=0
nummer=0
for fall in "${faelle[@]}"; do
  IFS='|' read -r name vorher nachher meldung <<<"$fall"
  ordner="$tmp/ordner$((nummer += 1))"
  [ "$vorher" = strich ] && ordner="$tmp/-ordner$nummer"
  mkdir "$ordner"
  ziel="$ordner/nmrl_alle_formeln.html"
  verlinkt="$tmp/verlinkt$nummer"
  case "$vorher" in
    nichts | strich) ;;
    link-alt) cp "$tmp/alt.html" "$verlinkt.html" && ln -s "$verlinkt.html" "$ziel" ;;
    ordner) mkdir "$ziel" && echo x >"$ziel/inhalt" ;;
    getauscht) cp "$tmp/alt.html" "$ziel" && mkdir "$verlinkt" ;;
    *) cp "$tmp/$vorher.html" "$ziel" ;;
  esac
  if [ "$vorher" = getauscht ]; then
    (PATH="$tmp/werkzeug:$PATH" TAUSCHE_ZIEL="$ziel" TAUSCHE_ORDNER="$verlinkt" \
      "$einrichten" "$neu" "$ordner") 2>"$ordner.meldung"
  elif [ "$vorher" = strich ]; then
    (cd "$tmp" && "$einrichten" "$neu" "$(basename "$ordner")") 2>"$ordner.meldung"
  else
    "$einrichten" "$neu" "$ordner" 2>"$ordner.meldung"
  fi
  status=$?
  if [ $status -ne 0 ]; then
    echo "FAIL $name: the script failed: $(cat "$ordner.meldung")"
    fehler=1
    continue
  fi
  case "$nachher" in
    link-alt) [ -L "$ziel" ] && cmp -s "$ziel" "$tmp/alt.html" ;;
    ordner) [ -d "$ziel" ] && [ ! -L "$ziel" ] && [ "$(ls -A "$ziel")" = inhalt ] ;;
    *) [ -f "$ziel" ] && [ ! -L "$ziel" ] && cmp -s "$ziel" "$tmp/$nachher.html" ;;
  esac
  if [ $? -ne 0 ]; then
    echo "FAIL $name: the list file is not the $nachher file"
    fehler=1
  elif [ "$vorher" = getauscht ] && [ -n "$(ls -A "$verlinkt")" ]; then
    echo "FAIL $name: something was moved into the linked folder: $(ls -A "$verlinkt")"
    fehler=1
  elif [ -n "$(find "$ordner" -name '.nmrl_alle_formeln.*')" ]; then
    echo "FAIL $name: a temporary copy was left behind"
    fehler=1
  elif [ "$meldung" = ja ] && [ ! -s "$ordner.meldung" ]; then
    echo "FAIL $name: no line on stderr says why the file stays"
    fehler=1
  elif [ "$meldung" = nein ] && [ -s "$ordner.meldung" ]; then
    echo "FAIL $name: unexpected stderr: $(cat "$ordner.meldung")"
    fehler=1
  elif [ "$meldung" = ja ]; then
    echo "ok   $name; $(cat "$ordner.meldung")"
  else
    echo "ok   $name"
  fi
done
exit $fehler
