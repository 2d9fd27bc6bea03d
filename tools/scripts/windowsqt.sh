# The static Qt for Windows, cross-built with MinGW-w64 from Debian's own Qt
# source package. It takes about 25 minutes on two cores, so it lives in a
# cache outside the work tree, keyed by version and options, and counts as
# built only once its stamp is written: an interrupted build is started afresh.
# Sourced by build-windows.sh.

source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"
source "$(dirname "${BASH_SOURCE[0]}")/debiansource.sh"

WINDOWS_QT_SOURCE_PACKAGE=qtbase-opensource-src
WINDOWS_QT_CACHE=$VELMORA_CACHE
# Only what the program uses: core, gui, widgets, the Windows platform plugin
# and styles. No tablet support: Debian's repack drops the header it needs.
# Every module, codec, format and widget the program never touches is
# switched off, for the one long build is most of a new machine's first run;
# the Windows style draws the other widgets, so they stay. The host tools
# (moc, rcc, uic) are built once, for the build machine.
WINDOWS_QT_OPTIONS=(-release -static -static-runtime -optimize-size -opengl desktop
    -nomake examples -nomake tests -no-dbus -no-icu -no-openssl -qt-zlib -qt-libpng
    -no-libjpeg -no-gif -no-ico -qt-pcre -no-freetype -qt-harfbuzz
    -no-sql-sqlite -no-sql-odbc -no-feature-sql -no-feature-network -no-feature-xml
    -no-feature-concurrent -no-feature-testlib -no-feature-printer -no-feature-vulkan
    -no-feature-tabletevent -no-direct2d -no-feature-pdf -no-feature-textodfwriter
    -no-feature-sessionmanager -no-feature-systemtrayicon -no-feature-colordialog
    -no-feature-fontdialog -no-feature-wizard -no-feature-undocommand
    -no-feature-mimetype -no-feature-codecs -no-feature-big_codecs -no-feature-statemachine
    -no-feature-process -no-feature-sharedmemory -no-feature-systemsemaphore
    -no-feature-filesystemwatcher -no-feature-timezone -no-feature-commandlineparser
    -no-feature-jalalicalendar -no-feature-hijricalendar
    -no-feature-sortfilterproxymodel -no-feature-identityproxymodel
    -no-feature-transposeproxymodel -no-feature-concatenatetablesproxymodel
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-movie
    -no-feature-picture -no-feature-imageformat_ppm -no-feature-desktopservices
    -no-feature-gestures -no-feature-style-fusion -no-feature-style-stylesheet
    -no-feature-splitter -no-feature-splashscreen -no-feature-toolbox -no-feature-lcdnumber
    -no-feature-dial -no-feature-scroller -no-feature-graphicsview -no-feature-graphicseffect
    -no-feature-textbrowser -no-feature-datetimeedit -no-feature-calendarwidget
    -no-feature-keysequenceedit -no-feature-fontcombobox -no-feature-filesystemmodel
    -no-feature-dirmodel -no-feature-treewidget -no-feature-tablewidget -no-feature-listwidget
    -no-feature-columnview -no-feature-datawidgetmapper -no-feature-undostack
    -no-feature-filedialog -no-feature-progressdialog -no-feature-errormessage -make libs)

# A folder of x86_64-w64-mingw32-* links to the posix thread model
# compilers, so Qt's CROSS_COMPILE prefix finds them without changing the
# system's alternatives. Prints the prefix.
windows_toolchain_prefix() {
    local bin="$WINDOWS_QT_CACHE/mingw-posix/bin"
    mkdir -p "$bin"
    local tool
    for tool in gcc g++ cpp; do
        ln -sf "/usr/bin/x86_64-w64-mingw32-$tool-posix" "$bin/x86_64-w64-mingw32-$tool"
    done
    for tool in ar as ld nm objcopy objdump ranlib strip windres dlltool; do
        ln -sf "/usr/bin/x86_64-w64-mingw32-$tool" "$bin/x86_64-w64-mingw32-$tool"
    done
    echo "$bin/x86_64-w64-mingw32-"
}

# The Qt source of the host's own Qt tools (lrelease, Qt's translations)
# when the archives still have it, else the newest they offer.
windows_qt_version() {
    local host available
    host=$(dpkg-query -W -f='${Version}' qtbase5-dev 2>/dev/null || true)
    available=$(private_apt apt-cache showsrc "$WINDOWS_QT_SOURCE_PACKAGE" | awk '/^Version:/ {print $2}')
    if [ -n "$host" ] && grep -qxF "$host" <<<"$available"; then
        echo "$host"
    else
        sort -V <<<"$available" | tail -n 1
    fi
}

