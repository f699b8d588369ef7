#!/bin/bash
# Runs a test program on the X11 platform inside an Xvfb server of its own, as
# on a desktop; the caller sets the platform theme. With --reader the program
# runs as on a screen reader user's desktop: on a session bus of its own with
# the accessibility bus it starts, Qt's accessibility forced on, the registry
# (which makes generated key presses) told the display, home and settings in
# a fresh folder. Exits 77 (skipped) where Xvfb is missing, or for --reader
# dbus-run-session, at-spi2-core or python3-pyatspi.
#
#   on-xvfb.sh [--reader] PROGRAM [ARGUMENT...]
set -u
reader=false
[ "${1-}" = --reader ] && { reader=true; shift; }
skip() { echo "skipped: $1"; exit 77; }
command -v Xvfb >/dev/null || skip "no Xvfb"
if $reader; then
  command -v dbus-run-session >/dev/null || skip "no dbus-run-session"
  # Debian's own Python, where python3-pyatspi installs.
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "no python3-pyatspi"
  [ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || skip "no at-spi2-core"
fi

work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill $server 2>/dev/null; wait; rm -rf "$work"' EXIT

# The server picks a free display and writes its number once it takes
# clients. -noreset keeps it as it is when its last client leaves: the
# accessibility bus launcher connects and leaves at the session's start, and
# a server resetting then turns away the program starting beside it.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
display=
for _ in $(seq 300); do
  # The number is written whole with its line end.
  if [ -s "$work/display" ] && [ -z "$(tail -c 1 "$work/display")" ]; then
    display=$(head -n 1 "$work/display")
    break
  fi
  kill -0 $server 2>/dev/null || break
  sleep 0.1
done
if [ -z "$display" ]; then
  echo "Xvfb did not start:"
  cat "$work/xvfb.log"
  exit 1
fi

export DISPLAY=:$display QT_QPA_PLATFORM=xcb
if $reader; then
  export HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  # The readers' scripts share tests/reader.py.
  export PYTHONPATH=$(cd "$(dirname "$0")" && pwd)${PYTHONPATH:+:$PYTHONPATH}
  dbus-run-session -- bash -c 'dbus-update-activation-environment DISPLAY && "$@"' on-xvfb "$@"
else
  "$@"
fi
status=$?
exit $status
