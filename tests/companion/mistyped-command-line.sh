#!/bin/bash
# Mistyped command lines as a new user types them, each run with no display
# and, when this script runs on a display (tests/on-xvfb.sh), with it too:
# every one exits 2 with a Ukrainian line naming what is wrong and the hint
# to --help, on standard error; no window opens and nothing aborts.
#   mistyped-command-line.sh path/to/Kelvano_Act.exe
set -u
exe=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Each case: the expected start of the message, then the arguments.
check() {
  local expected=$1 display errfile status err
  shift
  for display in none ${DISPLAY:+"$DISPLAY"}; do
    errfile=$(mktemp)
    if [ "$display" = none ]; then
      env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 timeout 30 "$exe" "$@" >/dev/null 2>"$errfile" </dev/null
    else
      env DISPLAY="$display" LC_ALL=C.UTF-8 timeout 30 "$exe" "$@" >/dev/null 2>"$errfile" </dev/null
    fi
    status=$?
    err=$(cat "$errfile")
    rm -f "$errfile"
    [ "$status" = 2 ] || fail "[$*] display $display: status $status ($err)"
    [[ "$err" == "Kelvano_Act.exe: $expected"* ]] ||
      fail "[$*] display $display: message $err"
    grep -qx 'Довідка: Kelvano_Act.exe --help' <<<"$err" || fail "[$*] display $display: no hint in $err"
  done
}

check 'невідомий параметр «--metod».' --metod det --matrix 1
check 'невідомий параметр «-h»' -h
check 'зайвий аргумент «help».' help
check 'невідомий параметр «--HELP».' --HELP
check 'не задано, що робити' --format text
check 'не задано, що робити' --matrix "1 2; 3 4"
check 'порожній аргумент' ""
check 'параметр --method потребує значення.' --method
check 'параметр --matrix потребує значення.' --method det --matrix
check '--size: потрібен розмір' --generate 3 --size 3x --kind unique --format json
check '--size: потрібен розмір' --generate 3 --size "3x " --kind unique --format json

# With no argument at all and no display, the window cannot open: said so.
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 timeout 30 "$exe" 2>&1 >/dev/null)
status=$?
[ "$status" = 2 ] && grep -q '^Kelvano_Act.exe: немає дисплея' <<<"$err" || fail "no arguments, no display: $status $err"

[ "$failures" = 0 ] && echo "every mistyped command line refused"
exit $((failures > 0))
