#!/bin/bash
# Hand run, not a test: the real Orca screen reader listens while xdotool
# solves a 3x3 system in the main window by keys alone; what Orca would say
# is taken from its debug log (Orca writes "SPEECH OUTPUT:" lines there even
# when speech-dispatcher cannot be reached, as here).
#
# Needs: apt-get install --no-install-recommends orca xdotool openbox
#        (plus Xvfb, at-spi2-core, python3-pyatspi as for the reader tests)
#
#   tools/orca-solve.sh [PROGRAM [OUTDIR]]
# PROGRAM defaults to build/product/Kelvano; OUTDIR (default /tmp/orca-out)
# gets orca-debug.out, speech.txt (the spoken lines) and marks.txt (the key
# steps with their times, to match against speech.txt).
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1-}" != --inside ]; then
  program=$(realpath "${1:-$here/build/product/Kelvano}")
  out=${2:-/tmp/orca-out}
  mkdir -p "$out" && rm -f "$out"/*
  ORCA_OUT=$out "$here/tests/on-xvfb.sh" --reader bash "$0" --inside "$program"
  grep "SPEECH OUTPUT" "$out/orca-debug.out" | sed "s/ *{'established.*//; s/ - SPEECH OUTPUT: / /" >"$out/speech.txt"
  echo "$(wc -l <"$out/speech.txt") spoken lines in $out/speech.txt"
  exit 0
fi
program=$2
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
"$program" >"$out/program.log" 2>&1 &
app=$!
sleep 4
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
mark done

kill $app $reader 2>/dev/null
sleep 1
kill $wm 2>/dev/null
wait 2>/dev/null
