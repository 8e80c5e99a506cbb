#!/usr/bin/env bash
# Builds Numarel and starts it in a working directory of its own (default: ~/.numarel).
set -euo pipefail
quelle="$(cd -- "$(dirname -- "$0")" && pwd)"
"$quelle/tools/setup.sh"
cmake --preset default -S "$quelle" >/dev/null
cmake --build "$quelle/build/default" --target numarel komplettliste
arbeitsordner="${NUMAREL_ORDNER:-$HOME/.numarel}"
# Any folder name: a relative one is taken from where start.sh was called and made absolute, so
# that no name (one beginning with a dash, say) is read as an option, and cd never searches CDPATH.
case "$arbeitsordner" in
  /*) ;;
  *) arbeitsordner="$PWD/$arbeitsordner" ;;
esac
mkdir -p -- "$arbeitsordner"
# The formula list that "Komplettliste" opens from the working folder.
"$quelle/tools/komplettliste/liste_einrichten.sh" "$quelle/build/default/komplettliste/nmrl_alle_formeln.html" \
  "$arbeitsordner" || echo "start: the formula list could not be put into $arbeitsordner" >&2
cd -- "$arbeitsordner"
exec "$quelle/build/default/bin/numarel"
