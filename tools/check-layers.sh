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
  [mainwindow/core]="rtl"
  [platform]="rtl"
  [components]="rtl resources"
  [app/frame]="components rtl"
  [companion/linalg]="mainwindow/core rtl"
  [companion/typeset]="companion/linalg"
  [mainwindow]="components mainwindow/core platform rtl"
  [companion/markup]="companion/linalg mainwindow/core rtl"
  [companion]="companion/typeset companion/markup companion/linalg components app/frame platform rtl"
  [app]="mainwindow app/frame components mainwindow/core platform rtl"
)
# Code that only uses the program: it may include any layer.
on_top="tests bench fuzz tools"

# A file's layer is the deepest of these folders that holds it: a folder's
# subfolder that is a layer of its own lies below its parent.
layer_of() {
  local folder
  folder=$(dirname "$1")
  while [ "$folder" != . ]; do
    if [ -n "${may_include[$folder]+set}" ] || [[ " $on_top resources " == *" $folder "* ]]; then
      echo "$folder"
      return
    fi
    folder=$(dirname "$folder")
  done
  echo .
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
      { fail "$where: a file from another folder is included by its path from the top"; continue; }
    included=$(dirname "$file")/$included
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
           rtl platform components mainwindow companion app tests bench fuzz tools)

# Inside the companion's algebra too, a file includes only files below it:
# the includes between its files (a .h and its .cpp counted as one) make no
# loop, such as LinearSystem.cpp including Work.h while Work.cpp includes
# LinearSystem.h.
for folder in companion/linalg; do
  loop=$(grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$folder"/*.h "$folder"/*.cpp 2>/dev/null |
    sed -nE 's|^([^:]*)/([^/:]*)\.(h\|cpp):[^"]*"([^"]*/)?([^"/]*)\.h".*|\1 \2 \4 \5|p' |
    while read -r dir from includedDir to; do
      [ "$from" != "$to" ] || continue
      [ -z "$includedDir" ] || [ "${includedDir%/}" = "$dir" ] || continue
      echo "$from $to"
    done | tsort 2>&1 >/dev/null || true)
  [ -z "$loop" ] || fail "$folder: its files include each other in a loop: $(tr '\n' ' ' <<<"$loop")"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) break the layering" >&2
  exit 1
fi
echo "every include points down the layers"
