#!/usr/bin/env bash
# The fuzz targets of tests/fuzz, built with clang's libFuzzer and the address and
# undefined-behaviour sanitizers in their own build folder.
#
#   tools/fuzz.sh                  regression run: each target over its corpus, then a short
#                                  fixed number of runs (CI)
#   tools/fuzz.sh campaign [T...]  long campaign of the targets T (all by default); new inputs
#                                  are kept in build-fuzz/campaign/<target>, findings in
#                                  build-fuzz/campaign/findings/<target>
#
# Settings: FUZZ_BUILD_DIR (build-fuzz), JOBS (3); for the regression run FUZZ_RUNS (runs per
# target, corpus included, 2000); for a campaign FUZZ_TIME (seconds per target, 3600) and
# FUZZ_MAX_RUNS (executions per target, no limit by default) and FUZZ_PARALLEL (targets run
# at the same time, 1). Without clang++ it does nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
mode="${1:-regression}"
[ $# -gt 0 ] && shift

if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: fuzz targets skipped (tools/install-deps.sh installs it)"
  exit 0
fi

targets_all=(figure_text figure_line figure_drawing figure_window metafile_player scribano_expression scribano_drawing saved_work figure_text_file
  phrase_file)

# Inputs a target starts from besides its own corpus; its dictionary.
seeds() {
  case "$1" in
    figure_text | figure_drawing | figure_window) echo "$root/tutor/resources/scripts" ;;
  esac
}
dictionary() {
  case "$1" in
    figure_text | figure_line | figure_drawing | figure_window | figure_text_file | phrase_file)
      echo "$root/tests/fuzz/figure_text.dict" ;;
    scribano_expression) echo "$root/tests/fuzz/scribano_expression.dict" ;;
    scribano_drawing) echo "$root/tests/fuzz/scribano_drawing.dict" ;;
    metafile_player) echo "$root/tests/fuzz/metafile_player.dict" ;;
  esac
}
max_len() {
  case "$1" in
    figure_text | figure_drawing | figure_window) echo 8192 ;;
    metafile_player) echo 16384 ;;
    # Room for an entry text as long as its length word allows.
    saved_work | figure_text_file) echo 70000 ;;
    *) echo 600 ;;
  esac
}

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFUZZ=ON -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-3}" --target fuzz_targets

options() {
  local t=$1 d
  d=$(dictionary "$t")
  echo "-max_len=$(max_len "$t") ${d:+-dict=$d}"
}

if [ "$mode" = regression ]; then
  runs="${FUZZ_RUNS:-2000}"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  for t in "${targets_all[@]}"; do
    mkdir -p "$work/$t"
    start=$(date +%s)
    # New inputs go to the scratch folder, never into the corpus of the sources.
    # shellcheck disable=SC2046
    "$build/tests/fuzz/fuzz_$t" -seed=1 -runs="$runs" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$work/" $(options "$t") "$work/$t" "$root/tests/fuzz/corpus/$t" $(seeds "$t") \
      >"$work/$t.log" 2>&1 || {
      tail -n 60 "$work/$t.log" >&2
      echo "fuzz target $t failed" >&2
      exit 1
    }
    echo "fuzz target $t: $(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$work/$t.log" | tail -n 1), $(($(date +%s) - start)) s"
  done
  exit 0
fi

if [ "$mode" != campaign ]; then
  echo "usage: tools/fuzz.sh [regression | campaign [target...]]" >&2
  exit 2
fi
[ $# -gt 0 ] && targets=("$@") || targets=("${targets_all[@]}")
campaign="$build/campaign"
campaign_one() {
  local t=$1
  mkdir -p "$campaign/$t" "$campaign/findings/$t"
  echo "campaign of $t: ${FUZZ_TIME:-3600} s, log in $campaign/$t.log"
  # Inputs slower than a second count as findings, as do crashes, leaks, sanitizer reports and
  # allocations of more than 1 GB. The sanitizers' allocator keeps what is freed, so the
  # process grows over a long campaign without any leak: its limit is set higher.
  # shellcheck disable=SC2046
  "$build/tests/fuzz/fuzz_$t" -timeout=1 -malloc_limit_mb=1024 -rss_limit_mb=6144 -max_total_time="${FUZZ_TIME:-3600}" \
    -runs="${FUZZ_MAX_RUNS:--1}" -print_final_stats=1 -artifact_prefix="$campaign/findings/$t/" \
    $(options "$t") "$campaign/$t" "$root/tests/fuzz/corpus/$t" $(seeds "$t") >"$campaign/$t.log" 2>&1 || true
  echo "$t: $(grep -E '^stat::number_of_executed_units' "$campaign/$t.log" | grep -Eo '[0-9]+$') executions," \
    "$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$campaign/$t.log" | tail -n 1)," \
    "slowest $(grep -E '^stat::slowest_unit_time_sec' "$campaign/$t.log" | grep -Eo '[0-9]+$') s," \
    "$(find "$campaign/findings/$t" -type f | wc -l) findings"
}
# FUZZ_PARALLEL targets at a time.
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "${FUZZ_PARALLEL:-1}" ]; do wait -n; done
  campaign_one "$t" &
done
wait
