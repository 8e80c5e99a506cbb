#!/usr/bin/env bash
# Checks that every C++ source of the repository is laid out as .clang-format says; prints each
# deviation and fails when there is one. Files that turn formatting off (clang-format off) keep
# their own layout there. Run it from anywhere: ./tools/pruefe_format.sh
set -euo pipefail
cd "$(dirname "$0")/.."

format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null 2>&1; then
  echo "pruefe_format: $format not found (tools/setup.sh --pruefungen installs it)" >&2
  exit 2
fi

# The tracked sources only: the build trees and the Node packages are not ours.
mapfile -d '' dateien < <(git ls-files -z --cached -- '*.cpp' '*.h')
if [ ${#dateien[@]} -eq 0 ]; then
  echo "pruefe_format: no C++ files found" >&2
  exit 2
fi

if "$format" --dry-run --Werror "${dateien[@]}"; then
  echo "pruefe_format: ${#dateien[@]} files match .clang-format"
else
  echo "pruefe_format: files above differ from .clang-format; clang-format -i FILE lays them out" >&2
  exit 1
fi
