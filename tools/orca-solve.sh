#!/bin/bash
# Hand run, not a test: the real Orca screen reader listens while xdotool
# works a program by keys alone, as a blind student does; what Orca would say
# is taken from its debug log (Orca writes "SPEECH OUTPUT:" lines there even
# when speech-dispatcher cannot be reached, as here).
#   - the main window: a 3x3 system typed and solved;
#   - with --companion, Kelvano_Act.exe: a 3x3 system typed, «Метод Гаусса»,
#     the report read line by line, the verdict heard, two steps on the
#     «Практика» tab and an answer checked.
#
# Needs: apt-get install --no-install-recommends orca xdotool openbox
#        (plus Xvfb, at-spi2-core, python3-pyatspi as for the reader tests).
# Orca installed with its recommends (speech-dispatcher) waits for a speech
# server at start and may say nothing into its log for a long while: install
# it with --no-install-recommends as above, or run this with
# SPEECHD_CMD=/bin/false.
#
#   tools/orca-solve.sh [--companion] [PROGRAM [OUTDIR]]
# PROGRAM defaults to build/product/Kelvano (build/product/Kelvano_Act.exe
# with --companion); OUTDIR (default /tmp/orca-out) gets orca-debug.out,
# speech.txt (the spoken lines) and marks.txt (the key steps with their
# times, to match against speech.txt).
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1-}" != --inside ]; then
  run=main
  default=$here/build/product/Kelvano
  if [ "${1-}" = --companion ]; then
    run=companion
    default=$here/build/product/Kelvano_Act.exe
    shift
  fi
  program=$(realpath "${1:-$default}")
  out=${2:-/tmp/orca-out}
  mkdir -p "$out" && rm -f "$out"/*
  ORCA_OUT=$out "$here/tests/on-xvfb.sh" --reader bash "$0" --inside "$run" "$program"
  grep "SPEECH OUTPUT" "$out/orca-debug.out" | sed "s/ *{'established.*//; s/ - SPEECH OUTPUT: / /" >"$out/speech.txt"
  echo "$(wc -l <"$out/speech.txt") spoken lines in $out/speech.txt"
  exit 0
fi
run=$2
program=$3
out=$ORCA_OUT

key() { xdotool key --delay 150 "$@"; sleep 1; }
typ() { xdotool type --delay 150 -- "$1"; sleep 0.8; }
mark() { echo "=== $* $(date +%H:%M:%S.%N)" >>"$out/marks.txt"; }
# The three cells of the grid's current row, from its first column: Enter
# opens a cell's editor, Enter closes it, Right goes to the next cell.
row() {
  mark cell "$1"; key Return; typ "$1"; key Return; key Right
  mark cell "$2"; key Return; typ "$2"; key Return; key Right
  mark cell "$3"; key Return; typ "$3"; key Return
}

openbox >"$out/openbox.log" 2>&1 &
wm=$!
sleep 1
mkdir -p "$HOME/orca-prefs"
orca --replace -u "$HOME/orca-prefs" --debug-file="$out/orca-debug.out" >"$out/orca.log" 2>&1 &
reader=$!
sleep 8
# From the session's own home: a dialog the keys open by mistake saves there.
(cd "$HOME" && exec "$program") >"$out/program.log" 2>&1 &
app=$!
sleep 4

solve_in_main_window() {
  xdotool search --name '^Kelvano$' windowactivate --sync 2>>"$out/xdotool.log"
  sleep 2
  # The focus starts on «другого порядку».
  mark Down; key Down
  mark Return-accept; key Return
  # «Прийняти», «Розв'язати», «Очистити», the grid.
  mark Tab-x4-into-grid; key Tab; key Tab; key Tab; key Tab
  row 1 1 0; key Down; key Home
  row 1 -1 0; key Down; key Home
  row 0 0 1
  # «Вихід», «Допомога», «Виконати дії(опція)», b1.
  mark Tab-x4-to-b1; key Tab; key Tab; key Tab; key Tab
  mark b1; typ 3; key Tab
  mark b2; typ 1; key Tab
  mark b3; typ 5
  # The result fields take no Tab: b3 goes on to the radio button, «Прийняти», «Розв'язати».
  mark Tab-x3-to-Solve; key Tab; key Tab; key Tab
  mark Space-solve; key space
  sleep 3
}

# Tab until the focus is on the control whose accessible name begins so, at
# most 30 times (asked over AT-SPI: Orca's log lags its speech).
tab_to() {
  for _ in $(seq 30); do
    case "$(/usr/bin/python3 "$here/tools/orca-focused.py" 2>/dev/null)" in "$1"*) return 0 ;; esac
    key Tab
  done
  mark "never reached $1"
}

work_in_companion() {
  xdotool search --name 'Kelvano — дії з матрицею' windowactivate --sync 2>>"$out/xdotool.log"
  sleep 2
  mark size; tab_to "Кількість рівнянь"; key ctrl+a; typ 3; key Tab; key ctrl+a; typ 3
  mark into-grid; key Tab
  for cell in 1 1 0 1 -1 0 0 0 1; do mark cell "$cell"; typ "$cell"; key Tab; done
  mark b1; typ 3; key Tab
  mark b2; typ 1; key Tab
  mark b3; typ 5
  mark to-Gauss; tab_to "Метод Гаусса"
  mark Space-Gauss; key space
  sleep 4
  mark to-report; tab_to "Результат"
  for i in $(seq 12); do mark "Down $i"; key Down; sleep 1; done
  mark Ctrl+End; key ctrl+End; sleep 2
  mark Up; key Up; sleep 1
  # «Практика»: two tabs on, from inside the report (Ctrl+Tab; Ctrl+PgDn as well).
  mark Ctrl+Tab-x2; key ctrl+Tab; key ctrl+Tab
  mark to-Start; tab_to "Почати"; mark Space-Start; key space; sleep 3
  mark step-1; typ "R2 - R1 -> R2"; key Return; sleep 4
  mark step-2; typ "-1/2 R2 -> R2"; key Return; sleep 4
  mark to-answer; tab_to "Відповідь"
  mark answer; typ "2; 1; 5"; key Return; sleep 4
}

if [ "$run" = companion ]; then work_in_companion; else solve_in_main_window; fi
mark done

kill $app $reader 2>/dev/null
sleep 1
kill $wm 2>/dev/null
wait 2>/dev/null
