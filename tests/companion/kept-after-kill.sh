#!/bin/bash
# Runs kept-after-kill.py against Kelvano_Act.exe under Xvfb on the xcb
# platform, on a session bus of its own with the accessibility bus it starts
# (as tests/appearance/atspi/run-atspi-test.sh does), with the settings in a
# fresh folder of the test's own. Exits 77 (skipped) where Xvfb,
# dbus-run-session or pyatspi is missing.
#
#   kept-after-kill.sh KELVANO_ACT
set -u
program=$1
here=$(dirname "$0")
for tool in Xvfb dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: no python3-pyatspi"; exit 77; }
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || { echo "skipped: no at-spi2-core"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work HOME=$work XDG_CONFIG_HOME=$work/config
exec dbus-run-session -- bash -c '
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$0/display" 2>"$0/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$0/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$0/display")
  # The registry that makes the key presses is started by the bus: it needs the display too.
  dbus-update-activation-environment DISPLAY
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb /usr/bin/python3 "$1/kept-after-kill.py" "$2"
  status=$?
  kill $xvfb
  exit $status' "$work" "$here" "$program"
