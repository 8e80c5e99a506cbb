#!/usr/bin/env bash
# Builds Numarel and starts it in a working directory of its own (default: ~/.numarel).
set -euo pipefail
quelle="$(cd "$(dirname "$0")" && pwd)"
"$quelle/tools/setup.sh"
cmake --preset default -S "$quelle" >/dev/null
cmake --build "$quelle/build/default" --target numarel
arbeitsordner="${NUMAREL_ORDNER:-$HOME/.numarel}"
mkdir -p "$arbeitsordner"
cd "$arbeitsordner"
exec "$quelle/build/default/bin/numarel"
