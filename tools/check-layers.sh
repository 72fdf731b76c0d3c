#!/usr/bin/env bash
# Fails when an engine file includes a layer above its own. The layers, lowest first, are
# the engine's folders below; the stand-ins for units not yet built may be included anywhere
# and may include anything.
set -uo pipefail
engine=${1:-$(cd "$(dirname "$0")/.." && pwd)/engine}
layers=(record compute solids draw language window motion)
rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}
allowed_anywhere() {
  case "$1" in
    stand_ins/*|compute/pending_family_services.cpp) return 0 ;;
  esac
  return 1
}
status=0
cd "$engine" || exit 2
while IFS= read -r file; do
  file=${file#./}
  allowed_anywhere "$file" && continue
  own=$(rank "${file%%/*}")
  [ "$own" -lt 0 ] && continue
  while IFS= read -r inc; do
    allowed_anywhere "$inc" && continue
    their=$(rank "${inc%%/*}")
    if [ "$their" -gt "$own" ]; then
      echo "layer violation: engine/$file includes \"$inc\" (${inc%%/*} is above ${file%%/*})"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -path ./include -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sort)
[ "$status" -eq 0 ] && echo "engine layers: every include goes down or across"
exit "$status"
