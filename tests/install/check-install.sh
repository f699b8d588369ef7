#!/usr/bin/env bash
# Installs into a staging folder (DESTDIR) and checks the installed tree: the
# program and its product folder, the `kelvano` command, the manual pages, the
# desktop entries, the icons and the AppStream metainfo, which must validate
# offline. Then uninstalls and checks that no file is left behind.
set -euo pipefail
build=${1:?build folder}
prefix=${2:?install prefix}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR=$stage cmake --install "$build" >/dev/null
root=$stage$prefix
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for file in lib/kelvano/Kelvano lib/kelvano/Kelvano_Act.exe; do
  [ -x "$root/$file" ] || fail "$file is not an installed program"
done
[ -f "$root/lib/kelvano/Page/index.htm" ] || fail "the help page is missing"
[ -f "$root/lib/kelvano/Page/companion.htm" ] || fail "the companion's help page is missing"
[ -L "$root/bin/kelvano" ] || fail "bin/kelvano is not a link"
[ "$(readlink -f "$root/bin/kelvano")" = "$(readlink -f "$root/lib/kelvano/Kelvano")" ] ||
  fail "bin/kelvano does not lead to the program"
grep -qx "$prefix/bin/kelvano" "$build/install_manifest.txt" || fail "bin/kelvano is not in the install manifest"
# The installed program refers to the installed product folder, not the build.
grep -q -a "$prefix/lib/kelvano" "$root/lib/kelvano/Kelvano" || fail "the program lacks the installed product folder"
if grep -q -a "$(cd "$build" && pwd)/product" "$root/lib/kelvano/Kelvano"; then
  fail "the installed program refers to the build tree"
fi

for page in kelvano.1 Kelvano_Act.exe.1; do
  man_page=$root/share/man/man1/$page
  if [ ! -f "$man_page" ]; then
    fail "no manual page $page"
    continue
  fi
  # groff's warnings about the page's markup go to standard error.
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$man_page" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || fail "$page: $warnings"
  grep -q "$prefix/lib/kelvano" <(sed 's/\\-/-/g' "$man_page") || fail "$page does not name the product folder"
done

for size in 16 32 48 64 128 256; do
  [ -f "$root/share/icons/hicolor/${size}x${size}/apps/kelvano.png" ] || fail "no ${size}x${size} icon"
done
[ -f "$root/share/icons/hicolor/scalable/apps/kelvano.svg" ] || fail "no scalable icon"
for entry in kelvano.desktop kelvano-act.desktop; do
  desktop-file-validate "$root/share/applications/$entry" || fail "the desktop entry $entry does not validate"
done
grep -qx "Exec=$prefix/lib/kelvano/Kelvano_Act.exe" "$root/share/applications/kelvano-act.desktop" ||
  fail "the companion's desktop entry does not start the installed companion"
# Even pedantic remarks leave the exit status 0, so any remark fails here.
metainfo=$root/share/metainfo/io.github.kelvano.kelvano.metainfo.xml
remarks=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "the metainfo does not validate: $remarks"
if grep -q '^[EWIP]: ' <<<"$remarks"; then fail "the metainfo draws remarks: $remarks"; fi

DESTDIR=$stage cmake -DKELVANO_BUILD="$build" -P "$source_dir/packaging/uninstall.cmake" >/dev/null
left=$(find "$stage" -not -type d)
[ -z "$left" ] || fail "uninstalling left files behind: $left"
[ ! -e "$root/lib/kelvano" ] || fail "uninstalling left the product folder behind"

if [ "$failures" -ne 0 ]; then
  echo "$failures installation check(s) failed"
  exit 1
fi
echo "installed tree is complete, and uninstalling removes it"
