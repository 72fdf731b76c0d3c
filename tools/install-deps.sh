#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when some are missing.
set -euo pipefail
packages=(build-essential cmake git pkg-config
          qt6-base-dev qt6-svg-dev libgl-dev
          libgtest-dev libgmock-dev googletest libbenchmark-dev
          fonts-liberation fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
          xvfb xauth openbox xdotool x11-utils libwmf-bin fonts-urw-base35 poppler-utils
          libmuparser-dev libqhull-dev
          clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get install -y ${missing[*]}" >&2
  exit 1
fi
