# A headless sway for the benchmarks, as display.sh is X's: one output of
# the given size, drawn by the processor. sway refuses root, so as root it
# runs as nobody, and so must its clients: "${as_user[@]}" PROGRAM runs one
# as that user (nothing when not root). The runtime folder is the caller's
# XDG_RUNTIME_DIR, handed to that user.
# start_headless_sway WIDTHxHEIGHT   exports WAYLAND_DISPLAY; stop_headless_sway
# power_headless_outputs on|off      as an idle daemon does; then
# headless_outputs_powered           fails once every output is off.

source "$(dirname "${BASH_SOURCE[0]}")/waiting.sh"

start_headless_sway() {
    as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        chown nobody:nogroup "$XDG_RUNTIME_DIR"
    fi
    local config
    config=$(mktemp)
    printf 'output * mode %s\n' "$1" >"$config"
    chmod 644 "$config"
    env -u DISPLAY -u WAYLAND_DISPLAY WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        WLR_HEADLESS_OUTPUTS=1 "${as_user[@]}" sway --config "$config" >/dev/null 2>&1 &
    HEADLESS_SWAY_PID=$!
    local started=0
    wait_until 10 test -S "$XDG_RUNTIME_DIR/wayland-1" || started=$?
    rm -f "$config"
    export WAYLAND_DISPLAY=wayland-1
    [ "$started" -eq 0 ] && return 0
    echo "The headless sway did not start" >&2
    return 1
}

headless_swaymsg() {
    local socket
    socket=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*."$HEADLESS_SWAY_PID".sock)
    "${as_user[@]}" env SWAYSOCK="$socket" swaymsg "$@"
}

power_headless_outputs() {
    headless_swaymsg output '*' dpms "$1" >/dev/null
}

headless_outputs_powered() {
    headless_swaymsg -r -t get_outputs | grep -q '"dpms": true'
}

stop_headless_sway() {
    [ -z "${HEADLESS_SWAY_PID:-}" ] || kill "$HEADLESS_SWAY_PID" 2>/dev/null || true
    HEADLESS_SWAY_PID=
    rm -f "$XDG_RUNTIME_DIR"/wayland-1*
}
