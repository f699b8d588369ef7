#!/bin/sh
# Pictures the companion window (Kelvano_Act.exe) under a virtual X display:
# the screenshot driver builds the window as the program does, enters a
# system, runs a method and saves the window (see ScreenshotDriver.cpp for
# each scene). The pictures, companion-SCENE.png:
#   gauss         the Gauss method's general solution, order 3
#   cramer-start  an order-3 Cramer report at the window's opening size
#   cramer-end    the same report at its end
#   enlarged      the same in a window enlarged to 1000 x 740
#   entry-5x5     a 5 x 5 system entered
#   unique        the picture of two lines crossing at (1; 2)
#   parallel      the picture of two parallel lines
#   planes        the picture of three planes through one point
#   planes-line   the picture of three planes through one line
#   det-4x4       a 4 x 4 determinant: zeros made in one column, one expansion
#   inverse       an order-3 inverse by (A | E)
#   general-3x4   3 equations in 4 unknowns: the general solution
#   gauss-4x4     a 4 x 4 Gauss report with fractions
# and companion-pdf.png, the first page of the order-3 Cramer report saved
# as PDF (companion-pdf.pdf), and companion-pdf-gauss-4x4.png, of the 4 x 4
# Gauss report, made with pdftoppm when poppler-utils is at
# hand; and, when a headless Chromium is at hand, companion-help.png: the
# companion's help page, as F1 opens it (tools/help-screenshot.sh).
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

shoot() {  # SCENE OUT: runs the driver and checks it wrote OUT
    rm -f "$2"  # so that a failed run is not mistaken for a fresh shot
    DISPLAY=":$(cat "$display_file")" QT_QPA_PLATFORM=xcb "$driver" "$out_dir/companion-$1.png" "$1"
    [ -s "$2" ] || { echo "nothing was written to $2" >&2; exit 1; }
    echo "$2"
}

for scene in gauss cramer-start cramer-end enlarged entry-5x5 unique parallel planes planes-line det-4x4 inverse general-3x4 gauss-4x4; do
    shoot "$scene" "$out_dir/companion-$scene.png"
done

for scene in pdf pdf-gauss-4x4; do
    shoot "$scene" "$out_dir/companion-$scene.pdf"
    if command -v pdftoppm >/dev/null 2>&1; then
        pdftoppm -png -r 80 -singlefile "$out_dir/companion-$scene.pdf" "$out_dir/companion-$scene"
        echo "$out_dir/companion-$scene.png"
    else
        echo "no pdftoppm: the saved PDF is not pictured (poppler-utils)" >&2
    fi
done

if command -v chromium >/dev/null 2>&1; then
    "$repo_dir/tools/help-screenshot.sh" "$out_dir/companion-help.png" 1000,1400 "" companion.htm
else
    echo "no chromium: the help section is not pictured (tools/help-screenshot.sh installs it)" >&2
fi
