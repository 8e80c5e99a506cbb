#!/usr/bin/env bash
# What tools/setup.sh installs, as a table of machines: on a fresh Debian the program's set-up
# (start.sh) installs what the build needs and none of what only the tests need; check.sh's set-up
# after it adds those and the German locale; a second run installs nothing; check.sh's set-up alone
# (CI's fresh machine) installs both. setup.sh runs as it is, in a stand-in tree, with stand-ins for
# apt-get, dpkg-query, sudo, npm and the locale tools on a PATH of their own, so nothing is installed.
#   pakete_test.sh SETUP.SH
set -uo pipefail
setup="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

baum="$tmp/baum" werkzeug="$tmp/werkzeug" maschine="$tmp/maschine" pakete="$tmp/pakete"
mkdir -p "$baum/tools/piclib" "$werkzeug" "$pakete"
cp "$setup" "$baum/tools/setup.sh"
echo '{"lockfileVersion": 3}' >"$baum/tools/piclib/package-lock.json"
# The few real tools that setup.sh uses itself; everything it runs as root is a stand-in.
for programm in dirname grep id cmp cp cat mkdir chmod; do ln -s "$(command -v "$programm")" "$werkzeug/$programm"; done
stand_in() {
  printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"${3:-$werkzeug}/$1"
  chmod +x "${3:-$werkzeug}/$1"
}
# The machine: installed/ names what dpkg knows, locales/ the generated locales, protokoll/ what ran.
stand_in dpkg-query 'grep -qxF -- "${!#}" "$MASCHINE/installiert" && printf "install ok installed"'
stand_in sudo '"$@"'
stand_in env 'while [[ "$1" == *=* ]]; do shift; done; "$@"'
stand_in apt-get '[ "$1" = install ] || exit 0
for p in "$@"; do
  case "$p" in -* | install) ;; *) echo "$p" >>"$MASCHINE/installiert"; echo "$p" >>"$MASCHINE/neu" ;; esac
  case "$p" in nodejs) cp "$PAKETE/node" "$WERKZEUG/node" ;; npm) cp "$PAKETE/npm" "$WERKZEUG/npm" ;; esac
done'
# Node.js and npm, there once apt-get installed them.
stand_in node ':' "$pakete"
stand_in npm 'mkdir -p node_modules; echo "npm $* in ${PWD##*/}" >>"$MASCHINE/npm"' "$pakete"
stand_in locale 'cat "$MASCHINE/locales"'
stand_in locale-gen 'echo de_DE.utf8 >>"$MASCHINE/locales"'
stand_in sed ':'
stand_in tee 'cat >/dev/null'

neue_maschine() {
  rm -rf "$maschine" "$baum/tools/piclib/node_modules" "$werkzeug/node" "$werkzeug/npm"
  mkdir -p "$maschine"
  touch "$maschine/installiert" "$maschine/locales"
}
fuehre_aus() {
  rm -f "$maschine/neu" "$maschine/npm"
  touch "$maschine/neu" "$maschine/npm"
  PATH="$werkzeug" MASCHINE="$maschine" WERKZEUG="$werkzeug" PAKETE="$pakete" "$(command -v bash)" "$baum/tools/setup.sh" "$@" \
    >"$tmp/ausgabe" 2>&1
}

# What only the tests use: none of it on a machine that start.sh set up.
nur_pruefungen=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-utils xdotool poppler-utils dbus-daemon
                strace valgrind chromium firefox-esr gir1.2-webkit2-4.1 python3-gi python3-gi-cairo locales clang-format
                clang libclang1-14)
# What the build and the window cannot do without.
fuer_den_bau=(cmake ninja-build g++ pkg-config python3 qt6-base-dev qt6-multimedia-dev librsvg2-dev
              qt6-translations-l10n fonts-dejavu-core nodejs npm)

fehler=0
melde() {
  echo "FAIL $1"
  sed 's/^/  | /' "$tmp/ausgabe"
  fehler=1
}
hat() { grep -qxF -- "$2" "$maschine/$1"; }

# A fresh machine, start.sh's set-up.
neue_maschine
fuehre_aus || melde "start.sh's set-up on a fresh machine ended with $?"
for p in "${nur_pruefungen[@]}"; do hat neu "$p" && melde "start.sh's set-up installed $p, which only the tests use"; done
for p in "${fuer_den_bau[@]}"; do hat neu "$p" || melde "start.sh's set-up did not install $p"; done
[ -s "$maschine/locales" ] && melde "start.sh's set-up generated a locale, which only the tests use"
hat npm "npm ci --ignore-scripts --no-audit --no-fund --loglevel=error in piclib" ||
  melde "start.sh's set-up did not install the picture pipeline's npm packages"
cp "$maschine/neu" "$tmp/vom_start"

# Then check.sh's set-up: the rest, nothing twice.
fuehre_aus --pruefungen || melde "check.sh's set-up after start.sh's ended with $?"
for p in "${nur_pruefungen[@]}"; do hat neu "$p" || melde "check.sh's set-up did not install $p"; done
while read -r p; do hat neu "$p" && melde "check.sh's set-up installed $p again"; done <"$tmp/vom_start"
grep -qx 'de_DE.utf8' "$maschine/locales" || melde "check.sh's set-up generated no de_DE.UTF-8"

# Once more: all is there, nothing to do, nothing said.
fuehre_aus --pruefungen || melde "check.sh's set-up on a machine that has all ended with $?"
[ -s "$maschine/neu" ] || [ -s "$maschine/npm" ] || [ -s "$tmp/ausgabe" ] &&
  melde "check.sh's set-up on a machine that has all did something"

# CI: a fresh machine, check.sh's set-up alone.
neue_maschine
fuehre_aus --pruefungen || melde "check.sh's set-up on a fresh machine ended with $?"
for p in "${nur_pruefungen[@]}" "${fuer_den_bau[@]}"; do
  hat neu "$p" || melde "check.sh's set-up on a fresh machine did not install $p"
done

[ "$fehler" -eq 0 ] && echo "ok: start.sh's set-up installs $(wc -l <"$tmp/vom_start") packages, none of the tests'"
exit $fehler