# The cache's name for a Qt version built with these options.
windows_qt_key() {
    echo "qt-$1-$(printf '%s\n' "${WINDOWS_QT_OPTIONS[@]}" | sha1sum | cut -c1-10)"
}

# Builds the static Qt when the cache has none; prints its folder.
ensure_windows_qt() {
    local version key
    version=$(windows_qt_version)
    [ -n "$version" ] || { echo "Debian's Qt source ($WINDOWS_QT_SOURCE_PACKAGE) is not available" >&2; return 1; }
    key=$(windows_qt_key "$version")
    local prefix="$WINDOWS_QT_CACHE/$key"
    # Two runs at once build it once: the second waits for the first.
    mkdir -p "$WINDOWS_QT_CACHE"
    local lock
    exec {lock}>"$prefix.lock"
    if ! flock -n "$lock"; then
        echo "Waiting for another build of Qt for Windows into $prefix" >&2
        flock "$lock"
    fi
    if [ -f "$prefix/.complete" ]; then
        exec {lock}>&-
        echo "$prefix"
        return 0
    fi
    local cross
    cross=$(windows_toolchain_prefix)
    local work="$WINDOWS_QT_CACHE/work-$key"
    rm -rf "$prefix" "$work"
    mkdir -p "$work"
    echo "Building Qt for Windows into $prefix (about 25 minutes on two cores)" >&2
    (
        cd "$work"
        fetch_debian_source "$WINDOWS_QT_SOURCE_PACKAGE=$version" >&2
        # Unused functions and data drop out at the program's link.
        printf '%s\n' 'QMAKE_CFLAGS += -ffunction-sections -fdata-sections' \
            'QMAKE_CXXFLAGS += -ffunction-sections -fdata-sections' >> source/mkspecs/win32-g++/qmake.conf
        mkdir build && cd build
        ../source/configure -opensource -confirm-license -prefix "$prefix" \
            -xplatform win32-g++ -device-option CROSS_COMPILE="$cross" \
            "${WINDOWS_QT_OPTIONS[@]}" >&2
        make -j"$(nproc)" >&2
        make install >&2
    ) || { echo "The Qt build for Windows failed; its work folder is $work" >&2; return 1; }
    touch "$prefix/.complete"
    rm -rf "$work"
    exec {lock}>&-
    echo "$prefix"
}

# Qt's own translations for the Windows program, which has no system folder
# to take them from: Debian's, compiled from the same Qt release.
windows_qt_translations() {
    echo /usr/share/qt5/translations
}

# The Windows program against the cached Qt: the windows preset.
build_windows_program() {
    VELMORA_WINDOWS_QT=$(ensure_windows_qt)
    VELMORA_QT_TRANSLATIONS=$(windows_qt_translations)
    export VELMORA_WINDOWS_QT VELMORA_QT_TRANSLATIONS
    # The signing certificate and key (VELMORA_SIGN_CERTIFICATE,
    # VELMORA_SIGN_KEY) come from the environment too.
    configure_and_build windows
    build_preset windows package msi
}

# The same, beside other work: on a new machine the static Qt alone takes
# about 25 minutes, which the Linux trees' tests, waiting on the virtual display
# most of the time, leave the processor free for. It runs at the lowest
# priority, so their builds and frames come first, in a session of its own,
# so that whatever ends the caller ends it too. Its output goes to LOG.
# start_windows_program_build LOG; then finish_windows_program_build.
start_windows_program_build() {
    WINDOWS_BUILD_LOG=$1
    local scripts
    scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    setsid nice -n 19 bash -c "set -euo pipefail; source '$scripts/provision.sh'; source '$scripts/build.sh'
        source '$scripts/windowsqt.sh'; build_windows_program" >"$WINDOWS_BUILD_LOG" 2>&1 &
    WINDOWS_BUILD_PID=$!
}

# Waits for that build; on failure prints the end of its log.
finish_windows_program_build() {
    local status=0
    wait "$WINDOWS_BUILD_PID" || status=$?
    WINDOWS_BUILD_PID=
    [ "$status" -eq 0 ] && return 0
    echo "The Windows program's build failed (status $status); the end of $WINDOWS_BUILD_LOG:" >&2
    tail -n 40 "$WINDOWS_BUILD_LOG" >&2
    return "$status"
}

# Ends that build, and everything it started, if it still runs.
stop_windows_program_build() {
    [ -z "${WINDOWS_BUILD_PID:-}" ] || kill -- "-$WINDOWS_BUILD_PID" 2>/dev/null || true
    WINDOWS_BUILD_PID=
}
