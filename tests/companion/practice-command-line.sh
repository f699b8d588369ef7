#!/bin/bash
# Kelvano_Act.exe's practice commands as a process: the variants' JSON the
# same for the same seed, the answer check's verdicts and exit statuses, the
# chain of row operations and its refusals.
. "$(dirname "$0")/command-line-run.sh"

run --generate 3 --size 3x4 --kind rank=2 --seed 11 --format json
first=$out
[ "$status" = 0 ] || fail "generate json: status $status ($err)"
python3 -c 'import json,sys; d=json.load(sys.stdin); assert d["seed"]==11 and len(d["variants"])==3' <<<"$out" ||
    fail "generate json: not the document asked for"
run --generate 3 --size 3x4 --kind rank=2 --seed 11 --format json
[ "$out" = "$first" ] || fail "generate json: another document for the same seed"

run --generate 2 --size 2x2 --kind none --seed 3 --format text
grep -q '^Варіант 2$' <<<"$out" || fail "generate text: no second variant"
# The key with each variant worked, and a sheet as PDF with no display at all.
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
run --generate 1 --size 2x2 --kind unique --seed 4 --format text --key "$workdir/key.txt" --worked
[ "$status" = 0 ] || fail "generate key: status $status ($err)"
grep -q '^Варіант 1 — відповідь$' "$workdir/key.txt" && grep -q '^Розширена матриця системи (A | b):$' "$workdir/key.txt" ||
    fail "generate key: no answer or no worked report"
run --generate 2 --size 2x3 --kind infinite --format pdf --output "$workdir/sheet" --key "$workdir/key"
[ "$status" = 0 ] && [ "$(head -c 4 "$workdir/sheet.pdf")" = "%PDF" ] && [ "$(head -c 4 "$workdir/key.pdf")" = "%PDF" ] ||
    fail "generate pdf: status $status ($err)"
run --generate 2 --size 2x3 --kind infinite --format pdf
[ "$status" = 2 ] || fail "generate pdf to standard output: status $status"
# A file that cannot be written is status 1, as for a report; --help shows
# these commands beside the methods.
run --generate 2 --size 2x2 --kind unique --format text --output "$workdir/missing/sheet.txt"
[ "$status" = 1 ] && grep -q 'Не вдалося записати файл' <<<"$err" || fail "generate unwritable: $status $err"
run --method rows --matrix "1 2; 3 4" --ops "R2 - 3R1 -> R2" --format odt --output "$workdir/missing/chain.odt"
[ "$status" = 1 ] || fail "rows unwritable: status $status"
run --help
grep -q -- '--generate КІЛЬКІСТЬ' <<<"$out" && grep -q -- '--check --matrix' <<<"$out" &&
    grep -q -- '--method rows' <<<"$out" || fail "--help: no practice commands"

run --generate 2 --size 7x2 --kind unique --format text
[ "$status" = 2 ] || fail "generate 7x2: status $status"

run --check --matrix "2 1; 1 3" --rhs "5; 10" --answer "1; 3"
[ "$status" = 0 ] && [ "$(head -n 1 <<<"$out")" = "Правильно." ] || fail "check right: $status $out"
run --check --matrix "2 1; 1 3" --rhs "5; 10" --answer "1; 4"
[ "$status" = 1 ] || fail "check wrong: status $status"
grep -qF 'Рівняння 1: 2·1 + 1·4 = 6 ≠ b₁ = 5.' <<<"$out" || fail "check wrong: no substitution in $out"
run --check --matrix "1 2; 2 4" --rhs "3; 6" --answer "3 - 2 t1; t1"
[ "$status" = 0 ] || fail "check general: status $status $out"
run --check --matrix "1 2; 2 4" --rhs "3; 6" --answer "none"
[ "$status" = 1 ] || fail "check none: status $status"
run --check --matrix "1 2; 2 4" --rhs "3; 6" --answer "1; 2; 3"
[ "$status" = 2 ] && grep -q 'невідомих 2' <<<"$err" || fail "check count: $status $err"
run --check --matrix "1 x; 2 4" --rhs "3; 6" --answer "1; 1"
[ "$status" = 2 ] || fail "check bad entry: status $status"

# The spellings students use, each read with its meaning: x1 + 2x2 = 3 is
# one line (one parameter, whatever its name), 2x1 + x2 = 5, x1 + 3x2 = 10
# has the point (1; 3).
while IFS='|' read -r matrix rhs answer; do
    run --check --matrix "$matrix" --rhs "$rhs" --answer "$answer"
    [ "$status" = 0 ] && [[ "$(head -n 1 <<<"$out")" == Правильно* ]] || fail "check «$answer»: $status $out $err"
