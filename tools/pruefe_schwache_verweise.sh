#!/usr/bin/env bash
# Refuses a weak reference to a symbol of ours in a layer's objects: a [[gnu::weak]] declaration
# (or #pragma weak, a weakref) of a function the layer does not define links alone, --no-undefined
# allows it, and in the program it reaches whatever layer defines the name. A name is judged as it
# is, whatever it begins with: only a symbol that the toolchain's own libraries define (those the
# compiler's driver links: the C++ runtime, libgcc, the C library, the sanitizers' runtimes) is
# theirs, however its name is spelt.
# ./pruefe_schwache_verweise.sh NM C++_COMPILER ARCHIVE_OR_OBJECT...
set -uo pipefail
nm_programm=$1
compiler=$2
shift 2
if ! liste=$("$nm_programm" -A --undefined-only "$@"); then
  echo "pruefe_schwache_verweise: $nm_programm could not read the objects" >&2
  exit 2
fi
schwache=$(awk 'NF >= 2 && ($(NF-1) == "w" || $(NF-1) == "v") { sub(/:$/, "", $1); print $1 " " $NF }' <<<"$liste")
[ -n "$schwache" ] || exit 0

# What the toolchain's libraries define, by name without its version (pthread_key_create@@GLIBC_2.34).
# The compiler names each library's path; a name it does not find it gives back as it is.
toolchain_symbole() {
  local bibliothek pfad
  for bibliothek in libstdc++.so libgcc_s.so.1 libc.so.6 libm.so.6 libasan.so libubsan.so; do
    pfad=$("$compiler" -print-file-name="$bibliothek")
    if [ "$pfad" != "$bibliothek" ] && [ -e "$pfad" ]; then
      "$nm_programm" -D --defined-only "$pfad" 2>/dev/null
    fi
  done | awk 'NF >= 3 { sub(/@.*/, "", $NF); print $NF }'
}
funde=$(awk 'NR == FNR { eigen[$1] = 1; next } !($2 in eigen) { print $1 ": " $2 }' <(toolchain_symbole) - <<<"$schwache")
if [ -n "$funde" ]; then
  while IFS= read -r fund; do
    echo "${fund%%: *}: refers weakly to $(c++filt "${fund##*: }"): a layer calls only what it or a layer below defines"
  done <<<"$funde"
  exit 1
fi
