#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, and only those
# that are missing. Quiet when nothing is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev libfontconfig-dev
  libgtest-dev googletest
  librsvg2-bin
  fonts-urw-base35 fonts-liberation fonts-dejavu-core
)
if [ "${1:-}" = "--test" ]; then
  packages+=(xvfb xauth xfwm4 x11-utils x11-apps imagemagick dbus dbus-x11 at-spi2-core
             python3-pyatspi python3-gi gir1.2-atspi-2.0 desktop-file-utils python3-xlib
             clang libclang-rt-14-dev gawk locales groff-base man-db mandoc lintian appstream
             weston xwayland qt6-wayland qt6ct shared-mime-info xdg-utils libglib2.0-bin qt6-l10n-tools)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq >/dev/null
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
