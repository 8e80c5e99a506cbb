#!/usr/bin/env bash
# Checks that no source includes a header of a layer above its own; prints each such include with
# file, line and the two layers, and fails when there is one. Run it from anywhere:
# ./tools/pruefe_schichten.sh [FOLDER]   (FOLDER: the tree to check, the repository by default)
#
# The layers, from the ground up (README, Layout): platform/kern; platform; the picture libraries
# (piclib) and the resources, side by side on the platform; formula_core; formulas; catalogue; app.
# A layer includes only its own folder and the layers below it. A kern/ folder is widget-free: it
# includes only kern/ folders, of its own layer or below.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

mapfile -d '' dateien < <(git ls-files -z --cached --others --exclude-standard -- \
  'platform/*.cpp' 'platform/*.h' 'piclib/*.cpp' 'piclib/*.h' 'resources/*.cpp' 'resources/*.h' \
  'formula_core/*.cpp' 'formula_core/*.h' 'formulas/*.cpp' 'formulas/*.h' \
  'catalogue/*.cpp' 'catalogue/*.h' 'app/*.cpp' 'app/*.h')
if [ ${#dateien[@]} -eq 0 ]; then
  echo "pruefe_schichten: no C++ files found" >&2
  exit 2
fi

awk '
  # The layer of a path: its folder (with /kern where it has one) and its rank from the ground.
  function schicht(pfad) {
    if (pfad ~ /^platform\/kern\//) return "platform/kern"
    if (pfad ~ /^formula_core\/kern\//) return "formula_core/kern"
    if (pfad ~ /^catalogue\/kern\//) return "catalogue/kern"
    if (pfad ~ /^app\/kern\//) return "app/kern"
    sub(/\/.*/, "", pfad)
    return pfad
  }
  function rang(s) {
    sub(/\/kern$/, "", s)
    return (s in raenge) ? raenge[s] : -1
  }
  BEGIN {
    raenge["platform"] = 0
    raenge["piclib"] = 1
    raenge["resources"] = 1
    raenge["formula_core"] = 2
    raenge["formulas"] = 3
    raenge["catalogue"] = 4
    raenge["app"] = 5
    fehler = 0
  }
  match($0, /^[ \t]*#[ \t]*include[ \t]*"[^"]+"/) {
    ziel = substr($0, RSTART, RLENGTH)
    sub(/^[^"]*"/, "", ziel)
    sub(/"$/, "", ziel)
    von = schicht(FILENAME)
    nach = schicht(ziel)
    if (rang(nach) < 0 || von == nach) next
    erlaubt = rang(nach) < rang(von) || (nach == von "/kern")
    if (von ~ /\/kern$/ && nach !~ /\/kern$/) erlaubt = 0
    if (!erlaubt) {
      printf "%s:%d: includes %s: layer %s may not use layer %s\n", FILENAME, FNR, ziel, von, nach
      fehler++
    }
  }
  END {
    if (fehler > 0) {
      printf "pruefe_schichten: %d includes cross a layer the wrong way\n", fehler > "/dev/stderr"
      exit 1
    }
  }
' "${dateien[@]}"
echo "pruefe_schichten: ${#dateien[@]} files include only their own layer and those below"
