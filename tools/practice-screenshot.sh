#!/bin/sh
# Pictures the companion's «Практика» tab under a virtual X display
# (tests/companion/PracticeScreenshotDriver.cpp): practice-midway.png, a
# 3 × 3 system in echelon form after three typed steps, and
# practice-wrong-step.png, a student's wrong step caught; and a variant sheet
# with its key saved as PDF by the command line, pictured with pdftoppm
# (practice-sheet.png, practice-key.png).
#
# usage: tools/practice-screenshot.sh [OUT_DIR] [BUILD_DIR]
#   OUT_DIR defaults to screenshots/out (git-ignored), BUILD_DIR to build/.
set -eu

repo_dir=$(cd "$(dirname "$0")/.." && pwd)
out_dir=${1:-"$repo_dir/screenshots/out"}
build_dir=${2:-"$repo_dir/build"}
driver="$build_dir/tests/companion/practice_screenshot_driver"
companion="$build_dir/product/Kelvano_Act.exe"

cmake --build "$build_dir" --target practice_screenshot_driver Kelvano_Act -j2 >/dev/null
mkdir -p "$out_dir"

for scene in midway wrong-step; do
    rm -f "$out_dir/practice-$scene.png"
    xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$driver" "$out_dir/practice-$scene.png" "$scene"
    [ -s "$out_dir/practice-$scene.png" ] || { echo "nothing was written for $scene" >&2; exit 1; }
    echo "$out_dir/practice-$scene.png"
done

"$companion" --generate 4 --size 3x3 --kind unique --denominator 2 --seed 2026 --format pdf \
    --output "$out_dir/practice-sheet.pdf" --key "$out_dir/practice-key.pdf"
for part in sheet key; do
    pdftoppm -png -r 80 -singlefile "$out_dir/practice-$part.pdf" "$out_dir/practice-$part"
    echo "$out_dir/practice-$part.png"
done
