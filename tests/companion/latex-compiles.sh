#!/bin/bash
# Every method's LaTeX report compiles with pdflatex without an error.
# Skipped (status 77) where pdflatex is not installed.
set -u
exe=$1
command -v pdflatex >/dev/null || { echo "pdflatex not installed"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
compile() {  # compile NAME ARGS...
    local name=$1
    shift
    LC_ALL=C.UTF-8 "$exe" "$@" --format latex >"$dir/$name.tex" || { echo "FAIL: $name: no report"; failures=$((failures + 1)); return; }
    if ! (cd "$dir" && pdflatex -interaction=nonstopmode -halt-on-error "$name.tex" >"$name.out" 2>&1); then
        echo "FAIL: $name"
        grep -A3 '^!' "$dir/$name.out" | head -20
        failures=$((failures + 1))
    fi
}
compile det --method det --matrix "1 0 2 -1; 3 0 0 5; 2 1 4 -3; 1 0 5 0"
compile cramer --method cramer --matrix "1/2 2; 0.25 -3" --rhs "1; 2"
compile gauss --method gauss --matrix "1 2 3 4; 2 4 6 8; 1 0 1 0" --rhs "1; 2; 3"
compile gauss-jordan --method gauss-jordan --matrix "1 1; 2 2" --rhs "1; 3"
compile inverse --method inverse --matrix "2 1 0; 1 3 1; 0 1 4"
compile matrix --method matrix --matrix "2 1; 1 3" --rhs "5; 10"
compile rank --method rank --matrix "1 2; 2 4; 0 1" --rhs "1; 2; 3"
compile transpose --method transpose --matrix "1 2 3; 4 5 6"
exit $((failures > 0))
