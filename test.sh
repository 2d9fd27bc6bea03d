#!/usr/bin/env bash
# Builds and runs the tests under a virtual X server with Mesa's software
# OpenGL. ./test.sh [quick|full] [ctest arguments...]
#   quick  the Qt 5 tree alone: its unit and end-to-end tests.
#   full   (the default, what CI runs) everything: the Qt 5 tree with the
#          Windows program under Wine, the packages and fuzzing, the Qt 6
#          tree, the unit tests again with the sanitizers, and the fuzzers.
# Further arguments reach every ctest run, as in ./test.sh quick -R settings.
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/provision.sh
source tools/scripts/display.sh
source tools/scripts/build.sh

tier=full
case "${1:-}" in
    quick | full) tier=$1; shift ;;
esac

if [ "$tier" = quick ]; then
    ensure_packages "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
else
    source tools/scripts/windowsqt.sh
    ensure_packages "${BUILD_PACKAGES[@]}" "${QT6_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}" \
        "${FUZZ_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" "${XSCREENSAVER_PACKAGES[@]}" util-linux
fi
configure_and_build release
[ "$tier" = quick ] || build_windows_program

start_virtual_display
trap stop_virtual_display EXIT
export LIBGL_ALWAYS_SOFTWARE=1
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# The tiers are the test presets of CMakePresets.json: quick on the release
# tree; full as one preset for each tree, named after it.
if [ "$tier" = quick ]; then
    ctest --preset quick "$@"
    exit 0
fi
ctest --preset release "$@"
for tree in qt6 sanitize fuzz; do
    configure_and_build "$tree"
    ctest --preset "$tree" "$@"
done
