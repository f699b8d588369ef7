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
servers=()
trap 'kill "${servers[@]}" 2>/dev/null; wait; rm -rf "$work"' EXIT

# True once display :$1 answers an X connection setup with success: the
# server has taken the display and lets a client in.
takes_clients() {
  /usr/bin/python3 - "$1" <<'PYTHON'
import socket, sys
client = socket.socket(socket.AF_UNIX)
client.settimeout(5)
try:
    client.connect("\0/tmp/.X11-unix/X" + sys.argv[1])
except OSError:
    client.connect("/tmp/.X11-unix/X" + sys.argv[1])
client.sendall(b"l\0\x0b\0\0\0\0\0\0\0\0\0")  # little-endian, protocol 11.0, no authorisation
sys.exit(0 if client.recv(1) == b"\1" else 1)
PYTHON
}

# Starts a server on a display it picks itself among the free ones, and waits
# until it takes clients; another test's server starting or stopping at the
# same moment can cost a try. A server that never takes clients is left
# running until the end, so the next try picks another display.
start_server() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  servers+=($!)
  for _ in $(seq 200); do
    if [ "$(tail -c 1 "$work/display")" = "" ] && [ -s "$work/display" ]; then
      display=$(head -n 1 "$work/display")
      takes_clients "$display" 2>/dev/null && return 0
    fi
    kill -0 "${servers[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  return 1
}

for try in 1 2 3; do
  start_server && break
  echo "Xvfb did not start (try $try):"
  cat "$work/xvfb.log"
  [ $try = 3 ] && exit 1
done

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
