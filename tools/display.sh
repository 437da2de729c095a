# Sourced by the tools that need a window: starts a virtual display for this script alone, exports DISPLAY and leaves
# the server's pid in xvfb_pid. The server picks a free number and writes it to FOLDER/display.
#   start_display WIDTHxHEIGHT FOLDER [LOG]        fails if the display has not come up within ten seconds
start_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$2/display" >"${3:-/dev/null}" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$2/display" ] && break; sleep 0.1; done
    [ -s "$2/display" ] || return 1
    export DISPLAY=:$(cat "$2/display")
}
