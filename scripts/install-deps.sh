#!/usr/bin/env bash
# Installs the Debian packages Lumeo needs to build, run and test.
# The package list lives here and nowhere else.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git ccache
  qt6-base-dev qt6-base-dev-tools libqt6svg6 libxcb1-dev qt6-image-formats-plugins
  libsqlite3-dev sqlite3
  liberfa-dev
  libglib2.0-dev hicolor-icon-theme adwaita-icon-theme
  libgtest-dev libgmock-dev libbenchmark-dev libical-dev python3-icalendar
  fonts-noto-cjk fonts-arphic-uming qt6-translations-l10n
  xdg-utils
  xvfb xauth x11-utils procps dbus-daemon python3 openssl
  openbox trayer xdotool xcompmgr
  gnome-shell gnome-shell-extension-appindicator gjs xwayland
  sway libwayland-dev libwayland-bin
  help2man man-db dpkg-dev file desktop-file-utils appstream lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
