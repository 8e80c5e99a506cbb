# The steps the screen tests share: sourced, with $numarel set.

# The main window's caption, by which the tests find it.
titel="Numarel 1.0 - Mit uns können Sie Rechnen !"

# Runs the calling test ("$0" with the arguments given) once more on a virtual X server of its own,
# with a screen of that size (BREITExHOEHE) at 24 bits, unless it runs on one already; there it
# draws with X. With --spaet first, the server answers only later (see auf_x_server.sh). Called in
# a subshell, it comes back once the test has run there, so that a test can run on several screens.
#   auf_eigenem_x_server [--spaet] BREITExHOEHE ARGUMENTS...
auf_eigenem_x_server() {
    local spaet=()
    if [ "$1" = --spaet ]; then
        spaet=(--spaet)
        shift
    fi
    local groesse=$1
    shift
    if [ -z "${NUMAREL_IM_XVFB:-}" ]; then
        export NUMAREL_IM_XVFB=1
        exec "$(dirname "$0")/../auf_x_server.sh" "${spaet[@]}" "${groesse}x24" "$0" "$@"
    fi
    export QT_QPA_PLATFORM=xcb
}

fehler() {
    echo "FAIL: $*" >&2
    exit 1
}

# The id of the window with exactly that name, once it is mapped; empty after 120 s (a machine
# under load, a sanitizer build).
warte_auf_fenster() {
    for _ in $(seq 1200); do
        local id
        id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\":" | awk '{print $1}' | head -1 || true)
        if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable"; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
}

wert() { xwininfo -id "$1" | sed -n "s/^ *$2: *//p" | head -1; }

# Waits up to 60 s for the program to end and puts its exit status into $status; fails when it
# runs on.
warte_auf_ende() {
    for _ in $(seq 600); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$1" 2>/dev/null; then
        kill "$1"
        fehler "$2"
    fi
    status=0
    wait "$1" || status=$?
}

# Starts the program and waits for a window of that name: $pid and $id. Its stderr goes to the file
# $programm_fehler names, where it is set.
starte() {
    "$numarel" 2>>"${programm_fehler:-/dev/stderr}" &
    pid=$!
    id=$(warte_auf_fenster "$1")
    [ -n "$id" ] || fehler "$2"
    sleep 1
}
