#!/usr/bin/env bash
# Screenshots of the main window under a virtual X display, into screenshots/out/.
set -euo pipefail
build=${1:-build}
out=${2:-screenshots/out}
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb "$build/tools/screenshots/kelvano_screenshots" "$out"
ls -l "$out"
