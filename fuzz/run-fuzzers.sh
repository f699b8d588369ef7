#!/usr/bin/env bash
# Runs every fuzz target for a while, one after another, from the seeds kept
# in fuzz/corpus/<target>/ and what earlier runs found in the build folder.
#   fuzz/run-fuzzers.sh <build folder> <seconds per target>
# New inputs go to <build folder>/corpus/<target>/, never into the seeds; an
# input that breaks a target is saved in <build folder>/findings/ and the
# script fails.
set -euo pipefail
build=${1:?build folder}
seconds=${2:?seconds per target}
here=$(cd "$(dirname "$0")" && pwd)
targets=(text_to_float float_round_trip win1251_text solve_path linalg_properties practice_properties command_line cell_store error_box_text line_editor_steps)

# The targets that run Qt widgets use the same leak suppressions as the
# sanitized test suite.
export LSAN_OPTIONS=suppressions=$here/../tools/lsan.supp:print_suppressions=0

mkdir -p "$build/findings"
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target"
  dict=()
  [ -f "$here/$target.dict" ] && dict=(-dict="$here/$target.dict")
  echo "== $target for ${seconds}s"
  # max_len 4096: long enough for digit strings that pass the 64-bit and
  # extended ranges, short enough to keep executions fast.
  "$build/$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target-" "${dict[@]}" \
    "$build/corpus/$target" "$here/corpus/$target" 2>"$build/$target.log" || {
      tail -n 60 "$build/$target.log"
      echo "FAILED: $target (inputs in $build/findings/)"
      exit 1
    }
  grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|#[0-9]+ +DONE)' "$build/$target.log" || true
done
