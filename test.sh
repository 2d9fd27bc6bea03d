#!/usr/bin/env bash
# Builds and runs the tests under a virtual X server with Mesa's software
# OpenGL. ./test.sh [quick|native|full|debian13] [ctest arguments...]
#   quick     the Qt 5 tree alone: its unit and end-to-end tests.
#   native    all that runs without the Windows program: the Qt 5 tree with
#             the Debian package in its hosts, and the Qt 6 tree.
#   full      (the default, what CI runs) everything: the Qt 5 tree with the
#             Windows program under Wine, the packages and fuzzing, the Qt 6
#             tree, the unit tests again with the sanitizers, and the fuzzers.
#   debian13  the native tier in a Debian 13 root made and kept in the cache
#             (as root).
# Further arguments reach every ctest run, as in ./test.sh quick -R settings.
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/provision.sh
source tools/scripts/display.sh
source tools/scripts/build.sh

tier=full
case "${1:-}" in
    quick | native | full | debian13) tier=$1; shift ;;
esac

case "$tier" in
    debian13)
        source tools/scripts/debianroot.sh
        ensure_packages "${DEBIAN_ROOT_PACKAGES[@]}"
        run_in_debian_root trixie ./test.sh native "$@"
        exit 0 ;;
    quick) ensure_packages "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}" "${WAYLAND_PACKAGES[@]}" ;;
    native)
        ensure_packages "${BUILD_PACKAGES[@]}" "${QT6_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}" "${WAYLAND_PACKAGES[@]}" \
            "${XSCREENSAVER_PACKAGES[@]}" util-linux ;;
    full)
        source tools/scripts/windowsqt.sh
        ensure_packages "${BUILD_PACKAGES[@]}" "${QT6_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}" "${WAYLAND_PACKAGES[@]}" \
            "${FUZZ_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" "${XSCREENSAVER_PACKAGES[@]}" util-linux ;;
esac
# The outputs' power for the saver on Wayland, and sway's virtual pointer
# for its tests: their protocols only wlroots' source package has.
source tools/scripts/wlrprotocols.sh
export_wlr_protocols

# Each step's time, for the tiers' figures in README.
step() {
    echo "== $1 after $((SECONDS / 60)) min $((SECONDS % 60)) s"
}

finish() {
    stop_virtual_display
    [ "$tier" != full ] || stop_windows_program_build
}
trap finish EXIT

[ "$tier" != full ] || start_windows_program_build build-windows.log
configure_and_build release
step "the release tree built"

start_virtual_display
export LIBGL_ALWAYS_SOFTWARE=1
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# The tiers are the test presets of CMakePresets.json: quick and native on
# the release tree; full as native, then one preset for each other tree, and
# the Windows program's tests of the release tree last, once it is built.
# The full tier runs every tree even when one fails, and fails at the end.
case "$tier" in
    quick)
        ctest --preset quick "$@" ;;
    native)
        ctest --preset native "$@"
        configure_and_build qt6
        ctest --preset qt6 "$@" ;;
    full)
        failed=()
        ctest --preset native "$@" || failed+=(native)
        step "the release tree tested"
        for tree in qt6 sanitize fuzz; do
            configure_and_build "$tree"
            ctest --preset "$tree" "$@" || failed+=("$tree")
            step "the $tree tree built and tested"
        done
        if finish_windows_program_build; then
            step "the Windows program built"
            ctest --preset wine "$@" || failed+=(wine)
            step "the Windows program tested"
        else
            failed+=("the Windows program's build")
        fi
        if [ ${#failed[@]} -gt 0 ]; then
            echo "Failed: ${failed[*]}" >&2
            exit 1
        fi ;;
esac
