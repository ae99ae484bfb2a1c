#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Inkovara needs.
# Idempotent and non-interactive; without recommends (they pull in systemd, avahi, colord).
set -euo pipefail

packages=(
  build-essential binutils cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-positioning-dev qt6-tools-dev qt6-l10n-tools
  qt6-qpa-plugins libqt6svg6 libqt6positioning6-plugins
  libxcb1-dev libcups2-dev cups cups-client printer-driver-cups-pdf cups-filters
  libpoppler-cpp-dev poppler-utils
  dbus xvfb xauth x11-utils xdotool trayer imagemagick libfaketime
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk python3 tzdata
  lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
