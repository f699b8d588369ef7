# Sourced by the tests that run Kelvano_Act.exe as a process, whose first
# argument is the program: fail counts a failure, run runs the program as a
# script would, with no display at all and in a UTF-8 locale.
set -u
exe=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

run() {  # run ARGS...: sets out, err, status
    local errfile
    errfile=$(mktemp)
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 "$exe" "$@" 2>"$errfile")
    status=$?
    err=$(cat "$errfile")
    rm -f "$errfile"
}
