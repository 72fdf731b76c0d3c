#!/usr/bin/env bash
# Builds the tutor and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh"
exec "${BUILD_DIR:-$root/build}/tutor/velmaris" "$@"
