#!/usr/bin/env bash
# Builds everything and runs the whole test suite under a virtual X server
# with Mesa's software OpenGL: the Qt 5 tree (with the Windows program under
# Wine), the Qt 6 tree, and the unit tests again in a build with the address,
# undefined-behaviour and leak sanitizers.
# Arguments go to the first ctest run, as in ./test.sh -L unit.
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/provision.sh
source tools/scripts/display.sh
source tools/scripts/build.sh
source tools/scripts/windowsqt.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${QT6_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}" \
    "${FUZZ_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" "${XSCREENSAVER_PACKAGES[@]}" util-linux
configure_and_build release
build_windows_program

start_virtual_display -screen 0 1280x720x24
trap stop_virtual_display EXIT
export LIBGL_ALWAYS_SOFTWARE=1
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
ctest --test-dir build --output-on-failure "$@"

configure_and_build qt6
ctest --test-dir build-qt6 --output-on-failure -L 'unit|e2e'

configure_and_build sanitize
ctest --test-dir build-sanitize --output-on-failure -L unit
