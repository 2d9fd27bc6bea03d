#!/usr/bin/env bash
# Cross-builds the Windows program, build-windows/Velmora7.scr: one file that
# needs nothing beside it. The first run builds a static Qt for Windows from
# Debian's Qt source (about 25 minutes on two cores) into a cache outside the
# work tree; later runs reuse it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/provision.sh
source tools/scripts/build.sh
source tools/scripts/windowsqt.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
build_windows_program
