#!/usr/bin/env bash
# Installs what Numarel needs on Debian 12, and nothing when all is there.
#   tools/setup.sh               what building and running the program needs (start.sh)
#   tools/setup.sh --pruefungen  that, and what only the tests and benchmarks need (check.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

pruefungen=""
case "${1:-}" in
  "") ;;
  --pruefungen) pruefungen=1 ;;
  *) echo "setup: unknown argument '$1' (only --pruefungen)" >&2; exit 2 ;;
esac

# The build: compiler, CMake and Ninja, Qt (its Test module, which app/bedienung drives the window
# with, comes with qt6-base-dev), librsvg for the pictures, Python for the layer checks; the window:
# Qt's German texts and the fonts it lays out with.
pakete=(
  cmake ninja-build g++ pkg-config python3
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev qt6-translations-l10n libfontconfig-dev
  fonts-liberation2 fonts-dejavu-core
  librsvg2-dev
)
# The tests and benchmarks: their libraries, the virtual X server and what drives and watches the
# program there, the three browsers of the complete list's tests and its printout's reader, the
# locale the suite runs once more under, the formatting check, and clang with its library, which the
# layer check reads the templates' calls with.
if [ -n "$pruefungen" ]; then
  pakete+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils xdotool poppler-utils dbus-daemon strace valgrind
    chromium firefox-esr gir1.2-webkit2-4.1 python3-gi python3-gi-cairo
    locales
    clang-format clang libclang1-14
  )
fi

fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done

als_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Node.js builds the formula pictures; a machine's own Node.js (with its npm) is used when present.
command -v node >/dev/null 2>&1 || fehlend+=(nodejs)
command -v npm >/dev/null 2>&1 || command -v node >/dev/null 2>&1 || fehlend+=(npm)

if [ ${#fehlend[@]} -gt 0 ]; then
  echo "setup: installing ${fehlend[*]}"
  als_root apt-get update -qq
  als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi

# The test suite runs once under a German locale.
if [ -n "$pruefungen" ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "setup: generating de_DE.UTF-8"
  als_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | als_root tee -a /etc/locale.gen >/dev/null
  als_root locale-gen >/dev/null
fi

# The picture pipeline's Node packages, pinned by their lockfile (MathJax for the pictures, xmldom
# for reading their drawings, fflate for the complete list's unpacking); installed again only when it
# changes.
for dir in tools/*/; do
  [ -f "$dir/package-lock.json" ] || continue
  stempel="$dir/node_modules/.lock-stempel"
  if [ ! -f "$stempel" ] || ! cmp -s "$dir/package-lock.json" "$stempel"; then
    echo "setup: npm ci in $dir"
    (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
    cp "$dir/package-lock.json" "$stempel"
  fi
done
