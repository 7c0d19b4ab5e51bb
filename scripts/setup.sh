#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Vendolo needs.
# Idempotent: when everything is present it checks and returns quietly.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  qt6-declarative-dev qt6-declarative-dev-tools
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qttest
  qt6-httpserver-dev qt6-websockets-dev qt6-multimedia-dev qml6-module-qtmultimedia
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  qt6-l10n-tools qt6-tools-dev qt6-qpa-plugins libgl-dev
  fonts-roboto-unhinted fonts-open-sans
  xvfb xauth libgtest-dev libbenchmark-dev
  libqrencode-dev zbar-tools
  nginx-light
  clang libclang-rt-14-dev
  lintian devscripts appstream desktop-file-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
  exit 1
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
