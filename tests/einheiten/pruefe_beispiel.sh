#!/usr/bin/env bash
# The unit check on a small tree: it names every unit text spelled out that the units header holds,
# every constant, constant array and macro that takes a name of the header, and a unit text the
# header lacks that two lines spell out; it reads no comment, and leaves a text that stands once
# alone.
# The sample files turn formatting off: the spelling of their lines is what is read.
set -uo pipefail
cd "$(dirname "$0")"
pruefung=../../tools/pruefe_einheiten.sh

erwartet='formula_core/groessen.h:5: writes " ( N )", which formula_core/einheiten.h holds as NEWTON
formulas/beruf/werkstatt.cpp:3: writes " ( t )", which 2 lines spell out: it belongs in formula_core/einheiten.h
formulas/chemie/stoffe.cpp:3: declares MILLIMETER, which shadows the unit of formula_core/einheiten.h
formulas/chemie/stoffe.cpp:4: defines KILOGRAMM, which shadows the unit of formula_core/einheiten.h
formulas/physik/mechanik.cpp:4: declares NEWTON, which shadows the unit of formula_core/einheiten.h
formulas/physik/mechanik.cpp:4: writes " ( N )", which formula_core/einheiten.h holds as NEWTON
formulas/physik/mechanik.cpp:5: writes " ( t )", which 2 lines spell out: it belongs in formula_core/einheiten.h
formulas/physik/mechanik.cpp:6: writes " ( m )", which formula_core/einheiten.h holds as METER
formulas/physik/mechanik.cpp:8: declares METER, which shadows the unit of formula_core/einheiten.h'

ausgabe=$("$pruefung" baum 2>/dev/null)
status=$?
ausgabe=$(sort <<<"$ausgabe")
if [ "$status" -ne 1 ] || [ "$ausgabe" != "$erwartet" ]; then
  echo "the unit check gave status $status and:"
  echo "$ausgabe"
  echo "expected status 1 and:"
  echo "$erwartet"
  exit 1
fi
echo "the unit check names exactly the spelled-out units and shadowing names of the sample tree"
