#!/usr/bin/env bash
# Builds everything and runs the whole test suite under a virtual X server
# with Mesa's software OpenGL.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" util-linux
configure_and_build
start_virtual_display 1280x720x24
export LIBGL_ALWAYS_SOFTWARE=1
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
ctest --test-dir build --output-on-failure "$@"
