#!/usr/bin/env bash
# Pictures of the tutor's windows: tools/screenshots.sh [folder]
# The windows one by one on a virtual X screen, then each step of the pupils' walks through
# the program (their figures, statements and verdicts), drawn offscreen by the walk tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
folder=${1:-/tmp/velmaris_screens}
mkdir -p "$folder"
cmake --build "$build" -j"${JOBS:-3}" --target velmaris_screenshots test_tutor
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb \
  "$build/tools/screenshots/velmaris_screenshots" "$folder"
VELMARIS_WALK_PICTURES=$folder QT_QPA_PLATFORM=offscreen \
  "$build/tests/test_tutor" --gtest_filter='GuidedExampleWalk.*:PupilSessionWalk.*' >/dev/null
echo "pictures in $folder"
