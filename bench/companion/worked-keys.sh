#!/bin/bash
# A teacher's largest key: COUNT (1000) variants of 6 × 6, each worked by
# Gauss–Jordan, written in every format by Kelvano_Act.exe as a whole
# process: wall time and peak resident memory of each (the task sheet is
# written too, as it always is with a key).
#
#   bench/companion/worked-keys.sh [BUILD_DIR] [COUNT]   (defaults: build 1000)
set -uo pipefail

build=${1:-build}
count=${2:-1000}
exe="$build/product/Kelvano_Act.exe"
[ -x "$exe" ] || { echo "missing $exe: build the Kelvano_Act target" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
printf '%-8s %10s %14s %14s\n' format seconds "peak MB" "key MB"
for format in text html latex odt docx pdf; do
    /usr/bin/time -f '%e %M' -o "$work/time" "$exe" --generate "$count" --size 6x6 --kind unique --seed 1 --worked \
        --format "$format" --output "$work/sheet.$format" --key "$work/key.$format" >/dev/null 2>"$work/err" ||
        { echo "$format: failed: $(cat "$work/err")"; continue; }
    read -r seconds kilobytes <"$work/time"
    printf '%-8s %10s %14s %14s\n' "$format" "$seconds" "$((kilobytes / 1024))" \
        "$(($(stat -c %s "$work/key.$format") / 1048576))"
done
