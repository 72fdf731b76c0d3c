#!/usr/bin/env bash
# Pictures of the tutor's windows on a virtual X screen: tools/screenshots.sh [folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake --build "$build" -j"${JOBS:-3}" --target velmaris_screenshots
exec xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb \
  "$build/tools/screenshots/velmaris_screenshots" "${1:-/tmp/velmaris_screens}"
