#!/usr/bin/env bash
# Installs into a staging folder (DESTDIR) and checks the installed tree: the
# program and its product folder, the `kelvano` command, the desktop entry,
# the icons and the AppStream metainfo, which must validate offline.
set -euo pipefail
build=${1:?build folder}
prefix=${2:?install prefix}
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
[ -L "$root/bin/kelvano" ] || fail "bin/kelvano is not a link"
[ "$(readlink -f "$root/bin/kelvano")" = "$(readlink -f "$root/lib/kelvano/Kelvano")" ] ||
  fail "bin/kelvano does not lead to the program"
# The installed program refers to the installed product folder, not the build.
grep -q -a "$prefix/lib/kelvano" "$root/lib/kelvano/Kelvano" || fail "the program lacks the installed product folder"
if grep -q -a "$(cd "$build" && pwd)/product" "$root/lib/kelvano/Kelvano"; then
  fail "the installed program refers to the build tree"
fi
for size in 16 32 48 64 128 256; do
  [ -f "$root/share/icons/hicolor/${size}x${size}/apps/kelvano.png" ] || fail "no ${size}x${size} icon"
done
[ -f "$root/share/icons/hicolor/scalable/apps/kelvano.svg" ] || fail "no scalable icon"
desktop-file-validate "$root/share/applications/kelvano.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$root/share/metainfo/io.github.kelvano.Kelvano.metainfo.xml" ||
  fail "the metainfo does not validate"

if [ "$failures" -ne 0 ]; then
  echo "$failures installation check(s) failed"
  exit 1
fi
echo "installed tree is complete"
