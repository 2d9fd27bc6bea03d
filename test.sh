#!/usr/bin/env bash
# Builds everything and runs the whole test suite under a virtual X server
# with Mesa's software OpenGL, then the unit tests again in a build with the
# address, undefined-behaviour and leak sanitizers.
# Arguments go to the first ctest run, as in ./test.sh -L unit.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" util-linux
configure_and_build
start_virtual_display 1280x720x24
export LIBGL_ALWAYS_SOFTWARE=1
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
ctest --test-dir build --output-on-failure "$@"

[ -f build-sanitize/CMakeCache.txt ] || cmake --preset sanitize
cmake --build build-sanitize --parallel "$(nproc)"
ctest --test-dir build-sanitize --output-on-failure -L unit
