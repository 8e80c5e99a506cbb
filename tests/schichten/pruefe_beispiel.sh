#!/usr/bin/env bash
# The layer checks on a small tree, configured as a project of its own: the include check names
# every include that goes up a layer, sideways between the platform's neighbours, from a kern/
# folder into widget code (its own layer's or a lower one's), into tests/ or into a folder of no
# layer, in whatever spelling the compiler resolves, through a link or after a #line directive, also
# in a header that no source includes; every header of ours in angle brackets or linked out of the
# tree and every #line directive, a header asked for by __has_include (split at a line's end too) as
# one included, a header the build writes as a part of the file that includes it, and one that
# declares what a header of ours declares as that header (a line changed, a comment after each
# line); a header of a layer that declares what a header of a layer it may not use declares (a copy
# with a line added); and nothing else.
# A call upward that no include shows, plain or weak (to a function or an object), in an inline
# function of a header that only a layer above calls (of resources/ and of formula_core/kern/, also
# of a shared library's header, linked beside it), or in an unused function where the layer's links
# drop unused sections, fails the layer's link alone, though the program's link finds it.
# ./pruefe_beispiel.sh [C++ COMPILER]
# The sample files turn formatting off: the order and layout of their includes are what is read.
set -uo pipefail
cd "$(dirname "$0")"
. ./erwarte_funde.sh
pruefung=../../tools/pruefe_schichten.py
bau=$(mktemp -d)
trap 'rm -rf "$bau"' EXIT
if ! cmake -S baum -B "$bau" -G Ninja ${1:+"-DCMAKE_CXX_COMPILER=$1"} >"$bau/konfiguration.log" 2>&1; then
  cat "$bau/konfiguration.log"
  exit 1
fi

erwartet='catalogue/kern/titel.cpp:3: includes catalogue/liste.h: layer catalogue/kern may not use layer catalogue
catalogue/kern/titel.cpp:5: includes app/kern/einstellungen.h: layer catalogue/kern may not use layer app/kern
catalogue/kern/titel.cpp:6: includes formula_core/schritte.h: layer catalogue/kern may not use layer formula_core
catalogue/liste.h:4: includes app/fenster.h: layer catalogue may not use layer app
formula_core/erzeugt.cpp:3: includes app/fenster.h (through erzeugt/erzeugt_oben.h:2 of the build folder): layer formula_core may not use layer app
formula_core/frage.cpp:3: asks __has_include for app/fenster.h: layer formula_core may not use layer app
formula_core/frage.cpp:6: asks __has_include for app/fehlt.h: layer formula_core may not use layer app
formula_core/frage.cpp:6: asks __has_include for catalogue/liste.h (written <catalogue/liste.h>): layer formula_core may not use layer catalogue
formula_core/frage.cpp:6: asks __has_include for catalogue/liste.h in angle brackets: a header of ours is included in quotes
formula_core/frage.cpp:9: has a __has_include whose header a macro names: a header of ours is named as it is
formula_core/frage.cpp:16: asks __has_include for app/drucken.h: layer formula_core may not use layer app
formula_core/geaendert.cpp:3: includes app/fenster.h (written "fenster_geaendert.h") (as geaendert/fenster_geaendert.h of the build folder, a copy of it declaring fenster_breite() as it does): layer formula_core may not use layer app
formula_core/kern/notizen_kopie.h:5: declares notizen::Notiz, as app/kern/notizen.h:5 does: layer formula_core/kern may not use layer app/kern
formula_core/kommentiert.cpp:3: includes app/kern/notizen.h (written "notizen_kommentiert.h") (as kommentiert/notizen_kommentiert.h of the build folder, a copy of it declaring notizen::Notiz and 1 more of its names as it does): layer formula_core may not use layer app/kern
formula_core/register.cpp:4: includes app/anwendung.h (written "../app/anwendung.h"): layer formula_core may not use layer app
formula_core/register.cpp:5: includes catalogue/katalogbereich.h (written <catalogue/katalogbereich.h>): layer formula_core may not use layer catalogue
formula_core/register.cpp:5: includes catalogue/katalogbereich.h in angle brackets: a header of ours is included in quotes
formula_core/register.cpp:7: includes app/drucken.h: layer formula_core may not use layer app
formula_core/register.cpp:8: includes catalogue/fachlisten.h (written "formula_core/../catalogue/fachlisten.h"): layer formula_core may not use layer catalogue
formula_core/verknuepft.cpp:3: includes app/drucken.h (through the link formula_core/verweis.h): layer formula_core may not use layer app
formula_core/verknuepft.cpp:4: includes formula_core/draussen.h, a link to ../draussen.h outside the tree: a header of ours lies in the tree
formula_core/zeile.cpp:1: includes app/fenster.h: layer formula_core may not use layer app
formula_core/zeile.cpp:3: has a #line directive: a file of ours keeps its own name and lines
formulas/physik/mechanik.cpp:4: includes catalogue/liste.h: layer formulas may not use layer catalogue
formulas/physik/mechanik.cpp:5: includes formula_core/kern/zahlen.h in angle brackets: a header of ours is included in quotes
formulas/physik/mechanik.cpp:6: includes tests/hilfen.h: layer formulas may not use tests
formulas/physik/optik.h:3: includes catalogue/liste.h: layer formulas may not use layer catalogue
formulas/physik/waerme.cpp:3: includes werkzeugkasten/oben.h: layer formulas may not use werkzeugkasten/, a folder of no layer
piclib/bilder.h:4: includes resources/symbole.h: layer piclib may not use layer resources
platform/kern/text.h:3: includes platform/wfenster.h: layer platform/kern may not use layer platform'

