#!/usr/bin/env bash
# The button glyphs the program compiles in are exactly what their drawing
# script writes: draws them afresh into a temporary folder and compares.
#   tests/glyphs/check-glyphs.sh SOURCE_DIR
set -euo pipefail
glyphs="$1/resources/glyphs"
drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT
python3 "$glyphs/draw_glyphs.py" "$drawn"
status=0
for committed in "$glyphs"/*.xpm; do
  diff -u "$committed" "$drawn/${committed##*/}" || status=1
done
for fresh in "$drawn"/*.xpm; do
  [ -e "$glyphs/${fresh##*/}" ] || { echo "draw_glyphs.py writes ${fresh##*/}, which is not committed" >&2; status=1; }
done
exit $status
