#!/bin/bash
# The companion with twelve entries of about a megabyte each: processor time
# and peak memory of each operation as a whole process (start-up included;
# the "none" row is start-up with the entries typed in and no operation).
# Runs longer than LIMIT seconds are stopped and shown as such; an operation
# that ended in the error box is marked.
#
#   bench/companion/huge-entries.sh [BUILD_DIR] [LIMIT] [KINDS...]   (defaults: build 120 padded tiny dense)
set -uo pipefail

build=${1:-build}
limit=${2:-120}
shift 2 2>/dev/null || shift $#
kinds=("${@:-padded}")
[ $# -eq 0 ] && kinds=(padded tiny dense)
driver="$build/bench/companion/companion_huge_entries"
[ -x "$driver" ] || { echo "missing $driver: build the benchmarks target" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
out=$(mktemp)
trap 'rm -f "$out"' EXIT

operations=$("$driver" list list 2>/dev/null)
printf "%-8s %-14s %12s %14s\n" entries operation "cpu s" "peak MiB"
for kind in "${kinds[@]}"; do
  for operation in $operations; do
    timeout "$limit" /usr/bin/time -f "%U %S %M" -o "$out" "$driver" "$kind" "$operation" >/dev/null 2>&1
    status=$?
    case $status in
      0) note="" ;;
      3) note="error box" ;;
      124) printf "%-8s %-14s %12s %14s\n" "$kind" "$operation" ">$limit" "(stopped)"; continue ;;
      *) note="exit $status" ;;
    esac
    awk -v k="$kind" -v o="$operation" -v n="$note" \
      'END { printf "%-8s %-14s %12.2f %14.1f  %s\n", k, o, $1 + $2, $3 / 1024, n }' "$out"
  done
done
