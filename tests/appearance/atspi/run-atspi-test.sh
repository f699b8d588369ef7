#!/bin/bash
# Runs a reader's script (read-fields.py, hear-keys.py) against its driver as
# an orca user's desktop would:
# under Xvfb on the xcb platform, on a session bus of its own with the
# accessibility bus it starts, Qt's accessibility forced on. Exits 77
# (skipped) where Xvfb, dbus-run-session or pyatspi is missing.
#
#   run-atspi-test.sh SCRIPT DRIVER
set -u
script=$1
driver=$2
here=$(dirname "$0")
for tool in Xvfb dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
# Debian's own Python, where python3-pyatspi installs.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: no python3-pyatspi"; exit 77; }
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || { echo "skipped: no at-spi2-core"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work HOME=$work
exec dbus-run-session -- bash -c '
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$0/display" 2>"$0/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$0/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$0/display")
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb /usr/bin/python3 "$1/$2" "$3"
  status=$?
  kill $xvfb
  exit $status' "$work" "$here" "$script" "$driver"
