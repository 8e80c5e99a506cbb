#!/usr/bin/env bash
# liste_einrichten.sh LIST FOLDER: puts the generated formula list LIST into FOLDER as
# nmrl_alle_formeln.html, where the menu command "Komplettliste" opens it. It installs the list when
# the folder has none and replaces a list of this program from another build (another generator
# stamp). A list of another build that the user wrote into is kept beside it first, as
# nmrl_alle_formeln_mit_eigenen_aenderungen_STAND.html (STAND its build's stamp), once: a copy of the
# same text kept before stands for it, and a copy takes its name only when written in full. A file of that name
# without the program's mark, and a list of this very build that differs from it (the user wrote into
# it), are the user's and stay as they are. Each of these says so on stderr.
set -euo pipefail
quelle="$1"
ziel="$2/nmrl_alle_formeln.html"

# The generator stamp "Numarel VERSION, Stand HASH" near the top of a list of this program; nothing
# for any other file, for a link, or for what is no regular file.
stempel() {
  [ -f "$1" ] && [ ! -L "$1" ] || return 0
  head -c 4096 -- "$1" | grep -o -m 1 '<meta name="generator" content="Numarel [^"]*"' || true
}

# The stamp's hash is that of everything from the <title> line on, as the build wrote it: a list
# whose text no longer has that hash was changed after the build.
unveraendert() {
  local stand
  stand="$(stempel "$1" | sed -n 's/.*, Stand \([0-9a-f]*\)"$/\1/p')"
  [ -n "$stand" ] && [ "$(sed -n '/^<title>/,$p' -- "$1" | sha256sum | cut -c 1-16)" = "$stand" ]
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
  if ! unveraendert "$ziel"; then
    stand="$(printf '%s' "$vorhanden" | sed -n 's/.*, Stand \([0-9a-zA-Z]*\)"$/\1/p')"
    name="$2/nmrl_alle_formeln_mit_eigenen_aenderungen_${stand:-alt}"
    # A copy kept before with the same text is that list kept already (a start whose install did not
    # finish keeps it again the next time): a second one would hold nothing new.
    behalten=""
    for frueher in "$name.html" "$name"_*.html; do
      if [ -f "$frueher" ] && [ ! -L "$frueher" ] && cmp -s -- "$ziel" "$frueher"; then
        behalten="$frueher"
        break
      fi
    done
    if [ -n "$behalten" ]; then
      echo "start: $ziel, a list of another build, held changes of its own: kept already as $behalten" >&2
    else
      # Under a name no file has yet.
      behalten="$name.html"
      for n in $(seq 2 100); do
        [ -e "$behalten" ] || [ -L "$behalten" ] || break
        behalten="${name}_$n.html"
      done
      # A second name of the same file where the folder allows it; else a copy, written in full under a
      # temporary name and named only then, so that a copy that fails (a full disk) leaves no name
      # behind that the next start would pass over for the next one.
      if ! ln -T -- "$ziel" "$behalten" 2>/dev/null; then
        kopie="$(mktemp -- "$2/.nmrl_alle_formeln.XXXXXX" 2>/dev/null)" || kopie=""
        if [ -n "$kopie" ]; then
          trap 'rm -f -- "$kopie"' EXIT
          if cp -p -- "$ziel" "$kopie" 2>/dev/null && cmp -s -- "$ziel" "$kopie"; then
            mv -n -T -- "$kopie" "$behalten" 2>/dev/null || true
          fi
          rm -f -- "$kopie"
          trap - EXIT
        fi
      fi
      cmp -s -- "$ziel" "$behalten" || {
        echo "start: $ziel holds changes of its own and could not be kept; it stays as it is" >&2
        exit 0
      }
      echo "start: $ziel, a list of another build, held changes of its own: kept as $behalten" >&2
    fi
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
