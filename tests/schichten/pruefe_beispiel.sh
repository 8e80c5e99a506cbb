#!/usr/bin/env bash
# The layer checks on a small tree, configured as a project of its own: the include check names
# every include that goes up a layer, sideways between the platform's neighbours, from a kern/ folder
# into widget code or into tests/, in whatever spelling the compiler resolves, and every header of
# ours in angle brackets, and nothing else; a call upward that no include shows fails to link the
# layer alone, though the program's link finds it.
# ./pruefe_beispiel.sh [C++ COMPILER]
# The sample files turn formatting off: the order and layout of their includes are what is read.
set -uo pipefail
cd "$(dirname "$0")"
pruefung=../../tools/pruefe_schichten.py
bau=$(mktemp -d)
trap 'rm -rf "$bau"' EXIT
if ! cmake -S baum -B "$bau" -G Ninja ${1:+"-DCMAKE_CXX_COMPILER=$1"} >"$bau/konfiguration.log" 2>&1; then
  cat "$bau/konfiguration.log"
  exit 1
fi

erwartet='catalogue/kern/titel.cpp:3: includes catalogue/liste.h: layer catalogue/kern may not use layer catalogue
catalogue/kern/titel.cpp:5: includes app/kern/einstellungen.h: layer catalogue/kern may not use layer app/kern
catalogue/liste.h:4: includes app/fenster.h: layer catalogue may not use layer app
formula_core/register.cpp:4: includes app/anwendung.h (written "../app/anwendung.h"): layer formula_core may not use layer app
formula_core/register.cpp:5: includes catalogue/katalogbereich.h (written <catalogue/katalogbereich.h>): layer formula_core may not use layer catalogue
formula_core/register.cpp:5: includes catalogue/katalogbereich.h in angle brackets: a header of ours is included in quotes
formula_core/register.cpp:7: includes app/drucken.h: layer formula_core may not use layer app
formula_core/register.cpp:8: includes catalogue/fachlisten.h (written "formula_core/../catalogue/fachlisten.h"): layer formula_core may not use layer catalogue
formulas/physik/mechanik.cpp:4: includes catalogue/liste.h: layer formulas may not use layer catalogue
formulas/physik/mechanik.cpp:5: includes formula_core/kern/zahlen.h in angle brackets: a header of ours is included in quotes
formulas/physik/mechanik.cpp:6: includes tests/hilfen.h: layer formulas may not use tests
piclib/bilder.h:4: includes resources/symbole.h: layer piclib may not use layer resources
platform/kern/text.h:3: includes platform/wfenster.h: layer platform/kern may not use layer platform'

ausgabe=$(NUMAREL_JOBS=2 "$pruefung" "$bau" 2>/dev/null)
status=$?
if [ "$status" -ne 1 ] || [ "$ausgabe" != "$erwartet" ]; then
  echo "the include check gave status $status and:"
  echo "$ausgabe"
  echo "expected status 1 and:"
  echo "$erwartet"
  exit 1
fi
echo "the include check names exactly the wrong includes of the sample tree"

if ! cmake --build "$bau" --target beispiel_programm >"$bau/programm.log" 2>&1; then
  echo "the sample program, which links every layer, does not link:"
  cat "$bau/programm.log"
  exit 1
fi
cmake --build "$bau" --target beispiel_ressourcen_allein >"$bau/allein.log" 2>&1
status=$?
if [ "$status" -eq 0 ] || ! grep -q "undefined reference to \`formel_anzahl()'" "$bau/allein.log"; then
  echo "resources/ linked alone gave status $status and:"
  cat "$bau/allein.log"
  echo "expected an undefined reference to formel_anzahl()"
  exit 1
fi
grep "undefined reference" "$bau/allein.log"
echo "resources/ calling formula_core/ links into the program, but not alone"
