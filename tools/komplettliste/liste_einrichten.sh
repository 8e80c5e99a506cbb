#!/usr/bin/env bash
# liste_einrichten.sh LIST FOLDER: puts the generated formula list LIST into FOLDER as
# nmrl_alle_formeln.html, where the menu command "Komplettliste" opens it. It installs the list when
# the folder has none and replaces an older list that this program generated; a file of that name
# that does not carry the program's mark is the user's own and stays as it is.
set -euo pipefail
quelle="$1"
ziel="$2/nmrl_alle_formeln.html"
marke='<meta name="generator" content="Numarel '

von_numarel() {
  [ -f "$1" ] && [ ! -L "$1" ] && head -c 4096 "$1" | grep -qF "$marke"
}

if [ -e "$ziel" ] || [ -L "$ziel" ]; then
  if ! von_numarel "$ziel"; then
    echo "start: $ziel is not a list of this program; it stays as it is" >&2
    exit 0
  fi
  cmp -s "$quelle" "$ziel" && exit 0
fi
# Copied beside the target and renamed, so that a browser never reads half a list.
neu="$(mktemp "$2/.nmrl_alle_formeln.XXXXXX")"
trap 'rm -f "$neu"' EXIT
cp "$quelle" "$neu"
chmod 644 "$neu"
mv -f "$neu" "$ziel"
trap - EXIT
