#!/usr/bin/env bash
# liste_einrichten.sh LIST FOLDER: puts the generated formula list LIST into FOLDER as
# nmrl_alle_formeln.html, where the menu command "Komplettliste" opens it. It installs the list when
# the folder has none and replaces a list of this program from another build (another generator
# stamp). A file of that name without the program's mark, and a list of this very build that differs
# from it (the user wrote into it), are the user's and stay as they are, with a line on stderr.
set -euo pipefail
quelle="$1"
ziel="$2/nmrl_alle_formeln.html"

# The generator stamp "Numarel VERSION, Stand HASH" near the top of a list of this program; nothing
# for any other file, for a link, or for what is no regular file.
stempel() {
  [ -f "$1" ] && [ ! -L "$1" ] || return 0
  head -c 4096 -- "$1" | grep -o -m 1 '<meta name="generator" content="Numarel [^"]*"' || true
}

if [ -e "$ziel" ] || [ -L "$ziel" ]; then
  vorhanden="$(stempel "$ziel")"
  if [ -z "$vorhanden" ]; then
    echo "start: $ziel is not a list of this program; it stays as it is" >&2
    exit 0
  fi
  if [ "$vorhanden" = "$(stempel "$quelle")" ]; then
    cmp -s -- "$quelle" "$ziel" ||
      echo "start: $ziel is this program's list with changes of its own; it stays as it is" >&2
    exit 0
  fi
fi
# Copied beside the target and renamed over it, so that a browser never reads half a list. The
# rename replaces the name itself (-T): were the list meanwhile swapped for a link to a folder, a
# plain mv would move the new list into that folder.
neu="$(mktemp -- "$2/.nmrl_alle_formeln.XXXXXX")"
trap 'rm -f -- "$neu"' EXIT
cp -- "$quelle" "$neu"
chmod 644 -- "$neu"
mv -f -T -- "$neu" "$ziel"
trap - EXIT
