#!/bin/bash
# Kelvano_Act.exe as a command: runs with no display at all, prints the
# report on standard output and exits 0; a bad entry gives the Ukrainian
# message on standard error and exit status 2.
. "$(dirname "$0")/command-line-run.sh"

run --method det --matrix "1 2; 3 4"
[ "$status" = 0 ] || fail "det: status $status ($err)"
[ "$(tail -n 1 <<<"$out")" = "det A = -2" ] || fail "det: last line $(tail -n 1 <<<"$out")"

run --method cramer --matrix "2 1; 1 3" --rhs "5; 10"
[ "$(tail -n 3 <<<"$out")" = $'Єдиний розв\'язок:\nx = 1\ny = 3' ] || fail "cramer: ending $(tail -n 3 <<<"$out")"

run --method gauss --matrix "1 2; 3 4" --rhs "5; 6" --format text
[ "$(head -n 6 <<<"$out")" = $'Система рівнянь:\nx + 2y = 5\n3x + 4y = 6\nРозширена матриця системи (A | b):\n⎛1  2  |  5⎞\n⎝3  4  |  6⎠' ] ||
    fail "gauss: opening $(head -n 6 <<<"$out")"
[ "$(tail -n 2 <<<"$out")" = $'x = -4\ny = 9/2 (4.5)' ] || fail "gauss: ending $(tail -n 2 <<<"$out")"

run --method rank --matrix "1 2 3; 2 4 6" --rhs "1; 3"
[ "$(tail -n 2 <<<"$out")" = $'rank A = 1\nrank (A | b) = 2' ] || fail "rank: ending $(tail -n 2 <<<"$out")"

run --method=transpose --matrix="1 2 3" --format html
grep -q '^<!DOCTYPE html>' <<<"$out" || fail "html: no page"

# The packaged formats need a file; written there, nothing on standard output.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for format in pdf odt docx; do
    run --method det --matrix "1 2; 3 4" --format $format
    [ "$status" = 2 ] || fail "$format without --output: status $status"
    grep -q -- "--output" <<<"$err" || fail "$format without --output: message $err"
    run --method det --matrix "1 2; 3 4" --format $format --output "$dir/report.$format"
    [ "$status" = 0 ] && [ -z "$out" ] || fail "$format: status $status, output $out"
done
[ "$(head -c 5 "$dir/report.pdf")" = "%PDF-" ] || fail "pdf: not a PDF"
[ "$(head -c 2 "$dir/report.odt")" = "PK" ] || fail "odt: not a package"
[ "$(head -c 2 "$dir/report.docx")" = "PK" ] || fail "docx: not a package"
# Whole packages: every entry there, its checksum right.
for format in odt docx; do
    python3 -c 'import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); sys.exit(z.testzip() is not None or len(z.namelist()) < 3)' \
        "$dir/report.$format" || fail "$format: not a whole zip package"
done
# A PDF under a name of any ending, and a text format into a file.
run --method det --matrix "1 2; 3 4" --format pdf --output "$dir/report.data"
[ "$(head -c 5 "$dir/report.data")" = "%PDF-" ] || fail "pdf under another ending: not a PDF"
run --method det --matrix "1 2; 3 4" --format text --output "$dir/report.txt"
[ "$(tail -n 1 "$dir/report.txt")" = "det A = -2" ] && [ -z "$out" ] || fail "text into a file"
run --method det --matrix "1 2; 3 4" --format odt --output "$dir/missing/report.odt"
[ "$status" = 1 ] || fail "unwritable output: status $status"
run --method det --matrix "1 2; 3 4" --format rtf
[ "$status" = 2 ] || fail "unknown format: status $status"

run --method inverse --matrix "2 0; 0 4" --format latex
grep -q 'documentclass' <<<"$out" || fail "latex: no document"

run --method det --matrix "1 x; 3 4"
[ "$status" = 2 ] || fail "bad entry: status $status"
[ -z "$out" ] || fail "bad entry: printed a report"
grep -q '^Елемент a₁₂ матриці A: «x» не є числом\.' <<<"$err" || fail "bad entry: message $err"

