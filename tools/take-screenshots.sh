#!/usr/bin/env bash
# Screenshots of the main window under a virtual X display, into screenshots/out/:
# at the designed scale, then with the desktop scaled by 1.5 and by 2. Under
# openbox, when it is installed, so the windows get a frame.
set -euo pipefail
if [ "${1:-}" = --in-session ]; then
  driver=$2/tools/screenshots/kelvano_screenshots out=$3
  if command -v openbox >/dev/null; then
    openbox & sleep 1
  fi
  "$driver" "$out"
  QT_SCALE_FACTOR=1.5 "$driver" "$out" scale-1.5-
  QT_SCALE_FACTOR=2 "$driver" "$out" scale-2-
  exit
fi
build=${1:-build}
out=${2:-screenshots/out}
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb bash "$0" --in-session "$build" "$out"
ls -l "$out"
