#!/bin/sh
# Pictures the companion window (Kelvano_Act.exe) under a virtual X display:
# the screenshot driver builds the window as the program does, types in a
# system, clicks an operation and saves the window. Three pictures:
#   companion-gauss.png         x + y + z = 1, 2x + 2y + 2z = 2, x - y = 0 by
#                               the Gauss method, with its general solution
#   companion-cramer-start.png  an order-3 system by Cramer's rule: the main
#                               determinant written out and expanded
#   companion-cramer-end.png    the same report at its end: the quotients and
#                               the fractional answers
# and, when a headless Chromium is at hand, companion-help.png: the help
# page at the companion's section, as F1 opens it (tools/help-screenshot.sh).
#
# usage: tools/companion-screenshot.sh [OUT_DIR] [BUILD_DIR]
#   OUT_DIR defaults to screenshots/out (git-ignored), BUILD_DIR to build/.
set -eu

repo_dir=$(cd "$(dirname "$0")/.." && pwd)
out_dir=${1:-"$repo_dir/screenshots/out"}
build_dir=${2:-"$repo_dir/build"}
driver="$build_dir/tests/companion/companion_screenshot_driver"

if ! command -v Xvfb >/dev/null 2>&1; then
    sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q xvfb
fi

cmake --build "$build_dir" --target companion_screenshot_driver -j2 >/dev/null

mkdir -p "$out_dir"

# Xvfb picks a free display itself and writes its number to the file.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 50); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }

for scene in gauss cramer-start cramer-end; do
    out="$out_dir/companion-$scene.png"
    rm -f "$out"  # so that a failed run is not mistaken for a fresh shot
    DISPLAY=":$(cat "$display_file")" QT_QPA_PLATFORM=xcb "$driver" "$out" "$scene"
    [ -s "$out" ] || { echo "no screenshot was written to $out" >&2; exit 1; }
    echo "$out"
done

if command -v chromium >/dev/null 2>&1; then
    "$repo_dir/tools/help-screenshot.sh" "$out_dir/companion-help.png" 1000,1400 companion
else
    echo "no chromium: the help section is not pictured (tools/help-screenshot.sh installs it)" >&2
fi
