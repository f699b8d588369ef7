#!/bin/sh
# Pictures the companion window (Kelvano_Act.exe) under a virtual X display:
# the screenshot driver builds the window as the program does, types in
# x + y + z = 1, 2x + 2y + 2z = 2, x - y = 0, clicks the Gauss method and
# saves the window with its general solution.
#
# usage: tools/companion-screenshot.sh [OUT.png] [BUILD_DIR]
#   OUT defaults to screenshots/out/companion-gauss.png (git-ignored),
#   BUILD_DIR to build/.
set -eu

repo_dir=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$repo_dir/screenshots/out/companion-gauss.png"}
build_dir=${2:-"$repo_dir/build"}
driver="$build_dir/tests/companion/companion_screenshot_driver"

if ! command -v Xvfb >/dev/null 2>&1; then
    sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q xvfb
fi

cmake --build "$build_dir" --target companion_screenshot_driver -j2 >/dev/null

mkdir -p "$(dirname "$out")"
rm -f "$out"  # so that a failed run is not mistaken for a fresh shot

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

DISPLAY=":$(cat "$display_file")" QT_QPA_PLATFORM=xcb "$driver" "$out"

[ -s "$out" ] || { echo "no screenshot was written to $out" >&2; exit 1; }
echo "$out"
