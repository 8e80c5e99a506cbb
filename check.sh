#!/usr/bin/env bash
# Builds Numarel and runs every test: the normal build, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, once more under a German locale, then the benchmarks.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh

jobs=$(nproc)

echo "== build (default)"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
echo "== tests (default)"
ctest --preset default -j "$jobs"

echo "== tests under de_DE.UTF-8"
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 ctest --preset default -j "$jobs"

echo "== build (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
echo "== tests (AddressSanitizer, UndefinedBehaviorSanitizer)"
ctest --preset asan -j "$jobs"

echo "== benchmarks"
for bench in build/default/bin/bench_*; do
  [ -x "$bench" ] || continue
  echo "-- $(basename "$bench")"
  QT_QPA_PLATFORM=offscreen "$bench"
done

echo "== all tests passed"
