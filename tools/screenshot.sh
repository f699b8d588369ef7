#!/usr/bin/env bash
# Takes a screenshot of Kelvano's window under a virtual X display.
# Usage: tools/screenshot.sh OUTPUT.png [xdotool actions...]
set -euo pipefail
out=${1:?output png}
program=${KELVANO:-build/product/Kelvano}
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $program_pid $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$program" &
program_pid=$!
sleep 2
DISPLAY=$display import -window root "$out"