run --method det --matrix "1 2 3; 4 5 6"
[ "$status" = 2 ] || fail "not square: status $status"

run --method det --matrix "1 2 3; 4 5 6"
[ "$(head -n 1 <<<"$err")" = "«Визначник» потребує квадратної матриці: рівнянь має бути стільки ж, скільки невідомих." ] ||
    fail "not square: message $err"

run --method sideways --matrix "1"
[ "$status" = 2 ] || fail "unknown method: status $status"
[ "$(head -n 1 <<<"$err")" = "Kelvano_Act.exe: невідомий метод «sideways»." ] || fail "unknown method: message $err"
grep -q '^  gauss-jordan  ' <<<"$err" || fail "unknown method: no list of methods"

# Help and version need no display, and say so on standard output.
for flag in --help --version; do
    run "$flag"
    [ "$status" = 0 ] || fail "$flag: status $status ($err)"
    [ -n "$out" ] || fail "$flag: nothing printed"
done
grep -q '^  Kelvano_Act.exe --method МЕТОД --matrix' <<<"$(run --help; echo "$out")" || fail "--help: no usage"

# Entries that are not ASCII are quoted as typed.
for entry in х –3 '½'; do
    run --method det --matrix "1 $entry; 3 4"
    grep -q "^Елемент a₁₂ матриці A: «$entry» не є числом\." <<<"$err" || fail "quoting $entry: $err"
done
# A long one is cut between characters, its length counted in characters.
letters() { printf 'х%.0s' $(seq "$1"); }
run --method det --matrix "1 $(letters 50); 3 4"
grep -qF "«$(letters 24)…$(letters 8)» (усього символів: 50) не є числом." <<<"$err" || fail "quoting a long entry: $err"

# An option given twice is refused, whichever it is.
run --method det --matrix "1 2; 3 4" --matrix "5"
[ "$status" = 2 ] && grep -q 'параметр --matrix задано двічі' <<<"$err" || fail "repeated option: $status $err"
run --method det --format text --matrix "1" --format=html
grep -q 'параметр --format задано двічі' <<<"$err" || fail "repeated --format: $err"
run --method det --matrix "1" --colour red
grep -q 'невідомий параметр «--colour»' <<<"$err" || fail "unknown option: $err"

# Entries from a file and from standard input, beyond what one argument may hold (128 KiB).
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
{ head -c 200000 /dev/zero | tr '\0' '0'; printf '1 0\n0 1\n'; } >"$folder/matrix"
printf '1\n2\n' >"$folder/rhs"
run --method gauss --matrix "@$folder/matrix" --rhs "@$folder/rhs"
[ "$status" = 0 ] || fail "@FILE: status $status ($err)"
[ "$(tail -n 1 <<<"$out")" = "y = 2" ] || fail "@FILE: ending $(tail -n 1 <<<"$out")"
out=$(env -u DISPLAY LC_ALL=C.UTF-8 "$exe" --method det --matrix @- <<<$'2 1\n1 1')
[ "$(tail -n 1 <<<"$out")" = "det A = 1" ] || fail "@-: $(tail -n 1 <<<"$out")"
run --method det --matrix "@$folder/none"
[ "$status" = 2 ] && grep -q 'не вдалося прочитати файл' <<<"$err" || fail "missing file: $status $err"

# The full cofactor expansion only when asked.
run --method det --matrix "1 2 0 1; 0 1 1 0; 2 0 1 1; 1 1 0 2" --detail full
grep -q 'Розкладаємо Δ за' <<<"$out" || fail "--detail full: no expansion"
run --method det --matrix "1 2 0 1; 0 1 1 0; 2 0 1 1; 1 1 0 2"
grep -q 'Розкладаємо Δ за' <<<"$out" && fail "short: a full expansion"

exit $((failures > 0))
