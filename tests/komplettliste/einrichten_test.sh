#!/usr/bin/env bash
# start.sh's rule for the formula list in the working folder, as a table: what the folder holds
# before, and what it must hold after. The list is installed when missing, replaces an older list
# of this program, and never replaces the user's own file of that name.
set -uo pipefail
einrichten="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

neu="$tmp/neu.html"
alt="$tmp/alt.html"
eigen="$tmp/eigen.html"
printf '<!DOCTYPE html>\n<html lang="de">\n<head>\n<meta charset="utf-8"/>\n<meta name="generator" content="Numarel 1.0, Stand 2222"/>\n<title>Numarel - alle Formeln</title>\n' >"$neu"
printf '<!DOCTYPE html>\n<html lang="de">\n<head>\n<meta charset="utf-8"/>\n<meta name="generator" content="Numarel 1.0, Stand 1111"/>\n<title>Numarel - alle Formeln</title>\n' >"$alt"
printf '<html><head><title>Meine Formeln (aus Numarel abgeschrieben)</title></head><body>Numarel</body></html>\n' >"$eigen"

# case | what the folder holds before | what the list file must equal after
faelle=(
  "missing|nichts|neu"
  "an older list of this program|alt|neu"
  "the current list|neu|neu"
  "the user's own file|eigen|eigen"
  "a link to an older list|link-alt|alt"
)

fehler=0
nummer=0
for fall in "${faelle[@]}"; do
  IFS='|' read -r name vorher nachher <<<"$fall"
  ordner="$tmp/ordner$((nummer += 1))"
  mkdir "$ordner"
  ziel="$ordner/nmrl_alle_formeln.html"
  case "$vorher" in
    nichts) ;;
    link-alt) cp "$alt" "$tmp/verlinkt$nummer.html" && ln -s "$tmp/verlinkt$nummer.html" "$ziel" ;;
    *) cp "$tmp/$vorher.html" "$ziel" ;;
  esac
  if ! "$einrichten" "$neu" "$ordner" 2>"$ordner.meldung"; then
    echo "FAIL $name: the script failed: $(cat "$ordner.meldung")"
    fehler=1
  elif ! cmp -s "$ziel" "$tmp/$nachher.html"; then
    echo "FAIL $name: the list file is not the $nachher file"
    fehler=1
  elif [ "$vorher" = link-alt ] && [ ! -L "$ziel" ]; then
    echo "FAIL $name: the link was replaced"
    fehler=1
  elif [ -n "$(find "$ordner" -name '.nmrl_alle_formeln.*')" ]; then
    echo "FAIL $name: a temporary copy was left behind"
    fehler=1
  else
    echo "ok   $name"
  fi
done
exit $fehler
