# The one way the scripts start a virtual X server: private, on a display
# number the server picks itself, so parallel runs never collide.
# start_virtual_display [Xvfb options]   (default: one 1280x720 screen)
# Exports DISPLAY; stop_virtual_display ends the server.

start_virtual_display() {
    [ $# -gt 0 ] || set -- -screen 0 1280x720x24
    local numberfile
    numberfile=$(mktemp)
    Xvfb -displayfd 3 -nolisten tcp -noreset -dpi 96 "$@" 3>"$numberfile" >/dev/null 2>&1 &
    VIRTUAL_DISPLAY_PID=$!
    local tries
    for tries in $(seq 100); do
        [ -s "$numberfile" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(cat "$numberfile")"
    rm -f "$numberfile"
    [ "$DISPLAY" != ":" ] && return 0
    echo "The virtual X server did not start" >&2
    return 1
}

stop_virtual_display() {
    [ -z "${VIRTUAL_DISPLAY_PID:-}" ] || kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
    VIRTUAL_DISPLAY_PID=
}
