#!/usr/bin/env bash
# Fails when a file includes a layer above its own, in the engine or in the tutor.
# With no argument both are checked; `check-layers.sh DIR` checks the engine in DIR (tests
# point it at a tree of their own). The layers, lowest first, are the folders listed below.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
engine_layers=(record compute solids draw language window motion)
# The tutor's framework rooms, then the modules, then the program's start at the tutor's root.
tutor_layers=(framework/base framework/editors framework/pupil_work framework/figure_host
              framework/program modules .)

layers=()
rank() {
  local path=$1 i best=-1 len=0
  for i in "${!layers[@]}"; do
    local l=${layers[$i]}
    if [ "$l" = . ]; then
      [[ $path != */* ]] && { echo "$i"; return; }
    elif [[ $path == "$l"/* ]] && [ "${#l}" -gt "$len" ]; then
      best=$i
      len=${#l}
    fi
  done
  echo "$best"
}
# check NAME DIR: every include of a file under DIR that names a layer of DIR goes down or
# across. An include of another tree (platform/, common/, the libraries' headers) is no layer.
check() {
  local name=$1 dir=$2 status=0 file inc own their
  cd "$dir" || return 2
  while IFS= read -r file; do
    file=${file#./}
    own=$(rank "$file")
    [ "$own" -lt 0 ] && continue
    while IFS= read -r inc; do
      # An include resolves against the tree's root; a bare name in the tutor is its root.
      [ -e "$inc" ] || continue
      their=$(rank "$inc")
      if [ "$their" -gt "$own" ]; then
        echo "layer violation: $name/$file includes \"$inc\" (${layers[$their]/#./the root} is above ${layers[$own]/#./the root})"
        status=1
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  done < <(find . -path ./include -prune -o -path ./resources -prune -o -type f \
             \( -name '*.h' -o -name '*.cpp' \) -print | sort)
  [ "$status" -eq 0 ] && echo "$name layers: every include goes down or across"
  return "$status"
}

status=0
layers=("${engine_layers[@]}")
(check engine "${1:-$root/engine}") || status=1
if [ $# -eq 0 ]; then
  layers=("${tutor_layers[@]}")
  (check tutor "$root/tutor") || status=1
fi
exit "$status"
