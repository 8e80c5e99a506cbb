#!/usr/bin/env bash
# start.sh's rule for the formula list in the working folder, as a table: what the folder holds
# before, and what it must hold after. The list is installed when missing and replaces a list of
# this program from another build; one of those that the user wrote into is kept beside it under a
# name that says so. The user's own file of that name, and a list of this very build that the user
# wrote into, stay as they are. Each of these says so on stderr.
set -uo pipefail
einrichten="$(cd -- "$(dirname -- "$1")" && pwd)/$(basename -- "$1")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# A list as a build writes it: the stamp's hash is that of everything from the <title> line on.
liste() {
  local rest
  rest="$(printf '<title>Numarel - alle Formeln</title>\n<p>%s</p>' "$1")"
  printf '<!DOCTYPE html>\n<html lang="de">\n<head>\n<meta charset="utf-8"/>\n<meta name="generator" content="Numarel 1.0, Stand %s"/>\n%s\n' \
    "$(printf '%s\n' "$rest" | sha256sum | cut -c 1-16)" "$rest"
}
neu="$tmp/neu.html"
liste "Liste dieses Builds" >"$neu"
liste "Liste eines anderen Builds" >"$tmp/alt.html"
alter_stand="$(sed -n 's/.*, Stand \([0-9a-f]*\)".*/\1/p' "$tmp/alt.html")"
behalten="nmrl_alle_formeln_mit_eigenen_aenderungen_$alter_stand"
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

# A full disk on a folder that takes no second name of a file: cp writes a part of the file and fails,
# ln fails.
mkdir "$tmp/voll"
cat >"$tmp/voll/cp" <<'EOF'
#!/bin/sh
for ziel; do :; done
for quelle; do [ "$quelle" = "$ziel" ] || vor="$quelle"; done
head -c 100 -- "$vor" >"$ziel"
echo "cp: error writing '$ziel': No space left on device" >&2
exit 1
EOF
printf '#!/bin/sh\necho "ln: failed to create hard link: Operation not permitted" >&2\nexit 1\n' >"$tmp/voll/ln"
chmod +x "$tmp/voll/cp" "$tmp/voll/ln"

# case | what the folder holds before | what the list file must be after | a line on stderr |
# the kept copy after (its name's end and the file it must be, "-" for none) | how many kept copies
# the folder holds after
faelle=(
  "missing|nichts|neu|nein|-|0"
  "a list of another build|alt|neu|nein|-|0"
  "a list of another build that the user wrote into|alt-notiert|neu|ja|.html=alt-notiert|1"
  "the same, a kept copy of that build there already|alt-notiert+behalten|neu|ja|_2.html=alt-notiert|2"
  "the same, that very list kept already|alt-notiert+gleich|neu|ja|.html=alt-notiert|1"
  "the same, on a full disk where no second name can be made, on two starts|alt-notiert+voll|alt-notiert|ja|-|0"
  "the current list|neu|neu|nein|-|0"
  "the current list that the user wrote into|neu-notiert|neu-notiert|ja|-|0"
  "the user's own file|eigen|eigen|ja|-|0"
  "a link to a list of another build|link-alt|link-alt|ja|-|0"
  "a folder of that name|ordner|ordner|ja|-|0"
  "swapped for a link to a folder while the list is copied|getauscht|neu|nein|-|0"
  "a folder named with a leading dash, given relative|strich|neu|nein|-|0"
)

fehler=0
nummer=0
for fall in "${faelle[@]}"; do
  IFS='|' read -r name vorher nachher meldung kopie kopien <<<"$fall"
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
    alt-notiert+behalten) cp "$tmp/alt-notiert.html" "$ziel" && cp "$tmp/eigen.html" "$ordner/$behalten.html" ;;
    alt-notiert+gleich) cp "$tmp/alt-notiert.html" "$ziel" && cp "$tmp/alt-notiert.html" "$ordner/$behalten.html" ;;
    alt-notiert+voll) cp "$tmp/alt-notiert.html" "$ziel" ;;
    *) cp "$tmp/$vorher.html" "$ziel" ;;
  esac
  if [ "$vorher" = getauscht ]; then
    (PATH="$tmp/werkzeug:$PATH" TAUSCHE_ZIEL="$ziel" TAUSCHE_ORDNER="$verlinkt" \
      "$einrichten" "$neu" "$ordner") 2>"$ordner.meldung"
  elif [ "$vorher" = alt-notiert+voll ]; then
    for _ in 1 2; do
      PATH="$tmp/voll:$PATH" "$einrichten" "$neu" "$ordner" 2>"$ordner.meldung" || break
    done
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
  elif [ "$(find "$ordner" -name 'nmrl_alle_formeln_mit_*' | wc -l)" -ne "$kopien" ]; then
    echo "FAIL $name: not $kopien kept copies: $(ls "$ordner" | tr "\n" " ")"
    fehler=1
  elif [ "$kopie" != - ] && ! cmp -s "$ordner/$behalten${kopie%%=*}" "$tmp/${kopie#*=}.html"; then
    echo "FAIL $name: $behalten${kopie%%=*} is not the ${kopie#*=} file: $(ls "$ordner")"
    fehler=1
  elif [ "$vorher" = alt-notiert+behalten ] && ! cmp -s "$ordner/$behalten.html" "$tmp/eigen.html"; then
    echo "FAIL $name: the copy kept before was overwritten"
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
