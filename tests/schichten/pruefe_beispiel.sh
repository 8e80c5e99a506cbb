#!/usr/bin/env bash
# The layer check on a small tree: it names every include that goes up a layer, sideways between
# the platform's neighbours, or from a kern/ folder into widget code, and nothing else.
# The sample files turn formatting off: the order and layout of their includes are what is read.
set -uo pipefail
cd "$(dirname "$0")"
pruefung=../../tools/pruefe_schichten.sh

erwartet='catalogue/kern/titel.cpp:3: includes catalogue/liste.h: layer catalogue/kern may not use layer catalogue
catalogue/kern/titel.cpp:5: includes app/kern/einstellungen.h: layer catalogue/kern may not use layer app/kern
catalogue/liste.h:4: includes app/fenster.h: layer catalogue may not use layer app
formulas/physik/mechanik.cpp:4: includes catalogue/liste.h: layer formulas may not use layer catalogue
piclib/bilder.h:4: includes resources/symbole.h: layer piclib may not use layer resources
platform/kern/text.h:3: includes platform/wfenster.h: layer platform/kern may not use layer platform'

ausgabe=$("$pruefung" baum 2>/dev/null)
status=$?
if [ "$status" -ne 1 ] || [ "$ausgabe" != "$erwartet" ]; then
  echo "the layer check gave status $status and:"
  echo "$ausgabe"
  echo "expected status 1 and:"
  echo "$erwartet"
  exit 1
fi
echo "the layer check names exactly the wrong includes of the sample tree"
