#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, with a screen of that size and depth, DISPLAY
# set for it; ends the server once the command has ended, and exits with the command's status.
# The server takes a free display number itself (-displayfd) and tells it once it accepts
# clients, so servers started together never take the same number and the command never starts
# before its server. X_SERVER_PID names the server's process, for a test that ends it under the
# command.
#   auf_x_server.sh BREITExHOEHExTIEFE COMMAND...
# With --spaet the command starts first, on a display that refuses for now: DISPLAY names a number
# held for this run alone, where tests/abweisende_anzeige.py closes every connection at once until
# the command writes a line to the pipe that X_SERVER_STARTEN names, and from then on passes each
# on to the server. With --abweisend it refuses for good, and X_SERVER_PROTOKOLL names the file
# with a line for each connection it took.
#   auf_x_server.sh --spaet|--abweisend BREITExHOEHExTIEFE COMMAND...
set -uo pipefail
spaet=""
if [ "${1:-}" = --spaet ] || [ "${1:-}" = --abweisend ]; then
    spaet=$1
    shift
fi
bildschirm=$1
shift
ordner=$(mktemp -d)
server=""
abweiser=""
vorbehalt=""
trap '[ -z "$server" ] || { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }
      [ -z "$abweiser" ] || { kill "$abweiser" 2>/dev/null; wait "$abweiser" 2>/dev/null; }
      [ -z "$vorbehalt" ] || rm -f "$vorbehalt"
      rm -rf "$ordner"' EXIT

# A number no server has and no other late run holds: a lock on a file of its own, which the kernel
# lets go however this run ends. Far above where servers that pick their own number begin (0, and 99
# for other tools' automatic choice), so none of them takes it meanwhile. Sets $nummer, $vorbehalt.
halte_freie_nummer() {
    local datei
    for nummer in $(seq 200 299); do
        datei="/tmp/.numarel-X$nummer.vorbehalt"
        exec {halter}>>"$datei" || continue
        # The same file still stands under the name (a run that ended removed it before it let go).
        if flock -n "$halter" && [ "$(stat -c %i "$datei" 2>/dev/null)" = "$(stat -L -c %i "/proc/$$/fd/$halter")" ] &&
            [ ! -e "/tmp/.X11-unix/X$nummer" ] && [ ! -e "/tmp/.X$nummer-lock" ]; then
            vorbehalt=$datei
            return 0
        fi
        exec {halter}>&-
    done
    return 1
}

# A desktop session names its session bus. Where none is named, libdbus launches one on the
# program's first look for it, by a fork from Qt's D-Bus thread; under the sanitizers that child can
# wait for ever on an allocator lock another thread held at the fork, and the test hangs. The
# launcher is not installed, so the fork can only fail: a bus that is not there leaves the program
# as it was (without a session bus), without the fork.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$ordner/kein_bus}

mkfifo "$ordner/nummer"
Xvfb -displayfd 3 -nolisten tcp -screen 0 "$bildschirm" 3>"$ordner/nummer" >"$ordner/server.log" 2>&1 &
server=$!
if ! read -r -t 30 nummer <"$ordner/nummer"; then
    echo "auf_x_server: Xvfb did not start:" >&2
    cat "$ordner/server.log" >&2
    exit 2
fi

if [ -n "$spaet" ]; then
    server_nummer=$nummer
    halte_freie_nummer || { echo "auf_x_server: no free display number" >&2; exit 2; }
    mkfifo "$ordner/starten"
    ziel=()
    [ "$spaet" = --spaet ] && ziel=("$server_nummer" "$ordner/starten")
    coproc abweisend { exec "$(dirname "$0")/abweisende_anzeige.py" "$nummer" "$ordner/protokoll" "${ziel[@]}"; }
    abweiser=$abweisend_PID
    read -r -t 30 _ <&"${abweisend[0]}" || { echo "auf_x_server: the refusing display did not start" >&2; exit 2; }
    DISPLAY=:$nummer X_SERVER_STARTEN=$ordner/starten X_SERVER_PROTOKOLL=$ordner/protokoll "$@"
    exit
fi
DISPLAY=:$nummer X_SERVER_PID=$server "$@"
