# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the set-up scripts: run as root, or through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages given that are not installed yet.
install_missing() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

# What building and running the drill needs.
BUILD_PACKAGES=(cmake make g++ qt6-base-dev libgl-dev qt6-qpa-plugins fonts-ipafont-gothic
                qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite libcups2-dev)
# What its tests need besides: an X server, the accessibility bus, a print
# system, the desktop's validators, the Debian packaging tools and package
# checker, man with groff and the locales' sources (for the manual pages and
# the tests' own locales), and Japanese input methods (IBus and Fcitx 5 with Mozc).
TEST_PACKAGES=(xvfb xauth xdotool dbus-x11 at-spi2-core python3 python3-pyatspi poppler-utils
               cups cups-client printer-driver-cups-pdf procps
               clang libclang-rt-14-dev valgrind strace binutils libbenchmark-dev x11-utils
               desktop-file-utils appstream dpkg-dev file
               lintian man-db groff-base locales
               ibus ibus-mozc mozc-server mozc-data fcitx5 fcitx5-mozc fcitx5-frontend-qt6
               libglib2.0-bin dconf-gsettings-backend x11-xkb-utils util-linux
               orca speech-dispatcher libao4 openbox
               qt6-wayland weston icewm)

build() {
    cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$ROOT/build" -j "$(nproc)"
}
