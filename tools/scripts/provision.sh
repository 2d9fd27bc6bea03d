# Provisioning: installs the Debian packages a step needs, when any is missing.
# Sourced by run.sh, test.sh and build-windows.sh.

# The names that differ between Debian releases, picked by the release this
# runs on: Qt 6.4's OpenGL module has a package of its own, Qt 6.8's is in
# qt6-base-dev.
case "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" in
    bookworm) QT6_OPENGL_PACKAGES=(libqt6opengl6-dev) ;;
    *) QT6_OPENGL_PACKAGES=() ;;
esac

# dpkg-dev unpacks wlroots' source, whose protocols the build takes.
BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config qtbase5-dev qtbase5-dev-tools
                qttools5-dev qttools5-dev-tools qttranslations5-l10n
                libgl-dev libxcb1-dev libgl1-mesa-dri
                libwayland-dev qtwayland5 layer-shell-qt liblayershellqtinterface-dev dpkg-dev)
QT6_PACKAGES=(qt6-base-dev qt6-base-dev-tools "${QT6_OPENGL_PACKAGES[@]}" qt6-tools-dev qt6-tools-dev-tools
              qt6-l10n-tools qt6-translations-l10n libgl1-mesa-dev qt6-wayland)
# A CJK font, so Japanese and Chinese dialogs show their glyphs; libfaketime,
# to run the saver for days in seconds.
DISPLAY_PACKAGES=(xvfb xauth xdotool xclip x11-utils x11-xserver-utils fonts-noto-cjk faketime)
# Wayland compositors to run the saver in headless (sway with the layer
# shell, weston without), its idle daemon, and the tools that capture an
# output, type on it and read its clipboard.
WAYLAND_PACKAGES=(sway swayidle weston grim wtype wl-clipboard)
FUZZ_PACKAGES=(clang libclang-rt-dev)
# The Windows program: MinGW-w64 with the posix thread model, the tools to
# fetch and unpack Debian's Qt source, Wine to run the result and pefile to
# read its file; wixl to build its MSI and msitools to read that back.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                  dpkg-dev perl python3 python3-pefile qttranslations5-l10n wine64 osslsigncode openssl
                  wixl msitools)
# The Debian package and its checks: shlibdeps, lintian, and the real hosts
# to run the hack in: XScreenSaver (with its GL visual finder), MATE's
# screensaver (set with gsettings, kept by dconf) and xsecurelock, each on a
# session bus of its own, with the package laid over /usr by mount.
XSCREENSAVER_PACKAGES=(dpkg-dev lintian xscreensaver xscreensaver-gl mate-screensaver xsecurelock
                       dbus-daemon dbus-x11 libglib2.0-bin dconf-gsettings-backend dconf-service mount)
# Another Debian release's root, and the namespace its mounts live in.
DEBIAN_ROOT_PACKAGES=(debootstrap git util-linux mount)

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    # Another script of ours may be installing at the same time: they take
    # turns. apt waits for dpkg's lock when told to, but not for the lists'.
    local turn=(flock /tmp/velmora7-packages.lock apt-get -o DPkg::Lock::Timeout=1800)
    "${sudo[@]}" "${turn[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${turn[@]}" install -y -qq \
        --no-install-recommends "${missing[@]}"
}
