#!/bin/sh
# Runs a test program on the X11 platform inside a private Xvfb server, as on
# a desktop; the caller sets the platform theme. Exits 77 (skipped) when
# Xvfb is not installed.
# Usage: on-xvfb.sh PROGRAM [ARGUMENT...]
set -eu
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xvfb-run >/dev/null 2>&1; then
    echo "Xvfb is not installed: skipped"
    exit 77
fi
exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb "$@"
