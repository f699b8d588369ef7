#!/usr/bin/env bash
# The product folder is compiled into the program from the install prefix.
# Builds it for folders whose names would end a string literal early or add
# code to the generated source if pasted in as they are, and checks that the
# program gets back exactly the folder it was built for.
set -euo pipefail
source_dir=${1:?source folder}
template=${2:?ProductFolder template}
header_dir=${3:?folder of ProductFolder.h}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

folders=(
  '/opt/"); int injected = (1'
  '/opt/back\slash\"/end\'
  $'/opt/line\nbreak/*/ // ??= \x01'
  '/opt/semi;colon $HOME ${X} @KELVANO_PRODUCT_FOLDER_LITERAL@'
  '/opt/Тека з пробілами/kelvano'
)
failures=0
for i in "${!folders[@]}"; do
  folder=${folders[$i]}
  build=$work/$i
  if ! cmake -S "$source_dir/tests/install/product-folder" -B "$build" \
       -DKELVANO_SOURCE_DIR="$source_dir" -DKELVANO_TEMPLATE="$template" -DKELVANO_HEADER_DIR="$header_dir" \
       -DKELVANO_FOLDER="$folder" >"$work/log" 2>&1 ||
     ! cmake --build "$build" >>"$work/log" 2>&1; then
    echo "FAIL: cannot build for the folder $(printf %q "$folder")"
    cat "$work/log"
    failures=$((failures + 1))
    continue
  fi
  "$build/print_product_folder" >"$work/printed"
  if ! cmp -s "$work/printed" <(printf %s "$folder"); then
    echo "FAIL: built for $(printf %q "$folder"), the program has $(printf %q "$(cat "$work/printed")")"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "every product folder came through byte for byte"
