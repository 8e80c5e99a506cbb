#!/usr/bin/env bash
# Checks that the unit texts of the row labels stand once, in formula_core/einheiten.h: names every
# line of formulas/ or formula_core/ that spells out a unit text the header holds, declares a
# constant or constant array of a name the header holds or defines a macro of it (either would
# shadow the shared one), or spells out a unit text the header lacks although another line spells
# it too. Fails when it names one. Run it from anywhere:
# ./tools/pruefe_einheiten.sh [FOLDER]   (FOLDER: the tree to check, the repository by default)
#
# A unit text is a string literal of the form " ( ... )". Lines that are comments are not read.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

kopf=formula_core/einheiten.h
if [ ! -f "$kopf" ]; then
  echo "pruefe_einheiten: $kopf not found" >&2
  exit 2
fi
mapfile -d '' dateien < <(git ls-files -z --cached --others --exclude-standard -- \
  'formula_core/*.cpp' 'formula_core/*.h' 'formulas/*.cpp' 'formulas/*.h' | grep -zvx "$kopf")

awk -v kopf="$kopf" '
  # Every unit literal of a line, in the array einheiten[1..n]; returns n.
  function einheiten_der_zeile(zeile, einheiten,    n) {
    n = 0
    while (match(zeile, /" \( [^"]*\)"/)) {
      einheiten[++n] = substr(zeile, RSTART + 1, RLENGTH - 2)
      zeile = substr(zeile, RSTART + RLENGTH)
    }
    return n
  }
  FILENAME == kopf {
    if (match($0, /const char\* [A-Z_0-9]+ = " \( [^"]*\)";/)) {
      name = $0
      sub(/.*const char\* /, "", name)
      sub(/ =.*/, "", name)
      text = $0
      sub(/^[^"]*"/, "", text)
      sub(/";.*$/, "", text)
      name_von[text] = name
      geteilt[name] = 1
    }
    next
  }
  /^[ \t]*\/\// { next }
  {
    zeile = $0
    sub(/[ \t]\/\/ .*$/, "", zeile)
    n = einheiten_der_zeile(zeile, gefunden)
    for (i = 1; i <= n; i++) {
      text = gefunden[i]
      if (text in name_von) {
        printf "%s:%d: writes \"%s\", which %s holds as %s\n", FILENAME, FNR, text, kopf, name_von[text]
        fehler++
      } else {
        stellen[text] = stellen[text] sprintf("%s:%d\n", FILENAME, FNR)
        anzahl[text]++
      }
    }
    # A macro of a shared name turns every later use of it in the file into something else.
    if (match(zeile, /^[ \t]*#[ \t]*define[ \t]+[A-Za-z_][A-Za-z_0-9]*/)) {
      makro = substr(zeile, RSTART, RLENGTH)
      sub(/.*[ \t]/, "", makro)
      if (makro in geteilt) {
        printf "%s:%d: defines %s, which shadows the unit of %s\n", FILENAME, FNR, makro, kopf
        fehler++
      }
    }
    rest = zeile
    while (match(rest, /(constexpr|const)[^=;{(]*[ *&][A-Za-z_][A-Za-z_0-9]*[ \t]*(\[[^]]*\][ \t]*)*(=|\{)/)) {
      deklaration = substr(rest, RSTART, RLENGTH)
      rest = substr(rest, RSTART + RLENGTH)
      sub(/[ \t]*(\[[^]]*\][ \t]*)*(=|\{)$/, "", deklaration)
      sub(/.*[ *&]/, "", deklaration)
      if (deklaration in geteilt) {
        printf "%s:%d: declares %s, which shadows the unit of %s\n", FILENAME, FNR, deklaration, kopf
        fehler++
      }
    }
  }
  END {
    for (text in anzahl) {
      if (anzahl[text] < 2) continue
      n = split(stellen[text], orte, "\n")
      for (i = 1; i < n; i++) {
        printf "%s: writes \"%s\", which %d lines spell out: it belongs in %s\n", orte[i], text, anzahl[text], kopf
        fehler++
      }
    }
    if (fehler > 0) {
      printf "pruefe_einheiten: %d unit texts or constants stand outside %s\n", fehler, kopf > "/dev/stderr"
      exit 1
    }
  }
' "$kopf" "${dateien[@]}"
echo "pruefe_einheiten: ${#dateien[@]} files take their shared unit texts from $kopf"
