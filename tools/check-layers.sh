#!/usr/bin/env bash
# Fails when an engine file includes a layer above its own. The layers, lowest first, are
# the engine's folders below.
set -uo pipefail
engine=${1:-$(cd "$(dirname "$0")/.." && pwd)/engine}
layers=(record compute solids draw language window motion)
rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}
status=0
cd "$engine" || exit 2
while IFS= read -r file; do
  file=${file#./}
  own=$(rank "${file%%/*}")
  [ "$own" -lt 0 ] && continue
  while IFS= read -r inc; do
    their=$(rank "${inc%%/*}")
    if [ "$their" -gt "$own" ]; then
      echo "layer violation: engine/$file includes \"$inc\" (${inc%%/*} is above ${file%%/*})"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -path ./include -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sort)
[ "$status" -eq 0 ] && echo "engine layers: every include goes down or across"
exit "$status"
