#!/bin/bash
# A focused field and an open cell editor holding 1, 3 and 10 MB of text:
# repaint, keystroke, idle processor time and peak memory, one process each.
#
#   bench/mainwindow/long-text-editing.sh [BUILD_DIR] [MEGABYTES...]   (defaults: build 1 3 10)
set -euo pipefail

build=${1:-build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1 3 10)
program="$build/bench/mainwindow/long_text_editing"
[ -x "$program" ] || { echo "missing $program: build the benchmarks target" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
for where in field cell; do
  for megabytes in "${sizes[@]}"; do "$program" "$where" "$megabytes"; done
done
