#!/bin/bash
# Start-up of Kelvano and of its companion Kelvano_Act against a bare Qt
# Widgets program showing an empty window of the same size, all offscreen: whole-process wall time and peak resident
# memory over RUNS runs of each, interleaved, with mean, median and the ratio.
# Processor time (user + system) is shown too: on a machine shared with other
# work it varies far less than wall time.
#
#   bench/mainwindow/startup.sh [BUILD_DIR] [RUNS]      (defaults: build 30)
set -euo pipefail

build=${1:-build}
runs=${2:-30}
programs=("$build/bench/mainwindow/kelvano_startup" "$build/bench/companion/kelvano_act_startup"
          "$build/bench/mainwindow/bare_widget_startup")
export QT_QPA_PLATFORM=offscreen
for program in "${programs[@]}"; do
  [ -x "$program" ] || { echo "missing $program: build the benchmarks target" >&2; exit 1; }
done
samples=$(mktemp -d)
trap 'rm -rf "$samples"' EXIT

# One run: wall seconds (bash's microsecond clock), peak kilobytes and
# processor seconds (GNU time, to the hundredth).
run_once() {
  local program=$1 out=$2 start end
  start=$EPOCHREALTIME
  /usr/bin/time -f "%M %U %S" -o "$samples/time" "$program" >/dev/null 2>&1
  end=$EPOCHREALTIME
  echo "$start $end $(cat "$samples/time")" | awk '{ printf "%.6f %d %.2f\n", $2 - $1, $3, $4 + $5 }' >> "$out"
}

for program in "${programs[@]}"; do run_once "$program" /dev/null; done  # warm the file cache
for ((i = 0; i < runs; i++)); do
  for program in "${programs[@]}"; do run_once "$program" "$samples/${program##*/}"; done
done

# Prints "mean median" of one column.
statistics() {
  cut -d' ' -f"$1" "$2" | sort -g | awk '{ v[NR] = $1; s += $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.6g %.6g", s / NR, m }'
}

declare -A wall_median rss_median cpu_median
printf "%-22s %12s %12s %14s %14s %12s\n" program "wall mean s" "wall median" "peak mean KiB" "peak median" \
  "cpu median s"
for program in "${programs[@]}"; do
  name=${program##*/}
  read -r wall_mean wall_median[$name] <<< "$(statistics 1 "$samples/$name")"
  read -r rss_mean rss_median[$name] <<< "$(statistics 2 "$samples/$name")"
  read -r _ cpu_median[$name] <<< "$(statistics 3 "$samples/$name")"
  printf "%-22s %12.4f %12.4f %14.0f %14.0f %12.3f\n" "$name" "$wall_mean" "${wall_median[$name]}" "$rss_mean" \
    "${rss_median[$name]}" "${cpu_median[$name]}"
done
awk -v w1="${wall_median[kelvano_startup]}" -v w2="${wall_median[bare_widget_startup]}" \
    -v r1="${rss_median[kelvano_startup]}" -v r2="${rss_median[bare_widget_startup]}" \
    -v c1="${cpu_median[kelvano_startup]}" -v c2="${cpu_median[bare_widget_startup]}" \
  'BEGIN { printf "Kelvano / bare, medians: wall %.3fx, peak memory %.3fx (goal: at most 1.15x on both); processor %.3fx\n", w1 / w2, r1 / r2, c1 / c2 }'
awk -v w1="${wall_median[kelvano_act_startup]}" -v w2="${wall_median[bare_widget_startup]}" \
    -v r1="${rss_median[kelvano_act_startup]}" -v r2="${rss_median[bare_widget_startup]}" \
    -v c1="${cpu_median[kelvano_act_startup]}" -v c2="${cpu_median[bare_widget_startup]}" \
  'BEGIN { printf "Kelvano_Act / bare, medians: wall %.3fx, peak memory %.3fx; processor %.3fx\n", w1 / w2, r1 / r2, c1 / c2 }'
