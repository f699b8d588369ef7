#!/usr/bin/env bash
# Checks that every #include "..." of the program's sources points down the
# layers (or stays in its own folder), and that each one names its layer:
# a path from the top of the source tree, or a file beside the includer.
#
#   tools/check-layers.sh [SOURCE_DIR]     (default: this checkout)
#
# The layers, each with the folders below it that it may include:
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

declare -A may_include=(
  [rtl]=""
  [core]="rtl"
  [platform]="rtl"
  [components]="rtl resources"
  [frame]="components rtl"
  [companion/linalg]="core rtl"
  [mainwindow]="components core platform rtl"
  [companion]="companion/linalg components frame platform rtl"
  [app]="mainwindow frame components core platform rtl"
)
# Code that only uses the program: it may include any layer.
on_top="tests bench fuzz tools"

layer_of() {
  case $1 in
    companion/linalg/*) echo companion/linalg ;;
    */*) echo "${1%%/*}" ;;
    *) echo . ;;
  esac
}

failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  included=$(sed -E 's/^[^"]*"([^"]+)".*/\1/' <<<"${rest#*:}")
  where="$file:$line: \"$included\""
  if [[ $included != */* ]]; then
    [ -e "$(dirname "$file")/$included" ] ||
      fail "$where: a file from another folder is included by its path from the top"
    continue
  fi
  [ -e "$included" ] || { fail "$where: no such file from the top of the tree"; continue; }
  from=$(layer_of "$file")
  to=$(layer_of "$included")
  [[ " $on_top " == *" $from "* ]] && continue
  [ "$from" = "$to" ] && continue
  if [ -z "${may_include[$from]+set}" ]; then
    fail "$where: folder $from has no place in the layers of tools/check-layers.sh"
  elif [[ " ${may_include[$from]} " != *" $to "* ]]; then
    fail "$where: $from may include only: ${may_include[$from]:-nothing of the program}"
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' --include='*.in' '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' \
           rtl core platform components frame mainwindow companion app tests bench fuzz tools)

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) break the layering" >&2
  exit 1
fi
echo "every include points down the layers"