done <<'TABLE'
1 2; 2 4|3; 6|3 - 2t2; t2
1 2; 2 4|3; 6|3 - 2t; t
1 2; 2 4|3; 6|3 − 2λ; λ
1 2; 2 4|3; 6|x1 = 3 - 2C1, x2 = C1
1 2; 2 4|3; 6|t1; (3 − t1)/2
1 2; 2 4|3; 6|(3; 0) + s(-2; 1)
2 1; 1 3|5; 10|x1 = 1, x2 = 3
2 1; 1 3|5; 10|(1, 3)
2 1; 1 3|5; 10|1; 3;
1 1; 2 2|1; 3|Немає розв'язків.
1 1; 2 2|1; 3|розвʼязків немає
1 1; 2 2|1; 3|Система несумісна
1 1; 2 2|1; 3|Ø
TABLE
# A forgotten separator is an unreadable entry, never the number 13.
run --check --matrix "2" --rhs "26" --answer "1 3"
[ "$status" = 2 ] && grep -q 'Між числами «1» і «3»' <<<"$err" || fail "check 1 3: $status $out $err"
run --check --matrix "1 2; 2 4" --rhs "3; 6" --answer "3 - 2t1 - 2t3; t1 + t3"
[ "$status" = 1 ] && grep -q 'у відповіді — 2' <<<"$out" || fail "check two parameters: $status $out"

# Operations in both arrow directions, with "=", ":=", "⇄", the Cyrillic Р
# and factors after the row: each chain ends on the same reduced matrix.
while IFS='|' read -r ops; do
    run --method rows --matrix "1 2; 3 4" --rhs "5; 6" --ops "$ops"
    [ "$status" = 0 ] && [ "$(tail -n 2 <<<"$out")" = $'echelon: yes\nreduced: yes' ] || fail "rows «$ops»: $status $err"
    grep -qx 'x2 = 9/2' <<<"$out" || fail "rows «$ops»: not the solution"
done <<'TABLE'
R2 → R2 − 3R1; R2 = R2/(-2); R1 := R1 - 2R2
Р2 - 3Р1 -> Р2; -1/2 Р2 -> Р2; Р1 - Р2*2 -> Р1
R1 ⇄ R2; R2 - R1/3 -> R2; R2*3/2 -> R2; R1 - 4R2 -> R1; R1/3 -> R1
TABLE
run --method rows --matrix "1 2; 3 4" --ops "R2 - 3R1"
[ "$status" = 2 ] && grep -q 'немає стрілки' <<<"$err" || fail "rows without arrow: $status $err"
run --method rows --matrix "1 2; 3 4" --ops "R2 - 1 3R1 -> R2"
[ "$status" = 2 ] && grep -q 'Між числами «1» і «3»' <<<"$err" || fail "rows forgotten sign: $status $err"

run --method rows --matrix "1 2; 3 4" --rhs "5; 6" --ops "R2 - 3 R1 -> R2; -1/2 R2 -> R2; R1 - 2R2 -> R1"
[ "$status" = 0 ] || fail "rows: status $status ($err)"
[ "$(tail -n 2 <<<"$out")" = $'echelon: yes\nreduced: yes' ] || fail "rows: ending $(tail -n 2 <<<"$out")"
grep -qF 'R₂ − 3R₁ → R₂:' <<<"$out" || fail "rows: the operation not named"
run --method rows --matrix "0 1; 1 0" --ops "R1 <-> R2;"
[ "$(tail -n 2 <<<"$out")" = $'echelon: yes\nreduced: yes' ] || fail "rows swap: $(tail -n 2 <<<"$out")"
run --method rows --matrix "1 2; 3 4" --ops "R2 - 3R1 -> R2"
[ "$(tail -n 2 <<<"$out")" = $'echelon: yes\nreduced: no' ] || fail "rows echelon: $(tail -n 2 <<<"$out")"
run --method rows --matrix "1 2; 3 4" --ops "R2 - 3R1 -> R2; R1 + R1 -> R1"
[ "$status" = 2 ] && grep -q '^Крок 2: Додавати рядок R1 до самого себе' <<<"$err" || fail "rows refused: $status $err"
run --method rows --matrix "1 2; 3 4" --ops "R3 <-> R1"
[ "$status" = 2 ] && grep -q 'Рядка R3 немає' <<<"$err" || fail "rows no row: $status $err"

# The older command line is untouched by these.
run --method det --matrix "1 2; 3 4"
[ "$(tail -n 1 <<<"$out")" = "det A = -2" ] || fail "det: last line $(tail -n 1 <<<"$out")"

[ "$failures" = 0 ] && echo "all practice command lines behave"
exit $((failures > 0))
