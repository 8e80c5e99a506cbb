#!/usr/bin/env bash
# Refuses a weak reference to a symbol of ours in a layer's objects: a [[gnu::weak]] declaration
# (or #pragma weak, a weakref) of a function the layer does not define links alone, --no-undefined
# allows it, and in the program it reaches whatever layer defines the name. Weak references of the
# compiler and the C library (names beginning with two underscores) are theirs.
# ./pruefe_schwache_verweise.sh NM ARCHIVE_OR_OBJECT...
set -uo pipefail
nm_programm=$1
shift
if ! liste=$("$nm_programm" -A --undefined-only "$@"); then
  echo "pruefe_schwache_verweise: $nm_programm could not read the objects" >&2
  exit 2
fi
funde=$(awk 'NF >= 2 && ($(NF-1) == "w" || $(NF-1) == "v") && $NF !~ /^__/ { sub(/:$/, "", $1); print $1 ": " $NF }' <<<"$liste")
if [ -n "$funde" ]; then
  while IFS= read -r fund; do
    echo "${fund%%: *}: refers weakly to $(c++filt "${fund##*: }"): a layer calls only what it or a layer below defines"
  done <<<"$funde"
  exit 1
fi