# Configured, not built: the include check alone (tests/schichten/pruefe_gebrauch.sh shows the use check).
erwarte_funde "the include check" "$erwartet" env NUMAREL_JOBS=2 "$pruefung" --nur-einbindungen "$bau"
echo "the include check names exactly the wrong includes of the sample tree"

if ! cmake --build "$bau" --target beispiel_programm >"$bau/programm.log" 2>&1 || ! "$bau/beispiel_programm"; then
  echo "the sample program, which links every layer and calls up from resources/ and piclib/, fails:"
  cat "$bau/programm.log"
  exit 1
fi
# A layer linked alone must fail with that message: allein SCHICHT TARGET MESSAGE WHAT
allein() {
  cmake --build "$bau" --target "$2" >"$bau/$2.log" 2>&1
  local status=$?
  if [ "$status" -eq 0 ] || ! grep -qF "$3" "$bau/$2.log"; then
    echo "$1 linked alone gave status $status and:"
    cat "$bau/$2.log"
    echo "expected: $3"
    exit 1
  fi
  grep -F "$3" "$bau/$2.log"
  echo "$1 calling a layer above $4 runs in the program, but does not link alone"
}
# A link up in CMake (also one set as a link property once the library is made), and a layer's
# library not linked alone, end the configuration, naming the file and line of the link and of the
# library.
if cmake -S baum -B "$bau/aufwaerts" -G Ninja -DBEISPIEL_AUFWAERTS=ON ${1:+"-DCMAKE_CXX_COMPILER=$1"} >"$bau/aufwaerts.log" 2>&1; then
  echo "the configuration did not fail" >>"$bau/aufwaerts.log"
fi
for aufwaerts in 'CMakeLists.txt:35: beispiel_formel links beispiel_app_kern of layer app/kern: layer formula_core may not use layer app/kern' \
  'CMakeLists.txt:45: beispiel_formel_danach links beispiel_app_kern of layer app/kern: layer formula_core may not use layer app/kern' \
  'CMakeLists.txt:41: beispiel_formel_eigenschaft links beispiel_app_kern of layer app/kern: layer formula_core may not use layer app/kern' \
  'CMakeLists.txt:43: beispiel_formel_eigenschaften links beispiel_app_kern of layer app/kern: layer formula_core may not use layer app/kern' \
  'CMakeLists.txt:33: beispiel_app_kern of layer app/kern is not linked alone (numarel_schicht_allein), so a call upward from it would link'; do
  if grep -q "did not fail" "$bau/aufwaerts.log" || ! tr -s ' \n' ' ' <"$bau/aufwaerts.log" | grep -qF "$aufwaerts"; then
    echo "the configuration with a link up from formula_core/ gave:"
    cat "$bau/aufwaerts.log"
    echo "expected a failure naming: $aufwaerts"
    exit 1
  fi
  echo "the configuration refuses: $aufwaerts"
done

allein resources/ beispiel_ressourcen_allein "undefined reference to \`formel_anzahl()'" "plainly"
allein resources/ beispiel_ressourcen_allein "undefined reference to \`formel_teile()'" "in an inline function of its header that only app/ calls"
allein resources/ beispiel_ressourcen_allein "undefined reference to \`formel_verborgen()'" "in an unused hidden function, where its links drop unused sections"
allein formula_core/kern/ beispiel_formel_kern_allein "undefined reference to \`notizen_gezaehlt()'" "in an inline function of its header that only app/ calls"
allein platform/kern/ beispiel_plattform_kern_koepfe "undefined reference to \`formel_zeichen()'" "in an inline function of the header of its shared library that only app/ calls"
allein piclib/ beispiel_bilder_allein "refers weakly to formel_anzahl()" "through a weak declaration"
allein piclib/ beispiel_bilder_allein "refers weakly to __formel_summe" "through a weak declaration of a name that begins with __"
allein piclib/ beispiel_bilder_allein "refers weakly to formel_stand" "through a weak reference to an object"
