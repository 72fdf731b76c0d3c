#!/usr/bin/env bash
# Pictures of the tutor's windows: tools/screenshots.sh [folder]
# The windows one by one on a virtual X screen under a window manager (openbox, else twm, else
# none), read from the server's screen memory; then each step of the pupils' walks through the
# program (their figures, statements and verdicts), drawn offscreen by the walk tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
folder=${1:-/tmp/velmaris_screens}
mkdir -p "$folder"
cmake --build "$build" -j"${JOBS:-3}" --target velmaris_screenshots test_tutor
memory=$(mktemp -d)
Xvfb -displayfd 4 -screen 0 1024x768x24 -fbdir "$memory" -nolisten tcp 4>"$memory/display" &
xvfb=$!
for _ in $(seq 50); do [ -s "$memory/display" ] && break; sleep 0.1; done
display=":$(head -n1 "$memory/display")"
wm=""
for candidate in openbox twm; do
  if command -v "$candidate" >/dev/null; then
    DISPLAY=$display "$candidate" >/dev/null 2>&1 &
    wm=$!
    sleep 0.5
    break
  fi
done
status=0
DISPLAY=$display QT_QPA_PLATFORM=xcb VELMARIS_SCREEN_FILE="$memory/Xvfb_screen0" \
  "$build/tools/screenshots/velmaris_screenshots" "$folder" || status=$?
[ -n "$wm" ] && kill "$wm" 2>/dev/null || true
kill "$xvfb" 2>/dev/null || true
wait 2>/dev/null || true
rm -rf "$memory"
[ "$status" -eq 0 ] || exit "$status"
VELMARIS_WALK_PICTURES=$folder QT_QPA_PLATFORM=offscreen \
  "$build/tests/test_tutor" --gtest_filter='GuidedExampleWalk.*:PupilSessionWalk.*' >/dev/null
echo "pictures in $folder"
