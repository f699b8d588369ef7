#!/bin/bash
# Start-up of Kelvano and of its companion Kelvano_Act in instructions, from
# exec to the first paint of the window, counted by valgrind's callgrind, against a
# bare Qt window of the same size: one that draws a line of text (the
# reference; goal: Kelvano at most 1.25 times it) and an empty one. All offscreen.
# Instruction counts barely vary between runs, so one run of each is enough.
#
#   bench/mainwindow/startup-instructions.sh [BUILD_DIR]      (default: build)
set -euo pipefail

build=${1:-build}
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
profiles=$(mktemp -d)
trap 'rm -rf "$profiles"' EXIT

# Prints the instructions one run of the program executes.
instructions() {
  local out="$profiles/callgrind.out"
  valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1
  awk '/^(summary|totals):/ { print $2; exit }' "$out"
}

missing=0
declare -A count
while read -r name program arguments; do
  if [ ! -x "$build/$program" ]; then
    echo "missing $build/$program: build the benchmarks target" >&2
    missing=1
    continue
  fi
  # shellcheck disable=SC2086  # the arguments are one word or none
  count[$name]=$(instructions "$build/$program" $arguments)
done <<'PROGRAMS'
bare-with-text bench/mainwindow/bare_widget_startup --one-line-of-text
bare-empty bench/mainwindow/bare_widget_startup
kelvano bench/mainwindow/kelvano_startup
kelvano-act bench/companion/kelvano_act_startup
PROGRAMS

printf "%-16s %16s %18s %14s\n" program instructions "/ window with text" "/ empty window"
for name in bare-with-text bare-empty kelvano kelvano-act; do
  [ -n "${count[$name]:-}" ] || continue
  awk -v name="$name" -v n="${count[$name]}" -v text="${count[bare-with-text]:-0}" -v empty="${count[bare-empty]:-0}" \
    'BEGIN { printf "%-16s %16d %17.3fx %13.3fx\n", name, n, text ? n / text : 0, empty ? n / empty : 0 }'
done
echo "goal: Kelvano at most 1.25x the window that draws one line of text"
exit "$missing"
