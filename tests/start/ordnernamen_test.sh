#!/usr/bin/env bash
# start.sh takes any name for the working folder (NUMAREL_ORDNER), as a table of names: each folder
# is made, gets the formula list, and the program starts in it. start.sh runs as it is, in a copy
# of the tree whose own name begins with a dash and holds a blank, called by a relative name; the
# set-up, cmake and the program are stand-ins, so nothing is built and no window opens.
set -uo pipefail
start="$1"
einrichten="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

aufruf="$tmp/aufruf"
baum="$aufruf/-baum mit Blank"
mkdir -p "$baum/tools/komplettliste" "$baum/build/default/bin" "$baum/build/default/komplettliste" "$tmp/werkzeug"
cp "$start" "$baum/start.sh"
cp "$einrichten" "$baum/tools/komplettliste/liste_einrichten.sh"
printf '#!/bin/sh\nexit 0\n' >"$baum/tools/setup.sh"
printf '#!/bin/sh\nexit 0\n' >"$tmp/werkzeug/cmake"
# The program notes where it was started and with which arguments.
printf '#!/bin/sh\npwd -P >"$ORDNERTEST_AUSGABE"\necho "$#" >>"$ORDNERTEST_AUSGABE"\n' >"$baum/build/default/bin/numarel"
chmod +x "$baum/start.sh" "$baum/tools/komplettliste/liste_einrichten.sh" "$baum/tools/setup.sh" "$tmp/werkzeug/cmake" \
  "$baum/build/default/bin/numarel"
liste="$baum/build/default/komplettliste/nmrl_alle_formeln.html"
printf '<!DOCTYPE html>\n<html lang="de">\n<head>\n<meta name="generator" content="Numarel 1.0, Stand 1234"/>\n' >"$liste"
# name given | where the folder must be (relative names from the folder start.sh is called in,
# never from CDPATH: "werkzeug" is also a folder in the CDPATH that the calls set)
faelle=(
  "-dash|$aufruf/-dash"
  "--help|$aufruf/--help"
  "-|$aufruf/-"
  "mit  zwei Blanks |$aufruf/mit  zwei Blanks "
  "Übungen/Größen ß|$aufruf/Übungen/Größen ß"
  "relativ/tief|$aufruf/relativ/tief"
  "werkzeug|$aufruf/werkzeug"
  "./-punkt|$aufruf/-punkt"
  "../neben|$tmp/neben"
  "stern*?[a]|$aufruf/stern*?[a]"
  "$tmp/absolut -x|$tmp/absolut -x"
  "$tmp/-a/-b|$tmp/-a/-b"
)

fehler=0
for fall in "${faelle[@]}"; do
  IFS='|' read -r name erwartet <<<"$fall"
  ausgabe="$tmp/ausgabe"
  rm -f "$ausgabe"
  (cd "$aufruf" && PATH="$tmp/werkzeug:$PATH" CDPATH="$tmp" NUMAREL_ORDNER="$name" ORDNERTEST_AUSGABE="$ausgabe" \
    "./-baum mit Blank/start.sh") >"$tmp/meldung" 2>&1
  status=$?
  if [ $status -ne 0 ] || [ ! -f "$ausgabe" ]; then
    echo "FAIL '$name': start.sh stopped ($status): $(head -n 3 "$tmp/meldung")"
    fehler=1
  elif [ "$(head -n 1 "$ausgabe")" != "$(cd -- "$erwartet" 2>/dev/null && pwd -P)" ]; then
    echo "FAIL '$name': the program started in '$(head -n 1 "$ausgabe")', not in '$erwartet'"
    fehler=1
  elif [ "$(tail -n 1 "$ausgabe")" != 0 ]; then
    echo "FAIL '$name': the program got arguments"
    fehler=1
  elif ! cmp -s "$liste" "$erwartet/nmrl_alle_formeln.html"; then
    echo "FAIL '$name': the folder has no formula list: $(cat "$tmp/meldung")"
    fehler=1
  elif [ -s "$tmp/meldung" ]; then
    echo "FAIL '$name': unexpected output: $(cat "$tmp/meldung")"
    fehler=1
  else
    echo "ok   '$name' -> $erwartet"
  fi
done
exit $fehler
