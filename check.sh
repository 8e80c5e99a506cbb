#!/usr/bin/env bash
# Builds Numarel and runs every test: the normal build, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, once more under a German locale, then the benchmarks.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh

# As many compile jobs as cores, but no more than the free memory carries (about 0.75 GiB each), so
# that a busy machine slows the build down instead of running out of memory.
frei_mib=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo)
jobs=$(nproc)
passt=$(( frei_mib * 4 / 3 / 1024 ))
[ "$passt" -lt "$jobs" ] && jobs=$passt
[ "$jobs" -lt 2 ] && jobs=2
jobs=${NUMAREL_JOBS:-$jobs}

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
